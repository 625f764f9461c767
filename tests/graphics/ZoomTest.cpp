// The zoom: its choice from the window's size, the device-pixel mapping, the pictures rendered
// from their sources at a scale and the stage composing at that scale.
#include "graphics/Blit.h"
#include "graphics/Gun.h"
#include "graphics/ScaledPicture.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "graphics/StageLayout.h"
#include "platform/BitmapIds.h"
#include "support/GraphicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

struct LayoutCase {
    int w, h;
    double dRatio;
    double dZoom;
    Size logical;
    Size device;
};

const LayoutCase kLayouts[] = {
    {800, 540, 1, 1, {800, 540}, {800, 540}},       // an 800 x 600 window under its bars
    {800, 600, 1, 1.25, {640, 480}, {640, 480}},
    {640, 480, 1, 1, {640, 480}, {640, 480}},
    {1279, 959, 1, 1.75, {730, 548}, {730, 548}},  // just short of 2 both ways
    {1280, 960, 1, 2, {640, 480}, {640, 480}},
    {1600, 1060, 1, 2, {800, 530}, {800, 530}},
    {1600, 1200, 1, 2.5, {640, 480}, {640, 480}},
    {1000, 650, 1, 1.25, {800, 520}, {800, 520}},
    {1920, 1080, 1, 2.25, {853, 480}, {853, 480}},
    {1920, 1000, 1, 2, {960, 500}, {960, 500}},     // maximised under a menu and a status bar
    {3840, 2080, 1, 4.25, {903, 489}, {903, 489}},
    {3000, 470, 1, 1, {3000, 470}, {3000, 470}},    // too low for any zoom: plays at 1
    {0, 0, 1, 1, {0, 0}, {0, 0}},
    {1, 1, 1, 1, {1, 1}, {1, 1}},
    {800, 540, 2, 1, {800, 540}, {1600, 1080}},     // a screen of twice the density
    {1280, 720, 1.5, 1.5, {853, 480}, {1919, 1080}},
};

}  // namespace

TEST(StageLayoutTest, TheZoomIsTheLargestQuarterStepLeavingAtLeast640By480)
{
    for (const LayoutCase& c : kLayouts) {
        const StageLayout layout = ChooseStageLayout(c.w, c.h, c.dRatio);
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.dRatio));
        EXPECT_EQ(layout.dZoom, c.dZoom);
        EXPECT_EQ(layout.dScale, c.dZoom * c.dRatio);
        EXPECT_EQ(layout.logical, c.logical);
        const Size device{static_cast<int>(std::lround(c.logical.width * layout.dScale)),
                          static_cast<int>(std::lround(c.logical.height * layout.dScale))};
        EXPECT_EQ(layout.device, device);
        if (layout.dZoom > 1) {
            EXPECT_GE(layout.logical.width, kMinLogicalWidth);
            EXPECT_GE(layout.logical.height, kMinLogicalHeight);
            // A quarter more would leave too little.
            EXPECT_TRUE(c.w / (layout.dZoom + 0.25) < 640 || c.h / (layout.dZoom + 0.25) < 480);
        }
    }
}

TEST(StageLayoutTest, NoWindowGivesAStageOfMoreThan8192DevicePixelsASide)
{
    const LayoutCase cases[] = {
        {16000, 16000, 1, 12.75, {642, 642}, {8186, 8186}},  // the zoom stops where 640 still fits
        {32767, 32767, 1, 12.75, {642, 642}, {8186, 8186}},
        {16000, 16000, 2, 6.25, {655, 655}, {8188, 8188}},
        {5000, 5000, 3, 4.25, {642, 642}, {8186, 8186}},
        {9000, 300, 1, 1, {8192, 300}, {8192, 300}},        // too low for a zoom: cut at the side
        {300, 20000, 1, 1, {300, 8192}, {300, 8192}},
        {8192, 470, 1, 1, {8192, 470}, {8192, 470}},
        {8193, 470, 1, 1, {8192, 470}, {8192, 470}},
        {8000, 400, 1.5, 1, {5461, 400}, {8192, 600}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " at " + std::to_string(c.dRatio));
        const StageLayout layout = ChooseStageLayout(c.w, c.h, c.dRatio);
        EXPECT_EQ(layout.dZoom, c.dZoom);
        EXPECT_EQ(layout.logical, c.logical);
        EXPECT_EQ(layout.device, c.device);
        EXPECT_LE(layout.device.width, kMaxStageSide);
        EXPECT_LE(layout.device.height, kMaxStageSide);
    }
}

