// The darker prize pictures of the scenery: darker colours of the same table, transparency kept.
#include "graphics/PrizeShade.h"

#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Palette.h"
#include "graphics/ScaledPicture.h"
#include "graphics/Sprite.h"
#include "platform/BitmapIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// Compares darkened prize pictures with their originals by weighted brightness, and the
// run-encoded pictures of the scenery with the darkened ones pixel by pixel. DarkenPrizePicture is
// checked first, on its own; its output then serves as the reference for ShadedPrizePicture. Some
// tests install a palette in the global g_pPalette, which has to be null when they begin and is
// set back to null before the palette they own is destroyed.
int Luma(QRgb c)
{
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

}  // namespace

TEST(PrizeShade, EveryPrizeTurnsDarkerInTheColourTableWithItsTransparencyKept)
{
    ASSERT_EQ(g_pPalette, nullptr);
    const std::unique_ptr<CPalette> pPalette = LoadGamePalette(kBitmapPalette);
    ASSERT_NE(pPalette, nullptr);
    g_pPalette = pPalette.get();
    // Holds the palette's colours with full alpha, as qRgb makes them, so a pixel must get its
    // alpha bits set before it is looked up.
    std::set<QRgb> table;
    for (int i = 0; i < g_pPalette->GetEntryCount(); ++i) {
        const PaletteEntry& e = g_pPalette->GetEntry(i);
        table.insert(qRgb(e.red, e.green, e.blue));
    }
    for (unsigned nId = kBitmapPrizeBearBrown; nId <= kBitmapPrizeCar; ++nId) {
        SCOPED_TRACE(nId);
        const CSprite prize(nId, 0, 0, 0);
        const QImage dark = DarkenPrizePicture(prize.Image());
        ASSERT_EQ(dark.size(), prize.Image().size());
        long before = 0, after = 0;
        for (int y = 0; y < dark.height(); ++y)
            for (int x = 0; x < dark.width(); ++x) {
                // The alpha byte is masked off because black alone marks a transparent pixel in
                // these pictures.
                const QRgb from = prize.Image().pixel(x, y) & 0xffffffu;
                const QRgb to = dark.pixel(x, y) & 0xffffffu;
                ASSERT_EQ(from == 0, to == 0) << x << "," << y << ": transparency must not change";
                if (from == 0)
                    continue;
                ASSERT_TRUE(table.contains(dark.pixel(x, y) | 0xff000000u)) << x << "," << y;
                // Results are limited to the table's colours, so a single pixel may come out up to
                // 8 brighter; the sum below holds the picture as a whole to being darker.
                ASSERT_LE(Luma(to), Luma(from) + 8) << x << "," << y;
                before += Luma(from);
                after += Luma(to);
            }
        // Compares the ratio with 0.7 in whole numbers: from 1000, a sum of 699 passes and 700
        // does not.
        EXPECT_LT(after * 10, before * 7) << "the prize as a whole is at least 30 % darker";
    }
    // The global does not own the palette, so it must be cleared before pPalette goes out of
    // scope.
    g_pPalette = nullptr;
}

TEST(PrizeShade, APictureWithAlphaKeepsItsAlphaAndDarkens)
{
    const QImage smooth = ScaledPicture(kBitmapPrizeBunnyWhite, 2.0);
    ASSERT_TRUE(HasAlpha(smooth));
    const QImage dark = DarkenPrizePicture(smooth);
    ASSERT_EQ(dark.size(), smooth.size());
    ASSERT_TRUE(HasAlpha(dark));
    long before = 0, after = 0;
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width(); ++x) {
            const QRgb from = smooth.pixel(x, y), to = dark.pixel(x, y);
            // Soft edges must survive exactly, as only the colour may change.
            ASSERT_EQ(qAlpha(to), qAlpha(from)) << x << "," << y;
            before += Luma(from);
            after += Luma(to);
        }
    EXPECT_LT(after * 10, before * 7);
}

