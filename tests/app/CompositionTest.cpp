// The same seeded gallery, with shots, aiming and a prize show, gives the same screen whichever way
// it is composed: with the list of dirty rectangles or the one bounding rectangle, through the
// stage's frame or band by band straight into the window, at zoom 1 and at zoom.
#include "app/GameDoc.h"
#include "app/GameView.h"
#include "app/MainFrame.h"
#include "app/ShellFixture.h"
#include "booths/PrizeShow.h"
#include "graphics/Globals.h"
#include "graphics/Stage.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kSteps = 400;

std::size_t HashOf(const QImage& image)
{
    return std::hash<std::string_view>{}(std::string_view(
        reinterpret_cast<const char*>(image.constBits()), static_cast<std::size_t>(image.sizeInBytes())));
}

struct Composed {
    std::vector<std::size_t> screens;  // the screen after every step
    long long nCopied = 0;             // pixels copied to the screen over the whole run
    QImage lastScreen;
};

// How a run sees its screen: the stage keeps a frame and the test copies what each paint copied
// from it, or the stage composes straight into the window and the test reads the window.
enum class Shown { Frame, Window };

// What the window shows of the view, read from the window's own pixels without repainting it.
QImage WindowPixels(CMainFrame& frame, CGameView& view)
{
    const QPoint at = view.mapTo(&frame, QPoint(0, 0));
    return frame.screen()
        ->grabWindow(frame.winId(), at.x(), at.y(), view.width(), view.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Plays the same steps in a fresh world whose view has the given client size and whose dirty
// region keeps at most nLimit rectangles (1: the one bounding rectangle).
Composed Play(QSize client, int nLimit, Shown shown)
{
    Composed run;
    auto pDoc = std::make_unique<CGameDoc>(4242);
    *g_pDirtyRect = CDirtyRegion(nLimit);
    // A simulated clock: only the steps below move anything, and every mouse move ticks too.
    std::int64_t nNowMs = 0;
    auto pFrame = std::make_unique<CMainFrame>(*pDoc);
    CGameView* pView = pFrame->GetView();
    pView->SetTimeSource([&nNowMs] { return nNowMs; });
    pView->SetClockRule(CGameView::kFrameTickMs, 0);
    pFrame->resize(client);
    pFrame->show();
    QApplication::processEvents();
    pFrame->resize(pFrame->size() + (client - pView->size()));
    QApplication::processEvents();
    pView->OnInitialUpdate();
    CloseNextModal();
    pView->OnInitialUpdate();  // the splash, closed at once
    EXPECT_EQ(pView->size(), client);
    EXPECT_EQ(g_pStage->GetDeviceSize(), client) << "the stage fills the window";

    QImage screen;
    if (shown == Shown::Frame) {
        g_pStage->Present(nullptr);  // the frame, from now on composed at every paint
        g_pDirtyRect->Clear();
        screen = g_pStage->GetFrame().copy();
    }
    auto copyToScreen = [&] {
        run.nCopied += g_pStage->GetLastCopy().Area();
        if (shown == Shown::Window)
            return;
        QPainter painter(&screen);
        for (const Rect& r : g_pStage->GetLastCopy()) {
            const QRect q(r.left, r.top, r.Width(), r.Height());
            painter.drawImage(q, g_pStage->GetFrame(), q);
        }
    };

    auto pShow = std::make_unique<CPrizeShow>();
    for (unsigned i = 0; i < 12; ++i)
        pShow->AddPrize(209 + i);
    for (int t = 0; t < kSteps; ++t) {
        // The show starts and stops inside a tick's handler, as in the game, which repaints
        // before anything else happens.
        if (t == 120)
            pShow->Start();
        if (t == 330)
            pShow->Stop();
        nNowMs += CGameView::kFrameTickMs;
        pView->OnTimer();
        copyToScreen();
        if (t % 5 == 0) {
            // The gun sweeps over the booths and shoots into them now and then.
            pView->OnMouseMove(120 + (t * 37) % 400, 60 + (t * 53) % 300);
            copyToScreen();
        }
        if (t % 9 == 0) {
            pView->OnLButtonDown();
            copyToScreen();
        }
        if (shown == Shown::Window)
            screen = WindowPixels(*pFrame, *pView);
        run.screens.push_back(HashOf(screen));
    }
    run.lastScreen = screen;
    pShow.reset();  // out of the lists before the world goes
    pFrame.reset();  // the frame and its view go before the world
    pDoc.reset();
    return run;
}

// A client of 800 x 540 plays at zoom 1, one of 1440 x 1080 at 2.25, where a repaint of the
// whole window is composed in several bands of rows.
const QSize kAtOne(800, 540);
const QSize kAtZoom(1440, 1080);

void ExpectSameScreens(const Composed& a, const Composed& b)
{
    ASSERT_EQ(a.screens.size(), b.screens.size());
    for (std::size_t i = 0; i < a.screens.size(); ++i)
        ASSERT_EQ(a.screens[i], b.screens[i]) << "the screens part at step " << i;
    EXPECT_EQ(a.lastScreen, b.lastScreen);
}

}  // namespace

TEST(CompositionTest, TheListOfRectanglesGivesTheScreenOfOneBoundingRectangle)
{
    const Composed reference = Play(kAtOne, 1, Shown::Frame);
    const Composed list = Play(kAtOne, CDirtyRegion::kMaxRects, Shown::Frame);
    ExpectSameScreens(list, reference);
    EXPECT_LT(list.nCopied, reference.nCopied) << "the list should copy less than the box";
}

TEST(CompositionTest, TheWindowComposedBandByBandShowsWhatTheFrameShows)
{
    for (const QSize client : {kAtOne, kAtZoom}) {
        SCOPED_TRACE(std::to_string(client.width()) + " x " + std::to_string(client.height()));
        const Composed frame = Play(client, CDirtyRegion::kMaxRects, Shown::Frame);
        const Composed window = Play(client, CDirtyRegion::kMaxRects, Shown::Window);
        ExpectSameScreens(window, frame);
        EXPECT_EQ(window.nCopied, frame.nCopied) << "both copy the same region";
    }
}
