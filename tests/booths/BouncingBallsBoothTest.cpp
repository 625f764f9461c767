// Bouncing Balls: the balls' speeds, their bounces inside the strip and the shot test.
#include "booths/BouncingBallsBooth.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"
#include "platform/Random.h"
#include "support/TestWorld.h"

namespace {

// Drives one CBouncingBallsBooth by hand and checks its three balls after construction, ticks and
// hits. SetUp builds a fresh booth for each test, Tick moves time on and the balls are read back
// through GetBall. Speeds come from the shared random generator, so tests that predict them reseed
// it and repeat the draws in the booth's order. Sprite positions are screen positions, hence the
// kX and kY in the expected values; direction 1 means right or down, 0 left or up.
constexpr int kX = 137;  // where the gallery puts the strip in a 640 x 480 window
constexpr int kY = 100;
constexpr unsigned kSeed = 1;  // the seed TestWorld starts the generator with

class BouncingBallsTest : public WorldTest {
protected:
    void SetUp() override
    {
        m_pBooth = new CBouncingBallsBooth(kX, kY);
        ASSERT_EQ(Sprite(0).GetWidth(), 15) << "the ball pictures are not built in";
    }
    void TearDown() override { delete m_pBooth; }

    const CBouncingBallsBooth::Ball& Ball(int i) { return m_pBooth->GetBall(i); }
    CSprite& Sprite(int i) { return *m_pBooth->GetBall(i).pSprite; }
    void Tick(int n)
    {
        for (int i = 0; i < n; ++i)
            m_pBooth->Animate();
    }

    CBouncingBallsBooth* m_pBooth = nullptr;
};

// Matches what (Random() & 14) | 1 can give: the mask keeps bits 1 to 3 and the OR sets bit 0,
// leaving the odd numbers 1 to 15. A draw of 10 becomes 11. The speed 20 set by a hit is even and
// out of range, so the two cannot be confused.
bool IsDrawnSpeed(int n)
{
    return n >= 1 && n <= 15 && (n & 1) == 1;
}

TEST_F(BouncingBallsTest, BallsStartAtTheOriginWithSpeedsDrawnHorizontalFirstBallByBall)
{
    // Restarts the sequence the constructor drew from in SetUp, so the loop repeats its six draws;
    // an extra draw or another order in the booth would break the match.
    SeedRandom(kSeed);
    const unsigned kBitmaps[] = {kBitmapBallGreen, kBitmapBallBlue, kBitmapBallRed};
    for (int i = 0; i < 3; ++i) {
        const int nSpeedX = (Random() & 14) | 1;
        const int nSpeedY = (Random() & 14) | 1;
        EXPECT_EQ(Ball(i).nSpeedX, nSpeedX) << "ball " << i;
        EXPECT_EQ(Ball(i).nSpeedY, nSpeedY) << "ball " << i;
        EXPECT_EQ(Ball(i).nDirX, 1);
        EXPECT_EQ(Ball(i).nDirY, 1);
        EXPECT_EQ(Sprite(i).GetBitmapId(), kBitmaps[i]);
        EXPECT_EQ(Sprite(i).GetRect(), (Rect{kX, kY, kX + 15, kY + 15}));
        EXPECT_TRUE(g_pSpriteList->Contains(&Sprite(i)));
    }
}

TEST_F(BouncingBallsTest, BallsStayInsideTheStripOverManyTicksAndHits)
{
    for (int t = 0; t < 5000; ++t) {
        // 37 leaves remainder 1 when divided by 3, so the hits go round the balls: tick 0 hits
        // ball 0, tick 37 ball 1, tick 74 ball 2.
        if (t % 37 == 0)
            m_pBooth->HitTest(t % 3, Sprite(t % 3).GetRect());
        // Cleared after the hit, so that just the tick's own repainting is compared below.
        m_world.ClearDirty();
        Rect old[3];
        for (int i = 0; i < 3; ++i)
            old[i] = Sprite(i).GetRect();
        Tick(1);
        Rect moved{};
        for (int i = 0; i < 3; ++i) {
            ASSERT_GE(Sprite(i).GetLeft(), kX) << "tick " << t;
            ASSERT_LE(Sprite(i).GetLeft(), kX + 190) << "tick " << t;
            ASSERT_GE(Sprite(i).GetTop(), kY) << "tick " << t;
            ASSERT_LE(Sprite(i).GetTop(), kY + 15) << "tick " << t;
            ASSERT_TRUE(IsDrawnSpeed(Ball(i).nSpeedX) || Ball(i).nSpeedX == 20);
            ASSERT_TRUE(IsDrawnSpeed(Ball(i).nSpeedY) || Ball(i).nSpeedY == 20);
            moved = UnionRect(UnionRect(moved, old[i]), Sprite(i).GetRect());
        }
        // Every old and new place is repainted, and nothing else.
        ASSERT_EQ(m_world.Dirty(), moved) << "tick " << t;
    }
}

TEST_F(BouncingBallsTest, BouncesDrawNewSpeedsBallByBallHorizontalBeforeVertical)
{
    // Every ball in the bottom-right corner, moving right and down: all six axes bounce this tick.
    for (int i = 0; i < 3; ++i)
        Sprite(i).SetPosition(kX + 190, kY + 15);
    constexpr unsigned kDrawSeed = 99;
    SeedRandom(kDrawSeed);
    int anSpeed[6];
    for (int& n : anSpeed)
        n = (Random() & 14) | 1;
    // Seeded again so that the tick makes the same six draws just stored. Even the smallest speed,
    // 1, would take a ball to 191 or 16, past the limits of 190 and 15, so the bounces happen
    // whatever the starting speeds are.
    SeedRandom(kDrawSeed);
    Tick(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Sprite(i).GetRect(), (Rect{kX + 190, kY + 15, kX + 205, kY + 30})) << "ball " << i;
        EXPECT_EQ(Ball(i).nDirX, 0) << "ball " << i;
        EXPECT_EQ(Ball(i).nDirY, 0) << "ball " << i;
        EXPECT_EQ(Ball(i).nSpeedX, anSpeed[2 * i]) << "ball " << i;
        EXPECT_EQ(Ball(i).nSpeedY, anSpeed[2 * i + 1]) << "ball " << i;
    }
}

