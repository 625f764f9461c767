// Rendering the embedded art sources at the stage's scale, with one cache for the current scale.
#include "graphics/ScaledPicture.h"

#include "art/ArtSource.h"
#include "graphics/BitmapImage.h"

#include <QFile>
#include <QString>

#include <array>
#include <cstdio>
#include <utility>
#include <unordered_map>
#include <vector>

namespace {

// The manifest embedded with the sources, read once; an unreadable one leaves it empty, and
// every picture then falls back to its bitmap scaled.
const std::unordered_map<unsigned, ArtEntry>& Manifest()
{
    static const std::unordered_map<unsigned, ArtEntry> s_entries = [] {
        std::unordered_map<unsigned, ArtEntry> byId;
        QFile file(QStringLiteral(":/art/bitmaps.txt"));
        std::vector<ArtEntry> entries;
        QString strError;
        if (!file.open(QIODevice::ReadOnly) || !ParseArtManifest(file.readAll(), entries, strError)) {
            std::fprintf(stderr, "zorbelo: the art manifest cannot be read: %s\n",
                         qPrintable(strError));
            return byId;
        }
        for (ArtEntry& e : entries)
            byId.emplace(e.nId, std::move(e));
        return byId;
    }();
    return s_entries;
}

// On a helper thread (bOnHelper) a source with lettering gives a null image too: the game's thread
// draws it.
QImage RenderFromSource(unsigned nBitmapId, double dScale, bool bOnHelper = false)
{
    const auto& manifest = Manifest();
    const auto it = manifest.find(nBitmapId);
    if (it == manifest.end())
        return {};
    const ArtEntry& e = it->second;
    QFile file(QStringLiteral(":/art/") + e.strSvg);
    QByteArray svg;
    QString strError;
    if (!file.open(QIODevice::ReadOnly) || !SubstituteArtParameters(file.readAll(), e, svg, strError)
        || (bOnHelper && HasLettering(svg)))
        return {};
    // Premultiplied in place: the rendering's pixels are not copied.
    return RenderArt(svg, ScaledArtSide(e.nWidth, dScale), ScaledArtSide(e.nHeight, dScale))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The picture rendered anew: from its source, or, with no source for this id, the bitmap itself
// scaled, black still transparent.
QImage RenderPicture(unsigned nBitmapId, double dScale)
{
    QImage image = RenderFromSource(nBitmapId, dScale);
    if (image.isNull()) {
        const QImage bitmap = LoadBitmapImage(nBitmapId);
        if (!bitmap.isNull())
            image = bitmap.scaled(ScaledArtSide(bitmap.width(), dScale),
                                  ScaledArtSide(bitmap.height(), dScale), Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation);
    }
    return image;
}

// The pictures of the two scales last asked for: the stage's and a dialog's at the screen's
// ratio. A third scale (a resize) drops the older one, and only what is asked for again is
// rendered.
struct Scale {
    double dScale = 0;
    std::unordered_map<unsigned, QImage> pictures;
    std::unordered_map<unsigned, std::shared_ptr<const CRunPicture>> runs;
};
std::array<Scale, 2>& Scales()
{
    static std::array<Scale, 2> s_scales;
    return s_scales;
}

// The kept pictures of this scale, made the latest.
Scale& KeptAt(double dScale)
{
    auto& scales = Scales();
    if (scales[0].dScale != dScale) {
        if (scales[1].dScale != dScale)
            scales[1] = Scale{dScale, {}, {}};
        std::swap(scales[0], scales[1]);
    }
    return scales[0];
}

// The picture kept for this id at this scale, or null: nothing is rendered for the asking.
const QImage* KeptPicture(unsigned nBitmapId, double dScale)
{
    for (const Scale& scale : Scales()) {
        if (scale.dScale != dScale)
            continue;
        if (const auto it = scale.pictures.find(nBitmapId); it != scale.pictures.end())
            return &it->second;
    }
    return nullptr;
}

}  // namespace

const QImage& ScaledPicture(unsigned nBitmapId, double dScale)
{
    if (dScale == 1.0)
        return KeptBitmapImage(nBitmapId);
    auto& cache = KeptAt(dScale).pictures;
    auto it = cache.find(nBitmapId);
    if (it == cache.end())
        it = cache.emplace(nBitmapId, RenderPicture(nBitmapId, dScale)).first;
    return it->second;
}

QSize ScaledPictureSize(unsigned nBitmapId, double dScale)
{
    if (const QImage* pKept = KeptPicture(nBitmapId, dScale))
        return pKept->size();
    const BitmapHeader header = ReadBitmapHeader(nBitmapId);
    if (header.nWidth <= 0 || header.nHeight <= 0)
        return QSize(0, 0);
    if (dScale == 1.0)
        return QSize(header.nWidth, header.nHeight);
    const auto& manifest = Manifest();
    if (const auto it = manifest.find(nBitmapId); it != manifest.end())
        return QSize(ScaledArtSide(it->second.nWidth, dScale), ScaledArtSide(it->second.nHeight, dScale));
    return QSize(ScaledArtSide(header.nWidth, dScale), ScaledArtSide(header.nHeight, dScale));
}

QImage ScaledPictureUnkept(unsigned nBitmapId, double dScale)
{
    if (dScale == 1.0)
        return LoadBitmapImage(nBitmapId);
    if (const QImage* pKept = KeptPicture(nBitmapId, dScale))
        return *pKept;
    return RenderPicture(nBitmapId, dScale);
}

QImage ScaledPictureUnkeptOnHelper(unsigned nBitmapId, double dScale)
{
    if (dScale == 1.0)
        return {};
    if (const QImage* pKept = KeptPicture(nBitmapId, dScale))
        return *pKept;
    return RenderFromSource(nBitmapId, dScale, true);
}

std::shared_ptr<const CRunPicture> ScaledRunPicture(unsigned nBitmapId, double dScale)
{
    auto& cache = KeptAt(dScale).runs;
    auto it = cache.find(nBitmapId);
    if (it == cache.end()) {
        const QImage picture = ScaledPictureUnkept(nBitmapId, dScale);
        std::shared_ptr<const CRunPicture> pRuns;
        if (!picture.isNull())
            pRuns = std::make_shared<const CRunPicture>(picture, ShortestFillAt(dScale));
        it = cache.emplace(nBitmapId, std::move(pRuns)).first;
    }
    return it->second;
}