TEST(StageLayoutTest, ADeviceCoverHoldsEveryPictureDrawnInsideTheRectangle)
{
    // A picture of w logical pixels at x is drawn at round(x S) with round(w S) pixels.
    for (double s : {1.0, 1.25, 1.5, 1.75, 2.25, 3.0, 4.25}) {
        for (int x = -7; x < 40; ++x) {
            for (int w = 1; w < 30; ++w) {
                const Rect cover = ToDeviceCover(Rect{x, 3, x + w, 4}, s);
                const int left = ToDevice(x, s);
                const int right = left + static_cast<int>(std::lround(w * s));
                ASSERT_LE(cover.left, left) << s << " " << x << " " << w;
                ASSERT_GE(cover.right, right) << s << " " << x << " " << w;
            }
        }
    }
    EXPECT_EQ(ToDeviceCover(Rect{5, 5, 5, 9}, 2), Rect{});
    EXPECT_EQ(ToLogicalCover(Rect{3, 3, 7, 7}, 2), (Rect{1, 1, 4, 4}));
}

namespace {

// How far a picture at scale S is from its 8-bit bitmap: each bitmap pixel against the average
// of the S x S block it became (premultiplied, so over black).
struct Likeness {
    double dTransparencyMismatch = 0;  // share of pixels transparent in one and not the other
    double dColourMismatch = 0;        // share of opaque pixels off by more than the tolerance
};

Likeness Compare(const QImage& bitmap, const QImage& zoomed, int s, int nTolerance)
{
    int nPixels = 0, nTransparency = 0, nOpaque = 0, nColour = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            int a = 0, r = 0, g = 0, b = 0;
            for (int dy = 0; dy < s; ++dy) {
                for (int dx = 0; dx < s; ++dx) {
                    const QRgb p = zoomed.pixel(x * s + dx, y * s + dy);
                    a += qAlpha(p);
                    r += qRed(p);
                    g += qGreen(p);
                    b += qBlue(p);
                }
            }
            const int n = s * s;
            const QRgb want = bitmap.pixel(x, y);
            const bool bClear = IsTransparentPixel(want);
            ++nPixels;
            if (bClear != (a / n < 128)) {
                ++nTransparency;
                continue;
            }
            if (bClear)
                continue;
            ++nOpaque;
            // The block's colour where covered: un-premultiply by its coverage.
            auto off = [&](int sum, int c) { return std::abs(sum * 255 / std::max(a, 1) - c); };
            if (off(r, qRed(want)) > nTolerance || off(g, qGreen(want)) > nTolerance ||
                off(b, qBlue(want)) > nTolerance)
                ++nColour;
        }
    }
    return Likeness{double(nTransparency) / std::max(nPixels, 1), double(nColour) / std::max(nOpaque, 1)};
}

}  // namespace

TEST(ScaledPictureTest, AtOneThePictureIsTheEmbeddedBitmapItself)
{
    for (unsigned id : {139u, 145u, 192u, 199u})
        EXPECT_EQ(ScaledPicture(id, 1).cacheKey(), LoadBitmapImage(id).cacheKey()) << id;
}

TEST(ScaledPictureTest, AZoomedPictureIsItsBitmapScaledWithTheSameTransparentAreas)
{
    // Shots, ducks, balls, racers, the rocket, balloons, clowns, prizes, the trim, a curtain, the
    // board, the dithered back wall, and the wall and awning patterns.
    const unsigned kSample[] = {139, 143, 145, 147, 149, 153, 155, 156, 159, 160, 170, 185,
                                192, 198, 201, 199, 209, 219, 193, 195};
    for (int s : {2, 3}) {
        for (unsigned id : kSample) {
            const QImage bitmap = LoadBitmapImage(id);
            const QImage zoomed = ScaledPicture(id, s);
            ASSERT_FALSE(bitmap.isNull()) << id;
            ASSERT_EQ(zoomed.size(), bitmap.size() * s) << id;
            EXPECT_TRUE(HasAlpha(zoomed)) << id;
            const Likeness like = Compare(bitmap, zoomed, s, 48);
            EXPECT_LE(like.dTransparencyMismatch, 0.03) << "bitmap " << id << " at " << s;
            EXPECT_LE(like.dColourMismatch, 0.1) << "bitmap " << id << " at " << s;
        }
    }
}

