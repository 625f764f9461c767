// One Present: restore the dirty region, draw the sprites it touches in list order, the gun on
// top, and copy exactly that region to the screen, rectangle by rectangle; composed straight into
// the window's pixels, band by band, or in the stage's frame once a tool has asked for one.
#include "graphics/Stage.h"
#include "platform/BitmapIds.h"

#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "support/GraphicsWorld.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <string>

namespace {

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kScreen = qRgb(1, 2, 3);

// Every test runs all three ways a Present reaches the window: straight into the pixels of a
// screen that is a picture of 32-bit pixels in memory (a backing store), band by band into any
// other (here one of 24-bit pixels), and through the stage's frame once a tool has asked for one.
enum class Path { Direct, Bands, Frame };

class PresentTest : public GraphicsWorldTest, public ::testing::WithParamInterface<Path> {
protected:
    PresentTest()
    {
        g_pStage = new CStage(200, 150, true);
        // Keep the gun far away unless a test moves it.
        g_pStage->GetGun()->SetMuzzle(190, 140);
        g_pStage->GetGun()->SetButt(190, 140);
        m_screen = QImage(200, 150, QImage::Format_RGB32);
        m_screen.fill(kScreen);
        if (GetParam() == Path::Frame) {
            g_pStage->Present(nullptr);  // makes the frame, which every later Present keeps
            m_world.ClearDirty();
        }
    }

    // A listed 10 x 10 sprite of one colour.
    CSprite* Add(int x, int y, QRgb c, unsigned nFlags = 0)
    {
        auto* s = new CSprite(kBitmapBuckshot, nFlags, x, y);
        s->Image().fill(c);
        g_pSpriteList->AddSprite(s);
        return s;
    }

    void Present()
    {
        if (GetParam() == Path::Bands) {
            QImage screen = m_screen.convertToFormat(QImage::Format_RGB888);
            {
                QPainter p(&screen);
                g_pStage->Present(&p);
            }
            m_screen = screen.convertToFormat(QImage::Format_RGB32);
            return;
        }
        QPainter p(&m_screen);
        g_pStage->Present(&p);
    }

    QImage m_screen;
};

}  // namespace

TEST_P(PresentTest, TheSpriteLinkedLaterIsOnTopOnScreen)
{
    Add(10, 10, kRed);
    Add(15, 15, kBlue);
    m_world.Dirty() = Rect{0, 0, 40, 40};
    Present();
    EXPECT_EQ(m_screen.pixel(17, 17), kBlue);
    EXPECT_EQ(m_screen.pixel(12, 12), kRed);
    EXPECT_EQ(m_screen.pixel(30, 30), g_pStage->GetScenery().pixel(30, 30));
}

TEST_P(PresentTest, ASpriteOverlappingByOnePixelIsRedrawnWholeAndGrowsTheCopy)
{
    Add(50, 50, kRed);  // (50, 50, 60, 60)
    m_world.Dirty() = Rect{59, 59, 70, 70};
    Present();
    EXPECT_EQ(g_pStage->GetLastCopy().Bounds(), (Rect{50, 50, 70, 70}));
    EXPECT_EQ(m_screen.pixel(50, 50), kRed);
    EXPECT_EQ(m_screen.pixel(49, 49), kScreen);  // nothing outside the copy reaches the screen
}

TEST_P(PresentTest, ASpriteTouchingOnlyTheEdgeIsNeitherRedrawnNorAdded)
{
    CSprite* s = Add(50, 50, kRed);  // ends at 60, 60
    m_world.Dirty() = Rect{60, 60, 70, 70};
    Present();
    EXPECT_EQ(g_pStage->GetLastCopy().Bounds(), (Rect{60, 60, 70, 70}));
    EXPECT_FALSE(s->TestFlag(SPRITE_REDRAW));
    EXPECT_EQ(m_screen.pixel(55, 55), kScreen);
}

TEST_P(PresentTest, AnEmptyDirtyRectangleCopiesNothingAndClearsEveryRedrawFlag)
{
    CSprite* a = Add(10, 10, kRed);
    CSprite* b = Add(100, 100, kBlue);
    m_world.ClearDirty();
    Present();
    EXPECT_TRUE(IsRectEmpty(g_pStage->GetLastCopy().Bounds()));
    EXPECT_FALSE(a->TestFlag(SPRITE_REDRAW));
    EXPECT_FALSE(b->TestFlag(SPRITE_REDRAW));
    QImage untouched(200, 150, QImage::Format_RGB32);
    untouched.fill(kScreen);
    EXPECT_EQ(m_screen, untouched);
}

