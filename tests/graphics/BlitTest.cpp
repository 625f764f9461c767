// Transparent and opaque copies: black is the one transparent colour, everything is clipped.
#include "graphics/Blit.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

QImage Solid(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

int CountPixels(const QImage& img, QRgb c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == c ? 1 : 0;
    return n;
}

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey248 = qRgb(128, 128, 128);
const QRgb kRed = qRgb(255, 0, 0);

}  // namespace

TEST(BlitTransparent, AnAllBlackPictureDrawsNothing)
{
    QImage dst = Solid(20, 20, kWhite);
    BlitTransparent(dst, Solid(10, 10, kBlack), 5, 5);
    EXPECT_EQ(CountPixels(dst, kWhite), 400);
}

TEST(BlitTransparent, AnyColourButPureBlackIsDrawnDarkGreyIncluded)
{
    QImage dst = Solid(20, 20, kWhite);
    QImage src = Solid(4, 4, kGrey248);
    src.setPixel(0, 0, qRgb(0, 0, 1));  // nearly black is still a colour
    src.setPixel(1, 0, kBlack);
    BlitTransparent(dst, src, 2, 3);
    EXPECT_EQ(CountPixels(dst, kGrey248), 14);
    EXPECT_EQ(dst.pixel(2, 3), qRgb(0, 0, 1));
    EXPECT_EQ(dst.pixel(3, 3), kWhite);
}

TEST(BlitTransparent, APictureWithNoBlackCoversItsRectangleLikeAnOpaqueCopy)
{
    QImage a = Solid(20, 20, kWhite);
    QImage b = Solid(20, 20, kWhite);
    const QImage src = Solid(6, 5, kRed);
    BlitTransparent(a, src, 7, 8);
    BlitOpaque(b, 7, 8, src, Rect{0, 0, 6, 5});
    EXPECT_EQ(a, b);
    EXPECT_EQ(CountPixels(a, kRed), 30);
}

TEST(BlitTransparent, OverlappingPicturesComposeInCallOrder)
{
    QImage dst = Solid(20, 20, kWhite);
    QImage blue = Solid(6, 6, qRgb(0, 0, 255));
    blue.setPixel(5, 5, kBlack);
    BlitTransparent(dst, Solid(6, 6, kRed), 0, 0);
    BlitTransparent(dst, blue, 3, 3);
    EXPECT_EQ(dst.pixel(4, 4), qRgb(0, 0, 255));  // later on top
    EXPECT_EQ(dst.pixel(2, 2), kRed);
    EXPECT_EQ(dst.pixel(8, 8), kWhite);  // the later picture's black pixel lets white through
}

TEST(BlitTransparent, APicturePartlyOutsideIsClippedOnEverySide)
{
    struct Case {
        int x, y;
        int expected;
    };
    const Case cases[] = {
        {-5, -5, 25},   // top-left corner: 5 x 5 inside
        {15, 15, 25},   // bottom-right corner
        {-3, 5, 70},    // left edge: 7 x 10
        {5, 18, 20},    // bottom edge: 10 x 2
        {-10, 0, 0},    // just outside on the left
        {20, 0, 0},     // just outside on the right
        {-1000, -1000, 0},
    };
    for (const Case& c : cases) {
        QImage dst = Solid(20, 20, kWhite);
        BlitTransparent(dst, Solid(10, 10, kRed), c.x, c.y);
        EXPECT_EQ(CountPixels(dst, kRed), c.expected) << c.x << "," << c.y;
        QImage opaque = Solid(20, 20, kWhite);
        BlitOpaque(opaque, c.x, c.y, Solid(10, 10, kRed), Rect{0, 0, 10, 10});
        EXPECT_EQ(opaque, dst) << c.x << "," << c.y;
    }
}