TEST(ScaledPictureTest, UnevenScalesRoundEachSideOnItsOwn)
{
    const QImage duck = ScaledPicture(145, 1.25);  // 24 x 23
    EXPECT_EQ(duck.size(), QSize(30, 29));
    const QImage bb = ScaledPicture(143, 1.5);     // 5 x 5
    EXPECT_EQ(bb.size(), QSize(8, 8));
    EXPECT_TRUE(ScaledPicture(9999, 2).isNull());
}

TEST(ScaledPictureTest, ThePictureSizeIsKnownBeforeThePictureIsRendered)
{
    // Every id and the gaps between them, asked for before and after the picture is rendered.
    for (double dScale : {1.0, 2.25, 4.5}) {
        for (unsigned nId = 100; nId < 260; ++nId) {
            const QSize before = ScaledPictureSize(nId, dScale);
            EXPECT_EQ(before, ScaledPicture(nId, dScale).size()) << nId << " at " << dScale;
            EXPECT_EQ(ScaledPictureSize(nId, dScale), before) << nId << " at " << dScale;
        }
    }
}

namespace {

// A stage at scale S with a few sprites of real pictures that the test moves about.
class ScaledStageTest : public GraphicsWorldTest, public ::testing::WithParamInterface<double> {
protected:
    ScaledStageTest()
    {
        g_pStage = new CStage(200, 150, true, GetParam());
        g_pStage->GetGun()->SetMuzzle(100, 140);
        g_pStage->GetGun()->SetButt(60, 140);
    }

    CSprite* Add(unsigned id, int x, int y, unsigned nFlags)
    {
        auto* s = new CSprite(id, nFlags, x, y);
        g_pSpriteList->AddSprite(s);
        return s;
    }

    // The frame recomposed whole, as after a window was uncovered.
    QImage WholeFrame()
    {
        m_world.Dirty() = Rect{0, 0, 200, 150};
        g_pStage->Present(nullptr);
        m_world.ClearDirty();
        return g_pStage->GetFrame().copy();
    }
};

}  // namespace

TEST_P(ScaledStageTest, TheFrameHasTheDevicePixelsAndASpriteLandsAtItsRoundedPlace)
{
    const double s = GetParam();
    EXPECT_EQ(g_pStage->GetDeviceSize(), QSize(int(std::lround(200 * s)), int(std::lround(150 * s))));
    CSprite* ball = Add(149, 33, 21, 0);  // opaque: its whole square is drawn
    WholeFrame();
    const QImage picture = ball->ScaledImage(s);
    const int x = int(std::lround(33 * s)), y = int(std::lround(21 * s));
    for (const QPoint p : {QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1),
                           QPoint(picture.width() / 2, picture.height() / 2)})
        EXPECT_EQ(g_pStage->GetFrame().pixel(x + p.x(), y + p.y()), picture.pixel(p) | 0xff000000u);
    EXPECT_EQ(g_pStage->GetFrame().pixel(x - 1, y), g_pStage->GetScenery().pixel(x - 1, y));
}

TEST_P(ScaledStageTest, MovingSpritesLeaveNoTrailAndNeighboursKeepEveryPixel)
{
    // Steps of one logical pixel meet every rounding of an uneven scale; the neighbours touch
    // the movers' edges without overlapping them.
    CSprite* duck = Add(145, 20, 30, SPRITE_TRANSPARENT);
    CSprite* ball = Add(149, 60, 30, 0);
    Add(139, 44, 30, 0);                   // just right of the duck's start (24 wide)
    Add(150, 60, 45, SPRITE_TRANSPARENT);  // just below the ball
    WholeFrame();
    for (int i = 0; i < 23; ++i) {
        duck->Invalidate();
        duck->MoveBy(1, i % 3 == 0 ? 1 : 0);
        duck->Invalidate();
        ball->Invalidate();
        ball->MoveBy(i % 2 == 0 ? 1 : -2, 1);
        ball->Invalidate();
        g_pStage->Present(nullptr);
        m_world.ClearDirty();
    }
    const QImage incremental = g_pStage->GetFrame().copy();
    ASSERT_EQ(incremental, WholeFrame());
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledStageTest, ::testing::Values(1.0, 1.25, 1.5, 2.0, 2.25, 3.0));