TEST_P(PresentTest, AnEarlierSpriteUncoveredOnlyByALaterOnesAreaIsStillRedrawn)
{
    // A touches only B's area; B touches the dirty rectangle. Restoring B's area must not leave
    // A half erased.
    Add(30, 30, kRed);                  // (30, 30, 40, 40)
    Add(38, 38, kBlue);                 // (38, 38, 48, 48)
    m_world.Dirty() = Rect{45, 45, 50, 50};
    Present();
    EXPECT_EQ(g_pStage->GetLastCopy().Bounds(), (Rect{30, 30, 50, 50}));
    EXPECT_EQ(m_screen.pixel(31, 31), kRed);
    EXPECT_EQ(m_screen.pixel(39, 39), kBlue);
}

TEST_P(PresentTest, TransparentSpritesLetTheSceneryThroughTheirBlackPixels)
{
    CSprite* s = Add(20, 20, kRed, SPRITE_TRANSPARENT);
    s->Image().setPixel(0, 0, qRgb(0, 0, 0));
    m_world.Dirty() = s->GetRect();
    Present();
    EXPECT_EQ(m_screen.pixel(20, 20), g_pStage->GetScenery().pixel(20, 20));
    EXPECT_EQ(m_screen.pixel(21, 20), kRed);
}

TEST_P(PresentTest, TheGunIsDrawnOverEverySprite)
{
    Add(60, 60, kRed);
    CGun* gun = g_pStage->GetGun();
    gun->SetMuzzle(65, 65);
    gun->SetButt(65, 65);
    m_world.Dirty() = Rect{40, 40, 90, 90};
    Present();
    // The butt plate covers the middle of the sprite.
    EXPECT_NE(m_screen.pixel(65, 65), kRed);
}

TEST_P(PresentTest, ADirtyRectanglePastTheClientAreaIsClipped)
{
    m_world.Dirty() = Rect{-25, -25, 25, 25};  // a fresh gun's area
    Present();
    EXPECT_EQ(g_pStage->GetLastCopy().Bounds(), (Rect{0, 0, 25, 25}));
    m_world.Dirty() = Rect{180, 140, 400, 400};  // a shot past the bottom-right corner
    Present();
    EXPECT_EQ(g_pStage->GetLastCopy().Bounds(), (Rect{180, 140, 200, 150}));
    m_world.Dirty() = Rect{300, 300, 400, 400};  // wholly outside
    Present();
    EXPECT_TRUE(IsRectEmpty(g_pStage->GetLastCopy().Bounds()));
}

TEST_P(PresentTest, SpritesPartlyOutsideTheFrameAreDrawnClipped)
{
    Add(-5, -5, kRed);
    Add(195, 145, kBlue);
    m_world.Dirty() = Rect{-100, -100, 300, 300};
    Present();
    EXPECT_EQ(m_screen.pixel(0, 0), kRed);
    EXPECT_EQ(m_screen.pixel(199, 149), kBlue);
}

TEST_P(PresentTest, AnOpaqueCopyClearsTheRedrawFlagAndATransparentOneLeavesItSet)
{
    CSprite* opaque = Add(10, 10, kRed);
    CSprite* transparent = Add(40, 10, kBlue, SPRITE_TRANSPARENT);
    m_world.Dirty() = Rect{0, 0, 60, 30};
    Present();
    EXPECT_EQ(m_screen.pixel(15, 15), kRed);
    EXPECT_EQ(m_screen.pixel(45, 15), kBlue);
    EXPECT_FALSE(opaque->TestFlag(SPRITE_REDRAW));
    EXPECT_TRUE(transparent->TestFlag(SPRITE_REDRAW));
    // The next paint decides afresh: away from the dirty rectangle both are cleared.
    m_world.Dirty() = Rect{100, 100, 110, 110};
    Present();
    EXPECT_FALSE(transparent->TestFlag(SPRITE_REDRAW));
}

