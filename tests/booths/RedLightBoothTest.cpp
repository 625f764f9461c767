// Red Light Green Light: the drift inside the box, the lamp changes and the lamp hit test.
#include "booths/RedLightBooth.h"
#include "platform/BitmapIds.h"

#include "graphics/Sprite.h"
#include "platform/Random.h"
#include "support/TestWorld.h"

#include <array>
#include <memory>

namespace {

constexpr int kX = 137;
constexpr int kY = 215;

// A seed under which the constructor's draws (countdown, right, down) give these directions.
unsigned SeedForDirections(bool bRight, bool bDown)
{
    for (unsigned nSeed = 1;; ++nSeed) {
        SeedRandom(nSeed);
        Random();
        const bool bR = (Random() & 1) != 0;
        const bool bD = (Random() & 1) != 0;
        if (bR == bRight && bD == bDown)
            return nSeed;
    }
}

// What the next lamp change will show and restart the countdown with, after SeedRandom(nSeed).
struct LampChange {
    unsigned nBitmap;
    int nCountdown;
};
LampChange PredictLampChange(unsigned nSeed)
{
    constexpr std::array<unsigned, 4> kBitmaps{177, 178, 179, 180};
    SeedRandom(nSeed);
    const unsigned nBitmap = kBitmaps[static_cast<std::size_t>(Random() & 3)];
    const int nCountdown = (Random() & 31) + 8;
    SeedRandom(nSeed);
    return {nBitmap, nCountdown};
}

Rect Pixel(const CSprite& light, int x, int y)
{
    return Rect{light.GetLeft() + x, light.GetTop() + y, light.GetLeft() + x + 1, light.GetTop() + y + 1};
}

}  // namespace

TEST(RedLightBooth, TheLightIsPutFlushAgainstASideTurnsAndMovesAwayOnTheNextTick)
{
    struct Case {
        bool bRight;
        bool bDown;
        Point ptStart;                   // relative to the origin
        std::array<Point, 3> aptTicks;  // positions after ticks 1, 2, 3
    };
    // The 22 x 59 light keeps its left edge in 0..43 and its top edge in 0..6.
    const Case cases[] = {
        {false, false, {0, 0}, {{{0, 0}, {1, 1}, {2, 2}}}},
        {true, true, {43, 6}, {{{43, 6}, {42, 5}, {41, 4}}}},
        {true, true, {42, 5}, {{{43, 6}, {43, 6}, {42, 5}}}},
        {false, false, {1, 1}, {{{0, 0}, {0, 0}, {1, 1}}}},
        {true, false, {20, 3}, {{{21, 2}, {22, 1}, {23, 0}}}},
    };
    for (const Case& c : cases) {
        TestWorld world(640, 480, SeedForDirections(c.bRight, c.bDown));
        CRedLightBooth booth(kX, kY);
        ASSERT_EQ(booth.IsMovingRight(), c.bRight);
        ASSERT_EQ(booth.IsMovingDown(), c.bDown);
        CSprite& light = *booth.GetLight();
        ASSERT_EQ(light.GetWidth(), 22);
        ASSERT_EQ(light.GetHeight(), 59);
        light.SetPosition(kX + c.ptStart.x, kY + c.ptStart.y);
        for (std::size_t i = 0; i < c.aptTicks.size(); ++i) {
            const Rect before = light.GetRect();
            world.ClearDirty();
            booth.Animate();
            EXPECT_EQ(light.GetLeft(), kX + c.aptTicks[i].x) << "start " << c.ptStart.x << " tick " << i + 1;
            EXPECT_EQ(light.GetTop(), kY + c.aptTicks[i].y) << "start " << c.ptStart.y << " tick " << i + 1;
            EXPECT_EQ(world.Dirty(), UnionRect(before, light.GetRect()));
        }
    }
}