TEST(PaintedSpriteTest, DrawingIntoASpriteIsRepeatedAtTheScaleNotEnlarged)
{
    GraphicsWorld world;
    CSprite board(kBitmapBoard, 0, 0, 0);
    const QRgb gold = qRgb(0xbb, 0xbb, 0x00);
    board.PaintText(Rect{10, 10, 215, 40}, "Welcome", gold, BoardTextLayout::SingleLine);
    CSprite balloon(kBitmapBalloonPurple, 0, 100, 60);
    board.PaintSprite(balloon);

    const QImage zoomed = board.ScaledImage(2);
    ASSERT_EQ(zoomed.size(), QSize(450, 300));
    const QImage enlarged = std::as_const(board).Image().scaled(450, 300);
    EXPECT_NE(zoomed, enlarged);
    // The balloon is the source's picture at 2, in the place of the 1x one.
    const QImage balloonAt2 = ScaledPicture(159, 2);
    const QPoint middle(balloonAt2.width() / 2, balloonAt2.height() / 2);
    EXPECT_EQ(zoomed.pixel(QPoint(200, 120) + middle), balloonAt2.pixel(middle) | 0xff000000u);
    // The text is drawn at 2: its solid pixels are exactly the text colour, and 2 x 2 blocks that
    // are only partly text are common (a pixel-doubled one would have none).
    int nMixed = 0;
    for (int y = 20; y < 80; y += 2) {
        for (int x = 20; x < 430; x += 2) {
            int n = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                n += zoomed.pixel(x + d.x(), y + d.y()) == (gold | 0xff000000u) ? 1 : 0;
            nMixed += (n != 0 && n != 4) ? 1 : 0;
        }
    }
    EXPECT_GT(nMixed, 20);

    // A whole fill forgets what came before, at any scale.
    board.PaintFill(Rect{0, 0, 225, 150}, qRgb(0, 0, 0));
    const QImage cleared = board.ScaledImage(2);
    EXPECT_EQ(qAlpha(cleared.pixel(230, 130)), 0);
    EXPECT_EQ(qAlpha(cleared.pixel(60, 40)), 0);
}

// A board cleared and drawn into tick after tick (the balloons' board) keeps only what it drew
// since the last clear: at every scale its picture equals the same drawing made afresh, and
// outside the rectangles it reports as drawn it is transparent, so drawing only those is drawing
// the whole picture.
TEST(PaintedSpriteTest, ABoardRedrawnEveryTickEqualsItsDrawingMadeAfresh)
{
    GraphicsWorld world;
    std::mt19937 rng(11);
    for (double dScale : {1.0, 2.25}) {
        SCOPED_TRACE(dScale);
        CSprite board(kBitmapBalloonBoard, 0, 0, 0);
        const Rect whole{0, 0, board.GetWidth(), board.GetHeight()};
        CSprite balloon(kBitmapBalloonRed, 0, 0, 0);
        for (int tick = 0; tick < 40; ++tick) {
            CSprite fresh(kBitmapBalloonBoard, 0, 0, 0);
            for (CSprite* p : {&board, &fresh})
                p->PaintFill(whole, qRgb(0, 0, 0));
            // Some ticks draw nothing, some overlap, some reach past the board's edges.
            const int nBalloons = static_cast<int>(rng() % 6);
            for (int i = 0; i < nBalloons; ++i) {
                balloon.SetBitmap(i % 2 == 0 ? kBitmapBalloonRed : kBitmapBalloonBluePopped);
                balloon.SetPosition(static_cast<int>(rng() % 110) - 10, static_cast<int>(rng() % 230) - 20);
                for (CSprite* p : {&board, &fresh})
                    p->PaintSprite(balloon);
            }
            const QImage got = board.ScaledImage(dScale);
            ASSERT_EQ(got, fresh.ScaledImage(dScale)) << "tick " << tick;
            const std::vector<Rect>* pContent = board.ContentRects(dScale);
            ASSERT_NE(pContent, nullptr);
            QImage outside = got.copy();
            for (std::size_t i = 0; i < pContent->size(); ++i) {
                FillRect(outside, (*pContent)[i], 0);
                for (std::size_t j = i + 1; j < pContent->size(); ++j)
                    EXPECT_FALSE(RectsMeet((*pContent)[i], (*pContent)[j]));
            }
            for (int y = 0; y < outside.height(); ++y)
                for (int x = 0; x < outside.width(); ++x)
                    ASSERT_TRUE(IsTransparentPixel(outside.pixel(x, y))) << x << "," << y;
        }
        // Text may reach anywhere: after it nothing is known any more.
        board.PaintText(Rect{0, 0, 100, 20}, "Pop", qRgb(255, 255, 0), BoardTextLayout::SingleLine);
        board.ScaledImage(dScale);
        EXPECT_EQ(board.ContentRects(dScale), nullptr);
    }
}

