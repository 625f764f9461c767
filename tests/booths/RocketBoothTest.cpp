// Rocket To The Stars: pushes, sinking, the pop at the top and the hit strip.
#include "booths/RocketBooth.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"
#include "support/TestWorld.h"

namespace {

// Pushes a rocket up its column with hits and lets it sink back with ticks, checking its exact
// rectangle along the way. A hit lifts it 50 pixels, or pops it when that would carry its top
// above the column's top; each tick lowers it by 3 until it stands on the foot. A popped rocket
// shows the burst picture on the same sprite and turns whole again only when it is back at rest.
constexpr int kX = 347;
constexpr int kY = 70;
// The whole rocket is 50 high, so at rest its top is at kY + 160 and its bottom here.
constexpr int kFoot = kY + 210;

class RocketBoothTest : public WorldTest {
protected:
    CRocketBooth m_booth{kX, kY};
    CSprite& Rocket() { return *m_booth.GetRocket(); }
};

}  // namespace

TEST_F(RocketBoothTest, HitsFromRestPushTheRocketUpFiftyPixelsAndTheFourthPopsItAtTheTop)
{
    ASSERT_EQ(Rocket().GetTop(), kY + 160);
    ASSERT_EQ(Rocket().GetBottom(), kFoot);
    for (int nTop : {kY + 110, kY + 60, kY + 10}) {
        const Rect before = Rocket().GetRect();
        m_world.ClearDirty();
        EXPECT_FALSE(m_booth.OnHit());
        EXPECT_EQ(Rocket().GetTop(), nTop);
        EXPECT_FALSE(m_booth.IsPopped());
        EXPECT_EQ(m_world.Dirty(), UnionRect(before, Rocket().GetRect()));
    }
    // The top is only 10 below the column's top, less than a full push of 50, so this hit pops the
    // rocket.
    EXPECT_TRUE(m_booth.OnHit());
    EXPECT_TRUE(m_booth.IsPopped());
    EXPECT_EQ(m_booth.m_nState, 1);
    EXPECT_EQ(Rocket().GetBitmapId(), kBitmapRocketBurst);
    EXPECT_EQ(Rocket().GetRect(), (Rect{kX, kY, kX + 46, kY + 29}));
}

// The boundary case: a push that ends exactly at the column's top still counts as a move, and only
// the next hit pops.
TEST_F(RocketBoothTest, ARocketWithItsTopFiftyBelowTheColumnTopIsPushedToTheTopWithoutPopping)
{
    Rocket().SetPosition(kX, kY + 50);
    EXPECT_FALSE(m_booth.OnHit());
    EXPECT_EQ(Rocket().GetTop(), kY);
    EXPECT_FALSE(m_booth.IsPopped());
    EXPECT_TRUE(m_booth.OnHit());
    EXPECT_TRUE(m_booth.IsPopped());
}

TEST_F(RocketBoothTest, APushedRocketSinksThreePixelsATickAndSettlesExactlyOnTheFoot)
{
    m_booth.OnHit();  // bottom now 50 above the foot
    // Sixteen ticks cover 48 of the 50 pixels.
    for (int nTick = 1; nTick <= 16; ++nTick) {
        m_booth.Animate();
        EXPECT_EQ(Rocket().GetBottom(), kFoot - 50 + 3 * nTick) << nTick;
    }
    m_booth.Animate();  // 2 pixels left: one short step
    EXPECT_EQ(Rocket().GetBottom(), kFoot);

    // At rest a tick must neither move the rocket nor mark anything for repainting.
    m_world.ClearDirty();
    m_booth.Animate();
    EXPECT_EQ(Rocket().GetBottom(), kFoot);
    EXPECT_TRUE(IsRectEmpty(m_world.Dirty()));
}

TEST_F(RocketBoothTest, ThePoppedRocketSinksSixtyTicksThenStandsWholeAtRest)
{
    Rocket().SetPosition(kX, kY + 10);
    ASSERT_TRUE(m_booth.OnHit());
    for (int nTick = 1; nTick <= 60; ++nTick) {
        m_booth.Animate();
        EXPECT_EQ(Rocket().GetTop(), kY + 3 * nTick) << nTick;
        EXPECT_TRUE(m_booth.IsPopped()) << nTick;
    }
    // The burst is 29 high and its top has sunk 180, so its bottom is at kY + 209, one short of
    // the foot.
    EXPECT_EQ(Rocket().GetBottom(), kFoot - 1);

    const Rect popped = Rocket().GetRect();
    m_world.ClearDirty();
    m_booth.Animate();
    EXPECT_FALSE(m_booth.IsPopped());
    EXPECT_EQ(Rocket().GetBitmapId(), kBitmapRocket);
    EXPECT_EQ(Rocket().GetRect(), (Rect{kX, kY + 160, kX + 45, kFoot}));
    // The burst is one pixel wider than the rocket, so its old rectangle must be repainted too.
    EXPECT_EQ(m_world.Dirty(), UnionRect(popped, Rocket().GetRect()));
}

TEST_F(RocketBoothTest, OnlyTheMiddleStripOfTheRocketTakesAShot)
{
    struct Case {
        int nColumn;  // in rocket-sprite coordinates
        int nRow;
        bool bHit;
    };
    // One-pixel shots on both sides of each border: columns 12 to 30 and rows 0 to 48 count, so
    // the rocket's last row, 49, does not.
    const Case cases[] = {
        {11, 20, false}, {12, 20, true}, {30, 20, true}, {31, 20, false},
        {20, 0, true},   {20, 48, true}, {20, 49, false}, {20, -1, false},
    };
    const int x = Rocket().GetLeft();
    const int y = Rocket().GetTop();
    for (const Case& c : cases) {
        const Rect shot{x + c.nColumn, y + c.nRow, x + c.nColumn + 1, y + c.nRow + 1};
        EXPECT_EQ(m_booth.HitTest(shot), c.bHit) << c.nColumn << "," << c.nRow;
    }

    // The strip moves with the rocket.
    m_booth.OnHit();
    // With the rocket 50 higher, the old spot is now row 70, below it, while y - 30 is row 20
    // again.
    EXPECT_FALSE(m_booth.HitTest(Rect{x + 20, y + 20, x + 21, y + 21}));
    EXPECT_TRUE(m_booth.HitTest(Rect{x + 20, y - 30, x + 21, y - 29}));
}
