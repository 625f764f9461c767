// Flags Of The World: the wheel's pace, its reverse spin after a hit and which flag each region
// holds.
#include "booths/FlagsBooth.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"
#include "platform/Random.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <vector>

namespace {

// Checks a wheel of eight pictures, bitmaps 181 to 188, each an eighth of a turn clockwise from
// the one before. Animate steps the picture on every fifth tick, or on every tick while a spin
// boost remains. HitTest finds which region of the current picture a screen rectangle touches and
// answers the flag there, or 0. A hit also reverses the wheel and draws a new boost, so tests that
// predict the boost seed the generator, make the same draw and seed it again. The picture itself
// waits for the next tick.
constexpr int kX = 207;  // where the gallery puts the wheel in a 640 x 480 window
constexpr int kY = 215;

// A one-pixel shot at a point of the wheel.
Rect At(int x, int y)
{
    return Rect{kX + x, kY + y, kX + x + 1, kY + y + 1};
}

class FlagsTest : public WorldTest {
protected:
    void SetUp() override
    {
        m_pBooth = new CFlagsBooth(kX, kY);
        ASSERT_EQ(Wheel().GetWidth(), 65) << "the wheel pictures are not built in";
    }
    void TearDown() override { delete m_pBooth; }

    CSprite& Wheel() { return *m_pBooth->GetWheel(); }
    void Tick(int n)
    {
        for (int i = 0; i < n; ++i)
            m_pBooth->Animate();
    }
    // Ticks until the wheel changes picture; the number of ticks it took.
    int TicksToNextStep()
    {
        const unsigned nBefore = Wheel().GetBitmapId();
        // The limit of 100 keeps a wheel that stands still from looping forever; -1 cannot be
        // mistaken for a tick count.
        for (int n = 1; n <= 100; ++n) {
            m_pBooth->Animate();
            if (Wheel().GetBitmapId() != nBefore)
                return n;
        }
        return -1;
    }

    CFlagsBooth* m_pBooth = nullptr;
};

TEST_F(FlagsTest, WheelStepsForwardOnEveryFifthTickWithoutHits)
{
    EXPECT_EQ(Wheel().GetBitmapId(), kBitmapWheel0);
    EXPECT_EQ(Wheel().GetRect(), (Rect{kX, kY, kX + 65, kY + 65}));
    EXPECT_TRUE(g_pSpriteList->Contains(&Wheel()));

    std::vector<int> steps;
    std::vector<unsigned> pictures;
    // 40 ticks at five a step make 8 steps, one full turn back to the first picture.
    for (int t = 1; t <= 40; ++t) {
        m_world.ClearDirty();
        const unsigned nBefore = Wheel().GetBitmapId();
        m_pBooth->Animate();
        if (Wheel().GetBitmapId() != nBefore) {
            steps.push_back(t);
            pictures.push_back(Wheel().GetBitmapId());
            EXPECT_EQ(m_world.Dirty(), Wheel().GetRect());
        } else {
            EXPECT_EQ(m_world.Dirty(), Rect{}) << "a resting tick repaints nothing";
        }
    }
    EXPECT_EQ(steps, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 40}));
    EXPECT_EQ(pictures, (std::vector<unsigned>{kBitmapWheel45, kBitmapWheel90, kBitmapWheel135,
                                               kBitmapWheel180, kBitmapWheel225, kBitmapWheel270,
                                               kBitmapWheel315, kBitmapWheel0}));
    EXPECT_EQ(Wheel().GetRect(), (Rect{kX, kY, kX + 65, kY + 65})) << "the wheel never moves";
}

// Around the wheel in eighths, clockwise from the top.
enum Place { Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft };

// Where bitmap 181 shows each flag.
struct Home {
    int nFlag;
    int nPlace;
};
// The flags sit a quarter turn apart, so turning them by an even number of eighths keeps them on
// the sides and an odd number puts them in the corners.
constexpr Home kHomes[] = {{134, Top}, {132, Right}, {133, Bottom}, {131, Left}};

// A point inside each place's region, in wheel coordinates.
struct Target {
    int nPlace;
    int x;
    int y;
};
// The row order in both target tables is the booth's region number, since the loop passes the same
// index to FlagAt; reordering rows would break that check.
constexpr Target kSideTargets[] = {{Top, 32, 6}, {Right, 57, 32}, {Bottom, 32, 58}, {Left, 6, 32}};
constexpr Target kCornerTargets[] = {
    {TopLeft, 13, 13}, {TopRight, 52, 13}, {BottomRight, 52, 52}, {BottomLeft, 13, 52}};

TEST_F(FlagsTest, EveryWheelPositionAnswersTheFlagTurnedIntoEachRegion)
{
    for (int k = 0; k < 8; ++k) {
        const unsigned nBitmap = 181u + static_cast<unsigned>(k);
        const Target* pTargets = (k % 2 == 0) ? kSideTargets : kCornerTargets;
        for (int r = 0; r < 4; ++r) {
            const Target& target = pTargets[r];
            // At 181 + k every flag has turned k eighths clockwise from its place at 181.
            int nExpected = 0;
            // Exactly one flag lands on the target. For k = 3 and region 1, TopRight (1), the left
            // flag starts at 6 and (6 + 3) % 8 = 1, so bitmap 184 answers 131 there.
            for (const Home& home : kHomes)
                if ((home.nPlace + k) % 8 == target.nPlace)
                    nExpected = home.nFlag;
            Wheel().SetBitmap(nBitmap);
            EXPECT_EQ(m_pBooth->HitTest(At(target.x, target.y)), nExpected)
                << "bitmap " << nBitmap << " region " << r;
            EXPECT_EQ(CFlagsBooth::FlagAt(nBitmap, r), nExpected);
        }
    }
}

