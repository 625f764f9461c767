// The game window as the program builds it: the world, the frame shown offscreen and active, both
// initial updates with the start-up splash closed at once, on a simulated clock that the test
// moves on; torn down frame first, then the world.
#pragma once

#include "app/GameDoc.h"
#include "app/GameView.h"
#include "app/MainFrame.h"
#include "app/MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

// Closes whatever modal box opens next (the start-up splash, a dialog under test).
inline void CloseNextModal()
{
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
}

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture()
    {
        m_pDoc = std::make_unique<CGameDoc>(7);
        m_pFrame = std::make_unique<CMainFrame>(*m_pDoc);
        m_pFrame->resize(800, 600);
        View().SetTimeSource([this] { return m_nNowMs; });
        m_pFrame->show();
        View().OnInitialUpdate();
        CloseNextModal();
        View().OnInitialUpdate();  // the splash, closed at once
        m_pFrame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get()));
    }

    ~ShellFixture() override
    {
        m_pFrame.reset();  // the frame and its view go before the world
        m_pDoc.reset();
    }

    CGameView& View() { return *m_pFrame->GetView(); }
    void Command(int nId) { m_pFrame->FindAction(nId)->trigger(); }
    // n periods of the frame timer go by, each ending in its tick.
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            m_nNowMs += View().GetFrameMs();
            View().OnTimer();
        }
    }

    std::int64_t m_nNowMs = 0;
    std::unique_ptr<CGameDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
};
