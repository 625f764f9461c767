// The list of dirty rectangles shows exactly what one bounding rectangle would: the same seeded
// gallery, with shots, aiming and a prize show, composed both ways gives the same screen.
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

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace {

// The frame's size; its view plays at zoom 1.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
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

// Plays the same steps in a fresh world whose dirty region keeps at most nLimit rectangles
// (1: the one bounding rectangle). The screen is what the copies of every paint built up.
Composed Play(int nLimit)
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
    pFrame->resize(kWidth, kHeight);
    pFrame->show();
    QApplication::processEvents();
    pView->OnInitialUpdate();
    CloseNextModal();
    pView->OnInitialUpdate();  // the splash, closed at once

    QImage screen = g_pStage->GetFrame().copy();
    auto copyToScreen = [&] {
        QPainter painter(&screen);
        for (const Rect& r : g_pStage->GetLastCopy()) {
            const QRect q(r.left, r.top, r.Width(), r.Height());
            painter.drawImage(q, g_pStage->GetFrame(), q);
        }
        run.nCopied += g_pStage->GetLastCopy().Area();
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
        run.screens.push_back(HashOf(screen));
    }
    run.lastScreen = screen;
    pShow.reset();  // out of the lists before the world goes
    pFrame.reset();  // the frame and its view go before the world
    pDoc.reset();
    return run;
}

}  // namespace

TEST(CompositionTest, TheListOfRectanglesGivesTheScreenOfOneBoundingRectangle)
{
    const Composed reference = Play(1);
    const Composed list = Play(CDirtyRegion::kMaxRects);
    ASSERT_EQ(list.screens.size(), reference.screens.size());
    for (std::size_t i = 0; i < list.screens.size(); ++i)
        ASSERT_EQ(list.screens[i], reference.screens[i]) << "the screens part at step " << i;
    EXPECT_EQ(list.lastScreen, reference.lastScreen);
    EXPECT_LT(list.nCopied, reference.nCopied) << "the list should copy less than the box";
}