TEST(BlitOpaque, ASourceRectanglePastTheSourceIsClippedToIt)
{
    QImage dst = Solid(10, 10, kWhite);
    const QImage src = Solid(4, 4, kRed);
    BlitOpaque(dst, 2, 2, src, Rect{-2, -2, 6, 6});  // 8 x 8 asked, only the 4 x 4 picture exists
    EXPECT_EQ(CountPixels(dst, kRed), 16);
    EXPECT_EQ(dst.pixel(4, 4), kRed);
    EXPECT_EQ(dst.pixel(3, 3), kWhite);
}

// Rectangles of every narrow width (whole groups of eight pixels and a tail, or only a tail) and of
// a few heights, copied from a picture of random pixels: each lands exactly, and not a pixel beside
// it changes. A picture may also be copied onto itself along its rows, where the two parts overlap.
TEST(BlitOpaque, NarrowRectanglesLandExactlyAndTouchNothingElse)
{
    std::mt19937 rng(5);
    QImage src(90, 12, QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            src.setPixel(x, y, rng() | 0xff000000u);
    const QImage before = Solid(100, 20, qRgb(10, 200, 30));
    for (int w : {1, 3, 7, 8, 9, 16, 23, 64, 65, 90}) {
        for (int h : {1, 2, 3, 12}) {
            SCOPED_TRACE(testing::Message() << w << " x " << h);
            QImage dst = before.copy();
            BlitOpaque(dst, 5, 3, src, Rect{0, 0, w, h});
            for (int y = 0; y < dst.height(); ++y) {
                for (int x = 0; x < dst.width(); ++x) {
                    const bool bInside = x >= 5 && x < 5 + w && y >= 3 && y < 3 + h;
                    ASSERT_EQ(dst.pixel(x, y), bInside ? src.pixel(x - 5, y - 3) : before.pixel(x, y))
                        << "(" << x << ", " << y << ")";
                }
            }
        }
    }
    // Onto itself, three pixels right: as if each row were read before it is written.
    QImage self = src.copy();
    BlitOpaque(self, 3, 0, self, Rect{0, 0, 20, 6});
    for (int y = 0; y < 6; ++y)
        for (int x = 3; x < 23; ++x)
            ASSERT_EQ(self.pixel(x, y), src.pixel(x - 3, y)) << "(" << x << ", " << y << ")";
}

TEST(FillRect, FillsOnlyTheClippedRectangle)
{
    QImage dst = Solid(10, 10, kWhite);
    FillRect(dst, Rect{-5, 8, 3, 50}, kBlack);
    EXPECT_EQ(CountPixels(dst, kBlack), 6);
    FillRect(dst, Rect{5, 5, 5, 9}, kRed);  // empty
    EXPECT_EQ(CountPixels(dst, kRed), 0);
}

TEST(Blit, NullPicturesAreIgnored)
{
    QImage dst = Solid(4, 4, kWhite);
    QImage none;
    BlitTransparent(dst, none, 0, 0);
    BlitOpaque(dst, 0, 0, none, Rect{0, 0, 4, 4});
    BlitTransparent(none, dst, 0, 0);
    FillRect(none, Rect{0, 0, 4, 4}, kRed);
    EXPECT_EQ(CountPixels(dst, kWhite), 16);
}

namespace {

// The per-pixel rules the row blends must keep, whatever runs of pixels they take at once.
QRgb KeyedReference(QRgb s, QRgb d)
{
    return (s & 0x00ffffffu) == 0 ? d : s;
}

QRgb OverReference(QRgb s, QRgb d)
{
    const unsigned k = 255 - qAlpha(s);
    auto c = [k](unsigned sc, unsigned dc) { return (sc + (dc * k + 127) / 255) & 0xffu; };
    return qRgba(static_cast<int>(c(qRed(s), qRed(d))), static_cast<int>(c(qGreen(s), qGreen(d))),
                 static_cast<int>(c(qBlue(s), qBlue(d))), static_cast<int>(c(qAlpha(s), qAlpha(d))));
}

// A premultiplied pixel of alpha a (every channel at most a).
QRgb Premultiplied(std::mt19937& rng, unsigned a)
{
    auto channel = [&] { return a == 0 ? 0u : static_cast<unsigned>(rng() % (a + 1)); };
    return qRgba(static_cast<int>(channel()), static_cast<int>(channel()), static_cast<int>(channel()),
                 static_cast<int>(a));
}

}  // namespace

// Rows made of long clear runs, long opaque runs and mixed pixels, at lengths that are and are not
// multiples of the vector width, against the rule pixel by pixel.
TEST(BlitRows, EveryRunShapeGivesThePerPixelResult)
{
    std::mt19937 rng(7);
    enum class Shape { Clear, Opaque, Mixed, Halves };
    for (Shape shape : {Shape::Clear, Shape::Opaque, Shape::Mixed, Shape::Halves}) {
        for (int n : {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 64, 100}) {
            std::vector<QRgb> keyed(static_cast<std::size_t>(n)), over(keyed.size()), dst(keyed.size());
            for (std::size_t i = 0; i < keyed.size(); ++i) {
                const bool bFirstHalf = i < keyed.size() / 2;
                const bool bClear = shape == Shape::Clear || (shape == Shape::Halves && bFirstHalf)
                    || (shape == Shape::Mixed && rng() % 3 == 0);
                const bool bOpaque = !bClear
                    && (shape == Shape::Opaque || shape == Shape::Halves || rng() % 2 == 0);
                keyed[i] = bClear ? (rng() & 0xff000000u) : (rng() | 0x00000100u);
                over[i] = Premultiplied(rng, bClear ? 0 : bOpaque ? 255 : rng() % 256);
                dst[i] = rng();
            }
            // Every way of drawing each kind of row this processor can run, and the one in use.
            auto expectEvery = [&](const char* pszKind, const std::vector<RowBlend>& ways, RowBlend inUse,
                                   const std::vector<QRgb>& src, QRgb (*reference)(QRgb, QRgb)) {
                for (std::size_t k = 0; k <= ways.size(); ++k) {
                    std::vector<QRgb> got = dst;
                    (k == ways.size() ? inUse : ways[k])(got.data(), src.data(), n);
                    for (std::size_t i = 0; i < got.size(); ++i) {
                        SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(shape) << " n " << n
                                                        << " i " << i << " " << pszKind << " " << k);
                        EXPECT_EQ(got[i], reference(src[i], dst[i]));
                    }
                }
            };
            expectEvery("premultiplied", PremultipliedRowBlends(), BlendPremultipliedRow, over, OverReference);
            expectEvery("keyed", KeyedRowBlends(), BlitTransparentRow, keyed, KeyedReference);
        }
    }
}

