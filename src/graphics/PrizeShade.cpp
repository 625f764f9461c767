// Darker prize pictures for the scenery.
#include "graphics/PrizeShade.h"

#include "graphics/BitmapImage.h"
#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Palette.h"
#include "graphics/ScaledPicture.h"

#include <algorithm>
#include <array>
#include <unordered_map>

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

// The palette is made once and never changes while the game runs; the shades follow it, and so
// do the darkened pictures kept.
struct ShadeState {
    const CPalette* pFor = nullptr;
    std::unordered_map<QRgb, QRgb> shades;
    std::unordered_map<qint64, QImage> darkened;  // by the cache key of the picture darkened
    std::unordered_map<unsigned, QImage> byId;     // the scenery's bitmaps at scale 1
};

ShadeState& State()
{
    static ShadeState s_state;
    if (g_pPalette != s_state.pFor) {
        s_state.shades = g_pPalette ? BuildShades(*g_pPalette) : std::unordered_map<QRgb, QRgb>{};
        s_state.pFor = g_pPalette;
        s_state.darkened.clear();
        s_state.byId.clear();
    }
    return s_state;
}

}  // namespace

QImage DarkenPrizePicture(const QImage& picture)
{
    // The scenery places the same few pictures over and over, at every rebuild: each one is
    // darkened once, found again by its image's cache key (which changes whenever the image does).
    ShadeState& state = State();
    constexpr std::size_t kMaxDarkened = 64;
    if (const auto it = state.darkened.find(picture.cacheKey()); it != state.darkened.end())
        return it->second;
    if (state.darkened.size() >= kMaxDarkened)
        state.darkened.clear();  // pictures rendered anew (another scale) leave old keys behind
    QImage out = Darken(picture, state.shades);
    state.darkened.emplace(picture.cacheKey(), out);
    return out;
}

QImage DarkPrizePicture(unsigned nBitmapId, double dScale)
{
    if (dScale != 1.0)
        return DarkenPrizePicture(ScaledPicture(nBitmapId, dScale));
    // Decoded once through the darkened colour table: one lookup a pixel, and the full picture
    // is never decoded for it.
    ShadeState& state = State();
    QImage& dark = state.byId[nBitmapId];
    if (dark.isNull()) {
        const std::unordered_map<QRgb, QRgb>& shades = state.shades;
        dark = LoadBitmapImageMapped(nBitmapId, [&shades](QRgb c) {
            if (IsTransparentPixel(c))
                return c;
            const auto it = shades.find(c | 0xff000000u);
            return it != shades.end() ? it->second : Darker(c);
        });
    }
    return dark;
}
