// The gun's seven faces, its stock pattern, and drawing it only where a region asks for it.
#include "graphics/Gun.h"
#include "platform/BitmapIds.h"

#include "graphics/DirtyRegion.h"
#include "support/GraphicsWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// Checks a gun described by two points, muzzle and butt, in three ways. Its geometry is compared
// corner by corner through Faces and Bounds, and its aiming through the points that AimGun leaves
// behind. Its drawing is compared pixel by pixel, with the unclipped picture serving as the
// reference for drawing into a CDirtyRegion. Corner order matters in the geometry tests, because
// Poly builds a QPolygon and equality compares point by point.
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
    // The stock widens toward the butt: 10 tall at the middle, from 125 to 135, and 25 tall at the
    // butt, from 150 to 175, which is 10 above and 15 below the butt point.
    EXPECT_EQ(f[1].polygon, Poly({{235, 125}, {265, 150}, {265, 175}, {235, 135}}));
    EXPECT_FALSE(f[1].bBarrel);
    EXPECT_EQ(f[2].polygon, Poly({{235, 125}, {205, 95}, {195, 95}, {225, 125}}));  // barrel top
    EXPECT_EQ(f[3].polygon, Poly({{225, 125}, {255, 150}, {265, 150}, {235, 125}}));  // stock top
    EXPECT_EQ(f[4].polygon, Poly({{225, 125}, {195, 95}, {195, 105}, {225, 135}}));
    EXPECT_EQ(f[5].polygon, Poly({{225, 125}, {255, 150}, {255, 175}, {225, 135}}));
    // The butt plate is a hexagon around the butt point (260, 160): 5 to either side, with its
    // tips 15 above and 20 below.
    EXPECT_EQ(f[6].polygon, Poly({{255, 150}, {260, 145}, {265, 150}, {265, 175}, {260, 180}, {255, 175}}));
    // Barrel pattern for the barrel faces, stock pattern for the stock faces and the butt plate.
    const bool barrel[7] = {true, false, true, false, true, false, false};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(f[i].bBarrel, barrel[i]) << "face " << i + 1;
    const QRect plate = f[6].polygon.boundingRect();
    EXPECT_EQ(plate.topLeft(), QPoint(255, 145));
    // A QRect made from a polygon includes its last corner, so this is the far tip itself and not
    // one past it.
    EXPECT_EQ(plate.bottomRight(), QPoint(265, 180));
}

TEST(Gun, TheMiddleRoundsTowardTheMuzzleAndEqualHeightsDrawTheBottomFaces)
{
    CGun gun;
    // Half the way to the butt is -1 / 2, which integer division makes 0, so the middle stays on
    // the muzzle. Rounding down would put it at 100 and shift the faces.
    gun.SetMuzzle(101, 50);
    gun.SetButt(100, 50);
    const auto f = gun.Faces();
    // Middle (101, 50): the half distance 0 is truncated; d = -5 (muzzle right of the butt).
    EXPECT_EQ(f[0].polygon, Poly({{96, 45}, {96, 45}, {96, 55}, {96, 55}}));
    // Middle and muzzle coincide, so the barrel's bottom face shrinks to a line at 50 + 5.
    EXPECT_EQ(f[2].polygon, Poly({{106, 55}, {106, 55}, {96, 55}, {96, 55}}));
    // At the butt the bottom face lies 15 below the point, at 65, where the top face would lie 10
    // above it.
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
    // Both points are at (0, 0), so much of the shape falls off the picture and only its lower
    // right part can show.
    gun.Draw(frame);
    int changed = 0, changedFar = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool c = frame.pixel(x, y) != qRgb(255, 255, 255);
            changed += c;
            // Counts changed pixels beyond column or row 25, more than the 20 that the butt plate
            // reaches below its point.
            changedFar += c && (x > 25 || y > 25);
        }
    EXPECT_GT(changed, 20);
    EXPECT_EQ(changedFar, 0);
}