// Every alpha against every destination value of a channel: the division the vector blend uses
// instead of dividing by 255 must round the same way for all of them.
TEST(BlitRows, ThePremultipliedBlendIsExactForEveryAlphaAndChannel)
{
    std::vector<QRgb> src, dst;
    for (unsigned a = 0; a < 256; ++a) {
        for (unsigned c = 0; c < 256; ++c) {
            const unsigned sc = a / 2;
            src.push_back(qRgba(static_cast<int>(sc), 0, static_cast<int>(a), static_cast<int>(a)));
            dst.push_back(qRgba(static_cast<int>(c), static_cast<int>(c), static_cast<int>(255 - c), 255));
        }
    }
    for (const RowBlend blend : PremultipliedRowBlends()) {
        std::vector<QRgb> got = dst;
        blend(got.data(), src.data(), static_cast<int>(src.size()));
        int nWrong = 0;
        for (std::size_t i = 0; i < src.size(); ++i)
            nWrong += got[i] != OverReference(src[i], dst[i]) ? 1 : 0;
        EXPECT_EQ(nWrong, 0);
    }
}

// A picture drawn a second time goes by the runs found for it: placed inside, across every edge
// and in part, keyed or with alpha, it must land exactly as it did the first time.
TEST(BlitRows, APictureDrawnAgainByItsRunsLandsAsTheFirstTime)
{
    std::mt19937 rng(3);
    for (bool bAlpha : {false, true}) {
        QImage picture(37, 23, bAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                // Holes, opaque runs and (with alpha) soft edges, in rows of different shapes.
                const int r = static_cast<int>(rng() % 10);
                const bool bHole = (x + y) % 11 < 3 || r == 0;
                if (!bAlpha)
                    picture.setPixel(x, y, bHole ? 0xff000000u : (rng() | 0xff000100u));
                else
                    picture.setPixel(x, y, Premultiplied(rng, bHole ? 0 : r < 4 ? rng() % 256 : 255));
            }
        }
        struct Case {
            int x, y;
            Rect part;
        };
        const Case cases[] = {
            {5, 4, Rect{0, 0, 37, 23}}, {-9, -5, Rect{0, 0, 37, 23}}, {40, 30, Rect{0, 0, 37, 23}},
            {3, 2, Rect{6, 3, 20, 19}}, {-2, 28, Rect{-5, -5, 50, 50}},
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << "alpha " << bAlpha << " at " << k.x << "," << k.y);
            QImage first = Solid(60, 40, qRgb(10, 200, 30)), again = first;
            first.setPixel(0, 0, qRgb(1, 2, 3));  // two pictures, not one shared
            again.setPixel(0, 0, qRgb(1, 2, 3));
            const QImage fresh = picture.copy();  // never drawn before
            BlitTransparent(first, fresh, k.x, k.y);
            BlitTransparentPart(first, fresh, k.x, k.y, k.part);
            BlitTransparent(again, fresh, k.x, k.y);  // by its runs from here on
            BlitTransparentPart(again, fresh, k.x, k.y, k.part);
            BlitTransparent(again, fresh, 100, 100);  // off the picture: nothing
            EXPECT_EQ(again, first);
        }
    }
}

