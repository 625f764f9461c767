// Duck Pond: the duck's lane, its wobble after a hit and who owns the duck.
#include "booths/DuckPondBooth.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"
#include "support/TestWorld.h"

namespace {

// Follows one duck through swimming, turning and being hit, by calling Animate and HitTest
// directly. The duck moves 6 pixels a tick in a lane 205 wide; being 24 wide, its left edge runs
// from 0 to 181, and a step past either end is cut to that end and turns the duck. A hit does not
// stop the movement: it starts a count during which two wobble pictures alternate, until the fifth
// tick brings back the picture for the current direction.
constexpr int kX = 137;  // where the gallery puts the pond in a 640 x 480 window
constexpr int kY = 70;

class DuckPondTest : public WorldTest {
protected:
    void SetUp() override
    {
        m_pBooth = new CDuckPondBooth(kX, kY);
        ASSERT_EQ(Duck().GetWidth(), 24) << "the duck pictures are not built in";
    }
    void TearDown() override { delete m_pBooth; }

    CSprite& Duck() { return *m_pBooth->GetDuck(); }
    void Tick(int n)
    {
        for (int i = 0; i < n; ++i)
            m_pBooth->Animate();
    }
    // A shot squarely on the duck.
    Rect OnDuck() {
        // Worked out afresh from the sprite on each call, since the duck moves between shots.
        return Rect{Duck().GetLeft() + 8, Duck().GetTop() + 8, Duck().GetLeft() + 12,
                    Duck().GetTop() + 12};
    }

    CDuckPondBooth* m_pBooth = nullptr;
};

TEST_F(DuckPondTest, DuckStartsAtTheLeftEndSwimmingRightInTheSpriteList)
{
    EXPECT_EQ(Duck().GetRect(), (Rect{kX, kY, kX + 24, kY + 23}));
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckRight);
    EXPECT_EQ(m_pBooth->GetDirection(), 1);
    EXPECT_EQ(m_pBooth->GetType(), BOOTH_DUCK);
    EXPECT_TRUE(g_pSpriteList->Contains(&Duck()));
}

TEST_F(DuckPondTest, DuckReachesTheRightEndOnTick31AndTurnsLeft)
{
    Tick(30);
    EXPECT_EQ(Duck().GetLeft(), kX + 180);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckRight);

    m_world.ClearDirty();
    // From 180 another 6 would give 186, so the duck is placed at 181 and turned.
    Tick(1);
    EXPECT_EQ(Duck().GetLeft(), kX + 181);
    EXPECT_EQ(Duck().GetTop(), kY);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckLeft);
    EXPECT_EQ(m_pBooth->GetDirection(), 0);
    // Old and new place both get repainted.
    EXPECT_EQ(m_world.Dirty(), (Rect{kX + 180, kY, kX + 181 + 24, kY + 23}));

    Tick(1);
    EXPECT_EQ(Duck().GetLeft(), kX + 175);
}

TEST_F(DuckPondTest, DuckTurnsRightAtTheLeftEnd)
{
    Tick(31 + 30);  // to the right end, then 30 steps back: 181 - 180 = 1
    EXPECT_EQ(Duck().GetLeft(), kX + 1);
    // From 1 a step of 6 would give -5, so the duck is placed at 0 and turned.
    Tick(1);
    EXPECT_EQ(Duck().GetLeft(), kX);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckRight);
    EXPECT_EQ(m_pBooth->GetDirection(), 1);
}

TEST_F(DuckPondTest, DuckStaysInItsLaneThroughHitsAndWobbles)
{
    for (int i = 0; i < 3000; ++i) {
        // 17 ticks are more than the five a wobble lasts, so a wobble is over before the next hit.
        if (i % 17 == 0)
            m_pBooth->HitTest(OnDuck());
        Tick(1);
        ASSERT_GE(Duck().GetLeft(), kX) << "tick " << i;
        ASSERT_LE(Duck().GetLeft(), kX + 181) << "tick " << i;
        ASSERT_EQ(Duck().GetTop(), kY);
        // The limit of 181 relies on this width: a wider wobble picture would stick out past 205.
        ASSERT_EQ(Duck().GetWidth(), 24);
    }
}