TEST(RedLightBooth, OnlyTheLitLampTakesAShot)
{
    struct Case {
        unsigned nShown;
        Rect shot;  // in light-sprite coordinates
        int nResult;
    };
    const Rect kWhole{0, 0, 22, 59};
    const Case cases[] = {
        {kBitmapLightDark, kWhole, 0},
        {kBitmapLightRed, kWhole, kBitmapLightRed},
        {kBitmapLightYellow, kWhole, kBitmapLightYellow},
        {kBitmapLightGreen, kWhole, kBitmapLightGreen},
        {178, {6, 8, 7, 9}, 178},
        {178, {14, 16, 15, 17}, 178},
        {178, {15, 8, 16, 17}, 0},
        {178, {6, 17, 15, 18}, 0},
        {178, {6, 25, 15, 34}, 0},   // the dark middle lamp
        {180, {0, 0, 22, 45}, 180},  // covers the dark lamps and the top row of the lit one
        {180, {0, 0, 22, 41}, 0},
        {179, {10, 33, 11, 34}, 179},
    };
    for (const Case& c : cases) {
        TestWorld world;
        CRedLightBooth booth(kX, kY);
        CSprite& light = *booth.GetLight();
        // Away from the origin so the lamp regions have to follow the sprite.
        light.SetPosition(kX + 17, kY + 4);
        light.SetBitmap(c.nShown);
        const Rect shot = OffsetRect(c.shot, light.GetLeft(), light.GetTop());
        EXPECT_EQ(booth.HitTest(shot), c.nResult) << c.nShown << " at " << c.shot.left << "," << c.shot.top;
        if (c.nResult == 0) {
            EXPECT_EQ(booth.GetFlicker(), 0);
        } else {
            EXPECT_TRUE(booth.GetFlicker() >= 8 && booth.GetFlicker() <= 39) << booth.GetFlicker();
        }
    }
}

TEST(RedLightBooth, AHitMakesTheLampChangeOnEveryTickOfTheFlickerAndThenHoldAgain)
{
    TestWorld world;
    CRedLightBooth booth(kX, kY);
    CSprite& light = *booth.GetLight();
    light.SetBitmap(kBitmapLightYellow);
    ASSERT_EQ(booth.HitTest(Pixel(light, 10, 30)), kBitmapLightYellow);
    const int nFlicker = booth.GetFlicker();

    for (int i = 0; i < nFlicker; ++i) {
        const LampChange change = PredictLampChange(100 + static_cast<unsigned>(i));
        booth.Animate();
        EXPECT_EQ(light.GetBitmapId(), change.nBitmap) << i;
        EXPECT_EQ(booth.GetCountdown(), change.nCountdown) << i;
        EXPECT_EQ(booth.GetFlicker(), nFlicker - 1 - i);
    }

    // A lit lamp holds while the countdown runs.
    light.SetBitmap(kBitmapLightRed);
    const int nCountdown = booth.GetCountdown();
    booth.Animate();
    EXPECT_EQ(light.GetBitmapId(), kBitmapLightRed);
    EXPECT_EQ(booth.GetCountdown(), nCountdown - 1);
}

TEST(RedLightBooth, ADarkLightLastsOneTickAndARunOutCountdownChangesTheLamp)
{
    TestWorld world;
    CRedLightBooth booth(kX, kY);
    CSprite& light = *booth.GetLight();
    ASSERT_EQ(light.GetBitmapId(), kBitmapLightDark);
    ASSERT_TRUE(booth.GetCountdown() >= 8 && booth.GetCountdown() <= 39);

    // Dark with a full countdown: changes anyway.
    LampChange change = PredictLampChange(7);
    booth.Animate();
    EXPECT_EQ(light.GetBitmapId(), change.nBitmap);
    EXPECT_EQ(booth.GetCountdown(), change.nCountdown);

    // Lit: a picture drawn with countdown c holds c + 1 ticks.
    light.SetBitmap(kBitmapLightGreen);
    const int nHold = booth.GetCountdown() + 1;
    for (int i = 1; i < nHold; ++i) {
        booth.Animate();
        ASSERT_EQ(light.GetBitmapId(), kBitmapLightGreen) << i;
    }
    EXPECT_EQ(booth.GetCountdown(), 0);
    change = PredictLampChange(8);
    booth.Animate();
    EXPECT_EQ(light.GetBitmapId(), change.nBitmap);
    EXPECT_EQ(booth.GetCountdown(), change.nCountdown);
}
