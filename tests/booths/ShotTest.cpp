// A shot in flight: eight moves, the impact picture on the last, arrival on the ninth tick.
#include "booths/Shot.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

// Drives single shots through Animate() by hand and checks position, picture, return value and
// repainted area after each tick. Seven ticks move the flight picture, the eighth swaps in the
// impact picture, and the ninth call returns false without moving it. The world's dirty rectangle
// gathers repaints until cleared, so a test clears it just before the tick it measures. Sprites
// join the shared sprite list with their shot and leave it when the shot is deleted.
class ShotTest : public WorldTest {};

}  // namespace

TEST_F(ShotTest, EachAmmunitionFliesEightStepsAndLandsAsItsImpactPicture)
{
    const struct {
        const char* pszAmmo;
        unsigned nFlight;
        unsigned nImpact;
        Size flight;
        Size impact;
    } table[] = {
        {"Buckshot", kBitmapBuckshot, kBitmapBuckshotImpact, {10, 10}, {15, 15}},
        {"Corks", kBitmapCork, kBitmapCorkImpact, {10, 10}, {10, 10}},
        {"BB's", kBitmapBB, kBitmapBBImpact, {5, 5}, {5, 5}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.pszAmmo);
        // Start corner, then the step per tick: 7 right and 12 up. The impact picture isn't passed
        // in; the shot must derive it from the flight picture.
        CShot shot(300, 400, 7, -12, row.nFlight);
        const CSprite& sprite = *shot.GetSprite();
        EXPECT_EQ(shot.GetType(), BOOTH_SHOT);
        EXPECT_EQ(sprite.GetRect(), (Rect{300, 400, 300 + row.flight.width, 400 + row.flight.height}));

        for (int nTick = 1; nTick <= 7; ++nTick) {
            ASSERT_TRUE(shot.Animate());
            EXPECT_EQ(sprite.GetBitmapId(), row.nFlight);
            EXPECT_EQ(sprite.GetLeft(), 300 + 7 * nTick);
            EXPECT_EQ(sprite.GetTop(), 400 - 12 * nTick);
        }
        // The eighth tick still takes a step: 300 + 8 * 7 = 356 and 400 - 8 * 12 = 304.
        ASSERT_TRUE(shot.Animate());
        // The impact picture's rectangle has its corner where the flight ended and grows right and down.
        const Rect landed{356, 304, 356 + row.impact.width, 304 + row.impact.height};
        EXPECT_EQ(sprite.GetBitmapId(), row.nImpact);
        EXPECT_EQ(shot.GetRect(), landed);

        m_world.ClearDirty();
        EXPECT_FALSE(shot.Animate());
        EXPECT_EQ(shot.GetRect(), landed) << "the ninth tick must not move the shot";
        EXPECT_EQ(m_world.Dirty(), landed) << "the landing spot must be repainted";
        EXPECT_FALSE(shot.Animate());
        EXPECT_EQ(shot.GetRect(), landed);
    }
}

TEST_F(ShotTest, AShotWithNoStepLandsWhereItWasFired)
{
    CShot shot(50, 60, 0, 0, kBitmapBuckshot);
    // Starts at 1 because the call that returns false isn't counted in the loop: eight true
    // results plus that one make nine.
    int nTicks = 1;
    while (shot.Animate())
        ++nTicks;
    EXPECT_EQ(nTicks, 9);
    EXPECT_EQ(shot.GetRect(), (Rect{50, 60, 65, 75}));
}

TEST_F(ShotTest, EveryTickRepaintsWhereTheShotWasAndWhereItIs)
{
    CShot shot(100, 100, 20, 0, kBitmapCork);
    ASSERT_TRUE(shot.Animate());
    m_world.ClearDirty();
    ASSERT_TRUE(shot.Animate());
    // The second tick moves the 10 pixel cork from 120 to 140, so the union runs from 120 to 150.
    EXPECT_EQ(m_world.Dirty(), (Rect{120, 100, 150, 110}));
}

TEST_F(ShotTest, ShotsInFlightCountTheirOwnSteps)
{
    CShot first(0, 0, 1, 1, kBitmapBB);
    ASSERT_TRUE(first.Animate());
    CShot second(0, 0, 1, 1, kBitmapBB);
    // The second shot starts one tick late; after this loop the first has had eight ticks and the
    // second seven.
    for (int nTick = 2; nTick <= 8; ++nTick) {
        ASSERT_TRUE(first.Animate());
        ASSERT_TRUE(second.Animate());
    }
    EXPECT_FALSE(first.Animate());
    EXPECT_TRUE(second.Animate());
    EXPECT_FALSE(second.Animate());
}

TEST_F(ShotTest, AShotIsDrawnWhileItLivesAndTakesItsSpriteWithItWhenDeleted)
{
    auto* pFirst = new CShot(10, 10, 1, 1, kBitmapBuckshot);
    auto* pSecond = new CShot(20, 20, 1, 1, kBitmapCork);
    const CSprite* pFirstSprite = pFirst->GetSprite();
    EXPECT_EQ(g_pSpriteList->GetCount(), 2);
    EXPECT_TRUE(g_pSpriteList->Contains(pFirstSprite));
    EXPECT_TRUE(pFirstSprite->TestFlag(SPRITE_TRANSPARENT));
    EXPECT_TRUE(pFirstSprite->TestFlag(16));

    delete pFirst;
    EXPECT_FALSE(g_pSpriteList->Contains(pFirstSprite));
    EXPECT_EQ(g_pSpriteList->GetCount(), 1);
    EXPECT_TRUE(g_pSpriteList->Contains(pSecond->GetSprite()));

    // Deleted by the booth list with the gallery: the sprite list is left with nothing to free twice.
    ASSERT_TRUE(g_pBoothList->AddTail(pSecond));
    g_pBoothList->DeleteAll();
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);
}