TEST_P(PresentTest, FarApartRectanglesAreRecomposedAndCopiedEachOnItsOwn)
{
    CSprite* a = Add(10, 10, kRed);     // meets the first rectangle
    CSprite* b = Add(150, 100, kBlue);  // meets the second
    CSprite* c = Add(80, 60, kRed);     // between them, meets neither
    m_world.Dirty().Add(Rect{5, 5, 15, 15});
    m_world.Dirty().Add(Rect{155, 105, 170, 120});
    Present();
    EXPECT_EQ(m_screen.pixel(10, 10), kRed) << "a sprite meeting a rectangle is drawn whole";
    EXPECT_EQ(m_screen.pixel(19, 19), kRed);
    EXPECT_EQ(m_screen.pixel(150, 100), kBlue);
    EXPECT_EQ(m_screen.pixel(169, 119), g_pStage->GetScenery().pixel(169, 119));
    EXPECT_FALSE(c->TestFlag(SPRITE_REDRAW));
    EXPECT_EQ(m_screen.pixel(85, 65), kScreen) << "nothing between the rectangles is copied";
    EXPECT_EQ(g_pStage->GetLastCopy().GetCount(), 2);
    EXPECT_EQ(g_pStage->GetLastCopy().Area(), 15 * 15 + 20 * 20)
        << "each rectangle grows by its own sprite only";
    EXPECT_FALSE(a->TestFlag(SPRITE_REDRAW));  // opaque copies clear it once drawn
    EXPECT_FALSE(b->TestFlag(SPRITE_REDRAW));
}

TEST_P(PresentTest, TheGunOutsideEveryRectangleLeavesTheFrameAlone)
{
    CGun* gun = g_pStage->GetGun();
    gun->SetMuzzle(100, 75);
    gun->SetButt(150, 120);
    m_world.Dirty() = Rect{0, 0, 200, 150};
    Present();
    const QImage withGun = m_screen.copy();
    gun->SetMuzzle(30, 30);  // moved without invalidating: only a far rectangle is dirty
    gun->SetButt(40, 40);
    m_world.Dirty() = Rect{170, 5, 190, 20};
    Present();
    EXPECT_EQ(m_screen, withGun);
    if (GetParam() == Path::Frame) {
        EXPECT_EQ(g_pStage->GetFrame(), withGun);
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PresentTest, ::testing::Values(Path::Direct, Path::Bands, Path::Frame),
                         [](const ::testing::TestParamInfo<Path>& info) {
                             return info.param == Path::Direct ? "Direct"
                                 : info.param == Path::Bands  ? "Bands"
                                                              : "Frame";
                         });

// The window's paint, straight into its pixels or band by band, draws the gun exactly as the frame
// does wherever the frame's edges and the dirty rectangles cut it: Qt draws a one-pixel outline
// from where its picture's edges cut it.
TEST(PresentPathsTest, TheGunCutByTheFrameEdgesAndByARectangleIsDrawnAsInTheFrame)
{
    struct Case {
        const char* pszWhere;
        Point muzzle;
        Point butt;
        Rect cut;  // logical, dirty after the whole window was painted
    };
    const Case cases[] = {
        {"inside, cut through its middle", {100, 75}, {150, 120}, Rect{110, 80, 131, 101}},
        {"inside, cut along the barrel", {60, 40}, {140, 100}, Rect{70, 30, 90, 140}},
        {"across the top-left corner", {8, 6}, {-30, -40}, Rect{0, 0, 9, 7}},
        {"across the bottom-right corner", {190, 140}, {240, 190}, Rect{185, 138, 200, 150}},
        {"across the left edge", {4, 70}, {-60, 110}, Rect{0, 72, 30, 90}},
    };
    // A screen of 32-bit pixels is composed into straight, one of 24-bit pixels band by band.
    struct Way {
        QImage::Format format;
        double dScale;
    };
    for (const Way w : {Way{QImage::Format_RGB32, 1.0}, Way{QImage::Format_RGB32, 2.25},
                        Way{QImage::Format_RGB888, 1.0}, Way{QImage::Format_RGB888, 2.25}}) {
        const QImage::Format format = w.format;
        const double dScale = w.dScale;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.pszWhere) + " at " + std::to_string(dScale) +
                         (format == QImage::Format_RGB32 ? ", straight" : ", in bands"));
            GraphicsWorld world;
            g_pStage = new CStage(200, 150, true, dScale);
            g_pStage->GetGun()->SetMuzzle(c.muzzle.x, c.muzzle.y);
            g_pStage->GetGun()->SetButt(c.butt.x, c.butt.y);
            QImage screen(g_pStage->GetDeviceSize(), format);
            screen.fill(QColor::fromRgb(kScreen));
            auto paint = [&](const Rect& dirty) {
                world.Dirty() = dirty;
                QPainter p(&screen);
                g_pStage->Present(&p);
                world.ClearDirty();
            };
            paint(Rect{0, 0, 200, 150});
            paint(c.cut);
            g_pStage->Present(nullptr);  // the frame, composed whole
            EXPECT_EQ(screen.convertToFormat(QImage::Format_RGB32), g_pStage->GetFrame());
        }
    }
}