TEST(Gun, TheStockPatternFollowsTheBitmapGiven)
{
    GraphicsWorld world;
    CGun gun;
    // With these points the middle is (50, 50), which keeps the stock well away from the 10 by 10
    // patch compared at the muzzle.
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
    // The two numbers are a motion, not a position; they equal the new muzzle only because a fresh
    // gun starts at (0, 0).
    const Rect dirty = AimGun(gun, 300, 200);
    EXPECT_EQ(gun.GetMuzzleX(), 300);
    EXPECT_EQ(gun.GetMuzzleY(), 200);
    EXPECT_EQ(gun.GetButtX(), 200);
    EXPECT_EQ(gun.GetButtY(), 100);
    // Covers the gun before and after the move, or the old picture would stay on screen: the box
    // around (0, 0) and (300, 200), widened by 25 on each side.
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
    // The muzzle moves by the motion and the butt by its opposite, then the butt is pulled to
    // within 100 of the muzzle on each axis. For 30 left from a 90 spread, the muzzle goes from
    // 100 to 70 and the butt from 190 to 220, which is cut back to 170. The cut also applies
    // without motion, which is why 160 becomes 150.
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
    // All moves act on the same gun, so each starts from the spread the last one left, including
    // reversals and jumps far longer than the limit.
    const int moves[][2] = {{300, 200}, {-50, 10}, {-400, -3}, {0, 0}, {17, -250}, {999, 999}, {-1, 1}};
    for (const auto& m : moves) {
        AimGun(gun, m[0], m[1]);
        // The limit holds for each axis by itself, so a diagonal gun may be longer than 100.
        EXPECT_LE(std::abs(gun.GetButtX() - gun.GetMuzzleX()), 100);
        EXPECT_LE(std::abs(gun.GetButtY() - gun.GetMuzzleY()), 100);
    }
}

// Drawn into a region, the gun paints exactly what the whole drawing paints there and nothing
// elsewhere; its bounds hold every pixel it can touch.
TEST(Gun, ItsBoundsAreItsFacesCornersWithAPixelOfOutlineAround)
{
    // Every way round: the muzzle left, right, above, below and level with the butt, and the two
    // together.
    const struct {
        QPoint muzzle, butt;
    } guns[] = {{{200, 100}, {260, 160}}, {{300, 200}, {200, 100}}, {{150, 220}, {250, 120}},
                {{250, 120}, {150, 220}}, {{101, 50}, {100, 50}}, {{100, 50}, {100, 90}},
                {{100, 90}, {100, 50}}, {{0, 0}, {0, 0}}, {{-40, 7}, {60, -93}}};
    for (const auto& g : guns) {
        CGun gun;
        gun.SetMuzzle(g.muzzle.x(), g.muzzle.y());
        gun.SetButt(g.butt.x(), g.butt.y());
        // A null QRect takes on the first rectangle united with it, so no starting corner is
        // needed.
        QRect corners;
        for (const CGun::Face& face : gun.Faces())
            corners |= face.polygon.boundingRect();
        // QRect's right and bottom are inclusive, so the 2 is one pixel to make them exclusive and
        // one for the outline. For the first gun the corners span (195, 95) to (265, 180), and the
        // bounds are {194, 94, 267, 182}.
        EXPECT_EQ(gun.Bounds(), (Rect{corners.left() - 1, corners.top() - 1, corners.right() + 2,
                                      corners.bottom() + 2}))
            << "muzzle (" << g.muzzle.x() << ", " << g.muzzle.y() << "), butt (" << g.butt.x() << ", "
            << g.butt.y() << ")";
    }
}