// A picture drawn band by band, each band clipped, lands as it does drawn whole: by its rows the
// first time and by its runs once it is known, keyed or with alpha, wide and narrow, across the
// clips' edges and the destination's.
TEST(BlitRows, APictureDrawnThroughClipsLandsAsDrawnWhole)
{
    std::mt19937 rng(11);
    for (bool bAlpha : {false, true}) {
        for (int nWidth : {70, 13}) {
            QImage picture(nWidth, 29, bAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    const bool bHole = (x * 3 + y) % 13 < 4;
                    if (!bAlpha)
                        picture.setPixel(x, y, bHole ? 0xff000000u : (rng() | 0xff000100u));
                    else
                        picture.setPixel(x, y, Premultiplied(rng, bHole ? 0 : x % 5 == 0 ? rng() % 256 : 255));
                }
            }
            for (const Point at : {Point{6, 4}, Point{-11, -7}, Point{40, 20}}) {
                SCOPED_TRACE(testing::Message() << "alpha " << bAlpha << " width " << nWidth << " at " << at.x
                                                << "," << at.y);
                QImage whole = Solid(90, 45, qRgb(10, 200, 30));
                BlitTransparent(whole, picture, at.x, at.y);
                for (int nTime = 0; nTime < 3; ++nTime) {  // the second time on, by its runs
                    QImage banded = Solid(90, 45, qRgb(10, 200, 30));
                    for (int top = -3; top < 50; top += 7) {
                        for (int left = -5; left < 95; left += 31)
                            BlitTransparentPart(banded, picture, at.x, at.y, Rect{0, 0, nWidth, 29},
                                                Rect{left, top, left + 31, top + 7});
                    }
                    EXPECT_EQ(banded, whole) << "time " << nTime;
                }
                // One clip alone: the whole copy inside it, nothing outside.
                const Rect clip{20, 10, 50, 30};
                QImage clipped = Solid(90, 45, qRgb(10, 200, 30));
                BlitTransparentPart(clipped, picture, at.x, at.y, Rect{0, 0, nWidth, 29}, clip);
                for (int y = 0; y < 45; ++y) {
                    for (int x = 0; x < 90; ++x) {
                        const bool bInside = x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                        ASSERT_EQ(clipped.pixel(x, y), bInside ? whole.pixel(x, y) : qRgb(10, 200, 30))
                            << "(" << x << ", " << y << ")";
                    }
                }
            }
        }
    }
}