// A board of plain pictures (the balloons') is drawn by the stage as its pictures, straight into
// the target and clipped to the board, without the board's own picture. At 1 that is the board
// drawn, pixel for pixel; at other scales too where the pictures do not overlap, and where they
// do the two ways round a blend differ by their rounding only.
TEST(PaintedSpriteTest, AStageDrawsABoardOfPlainPicturesAsTheBoardItself)
{
    GraphicsWorld world;
    std::mt19937 rng(5);
    for (double dScale : {1.0, 2.25}) {
        for (bool bOverlap : {false, true}) {
            SCOPED_TRACE(std::to_string(dScale) + (bOverlap ? " overlapping" : " apart"));
            CStage stage(200, 260, true, dScale);
            CSprite board(kBitmapBalloonBoard, SPRITE_TRANSPARENT, 30, 20);
            board.PaintFill(Rect{0, 0, board.GetWidth(), board.GetHeight()}, qRgb(0, 0, 0));
            CSprite balloon(kBitmapBalloonRed, 0, 0, 0);
            // Apart: a column of balloons, one reaching past the board's bottom edge; overlapping:
            // a heap, some reaching past its left and top edges.
            for (int i = 0; i < 6; ++i) {
                balloon.SetBitmap(i % 2 == 0 ? kBitmapBalloonRed : kBitmapBalloonBluePopped);
                if (bOverlap)
                    balloon.SetPosition(static_cast<int>(rng() % 60) - 10, static_cast<int>(rng() % 80) - 10);
                else
                    balloon.SetPosition(10 + (i % 2) * 50, i / 2 * 80);
                board.PaintSprite(balloon);
            }
            ASSERT_NE(board.PlainPaints(), nullptr);

            QImage background(stage.GetDeviceSize(), QImage::Format_RGB32);
            for (int y = 0; y < background.height(); ++y)
                for (int x = 0; x < background.width(); ++x)
                    background.setPixel(x, y, qRgb(static_cast<int>(rng() % 256), x % 256, y % 256));
            QImage straight = background.copy();
            stage.DrawTransparent(board, straight);
            QImage drawn = background.copy();
            BlitTransparent(drawn, board.ScaledImage(dScale), stage.GetScale() == 1 ? 30 : ToDevice(30, dScale),
                            ToDevice(20, dScale));
            ASSERT_NE(straight, background);
            if (dScale == 1.0 || !bOverlap) {
                ASSERT_EQ(straight, drawn);
                continue;
            }
            int nWorst = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QRgb a = straight.pixel(x, y), b = drawn.pixel(x, y);
                    nWorst = std::max({nWorst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))});
                }
            }
            EXPECT_LE(nWorst, 2);
        }
    }
}

// Painting a plain picture into a board waits until the picture is asked for; asking for it, or
// drawing anything else into it, gives exactly what drawing everything at once would.
TEST(PaintedSpriteTest, ABoardPaintedLaterIsTheBoardPaintedAtOnce)
{
    GraphicsWorld world;
    CSprite board(kBitmapBalloonBoard, 0, 0, 0);
    const Rect whole{0, 0, board.GetWidth(), board.GetHeight()};
    CSprite balloon(kBitmapBalloonRed, 0, 20, 30);
    QImage expected = std::as_const(board).Image().copy();
    FillRect(expected, whole, qRgb(0, 0, 0));
    BlitTransparent(expected, std::as_const(balloon).Image(), 20, 30);

    board.PaintFill(whole, qRgb(0, 0, 0));
    board.PaintSprite(balloon);
    EXPECT_EQ(std::as_const(board).Image(), expected);
    // Cleared again and drawn elsewhere, twice before anyone looks: the first balloons are gone.
    board.PaintFill(whole, qRgb(0, 0, 0));
    balloon.SetPosition(5, 160);
    board.PaintSprite(balloon);
    board.PaintFill(whole, qRgb(0, 0, 0));
    balloon.SetPosition(50, 100);
    board.PaintSprite(balloon);
    FillRect(expected, whole, qRgb(0, 0, 0));
    BlitTransparent(expected, std::as_const(balloon).Image(), 50, 100);
    EXPECT_EQ(board.ScaledImage(1), expected);
    // A fill of part of it is drawn at once, over the waiting balloon.
    board.PaintFill(whole, qRgb(0, 0, 0));
    board.PaintSprite(balloon);
    board.PaintFill(Rect{0, 0, 60, 110}, qRgb(0x40, 0x80, 0xc0));
    EXPECT_EQ(board.PlainPaints(), nullptr);
    FillRect(expected, Rect{0, 0, 60, 110}, qRgb(0x40, 0x80, 0xc0));
    EXPECT_EQ(std::as_const(board).Image(), expected);
}
