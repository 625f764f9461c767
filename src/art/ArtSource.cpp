// Manifest parsing, parameter substitution and SVG rendering for every picture of the game.
#include "art/ArtSource.h"

#include <QPainter>
#include <QSemaphore>
#include <QSizeF>
#include <QStringList>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

constexpr int kMaxSide = 4096;

// The checks below look at a few characters each. Regular expressions for them were compiled and
// run on every thread that renders a drawing, and kept some 300 kB of the engine's code resident.
bool IsAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A capitalised word of ASCII letters and digits: "[A-Z][A-Za-z0-9]*".
bool IsCapitalisedWord(const QString& s)
{
    return !s.isEmpty() && s.front() >= u'A' && s.front() <= u'Z'
        && std::all_of(s.begin(), s.end(), [](QChar c) { return IsAsciiLetter(c) || IsAsciiDigit(c); });
}

// The first "{name}" left in the text, a name being "[A-Za-z_][A-Za-z0-9_]*"; empty for none.
QString FirstPlaceholder(const QString& text)
{
    for (qsizetype open = text.indexOf(u'{'); open >= 0; open = text.indexOf(u'{', open + 1)) {
        qsizetype end = open + 1;
        if (end >= text.size() || !(IsAsciiLetter(text[end]) || text[end] == u'_'))
            continue;
        while (end < text.size() && (IsAsciiLetter(text[end]) || IsAsciiDigit(text[end]) || text[end] == u'_'))
            ++end;
        if (end < text.size() && text[end] == u'}')
            return text.mid(open, end - open + 1);
    }
    return {};
}

}  // namespace

bool ArtEntry::Dither() const
{
    const auto it = params.find(QStringLiteral("dither"));
    return it != params.end() && it->second == QStringLiteral("1");
}

bool ParseArtManifest(const QByteArray& text, std::vector<ArtEntry>& entries, QString& strError)
{
    entries.clear();
    std::set<unsigned> ids;
    std::set<QString> names;
    int nLine = 0;
    for (const QByteArray& raw : text.split('\n')) {
        ++nLine;
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString where = QStringLiteral("line %1: ").arg(nLine);
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() < 5) {
            strError = where + QStringLiteral("expected: id name width height file [key=value ...]");
            return false;
        }
        ArtEntry e;
        e.nLine = nLine;
        bool bId = false, bWidth = false, bHeight = false;
        e.nId = fields[0].toUInt(&bId);
        e.strName = fields[1];
        e.nWidth = fields[2].toInt(&bWidth);
        e.nHeight = fields[3].toInt(&bHeight);
        if (!bId || !bWidth || !bHeight || e.nWidth <= 0 || e.nHeight <= 0 || e.nWidth > kMaxSide
            || e.nHeight > kMaxSide) {
            strError = where + QStringLiteral("bad id or size");
            return false;
        }
        if (!ids.insert(e.nId).second) {
            strError = where + QStringLiteral("id %1 is listed twice").arg(e.nId);
            return false;
        }
        // The name becomes the constant kBitmap<name> in the code.
        if (!IsCapitalisedWord(e.strName)) {
            strError = where + QStringLiteral("the name '%1' is not a capitalised word").arg(e.strName);
            return false;
        }
        if (!names.insert(e.strName).second) {
            strError = where + QStringLiteral("the name %1 is listed twice").arg(e.strName);
            return false;
        }
        e.strSvg = fields[4];
        for (qsizetype i = 5; i < fields.size(); ++i) {
            const qsizetype eq = fields[i].indexOf(u'=');
            if (eq <= 0) {
                strError = where + QStringLiteral("parameter '%1' is not key=value").arg(fields[i]);
                return false;
            }
            e.params[fields[i].left(eq)] = fields[i].mid(eq + 1);
        }
        entries.push_back(std::move(e));
    }
    if (entries.empty()) {
        strError = QStringLiteral("the manifest lists no bitmaps");
        return false;
    }
    return true;
}

bool SubstituteArtParameters(const QByteArray& svg, const ArtEntry& entry, QByteArray& result,
                             QString& strError)
{
    QString text = QString::fromUtf8(svg);
    for (const auto& [key, value] : entry.params)
        text.replace(u'{' + key + u'}', value);
    const QString left = FirstPlaceholder(text);
    if (!left.isEmpty()) {
        strError = QStringLiteral("%1 needs the parameter %2").arg(entry.strSvg, left);
        return false;
    }
    result = text.toUtf8();
    return true;
}

QImage PaintingSurface(QImage& picture)
{
    if (picture.isNull())
        return {};
    QImage surface(picture.bits(), picture.width(), picture.height(), picture.bytesPerLine(), picture.format());
    surface.setDevicePixelRatio(picture.devicePixelRatio());
    return surface;
}

namespace {

QImage RenderArtHere(const QByteArray& svg, int nWidth, int nHeight)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return {};
    QImage image(nWidth, nHeight, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    // Fit the picture into the bitmap, centred, keeping its proportions: one source then serves
    // bitmaps of slightly different shapes, and what it leaves uncovered stays transparent. A
    // source drawn for the bitmap's own shape fills it whole, though: at a scale where the sides
    // round to whole pixels differently, the fit would fall short by a fraction of a pixel and
    // leave a half-transparent edge, a seam wherever such pictures lie edge to edge.
    const QSizeF box = renderer.viewBoxF().size();
    QRectF target(0, 0, nWidth, nHeight);
    if (box.width() > 0 && box.height() > 0) {
        const qreal scale = std::min(nWidth / box.width(), nHeight / box.height());
        const QSizeF fitted = box * scale;
        if (nWidth - fitted.width() >= 1 || nHeight - fitted.height() >= 1)
            target = QRectF((nWidth - fitted.width()) / 2, (nHeight - fitted.height()) / 2,
                            fitted.width(), fitted.height());
    }
    QImage surface = PaintingSurface(image);
    QPainter painter(&surface);
    renderer.render(&painter, target);
    painter.end();
    return image;
}

}  // namespace

void RunOnHelperThreads(const std::vector<std::function<void()>>& jobs)
{
    QThreadPool* pPool = QThreadPool::globalInstance();
    if (pPool == nullptr || pPool->contains(QThread::currentThread())) {
        for (const std::function<void()>& job : jobs)
            job();
        return;
    }
    QSemaphore done;
    for (const std::function<void()>& job : jobs) {
        pPool->start([&job, &done] {
            job();
            done.release();
        });
    }
    done.acquire(static_cast<int>(jobs.size()));
}

bool HasLettering(const QByteArray& svg)
{
    return svg.contains("<text");
}

QImage RenderArt(const QByteArray& svg, int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return {};
    // Painted from outside Qt's thread pool, the raster engine hands every fill of more than a
    // few dozen rows to the pool in pieces: the drawings of a gallery made some fifteen hundred
    // such tasks at each new zoom, and waking a helper for each cost more than the filling did.
    // Painted on one of the pool's own threads, every fill runs where it is asked for. A drawing
    // with lettering stays on the calling thread: a thread that draws text loads fonts of its own
    // and keeps them, and the game's thread has its fonts loaded anyway.
    if (HasLettering(svg))
        return RenderArtHere(svg, nWidth, nHeight);
    QImage image;
    RunOnHelperThreads({[&] { image = RenderArtHere(svg, nWidth, nHeight); }});
    return image;
}

int ScaledArtSide(int n, double dScale)
{
    return std::max(1, static_cast<int>(std::lround(n * dScale)));
}