TEST_F(DuckPondTest, HitShowsTheWobbleForFiveTicksThenTheDuckFacesItsNewWay)
{
    // Moves the duck to 18; five wobble ticks take it no further than 48, so no turn disturbs the
    // steps of 6.
    Tick(3);
    m_world.ClearDirty();
    EXPECT_EQ(m_pBooth->HitTest(OnDuck()), 1);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckWobbleA);
    EXPECT_EQ(m_world.Dirty(), Duck().GetRect());

    const unsigned kFrames[] = {148, 147, 148, 147};
    for (unsigned nFrame : kFrames) {
        const int nLeft = Duck().GetLeft();
        Tick(1);
        EXPECT_EQ(Duck().GetBitmapId(), nFrame);
        EXPECT_EQ(Duck().GetLeft(), nLeft + 6) << "the duck keeps swimming while it wobbles";
    }
    EXPECT_EQ(m_pBooth->GetWobbleCount(), 4);
    Tick(1);
    EXPECT_EQ(m_pBooth->GetWobbleCount(), 0);
    EXPECT_EQ(Duck().GetBitmapId(),
              m_pBooth->GetDirection() == 1 ? kBitmapDuckRight : kBitmapDuckLeft);
}

TEST_F(DuckPondTest, HitDuringAWobbleShowsTheFirstFrameWithoutRestartingTheCount)
{
    m_pBooth->HitTest(OnDuck());
    Tick(2);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckWobbleA);
    Tick(1);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckWobbleB);

    EXPECT_EQ(m_pBooth->HitTest(OnDuck()), 1);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckWobbleA);
    EXPECT_EQ(m_pBooth->GetWobbleCount(), 3);
    // The hit put the first wobble picture back, and this tick swaps it for the other. Without
    // that hit the fourth tick would have shown the first picture, so the frame follows the
    // picture on show, not the count.
    Tick(1);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckWobbleB);
    Tick(1);  // the fifth tick since the first hit ends the wobble
    EXPECT_EQ(m_pBooth->GetWobbleCount(), 0);
    EXPECT_EQ(Duck().GetBitmapId(),
              m_pBooth->GetDirection() == 1 ? kBitmapDuckRight : kBitmapDuckLeft);
}

TEST_F(DuckPondTest, TurnAtTheEndDuringAWobbleKeepsTheWobblePicture)
{
    // 29 ticks put the duck at 174, so the second wobble tick is the one that reaches the end;
    // turning there must not bring in the left-facing picture early.
    Tick(29);
    m_pBooth->HitTest(OnDuck());
    Tick(2);  // 148 at 180, then 147 placed at 181
    EXPECT_EQ(Duck().GetLeft(), kX + 181);
    EXPECT_EQ(m_pBooth->GetDirection(), 0);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckWobbleA);
}

TEST_F(DuckPondTest, ShotBesideTheDuckMissesAndChangesNothing)
{
    Tick(3);
    const Rect duck = Duck().GetRect();
    // Right and bottom edges are exclusive: a shot starting there does not touch the duck.
    const Rect kMisses[] = {
        {duck.right, duck.top, duck.right + 5, duck.bottom},
        {duck.left, duck.bottom, duck.right, duck.bottom + 5},
        {duck.left - 5, duck.top, duck.left, duck.bottom},
        {duck.left + 5, duck.top + 5, duck.left + 5, duck.top + 10},  // no area at all
    };
    for (const Rect& shot : kMisses) {
        m_world.ClearDirty();
        EXPECT_EQ(m_pBooth->HitTest(shot), 0);
        EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckRight);
        EXPECT_EQ(m_world.Dirty(), Rect{});
    }
    // Overlaps the duck by the single pixel in its bottom-right corner, which is enough for a hit.
    EXPECT_EQ(m_pBooth->HitTest({duck.right - 1, duck.bottom - 1, duck.right + 4, duck.bottom + 4}),
              1);
}

}  // namespace
