// Pictures kept as runs give back exactly their pixels, copied whole or drawn transparent.
#include "graphics/RunPicture.h"

#include "graphics/Blit.h"
#include "graphics/PrizeShade.h"
#include "graphics/ScaledPicture.h"
#include "platform/BitmapIds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage PictureOf(const std::vector<std::vector<QRgb>>& rows, QImage::Format format)
{
    QImage picture(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), format);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    return picture;
}

// Premultiplied: t transparent, h half covered, o and p opaque, q a soft edge, z transparent
// with colour left in it (drawn by the blend all the same).
constexpr QRgb t = 0, h = 0x80281408u, o = 0xffc86432u, p = 0xff102030u, q = 0x40101010u, z = 0x00030303u;

const std::vector<std::vector<QRgb>> kAlphaRows = {
    {t, h, o, o, o, t, o, h, t, t, t, t, t, t},  // the longest run is the first
    {t, t, t, t, t, t, t, t, t, t, t, t, t, t},  // nothing to draw
    {o, t, o, o, t, o, o, o, o, p, p, p, p, p},  // the longest run is two fills and reaches the edge
    {h, h, t, t, t, t, t, t, h, q, q, q, q, q},  // nothing opaque; a soft stretch of one colour
    {o, o, o, o, o, o, o, o, o, o, o, o, o, o},  // one fill, edge to edge
    {z, z, z, z, z, q, h, o, p, o, p, o, z, t},  // every pixel its own
    {p, p, p, p, t, t, t, t, o, o, o, o, h, o},  // fills meeting clear stretches
    {t, h, o, o, o, t, o, h, t, t, t, t, t, t},  // the first row again, kept once
    {o, o, o, o, o, o, o, o, o, o, o, o, o, o},
};

// A background of every colour, so that anything drawn or left out shows.
QImage Background(int w, int hgt)
{
    QImage image(w, hgt, QImage::Format_RGB32);
    for (int y = 0; y < hgt; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<QRgb*>(image.scanLine(y))[x] = qRgb(37 * x + 11 * y, 255 - 13 * x, 91 * y + x);
    return image;
}

// Every row copied whole gives back the picture's pixels, transparent ones included; drawn over
// a background between any two columns, it gives what the transparent copy of the picture's own
// row gives.
void ExpectSamePixels(const QImage& picture, int nShortestFill = 4)
{
    const CRunPicture runs(picture, nShortestFill);
    ASSERT_EQ(runs.Width(), picture.width());
    ASSERT_EQ(runs.Height(), picture.height());
    ASSERT_EQ(runs.HasAlpha(), HasAlpha(picture));
    const int w = picture.width();
    const QImage background = Background(w, picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        SCOPED_TRACE(y);
        const auto* src = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        std::vector<QRgb> copied(static_cast<std::size_t>(w), 0x12345678u);
        runs.CopyRow(y, 0, w, copied.data(), false);
        ASSERT_EQ(copied, std::vector<QRgb>(src, src + w));
        runs.CopyRow(y, 0, w, copied.data(), true);
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(copied[static_cast<std::size_t>(x)], src[x] | 0xff000000u) << x;

        const auto* under = reinterpret_cast<const QRgb*>(background.constScanLine(y));
        const int step = std::max(w / 9, 1);
        for (int a = 0; a <= w; a += step) {
            for (int b = a; b <= w; b += step) {
                std::vector<QRgb> drawn(under, under + w), expected(under, under + w);
                runs.DrawRow(y, a, b, drawn.data());
                if (runs.HasAlpha())
                    BlendPremultipliedRow(expected.data() + a, src + a, b - a);
                else
                    BlitTransparentRow(expected.data() + a, src + a, b - a);
                ASSERT_EQ(drawn, expected) << "[" << a << ", " << b << ")";
            }
        }
    }
}

}  // namespace