TEST(Gun, DrawnIntoARegionItPaintsOnlyThereAndExactlyWhatTheWholeGunPaints)
{
    const struct {
        QPoint muzzle, butt;
    } guns[] = {{{200, 100}, {260, 160}}, {{101, 50}, {100, 50}}, {{300, 200}, {200, 100}},
                {{150, 220}, {250, 120}}, {{0, 0}, {0, 0}}, {{5, 230}, {105, 130}}};
    const QRgb kPaper = qRgb(250, 250, 250);
    for (const auto& g : guns) {
        CGun gun;
        gun.SetMuzzle(g.muzzle.x(), g.muzzle.y());
        gun.SetButt(g.butt.x(), g.butt.y());
        QImage whole(320, 240, QImage::Format_RGB32);
        whole.fill(kPaper);
        gun.Draw(whole);

        const Rect b = gun.Bounds();
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                // Paint in exactly the paper's colour would not be noticed, here or in the
                // comparison below.
                if (whole.pixel(x, y) != kPaper) {
                    ASSERT_TRUE(RectsMeet(b, Rect{x, y, x + 1, y + 1}))
                        << "(" << x << ", " << y << ") lies outside the bounds";
                }
            }
        }

        // Two rectangles cutting through the gun, and one far from it.
        const Rect parts[] = {Rect{b.left, b.top, b.left + b.Width() / 2, b.top + 12},
                              Rect{b.left + 7, b.bottom - 9, b.right, b.bottom}, Rect{310, 0, 320, 5}};
        // For the first gun the parts are {194, 94, 230, 106}, {201, 173, 267, 182} and the far
        // corner.
        CDirtyRegion region;
        for (const Rect& r : parts)
            region.Add(r);
        QImage clipped(320, 240, QImage::Format_RGB32);
        clipped.fill(kPaper);
        gun.Draw(clipped, region);
        for (int y = 0; y < clipped.height(); ++y) {
            for (int x = 0; x < clipped.width(); ++x) {
                // Asks the region and not the parts, because the region may have merged some of
                // them into a larger box.
                const bool bInside = region.Meets(Rect{x, y, x + 1, y + 1});
                // Inside, the pixels must equal the whole drawing's, so neither the patterns nor
                // the outline may shift with the region drawn into.
                ASSERT_EQ(clipped.pixel(x, y), bInside ? whole.pixel(x, y) : kPaper)
                    << "(" << x << ", " << y << ")";
            }
        }
    }
}

TEST(Gun, ARegionThatMissesTheGunDrawsNothing)
{
    CGun gun;
    gun.SetMuzzle(200, 100);
    gun.SetButt(260, 160);
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(Qt::white);
    const QImage before = frame.copy();
    CDirtyRegion region;
    // Ends at 50, while this gun's bounds start at column 194.
    region.Add(Rect{0, 0, 50, 50});
    gun.Draw(frame, region);
    EXPECT_EQ(frame, before);
}

// At every scale a region holding just the pixels the whole gun paints gets all of them.
TEST(Gun, AtAnyScaleARegionAroundThePaintedPixelsGetsTheWholeGun)
{
    const QRgb kPaper = qRgb(250, 250, 250);
    for (const double dScale : {1.0, 1.25, 2.0, 4.0}) {
        CGun gun;
        gun.SetMuzzle(60, 40);
        gun.SetButt(130, 110);
        // The frame grows with the gun, so it fits at each scale; at 1.25 the frame is 250 by 200.
        const int w = static_cast<int>(200 * dScale), h = static_cast<int>(160 * dScale);
        QImage whole(w, h, QImage::Format_RGB32);
        whole.fill(kPaper);
        gun.Draw(whole, dScale);
        Rect painted;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (whole.pixel(x, y) != kPaper)
                    painted = UnionRect(painted, Rect{x, y, x + 1, y + 1});
            }
        }
        CDirtyRegion region;
        // The box is tight, with no margin to spare, so a scaled gun that misjudged which faces
        // meet the region would lose pixels at its rim.
        region.Add(painted);
        QImage clipped(w, h, QImage::Format_RGB32);
        clipped.fill(kPaper);
        gun.Draw(clipped, region, dScale);
        EXPECT_EQ(clipped, whole) << "scale " << dScale;
    }
}