TEST_F(FlagsTest, ShotOverTwoRegionsAnswersTheFirstInTestOrder)
{
    // Top and right flag at once with bitmap 181: the top comes first.
    EXPECT_EQ(m_pBooth->HitTest(Rect{kX + 40, kY + 5, kX + 55, kY + 25}), 134);
    // Bottom and left: the bottom comes first.
    Wheel().SetBitmap(kBitmapWheel0);
    EXPECT_EQ(m_pBooth->HitTest(Rect{kX + 5, kY + 40, kX + 25, kY + 58}), 133);
}

TEST_F(FlagsTest, ShotsOutsideEveryRegionMissAndChangeNothing)
{
    struct Miss {
        unsigned nBitmap;
        Rect shot;
        const char* pWhat;
    };
    const Miss kMisses[] = {
        {181, Rect{kX + 28, kY + 28, kX + 37, kY + 37}, "the hub"},
        {182, Rect{kX + 28, kY + 28, kX + 37, kY + 37}, "the hub between corners"},
        {181, At(42, 58), "beside the bottom flag, which is a pixel narrower than the top one"},
        {181, At(43, 5), "just right of the top flag"},
        {182, At(32, 13), "between the top corners"},
        {181, Rect{kX - 10, kY - 10, kX, kY + 70}, "left of the wheel"},
    };
    for (const Miss& miss : kMisses) {
        Wheel().SetBitmap(miss.nBitmap);
        EXPECT_EQ(m_pBooth->HitTest(miss.shot), 0) << miss.pWhat;
        EXPECT_EQ(m_pBooth->GetDirection(), 1) << miss.pWhat;
        EXPECT_EQ(m_pBooth->GetSpinBoost(), 0) << miss.pWhat;
    }
    EXPECT_EQ(m_pBooth->HitTest(At(42, 5)), 134) << "while the top flag reaches column 42";
}

TEST_F(FlagsTest, HitReversesTheWheelAndSpinsItFastForTheDrawnNumberOfSteps)
{
    // Leaves the step count partway to five, so the first fast step shows that a boost does not
    // wait for it.
    Tick(2);
    SeedRandom(77);
    // The mask gives 0 to 31 and 8 is added on top, so a boost lasts 8 to 39 steps.
    const int nBoost = (Random() & 31) + 8;
    SeedRandom(77);
    EXPECT_EQ(m_pBooth->HitTest(At(32, 6)), 134);
    EXPECT_EQ(m_pBooth->GetDirection(), 0);
    ASSERT_EQ(m_pBooth->GetSpinBoost(), nBoost);

    // Backward on every tick while the boost lasts: 181 -> 188 -> 187 ...
    std::vector<unsigned> seen;
    for (int i = 0; i < nBoost; ++i) {
        Tick(1);
        seen.push_back(Wheel().GetBitmapId());
    }
    // i = 0 gives (8 - 1) % 8 = 7, bitmap 188; i = 7 gives (8 - 0) % 8 = 0, bitmap 181. Without
    // the outer % 8 the second case would ask for 189.
    for (int i = 0; i < nBoost; ++i)
        EXPECT_EQ(seen[static_cast<std::size_t>(i)],
                  181u + static_cast<unsigned>((8 - (i + 1) % 8) % 8))
            << "fast step " << i;
    EXPECT_EQ(m_pBooth->GetSpinBoost(), 0);
    // After the last fast step the count starts again from 0.
    EXPECT_EQ(TicksToNextStep(), 5);
}

TEST_F(FlagsTest, HitDuringASpinReversesAgainAndReplacesTheBoost)
{
    ASSERT_NE(m_pBooth->HitTest(At(32, 6)), 0);
    // Three ticks are fewer than the smallest boost, 8, so the wheel is still spinning: it has
    // gone back from 181 to 186.
    Tick(3);
    const unsigned nBitmap = Wheel().GetBitmapId();
    SeedRandom(5);
    const int nBoost = (Random() & 31) + 8;
    SeedRandom(5);
    // Bitmap 186 has its flags in the corners, so the region is taken from the booth and moved
    // from wheel to screen coordinates.
    const Rect onFlag = OffsetRect(CFlagsBooth::RegionAt(nBitmap, 0), kX, kY);
    ASSERT_NE(m_pBooth->HitTest(onFlag), 0);
    EXPECT_EQ(m_pBooth->GetDirection(), 1);
    EXPECT_EQ(m_pBooth->GetSpinBoost(), nBoost);
    Tick(1);
    EXPECT_EQ(Wheel().GetBitmapId(), nBitmap == kBitmapWheel315 ? kBitmapWheel0 : nBitmap + 1)
        << "forward again";
}

TEST_F(FlagsTest, SpinBoostRunsFrom8To39)
{
    int nMin = 100;
    int nMax = 0;
    for (unsigned nSeed = 0; nSeed < 400; ++nSeed) {
        SeedRandom(nSeed);
        Wheel().SetBitmap(kBitmapWheel0);
        // Each hit replaces the boost left by the one before; if boosts added up, the maximum
        // would pass 39. The 400 seeds have to turn up both ends of the range.
        ASSERT_EQ(m_pBooth->HitTest(At(32, 6)), 134);
        nMin = std::min(nMin, m_pBooth->GetSpinBoost());
        nMax = std::max(nMax, m_pBooth->GetSpinBoost());
    }
    EXPECT_EQ(nMin, 8);
    EXPECT_EQ(nMax, 39);
}

}  // namespace
