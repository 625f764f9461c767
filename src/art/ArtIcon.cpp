// The program's icon, straight from its SVG: no icon or image plugin is loaded for it.
#include "art/ArtIcon.h"

#include "art/ArtSource.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

class CArtIconEngine final : public QIconEngine {
public:
    explicit CArtIconEngine(QByteArray svg) : m_svg(std::move(svg)) {}

    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const QImage picture = RenderArt(m_svg, rect.width(), rect.height());
        if (!picture.isNull())
            pPainter->drawImage(rect.topLeft(), picture);
    }

    // The window's icon is shown in one look whatever its mode.
    QPixmap pixmap(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        const QImage picture = RenderArt(m_svg, size.width(), size.height());
        return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
    }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                QSize(128, 128)};
    }

    QString key() const override { return QStringLiteral("zorbelo-art"); }
    QIconEngine* clone() const override { return new CArtIconEngine(m_svg); }
    bool isNull() override { return m_svg.isEmpty(); }

private:
    QByteArray m_svg;
};

}  // namespace

QIcon LoadArtIcon(const QString& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray svg = file.readAll();
    if (!QSvgRenderer(svg).isValid())
        return {};
    return QIcon(new CArtIconEngine(std::move(svg)));
}