TEST_F(BouncingBallsTest, BallBouncesOnlyWhenItsStepWouldCrossTheRightEdge)
{
    // Saved because a bounce replaces it. With speed 7 the first start is 183 and the step ends on
    // 190 without a bounce; the second start is 184, the step would end on 191, and the ball is
    // held at 190 and turned.
    const int nSpeed = Ball(0).nSpeedX;
    // Left at 190 - speed lands exactly on the edge; one pixel further would cross it.
    Sprite(0).SetPosition(kX + 190 - nSpeed, kY);
    Tick(1);
    EXPECT_EQ(Sprite(0).GetLeft(), kX + 190);
    EXPECT_EQ(Ball(0).nDirX, 1);
    EXPECT_EQ(Ball(0).nSpeedX, nSpeed);

    Sprite(0).SetPosition(kX + 191 - nSpeed, kY);
    Tick(1);
    EXPECT_EQ(Sprite(0).GetLeft(), kX + 190);
    EXPECT_EQ(Ball(0).nDirX, 0);
    EXPECT_TRUE(IsDrawnSpeed(Ball(0).nSpeedX));
    const int nNewSpeed = Ball(0).nSpeedX;
    Tick(1);
    EXPECT_EQ(Sprite(0).GetLeft(), kX + 190 - nNewSpeed);
}

TEST_F(BouncingBallsTest, HitBallTurnsAndShootsOffAtSpeed20)
{
    Tick(3);
    // A copy, because Ball() returns a reference to the ball that HitTest is about to change.
    const CBouncingBallsBooth::Ball before = Ball(1);
    EXPECT_EQ(m_pBooth->HitTest(1, Sprite(1).GetRect()), kBitmapBallBlue);
    EXPECT_EQ(Ball(1).nSpeedX, 20);
    EXPECT_EQ(Ball(1).nSpeedY, 20);
    EXPECT_EQ(Ball(1).nDirX, 1 - before.nDirX);
    EXPECT_EQ(Ball(1).nDirY, 1 - before.nDirY);
}

TEST_F(BouncingBallsTest, VerticalSpeed20LastsOneTickButHorizontalLastsUntilASide)
{
    // Put ball 2 in the middle moving left, so its horizontal 20 lasts several ticks.
    Sprite(2).SetPosition(kX + 150, kY + 5);
    // The ball still has its starting direction 1, so the hit turns it left and up.
    m_pBooth->HitTest(2, Sprite(2).GetRect());
    ASSERT_EQ(Ball(2).nDirX, 0);

    Tick(1);
    EXPECT_EQ(Sprite(2).GetLeft(), kX + 130);
    EXPECT_TRUE(IsDrawnSpeed(Ball(2).nSpeedY)) << "the strip leaves 15 pixels: it bounces at once";
    EXPECT_EQ(Ball(2).nSpeedX, 20);
    Tick(6);  // 130 -> 10
    EXPECT_EQ(Sprite(2).GetLeft(), kX + 10);
    EXPECT_EQ(Ball(2).nSpeedX, 20);
    Tick(1);
    EXPECT_EQ(Sprite(2).GetLeft(), kX);
    EXPECT_EQ(Ball(2).nDirX, 1);
    EXPECT_TRUE(IsDrawnSpeed(Ball(2).nSpeedX));
}

TEST_F(BouncingBallsTest, ShotOverTwoBallsHitsThoseTwoOnly)
{
    Sprite(0).SetPosition(kX, kY);
    Sprite(1).SetPosition(kX + 16, kY + 10);
    Sprite(2).SetPosition(kX + 100, kY);
    const CBouncingBallsBooth::Ball untouched = Ball(2);

    // Covers columns 10 to 14 of ball 0, which spans 0 to 14, and columns 16 to 19 of ball 1,
    // which starts at 16. HitTest checks one ball per call, so a single shot is offered to each
    // index in turn.
    const Rect shot{kX + 10, kY + 10, kX + 20, kY + 14};
    EXPECT_EQ(m_pBooth->HitTest(0, shot), kBitmapBallGreen);
    EXPECT_EQ(m_pBooth->HitTest(1, shot), kBitmapBallBlue);
    EXPECT_EQ(m_pBooth->HitTest(2, shot), 0);
    EXPECT_EQ(Ball(2).nSpeedX, untouched.nSpeedX);
    EXPECT_EQ(Ball(2).nDirX, untouched.nDirX);
    // Indexes that name no ball answer a miss.
    EXPECT_EQ(m_pBooth->HitTest(3, shot), 0);
    EXPECT_EQ(m_pBooth->HitTest(-1, shot), 0);
    // A shot that only touches the exclusive edge misses.
    EXPECT_EQ(m_pBooth->HitTest(2, Rect{kX + 115, kY, kX + 120, kY + 15}), 0);
}

}  // namespace