namespace {

// The shaded prize holds exactly the darkened picture's pixels, and draws from the first to the
// last that show.
void ExpectShadedPrizeIs(const std::shared_ptr<const CRunPicture>& pPrize, const QImage& dark)
{
    // A failed ASSERT leaves only this helper, and the calling test carries on with its next
    // picture.
    ASSERT_NE(pPrize, nullptr);
    ASSERT_EQ(pPrize->Width(), dark.width());
    ASSERT_EQ(pPrize->Height(), dark.height());
    std::vector<QRgb> row(static_cast<std::size_t>(dark.width()));
    for (int y = 0; y < dark.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(dark.constScanLine(y));
        // With false as the last argument the row comes back unaltered, transparent pixels
        // included, so it can be compared directly.
        pPrize->CopyRow(y, 0, dark.width(), row.data(), false);
        ASSERT_EQ(row, std::vector<QRgb>(line, line + dark.width())) << y;
        const CRunPicture::Row& r = pPrize->GetRow(y);
        for (int x = 0; x < dark.width(); ++x) {
            // nFrom is the first pixel drawn and nTo is one past the last, so whatever lies
            // outside them must be invisible or it would be lost.
            if (x < r.nFrom || x >= r.nTo) {
                ASSERT_TRUE(HasAlpha(dark) ? qAlpha(line[x]) == 0 : IsTransparentPixel(line[x])) << x << "," << y;
            }
        }
        // A row with nothing to draw has no first or last pixel; with both ends at 0, nTo - 1
        // would index before the row.
        if (r.nFrom < r.nTo) {
            ASSERT_TRUE(HasAlpha(dark) ? qAlpha(line[r.nFrom]) != 0 : !IsTransparentPixel(line[r.nFrom])) << y;
            ASSERT_TRUE(HasAlpha(dark) ? qAlpha(line[r.nTo - 1]) != 0 : !IsTransparentPixel(line[r.nTo - 1])) << y;
        }
    }
}

}  // namespace

TEST(PrizeShade, TheScenerysPrizeIsTheDarkenedPictureAtItsScale)
{
    for (double dScale : {1.0, 2.25}) {
        SCOPED_TRACE(dScale);
        ExpectShadedPrizeIs(ShadedPrizePicture(kBitmapPrizeBunnyWhite, dScale),
                            DarkenPrizePicture(ScaledPicture(kBitmapPrizeBunnyWhite, dScale)));
    }
    // Compares the pointers, not the pixels: the second request must return the same object.
    EXPECT_EQ(ShadedPrizePicture(kBitmapPrizeBunnyWhite, 2.25), ShadedPrizePicture(kBitmapPrizeBunnyWhite, 2.25))
        << "kept for the next rebuild";
}

TEST(PrizeShade, PreparedSideBySideEveryPrizeIsTheDarkenedPictureAtItsScale)
{
    // At a scale no picture was drawn at yet, as after a resize; ids come twice, as on the walls.
    constexpr double kScale = 1.75;
    std::vector<unsigned> ids;
    for (unsigned nId = kBitmapPrizeBearBrown; nId <= kBitmapPrizeCar; ++nId)
        ids.insert(ids.end(), {nId, nId});
    // The list holds each id twice, so preparing must cope with duplicates.
    PrepareShadedPrizes(ids, kScale);
    for (unsigned nId = kBitmapPrizeBearBrown; nId <= kBitmapPrizeCar; ++nId) {
        SCOPED_TRACE(nId);
        // The reference is made afresh from the scaled picture, so a prize stored under the wrong
        // id would show here.
        ExpectShadedPrizeIs(ShadedPrizePicture(nId, kScale), DarkenPrizePicture(ScaledPicture(nId, kScale)));
    }
}

TEST(PrizeShade, AtScaleOneEveryPrizeIsItsBitmapDarkenedThroughTheGamesColourTable)
{
    // At scale 1 the scenery's prize is decoded straight through a darkened colour table.
    ASSERT_EQ(g_pPalette, nullptr);
    const std::unique_ptr<CPalette> pPalette = LoadGamePalette(kBitmapPalette);
    ASSERT_NE(pPalette, nullptr);
    g_pPalette = pPalette.get();
    for (unsigned nId = kBitmapPrizeBearBrown; nId <= kBitmapPrizeCar; ++nId) {
        SCOPED_TRACE(nId);
        // Whatever way the prize was made, it must match darkening the finished picture under the
        // same palette.
        ExpectShadedPrizeIs(ShadedPrizePicture(nId, 1.0), DarkenPrizePicture(ScaledPicture(nId, 1.0)));
    }
    g_pPalette = nullptr;
}
