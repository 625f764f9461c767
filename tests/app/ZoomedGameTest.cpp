// The zoom is the view's alone: a window twice as large plays the same game, tick for tick, at
// twice the pixels.
#include "app/ShellFixture.h"

#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "platform/Random.h"
#include "play/GameState.h"

#include <QMouseEvent>
#include <QTest>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The window in an exact client size, built as the program builds it.
class ZoomedGame {
public:
    ZoomedGame(int w, int h) : m_doc(11), m_frame(m_doc)
    {
        m_frame.resize(800, 600);
        View().SetTimeSource([this] { return m_nNowMs; });
        m_frame.show();
        QApplication::processEvents();
        const QSize grow = QSize(w, h) - View().size();
        m_frame.resize(m_frame.size() + grow);
        QApplication::processEvents();
        View().OnInitialUpdate();
        CloseNextModal();
        View().OnInitialUpdate();
        m_frame.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m_frame));
    }
    ~ZoomedGame() { m_frame.hide(); }

    CGameView& View() { return *m_frame.GetView(); }

    void MoveMouse(double x, double y)
    {
        const QPointF pos(x, y);
        QMouseEvent event(QEvent::MouseMove, pos, View().mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&View(), &event);
    }

    // A turn of the Duck Pond with mouse moves and shots; one line of the world per tick.
    std::vector<std::string> Play(double dZoom)
    {
        m_frame.FindAction(ID_BUY_FIVE_TICKETS)->trigger();
        View().OnRButtonDown();
        std::vector<std::string> ticks;
        for (int i = 0; i < 400; ++i) {
            if (i % 7 == 0)
                MoveMouse(dZoom * (200 + (i * 37) % 400), dZoom * (100 + (i * 53) % 300));
            if (i % 29 == 0)
                View().OnLButtonDown();
            m_nNowMs += View().GetFrameMs();
            View().OnTimer();
            std::ostringstream line;
            line << "mode " << g_pGameState->GetMode() << " ammo " << g_pGameState->GetAmmo()
                 << " hits " << g_pGameState->GetHits() << " random " << Random();
            const CGun& gun = *g_pStage->GetGun();
            line << " gun " << gun.GetMuzzleX() << "," << gun.GetMuzzleY() << " " << gun.GetButtX()
                 << "," << gun.GetButtY();
            for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext()) {
                const Rect& r = p->GetRect();
                line << " " << p->GetBitmapId() << "@" << r.left << "," << r.top << "," << r.right << ","
                     << r.bottom;
            }
            ticks.push_back(line.str());
        }
        return ticks;
    }

private:
    std::int64_t m_nNowMs = 0;  // the test's own clock: every tick is given by the test
    CGameDoc m_doc;
    CMainFrame m_frame;
};

}  // namespace

TEST(ZoomedGameTest, AWindowTwiceAsLargeMovesTickForTickAlikeAtTwiceThePixels)
{
    std::vector<std::string> small, large;
    {
        ZoomedGame game(800, 530);
        ASSERT_EQ(game.View().size(), QSize(800, 530));
        EXPECT_EQ(game.View().GetLayout().dZoom, 1);
        small = game.Play(1);
    }
    {
        ZoomedGame game(1600, 1060);
        ASSERT_EQ(game.View().size(), QSize(1600, 1060));
        EXPECT_EQ(game.View().GetLayout().dZoom, 2);
        EXPECT_EQ(*g_pScreenSize, (Size{800, 530}));
        // Device pixels: the window's, times the screen's ratio (also run at 2 and 1.5).
        EXPECT_EQ(g_pStage->GetDeviceSize(), (QSizeF(1600, 1060) * game.View().devicePixelRatioF()).toSize());
        large = game.Play(2);
    }
    ASSERT_EQ(small.size(), large.size());
    for (std::size_t i = 0; i < small.size(); ++i)
        ASSERT_EQ(small[i], large[i]) << "tick " << i;
    EXPECT_NE(small.front(), small.back());  // the world did move
}

TEST(ZoomedGameTest, AResizeWhileTheSplashIsUpGivesTheGalleryTheNewSizeOnceItCloses)
{
    CGameDoc doc(3);
    CMainFrame frame(doc);
    frame.resize(800, 600);
    frame.show();
    CGameView& view = *frame.GetView();
    view.OnInitialUpdate();
    QTimer::singleShot(0, [&frame] {
        frame.resize(1700, 1150);
        QApplication::processEvents();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    view.OnInitialUpdate();  // the splash
    const StageLayout& layout = view.GetLayout();
    EXPECT_GT(layout.dZoom, 1);
    EXPECT_EQ(g_pStage->GetSize(), layout.logical);
    EXPECT_EQ(g_pStage->GetDeviceSize(), QSize(layout.device.width, layout.device.height));
    EXPECT_EQ(*g_pScreenSize, layout.logical);
}

// Run again by CTest with QT_SCALE_FACTOR=2 and 1.5: on any screen the window shows the frame
// device pixel for device pixel, never enlarged by the window system.
TEST(ScreenRatioTest, TheViewShowsTheStagesFrameDevicePixelForDevicePixel)
{
    ZoomedGame game(800, 530);
    const double ratio = game.View().devicePixelRatioF();
    const StageLayout& layout = game.View().GetLayout();
    EXPECT_EQ(layout.dZoom, 1);
    EXPECT_EQ(layout.dScale, ratio);
    // What the window shows, composed band by band, against the stage's whole frame.
    const QImage shown = game.View().grab().toImage().convertToFormat(QImage::Format_RGB32);
    g_pStage->Present(nullptr);
    g_pDirtyRect->Clear();
    const QImage& frame = g_pStage->GetFrame();
    ASSERT_EQ(frame.size(), QSize(layout.device.width, layout.device.height));
    ASSERT_GE(shown.width(), frame.width());
    ASSERT_GE(shown.height(), frame.height());
    EXPECT_EQ(shown.copy(0, 0, frame.width(), frame.height()), frame);
}
