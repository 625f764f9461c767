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
                const QRgb from = prize.Image().pixel(x, y) & 0xffffffu;
                const QRgb to = dark.pixel(x, y) & 0xffffffu;
                ASSERT_EQ(from == 0, to == 0) << x << "," << y << ": transparency must not change";
                if (from == 0)
                    continue;
                ASSERT_TRUE(table.contains(dark.pixel(x, y) | 0xff000000u)) << x << "," << y;
                ASSERT_LE(Luma(to), Luma(from) + 8) << x << "," << y;
                before += Luma(from);
                after += Luma(to);
            }
        EXPECT_LT(after * 10, before * 7) << "the prize as a whole is at least 30 % darker";
    }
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
            ASSERT_EQ(qAlpha(to), qAlpha(from)) << x << "," << y;
            before += Luma(from);
            after += Luma(to);
        }
    EXPECT_LT(after * 10, before * 7);
}

TEST(PrizeShade, AShadedPrizeKeepsEachRowFromItsFirstToItsLastDrawnPixelAndItsLongestOpaqueRun)
{
    // Rows of a premultiplied picture: t transparent, h half covered, o opaque.
    const QRgb t = 0, h = qRgba(40, 20, 10, 128), o = qRgba(200, 100, 50, 255);
    const std::vector<std::vector<QRgb>> rows = {
        {t, h, o, o, o, t, o, h, t},  // the longest run is the first
        {t, t, t, t, t, t, t, t, t},  // nothing to draw
        {o, t, o, o, t, o, o, o, o},  // the longest run reaches the right edge
        {h, h, t, t, t, t, t, t, h},  // nothing opaque
    };
    QImage picture(9, 4, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x)
            picture.setPixel(x, y, rows[y][x]);
    const CShadedPrize prize(picture);
    ASSERT_EQ(prize.Width(), 9);
    ASSERT_EQ(prize.Height(), 4);
    EXPECT_TRUE(prize.HasAlpha());
    struct Expected {
        int nFrom, nTo, nOpaqueFrom, nOpaqueTo;
    };
    const Expected expected[] = {{1, 8, 2, 5}, {0, 0, 0, 0}, {0, 9, 5, 9}, {0, 9, 0, 0}};
    for (int y = 0; y < 4; ++y) {
        SCOPED_TRACE(y);
        const CShadedPrize::Row& r = prize.GetRow(y);
        EXPECT_EQ(r.nFrom, expected[y].nFrom);
        EXPECT_EQ(r.nTo, expected[y].nTo);
        EXPECT_EQ(r.nOpaqueTo - r.nOpaqueFrom, expected[y].nOpaqueTo - expected[y].nOpaqueFrom);
        if (expected[y].nOpaqueTo > expected[y].nOpaqueFrom) {
            EXPECT_EQ(r.nOpaqueFrom, expected[y].nOpaqueFrom);
        }
        for (int x = r.nFrom; x < r.nTo; ++x)
            EXPECT_EQ(*prize.Pixels(y, x), rows[y][x]) << x;
    }
}

namespace {

// The shaded prize holds exactly the darkened picture's drawn pixels.
void ExpectShadedPrizeIs(const std::shared_ptr<const CShadedPrize>& pPrize, const QImage& dark)
{
    ASSERT_NE(pPrize, nullptr);
    ASSERT_EQ(pPrize->Width(), dark.width());
    ASSERT_EQ(pPrize->Height(), dark.height());
    for (int y = 0; y < dark.height(); ++y) {
        const CShadedPrize::Row& r = pPrize->GetRow(y);
        for (int x = 0; x < dark.width(); ++x) {
            const QRgb c = reinterpret_cast<const QRgb*>(dark.constScanLine(y))[x];
            if (x >= r.nFrom && x < r.nTo) {
                ASSERT_EQ(*pPrize->Pixels(y, x), c) << x << "," << y;
            } else {
                ASSERT_TRUE(HasAlpha(dark) ? qAlpha(c) == 0 : IsTransparentPixel(c)) << x << "," << y;
            }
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
    EXPECT_EQ(ShadedPrizePicture(kBitmapPrizeBunnyWhite, 2.25), ShadedPrizePicture(kBitmapPrizeBunnyWhite, 2.25))
        << "kept for the next rebuild";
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
        ExpectShadedPrizeIs(ShadedPrizePicture(nId, 1.0), DarkenPrizePicture(ScaledPicture(nId, 1.0)));
    }
    g_pPalette = nullptr;
}
