// The board's text drawing: DejaVu Sans without smoothing, clipped to its rectangle.
#include "graphics/BoardText.h"

#include "art/ArtSource.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QString>

namespace {

constexpr int kLargestPixelSize = 16;
constexpr int kSmallestPixelSize = 8;

QFont BoardFont(int nPixelSize, bool bSmooth = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(nPixelSize);
    // Solid text pixels: the 8-bit board is merged with black as the transparent colour, so a
    // smoothed edge would leave dark fringes. Pictures at other scales have alpha for the edges.
    font.setStyleStrategy(bSmooth ? QFont::PreferAntialias : QFont::NoAntialias);
    return font;
}

int TextFlags(BoardTextLayout layout)
{
    if (layout == BoardTextLayout::SingleLine)
        return Qt::AlignCenter | Qt::TextSingleLine;
    return Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextExpandTabs;
}

}  // namespace

void DrawBoardText(QImage& picture, const Rect& rect, const std::string& strText, QRgb colour,
                   BoardTextLayout layout, double dScale)
{
    if (picture.isNull() || IsRectEmpty(rect) || strText.empty())
        return;
    const QString text = QString::fromUtf8(strText.data(), static_cast<qsizetype>(strText.size()));
    const QRect box(rect.left, rect.top, rect.Width(), rect.Height());
    const int nFlags = TextFlags(layout);

    // The largest size whose text fits the rectangle; too long a text at the smallest size is cut
    // off by the clip.
    int nSize = kLargestPixelSize;
    for (; nSize > kSmallestPixelSize; --nSize) {
        const QFontMetrics metrics(BoardFont(nSize));
        const QRect needed = metrics.boundingRect(box, nFlags, text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            break;
    }

    // The size is chosen in the board's own pixels, so the text breaks and fits alike at any scale.
    const bool bSmooth = dScale != 1.0;
    QImage surface = PaintingSurface(picture);
    QPainter painter(&surface);
    painter.setRenderHint(QPainter::TextAntialiasing, bSmooth);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (bSmooth)
        painter.scale(dScale, dScale);
    painter.setClipRect(box);
    painter.setFont(BoardFont(nSize, bSmooth));
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(box, nFlags, text);
}