TEST(RunPicture, EachRowKnowsItsDrawnPixelsAndItsLongestOpaqueRun)
{
    const CRunPicture runs(PictureOf(kAlphaRows, QImage::Format_ARGB32_Premultiplied));
    struct Expected {
        int nFrom, nTo, nOpaqueFrom, nOpaqueTo;
    };
    const Expected expected[] = {{1, 8, 2, 5}, {0, 0, 0, 0}, {0, 14, 5, 14}, {0, 14, 0, 0},
                                 {0, 14, 0, 14}, {5, 12, 7, 12}, {0, 14, 0, 4},  {1, 8, 2, 5},
                                 {0, 14, 0, 14}};
    ASSERT_EQ(runs.Height(), static_cast<int>(std::size(expected)));
    for (int y = 0; y < runs.Height(); ++y) {
        SCOPED_TRACE(y);
        const CRunPicture::Row& r = runs.GetRow(y);
        EXPECT_EQ(r.nFrom, expected[y].nFrom);
        EXPECT_EQ(r.nTo, expected[y].nTo);
        EXPECT_EQ(r.nOpaqueTo - r.nOpaqueFrom, expected[y].nOpaqueTo - expected[y].nOpaqueFrom);
        if (expected[y].nOpaqueTo > expected[y].nOpaqueFrom) {
            EXPECT_EQ(r.nOpaqueFrom, expected[y].nOpaqueFrom);
        }
    }
}

TEST(RunPicture, RowsGiveBackExactlyThePixelsTheyWereMadeFrom)
{
    {
        SCOPED_TRACE("alpha");
        ExpectSamePixels(PictureOf(kAlphaRows, QImage::Format_ARGB32_Premultiplied));
        ExpectSamePixels(PictureOf(kAlphaRows, QImage::Format_ARGB32_Premultiplied), 16);
    }
    {
        // Black keyed out whatever its alpha byte; every other colour is opaque.
        SCOPED_TRACE("keyed");
        const QRgb k = 0xff000000u, c = 0xff406080u, d = 0xff000001u;
        ExpectSamePixels(PictureOf({{k, k, k, k, k, c, c, c, c, k, d, 0},
                                    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                    {c, d, c, d, k, c, c, c, c, c, c, c}},
                                   QImage::Format_RGB32));
    }
    // Real art: a darkened prize with its soft edges, and the back wall, at an uneven scale.
    ExpectSamePixels(DarkenPrizePicture(ScaledPicture(kBitmapPrizeBunnyWhite, 2.25)), ShortestFillAt(2.25));
    ExpectSamePixels(ScaledPicture(kBitmapBackWallGame, 1.5));
    ExpectSamePixels(ScaledPicture(kBitmapBackWallGame, 1.0));
}

TEST(RunPicture, TheOpaqueCopyIsBlitOpaquesToThePixelClippedOnEverySide)
{
    const QImage picture = ScaledPicture(kBitmapCurtainOdd, 2.25);
    ASSERT_FALSE(picture.isNull());
    const CRunPicture runs(picture);
    const int w = picture.width(), hgt = picture.height();
    const QPoint places[] = {{3, 4}, {-w / 2, -hgt / 3}, {40 - w, 50 - hgt}, {39, 49}, {-w, 0}, {0, 50}};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const QPoint& at : places) {
            SCOPED_TRACE(testing::Message() << at.x() << "," << at.y() << " format " << format);
            QImage expected = Background(40, 50).convertToFormat(format), drawn = expected.copy();
            BlitOpaque(expected, at.x(), at.y(), picture, Rect{0, 0, w, hgt});
            BlitOpaque(drawn, at.x(), at.y(), runs);
            EXPECT_TRUE(drawn == expected);
        }
    }
}

TEST(RunPicture, FlatArtTakesAFractionOfItsPixels)
{
    // What the runs are for: the scenery keeps its big pictures in a small part of their size.
    for (const unsigned nId : {kBitmapPrizeBunnyWhite, kBitmapBackWallGame}) {
        const QImage picture = ScaledPicture(nId, 4.5);
        const CRunPicture runs(nId == kBitmapBackWallGame ? picture : DarkenPrizePicture(picture));
        EXPECT_LT(runs.Bytes() * 3, picture.sizeInBytes()) << nId;
    }
}
