// The scenery painted for the client size: origin, back wall, curtains, counter, trims, prizes.
#include "graphics/Stage.h"
#include "platform/BitmapIds.h"

#include "graphics/ScaledPicture.h"
#include "graphics/Sprite.h"
#include "graphics/StageLayout.h"
#include "platform/Random.h"
#include "support/GraphicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

bool SameBlock(const QImage& img, int x, int y, const QImage& part)
{
    return img.copy(x, y, part.width(), part.height()) == part;
}

}  // namespace

TEST(SceneryLayout, TheGalleryOriginFollowsTheClientSize)
{
    struct Case {
        int w, h;
        Point origin;
    };
    const Case cases[] = {
        {640, 480, {132, 65}},
        {641, 481, {132, 65}},  // odd sizes round toward zero
        {800, 600, {212, 95}},
        {375, 480, {-1, 65}},   // narrower than 376: negative
        {0, 0, {-188, -55}},
        {1, 1, {-188, -55}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GalleryOrigin(c.w, c.h), c.origin) << c.w << " x " << c.h;
}

TEST(SceneryLayout, At640x480TheStripsAndTheCounterTopHaveTheirPlaces)
{
    const SceneryGeometry g = ComputeSceneryGeometry(640, 480);
    EXPECT_EQ(g.origin, (Point{132, 65}));
    EXPECT_EQ(g.nTopTrimHeight, 32);
    EXPECT_EQ(g.nBottomTrimTop, 383);
    EXPECT_EQ(g.nBottomTrimHeight, 97);
    const std::array<Point, 4> counter{Point{0, 383}, Point{44, 335}, Point{596, 335},
                                       Point{640, 383}};
    EXPECT_EQ(g.counter, counter);
    // The bottom strip's top edge is the counter's front edge.
    EXPECT_EQ(g.nBottomTrimTop, g.counter[0].y);
}

TEST(SceneryLayout, BelowAboutTwoHundredTwentyEightPixelsTheStripsVanish)
{
    EXPECT_LE(ComputeSceneryGeometry(640, 227).nTopTrimHeight, 0);
    EXPECT_LE(ComputeSceneryGeometry(640, 100).nBottomTrimHeight, 0);
    EXPECT_GT(ComputeSceneryGeometry(640, 232).nTopTrimHeight, 0);
}

class SceneryTest : public GraphicsWorldTest {
protected:
    const QImage& Paint(bool bPractice)
    {
        delete g_pStage;
        g_pStage = new CStage(640, 480, bPractice);
        return g_pStage->GetScenery();
    }
};

TEST_F(SceneryTest, TheBackWallStandsAtTheOriginAndShowsThePictureOfTheMode)
{
    const CSprite practice(kBitmapBackWallPractice, 0, 0, 0);
    const CSprite game(kBitmapBackWallGame, 0, 0, 0);
    ASSERT_EQ(practice.GetWidth(), 375);
    EXPECT_TRUE(SameBlock(Paint(true), 132, 65, practice.Image()));
    EXPECT_TRUE(SameBlock(Paint(false), 132, 65, game.Image()));
}

TEST_F(SceneryTest, CurtainSegmentsAlternateDownBothEdges)
{
    const QImage& s = Paint(true);
    const CSprite first(kBitmapCurtainOdd, 0, 0, 0);
    const CSprite second(kBitmapCurtainEven, 0, 0, 0);
    // Rows clear of the trim strips (0..31 and 383..479).
    for (int y : {40, 120, 299}) {
        EXPECT_EQ(s.pixel(5, y), first.Image().pixel(5, y)) << y;
        EXPECT_EQ(s.pixel(625, y), first.Image().pixel(5, y)) << y;
    }
    for (int y : {300, 350, 382}) {
        EXPECT_EQ(s.pixel(5, y), second.Image().pixel(5, y - 300)) << y;
        EXPECT_EQ(s.pixel(639, y), second.Image().pixel(19, y - 300)) << y;
    }
}

TEST_F(SceneryTest, TheCounterTopRunsFromTheEdgesUpToItsBackLine)
{
    const QImage& s = Paint(true);
    const CSprite pattern(kBitmapCounterTop, 0, 0, 0);
    auto isCounter = [&](int x, int y) {
        return s.pixel(x, y) == pattern.Image().pixel(x % 8, y % 8);
    };
    // Between the back line y = 335 (x 44..596) and the front edge y = 383.
    for (int x : {60, 200, 320, 580})
        for (int y : {340, 360, 378})
            EXPECT_TRUE(isCounter(x, y)) << x << "," << y;
    EXPECT_TRUE(isCounter(320, 381));
}

TEST_F(SceneryTest, TheTrimStripsCoverTheTopAndBottomEdges)
{
    // At 640 x 480 the top strip is rows 0..31 and the bottom strip rows 383..479, tiled from
    // their own top-left corners, over the curtains.
    const CSprite tile(kBitmapTrimTile, 0, 0, 0);
    ASSERT_EQ(tile.GetWidth(), 54);
    ASSERT_EQ(tile.GetHeight(), 30);
    const QImage& s = Paint(true);
    struct Strip {
        int top, bottom;
    };
    int tileHits = 0;
    for (const Strip& strip : {Strip{0, 32}, Strip{383, 480}}) {
        for (int y = strip.top; y < strip.bottom; ++y)
            for (int x = 0; x < 640; ++x) {
                const QRgb t = tile.Image().pixel(x % 54, (y - strip.top) % 30);
                if ((t & 0xffffff) == 0)
                    continue;
                ++tileHits;
                ASSERT_EQ(s.pixel(x, y), t) << x << "," << y;
            }
    }
    EXPECT_GT(tileHits, 0);
    // The row below the top strip is the curtain again.
    const CSprite curtain(kBitmapCurtainOdd, 0, 0, 0);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(s.pixel(x, 32), curtain.Image().pixel(x, 32)) << x;
}

TEST_F(SceneryTest, AtEveryScaleTheTrimTilesAndTheCurtainsLieEdgeToEdge)
{
    // Where a picture's side is no whole number of pixels (a trim tile 54 x 1.875 = 101.25 wide, a
    // curtain 300 x 2.1875 = 656.25 high), pictures put at their logical places rounded stepped a
    // pixel past the picture now and then, and a dark seam crossed the strip or the curtain.
    // Each strip holds its tile repeated from its top-left corner; each curtain its two segments
    // in turn from the top, flush with its side of the scenery. A tall client area shows a third
    // segment above the bottom strip.
    for (double dScale : {1.0, 1.25, 1.5, 1.5625, 1.875, 2.1875, 2.25, 3.0}) {
        delete g_pStage;
        g_pStage = new CStage(640, 960, true, dScale);
        const QImage& s = g_pStage->GetScenery();
        // Mismatches in rows [nTop, nBottom) and columns [nLeft, nLeft + w) against the picture
        // at (x, y) of the area; black and half-transparent pixels of the picture are left out.
        auto wrong = [&](int nLeft, int w, int nTop, int nBottom, auto pictureAt) {
            int nWrong = 0;
            std::string first;
            for (int y = std::max(nTop, 0); y < std::min(nBottom, s.height()); ++y) {
                for (int x = std::max(nLeft, 0); x < std::min(nLeft + w, s.width()); ++x) {
                    const QRgb t = pictureAt(x - nLeft, y - nTop);
                    if ((t & 0xffffff) == 0 || qAlpha(t) != 255)
                        continue;
                    if (s.pixel(x, y) != t && nWrong++ == 0)
                        first = std::to_string(x) + "," + std::to_string(y);
                }
            }
            return nWrong == 0 ? std::string() : std::to_string(nWrong) + " pixels, first at " + first;
        };
        const std::string at = " at " + std::to_string(dScale);
        const SceneryGeometry g = ComputeSceneryGeometry(640, 960);
        const QImage& tile = ScaledPicture(kBitmapTrimTile, dScale);
        ASSERT_FALSE(tile.isNull());
        auto tiled = [&](int x, int y) { return tile.pixel(x % tile.width(), y % tile.height()); };
        const int nTopRows = ToDevice(g.nTopTrimHeight, dScale);
        const int nBottomTop = ToDevice(g.nBottomTrimTop, dScale);
        EXPECT_EQ(wrong(0, s.width(), 0, nTopRows, tiled), "") << "top strip" << at;
        EXPECT_EQ(wrong(0, s.width(), nBottomTop, nBottomTop + ToDevice(g.nBottomTrimHeight, dScale), tiled), "")
            << "bottom strip" << at;

        const QImage& odd = ScaledPicture(kBitmapCurtainOdd, dScale);
        const QImage& even = ScaledPicture(kBitmapCurtainEven, dScale);
        ASSERT_EQ(odd.size(), even.size());
        auto hung = [&](int x, int y) {
            const QImage& segment = (y / odd.height()) % 2 == 0 ? odd : even;
            return segment.pixel(x, y % odd.height());
        };
        // Between the strips, which cover the curtains' ends.
        EXPECT_EQ(wrong(0, odd.width(), nTopRows, nBottomTop, [&](int x, int y) { return hung(x, y + nTopRows); }), "")
            << "left curtain" << at;
        EXPECT_EQ(wrong(s.width() - odd.width(), odd.width(), nTopRows, nBottomTop,
                        [&](int x, int y) { return hung(x, y + nTopRows); }),
                  "")
            << "right curtain" << at;
    }
}

TEST_F(SceneryTest, ThePrizesOnTheWallsAndTheCeilingAreShownDarker)
{
    // Between the trims and above the counter, outside the back wall and the curtains, nothing
    // is brighter than the dimmed prizes: a white bunny or a yellow doll at full strength would be.
    const QImage& s = Paint(false);
    int brightest = 0;
    for (int y = 32; y < 335; ++y)
        for (int x = 20; x < 620; ++x) {
            if (x >= 132 && x < 507 && y >= 65 && y < 285)
                continue;
            const QRgb c = s.pixel(x, y);
            brightest = std::max(brightest, (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000);
        }
    EXPECT_LE(brightest, 200);
}

TEST_F(SceneryTest, ThePrizePicturesOfTheWallsAreTheTwelveNarrowOnes)
{
    SeedRandom(7);
    std::set<unsigned> seen;
    int twice = 0;
    for (int i = 0; i < 4000; ++i) {
        const unsigned id = CStage::RandomPrizePicture();
        seen.insert(id);
        twice += id == kBitmapPrizeDollPink ? 1 : 0;
    }
    EXPECT_EQ(seen, (std::set<unsigned>{
                        kBitmapPrizeBearBrown, kBitmapPrizeElephant, kBitmapPrizeDollPink,
                        kBitmapPrizeBunnyWhite, kBitmapPrizeRobot, kBitmapPrizeBearPink,
                        kBitmapPrizePenguin, kBitmapPrizeCat, kBitmapPrizeDollBlue,
                        kBitmapPrizeGiraffe, kBitmapPrizeBunnyBrown, kBitmapPrizeBearWhite}));
    EXPECT_GT(twice, 4000 / 16 * 3 / 2);  // the pink doll comes up twice as often as the brown bear
}

namespace {

// The draws the scenery makes, written out from its rules: the prize wall's columns going left
// while the picture last set still reaches into the window, then going right, then the ceiling
// rows climbing while the picture last set still reaches below the top edge.
void DrawLikeTheScenery(int W, int H)
{
    static constexpr unsigned kPrizeOf[16] = {
        kBitmapPrizeBearBrown, kBitmapPrizeElephant,   kBitmapPrizeDollPink,
        kBitmapPrizeDollPink,  kBitmapPrizeBunnyWhite, kBitmapPrizeRobot,
        kBitmapPrizeBearPink,  kBitmapPrizeBearPink,   kBitmapPrizePenguin,
        kBitmapPrizeCat,       kBitmapPrizeDollBlue,   kBitmapPrizeDollBlue,
        kBitmapPrizeGiraffe,   kBitmapPrizeBunnyBrown, kBitmapPrizeBearWhite,
        kBitmapPrizeBearWhite};
    auto picture = [] { return kPrizeOf[Random() & 15]; };
    auto step = [] { return ((Random() & 30) | 1) + 50; };
    auto width = [](unsigned id) { return CSprite(id, 0, 0, 0).GetWidth(); };
    auto height = [](unsigned id) { return CSprite(id, 0, 0, 0).GetHeight(); };

    unsigned shown = picture();
    int x = W / 2, y = 0;
    while (x + width(shown) > 0) {
        while (y < H) {
            shown = picture();
            y += step();
        }
        y = 0;
        x -= step();
    }
    x = W / 2;
    y = 0;
    while (x <= W) {
        while (y < H) {
            shown = picture();
            y += step();
        }
        y = 0;
        x += step();
    }

    const int y0 = (H / 2 - 110) / 2;
    if (y0 <= 0)
        return;  // no ceiling area
    shown = picture();
    x = 0;
    y = y0;
    while (y + height(shown) > 0) {
        while (x < W) {
            shown = picture();
            x += step();
        }
        x = 0;
        y -= ((Random() & 6) | 1) + 15;
    }
}

}  // namespace

TEST_F(SceneryTest, ThePrizeWallAndTheCeilingDrawFromTheGeneratorInTheirOrder)
{
    // The next number after painting shows that exactly the draws above were made, in order:
    // a different order changes the pictures whose sizes end the loops.
    const Size sizes[] = {{640, 480}, {200, 300}, {376, 228}, {1000, 700}, {1920, 1080}};
    for (const Size& size : sizes)
        for (unsigned nSeed : {1u, 77u, 141u}) {
            SeedRandom(nSeed);
            delete g_pStage;
            g_pStage = new CStage(size.width, size.height, true);
            const int nAfterPainting = Random();
            SeedRandom(nSeed);
            DrawLikeTheScenery(size.width, size.height);
            EXPECT_EQ(nAfterPainting, Random())
                << size.width << " x " << size.height << ", seed " << nSeed;
        }
}

TEST_F(SceneryTest, LayingOutThePrizesAloneDrawsWhatBuildingTheStageDraws)
{
    // The start-up lays out a first scenery without painting it: the gallery built after it
    // must find the generator exactly where a painted first stage would have left it.
    struct Case {
        Size size;
        double dScale;
    };
    const Case cases[] = {{{640, 480}, 1},   {{1920, 1080}, 1}, {{376, 228}, 1}, {{2000, 60}, 1},
                          {{0, 0}, 1},       {{1, 1}, 1},       {{1, 1}, 0.4},   {{640, 0}, 1},
                          {{400, 300}, 2},   {{300, 200}, 1.5}, {{10, 300}, 2}};
    for (const Case& c : cases) {
        SeedRandom(5);
        delete g_pStage;
        g_pStage = new CStage(c.size.width, c.size.height, true, c.dScale);
        const int nAfterBuilding = Random();
        SeedRandom(5);
        const SceneryPrizes prizes = CStage::LayOutPrizes(c.size.width, c.size.height, c.dScale);
        EXPECT_EQ(nAfterBuilding, Random()) << c.size.width << " x " << c.size.height << " at " << c.dScale;
        if (c.size.width >= 376 && c.size.height >= 228) {
            EXPECT_FALSE(prizes.wall.empty() || prizes.ceiling.empty());
        }
    }
}

TEST_F(SceneryTest, TheSameSeedPaintsTheSameScenery)
{
    SeedRandom(42);
    const QImage a = Paint(true);
    SeedRandom(42);
    const QImage b = Paint(true);
    EXPECT_EQ(a, b);
    SeedRandom(43);
    EXPECT_NE(Paint(true), a);
}

TEST_F(SceneryTest, TinyAndOddClientAreasPaintWithoutReadingOutsideAnyPicture)
{
    // AddressSanitizer watches every copy here.
    const Size sizes[] = {{0, 0}, {1, 1}, {0, 480}, {640, 0}, {10, 10}, {100, 100}, {375, 220},
                          {376, 227}, {380, 228}, {300, 500}, {2000, 60}, {60, 2000}};
    for (const Size& s : sizes) {
        delete g_pStage;
        g_pStage = new CStage(s.width, s.height, s.width % 2 == 0);
        *g_pDirtyRect = Rect{-30, -30, s.width + 30, s.height + 30};
        g_pStage->Present(nullptr);
        EXPECT_EQ(g_pStage->GetFrame().width(), s.width > 0 && s.height > 0 ? s.width : 0);
    }
}

namespace {

// Where two pictures of the same size differ: how many pixels, and the first one.
std::string Differences(const QImage& a, const QImage& b)
{
    long long n = 0;
    std::string first;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0)
                first = " first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return std::to_string(n) + " pixels differ" + first;
}

// Stages made while it lives paint their scenery every layer whole.
struct PaintedWhole {
    PaintedWhole() { CStage::PaintSceneryWhole(true); }
    ~PaintedWhole() { CStage::PaintSceneryWhole(false); }
    PaintedWhole(const PaintedWhole&) = delete;
    PaintedWhole& operator=(const PaintedWhole&) = delete;
};

}  // namespace

TEST_F(SceneryTest, LeavingOutWhatLaterLayersCoverChangesNoPixelAtAnyScale)
{
    // The room's usual shape, a wide and a tall one (steep and flat edges), sizes too small for
    // the room's shape, and scales that round every edge differently.
    struct Case {
        int w, h;
        double dScale;
    };
    const Case cases[] = {
        {640, 480, 1},    {801, 603, 1},    {2000, 600, 1},  {640, 1400, 1},  {376, 228, 1},
        {300, 500, 1},    {853, 480, 2.25}, {641, 481, 1.5}, {1100, 500, 1.25}, {640, 900, 1.75},
        {376, 228, 2.25}, {700, 480, 3},    {640, 480, 4.5},
    };
    unsigned nSeed = 5;
    for (const Case& c : cases) {
        nSeed += 6;
        QImage whole;
        {
            const PaintedWhole paintedWhole;
            SeedRandom(nSeed);
            const CStage stage(c.w, c.h, nSeed % 2 == 0, c.dScale);
            whole = stage.GetScenery().copy();
        }
        {
            // The next stage paints into the last one's scenery: a colour the scenery never has
            // there shows any pixel left unpainted.
            const CStage last(c.w, c.h, true, c.dScale);
            const_cast<QImage&>(last.GetScenery()).fill(qRgb(255, 0, 255));
        }
        SeedRandom(nSeed);
        const CStage stage(c.w, c.h, nSeed % 2 == 0, c.dScale);
        ASSERT_EQ(stage.GetScenery().size(), whole.size());
        EXPECT_TRUE(stage.GetScenery() == whole)
            << c.w << " x " << c.h << " at " << c.dScale << ": " << Differences(stage.GetScenery(), whole);
    }
}
