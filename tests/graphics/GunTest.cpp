// The gun's seven faces and its stock pattern.
#include "graphics/Gun.h"
#include "platform/BitmapIds.h"

#include "support/GraphicsWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
QPolygon Poly(std::initializer_list<QPoint> pts)
{
    return QPolygon(QList<QPoint>(pts));
}
}  // namespace

TEST(Gun, MuzzleLeftOfAndAboveTheButtDrawsTheTopFaces)
{
    CGun gun;
    gun.SetMuzzle(200, 100);
    gun.SetButt(260, 160);
    const auto f = gun.Faces();
    // Middle (230, 130); d = +5.
    EXPECT_EQ(f[0].polygon, Poly({{235, 125}, {205, 95}, {205, 105}, {235, 135}}));
    EXPECT_TRUE(f[0].bBarrel);
    EXPECT_EQ(f[1].polygon, Poly({{235, 125}, {265, 150}, {265, 175}, {235, 135}}));
    EXPECT_FALSE(f[1].bBarrel);
    EXPECT_EQ(f[2].polygon, Poly({{235, 125}, {205, 95}, {195, 95}, {225, 125}}));  // barrel top
    EXPECT_EQ(f[3].polygon, Poly({{225, 125}, {255, 150}, {265, 150}, {235, 125}}));  // stock top
    EXPECT_EQ(f[4].polygon, Poly({{225, 125}, {195, 95}, {195, 105}, {225, 135}}));
    EXPECT_EQ(f[5].polygon, Poly({{225, 125}, {255, 150}, {255, 175}, {225, 135}}));
    EXPECT_EQ(f[6].polygon, Poly({{255, 150}, {260, 145}, {265, 150}, {265, 175}, {260, 180}, {255, 175}}));
    // Barrel pattern for the barrel faces, stock pattern for the stock faces and the butt plate.
    const bool barrel[7] = {true, false, true, false, true, false, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f[i].bBarrel, barrel[i]) << "face " << i + 1;
    const QRect plate = f[6].polygon.boundingRect();
    EXPECT_EQ(plate.topLeft(), QPoint(255, 145));
    EXPECT_EQ(plate.bottomRight(), QPoint(265, 180));
}

TEST(Gun, TheMiddleRoundsTowardTheMuzzleAndEqualHeightsDrawTheBottomFaces)
{
    CGun gun;
    gun.SetMuzzle(101, 50);
    gun.SetButt(100, 50);
    const auto f = gun.Faces();
    // Middle (101, 50): the half distance 0 is truncated; d = -5 (muzzle right of the butt).
    EXPECT_EQ(f[0].polygon, Poly({{96, 45}, {96, 45}, {96, 55}, {96, 55}}));
    EXPECT_EQ(f[2].polygon, Poly({{106, 55}, {106, 55}, {96, 55}, {96, 55}}));
    EXPECT_EQ(f[3].polygon, Poly({{96, 55}, {95, 65}, {105, 65}, {106, 55}}));
}

TEST(Gun, AFreshGunIsASmallShapeAtTheTopLeftCorner)
{
    GraphicsWorld world;
    CGun gun;
    EXPECT_EQ(gun.GetStockBitmap(), kBitmapGunStockPractice);
    EXPECT_EQ(gun.GetMuzzleX(), 0);
    EXPECT_EQ(gun.GetButtY(), 0);
    QImage frame(100, 100, QImage::Format_RGB32);
    frame.fill(qRgb(255, 255, 255));
    gun.Draw(frame);
    int changed = 0, changedFar = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool c = frame.pixel(x, y) != qRgb(255, 255, 255);
            changed += c;
            changedFar += c && (x > 25 || y > 25);
        }
    EXPECT_GT(changed, 20);
    EXPECT_EQ(changedFar, 0);
}

TEST(Gun, TheStockPatternFollowsTheBitmapGiven)
{
    GraphicsWorld world;
    CGun gun;
    gun.SetMuzzle(20, 20);
    gun.SetButt(80, 80);
    QImage practice(100, 100, QImage::Format_RGB32);
    practice.fill(qRgb(255, 255, 255));
    gun.Draw(practice);

    gun.SetStockBitmap(kBitmapMarkerRed);
    EXPECT_EQ(gun.GetStockBitmap(), kBitmapMarkerRed);
    QImage player(100, 100, QImage::Format_RGB32);
    player.fill(qRgb(255, 255, 255));
    gun.Draw(player);
    EXPECT_NE(practice, player);
    // The barrel end is the same in both.
    EXPECT_EQ(practice.copy(15, 15, 10, 10), player.copy(15, 15, 10, 10));
}

TEST(GunAim, TheFirstMoveOfAFreshGunPutsTheMuzzleOnTheMouse)
{
    GraphicsWorld world;
    CGun gun;
    const Rect dirty = AimGun(gun, 300, 200);
    EXPECT_EQ(gun.GetMuzzleX(), 300);
    EXPECT_EQ(gun.GetMuzzleY(), 200);
    EXPECT_EQ(gun.GetButtX(), 200);
    EXPECT_EQ(gun.GetButtY(), 100);
    EXPECT_EQ(dirty, (Rect{-25, -25, 325, 225}));
}

TEST(GunAim, TheButtSwingsTheOtherWayThenTrailsAtOneHundred)
{
    GraphicsWorld world;
    struct Case {
        const char* what;
        Point muzzle, butt;
        int dx, dy;
        Point muzzleAfter, buttAfter;
    };
    const Case cases[] = {
        {"10 right from a closed gun", {50, 50}, {50, 50}, 10, 0, {60, 50}, {40, 50}},
        {"no motion keeps a short spread", {50, 50}, {80, 70}, 0, 0, {50, 50}, {80, 70}},
        {"no motion snaps a wide spread to 100", {50, 50}, {160, 50}, 0, 0, {50, 50}, {150, 50}},
        {"30 left from a 90 spread", {100, 50}, {190, 50}, -30, 0, {70, 50}, {170, 50}},
        {"trailing right at 100", {300, 200}, {200, 100}, 7, 5, {307, 205}, {207, 105}},
        {"turning back swings through", {300, 200}, {200, 100}, -20, -20, {280, 180}, {220, 120}},
    };
    for (const Case& c : cases) {
        CGun gun;
        gun.SetMuzzle(c.muzzle.x, c.muzzle.y);
        gun.SetButt(c.butt.x, c.butt.y);
        AimGun(gun, c.dx, c.dy);
        EXPECT_EQ((Point{gun.GetMuzzleX(), gun.GetMuzzleY()}), c.muzzleAfter) << c.what;
        EXPECT_EQ((Point{gun.GetButtX(), gun.GetButtY()}), c.buttAfter) << c.what;
    }
}

TEST(GunAim, TheSpreadNeverExceedsOneHundredOnEitherAxis)
{
    GraphicsWorld world;
    CGun gun;
    const int moves[][2] = {{300, 200}, {-50, 10}, {-400, -3}, {0, 0}, {17, -250}, {999, 999}, {-1, 1}};
    for (const auto& m : moves) {
        AimGun(gun, m[0], m[1]);
        EXPECT_LE(std::abs(gun.GetButtX() - gun.GetMuzzleX()), 100);
        EXPECT_LE(std::abs(gun.GetButtY() - gun.GetMuzzleY()), 100);
    }
}
