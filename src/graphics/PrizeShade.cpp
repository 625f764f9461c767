// Darker prize pictures for the scenery.
#include "graphics/PrizeShade.h"

#include "art/ArtSource.h"
#include "graphics/BitmapImage.h"
#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Palette.h"
#include "graphics/ScaledPicture.h"

#include <algorithm>
#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

namespace {

// Darkened to 55 %, rounding up, so only black stays black.
QRgb Darker(QRgb c)
{
    auto d = [](int v) { return (v * 11 + 19) / 20; };
    return qRgb(d(qRed(c)), d(qGreen(c)), d(qBlue(c)));
}

// Each colour of the palette with the palette's nearest opaque (not black) colour to its darker
// self, weighing green most and blue least as the bitmap builder does.
std::unordered_map<QRgb, QRgb> BuildShades(const CPalette& palette)
{
    std::unordered_map<QRgb, QRgb> shades;
    const int n = palette.GetEntryCount();
    for (int i = 0; i < n; ++i) {
        const PaletteEntry& e = palette.GetEntry(i);
        const QRgb from = qRgb(e.red, e.green, e.blue);
        if (IsTransparentPixel(from) || shades.count(from) != 0)
            continue;
        const QRgb want = Darker(from);
        long best = -1;
        QRgb bestColour = want;
        for (int j = 0; j < n; ++j) {
            const PaletteEntry& f = palette.GetEntry(j);
            if (f.red == 0 && f.green == 0 && f.blue == 0)
                continue;
            const long dr = long(f.red) - qRed(want), dg = long(f.green) - qGreen(want);
            const long db = long(f.blue) - qBlue(want);
            const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (best < 0 || distance < best) {
                best = distance;
                bestColour = qRgb(f.red, f.green, f.blue);
            }
        }
        shades.emplace(from, bestColour);
    }
    return shades;
}

// The picture darkened through the shades. An 8-bit picture keeps black as its transparent
// colour, and colours outside the shades are darkened as they are; a picture with alpha (any
// scale but 1) keeps its alpha, and its premultiplied colours scale down with it.
QImage Darken(const QImage& picture, const std::unordered_map<QRgb, QRgb>& shades)
{
    QImage out = picture.copy();
    const bool bAlpha = HasAlpha(out);
    const int w = out.width(), h = out.height();
    // A bitmap has at most 256 colours: a small direct-mapped memo stands in front of the shade
    // table. An empty slot holds 0, which no pixel looked up here is (black is transparent).
    struct Memo {
        QRgb from = 0;
        QRgb to = 0;
    };
    std::array<Memo, 1024> memo{};
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x];
            if (bAlpha) {
                line[x] = (c & 0xff000000u) | (Darker(c) & 0x00ffffffu);
                continue;
            }
            if (IsTransparentPixel(c))
                continue;
            Memo& m = memo[((c & 0x00ffffffu) * 0x9e3779b1u) >> 22];
            if (m.from != c) {
                const auto it = shades.find(c | 0xff000000u);
                m = Memo{c, it != shades.end() ? it->second : Darker(c)};
            }
            line[x] = m.to;
        }
    }
    return out;
}

// The palette is made once and never changes while the game runs; the shades follow it.
const std::unordered_map<QRgb, QRgb>& Shades()
{
    static const CPalette* s_pFor = nullptr;
    static std::unordered_map<QRgb, QRgb> s_shades;
    if (g_pPalette != s_pFor) {
        s_shades = g_pPalette ? BuildShades(*g_pPalette) : std::unordered_map<QRgb, QRgb>{};
        s_pFor = g_pPalette;
    }
    return s_shades;
}

// The bitmap of this id decoded through its colour table darkened: what darkening the decoded
// picture gives, for one lookup a pixel, and the full picture is never decoded for it.
QImage DarkenedBitmap(unsigned nBitmapId)
{
    const std::unordered_map<QRgb, QRgb>& shades = Shades();
    return LoadBitmapImageMapped(nBitmapId, [&shades](QRgb c) {
        if (IsTransparentPixel(c))
            return c;
        const auto it = shades.find(c | 0xff000000u);
        return it != shades.end() ? it->second : Darker(c);
    });
}

}  // namespace

QImage DarkenPrizePicture(const QImage& picture)
{
    return Darken(picture, Shades());
}

namespace {

// The shaded prizes kept for the scenery, of one scale at a time: another scale, or another colour
// table, starts afresh.
std::unordered_map<unsigned, std::shared_ptr<const CRunPicture>>& PrizesAt(double dScale)
{
    static const CPalette* s_pFor = nullptr;
    static double s_dScale = 0;
    static std::unordered_map<unsigned, std::shared_ptr<const CRunPicture>> s_prizes;
    if (g_pPalette != s_pFor || dScale != s_dScale) {
        s_prizes.clear();
        s_pFor = g_pPalette;
        s_dScale = dScale;
    }
    return s_prizes;
}

// The darkened picture at scale S as the scenery keeps it; null for no picture.
std::shared_ptr<const CRunPicture> KeptAsRuns(const QImage& dark, double dScale)
{
    if (dark.isNull() || dark.depth() != 32)
        return nullptr;
    return std::make_shared<const CRunPicture>(dark, ShortestFillAt(dScale));
}

}  // namespace

std::shared_ptr<const CRunPicture> ShadedPrizePicture(unsigned nBitmapId, double dScale)
{
    auto& prizes = PrizesAt(dScale);
    if (const auto it = prizes.find(nBitmapId); it != prizes.end())
        return it->second;
    const QImage dark = dScale == 1.0 ? DarkenedBitmap(nBitmapId)
                                      : DarkenPrizePicture(ScaledPictureUnkept(nBitmapId, dScale));
    return prizes.emplace(nBitmapId, KeptAsRuns(dark, dScale)).first->second;
}

void PrepareShadedPrizes(std::vector<unsigned> ids, double dScale)
{
    if (dScale == 1.0)
        return;  // the darkened bitmaps, decoded through their colour tables, cost little
    auto& prizes = PrizesAt(dScale);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    ids.erase(std::remove_if(ids.begin(), ids.end(), [&prizes](unsigned n) { return prizes.count(n) != 0; }),
              ids.end());
    if (ids.size() < 2)
        return;
    const std::unordered_map<QRgb, QRgb>& shades = Shades();  // made here, before a job reads it
    std::vector<std::shared_ptr<const CRunPicture>> made(ids.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        jobs.emplace_back([&, i] {
            const QImage picture = ScaledPictureUnkeptOnHelper(ids[i], dScale);
            if (!picture.isNull() && picture.depth() == 32)
                made[i] = KeptAsRuns(Darken(picture, shades), dScale);
        });
    }
    RunOnHelperThreads(jobs);
    // What a helper could not make is made when it is asked for.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (made[i])
            prizes.emplace(ids[i], std::move(made[i]));
    }
}
