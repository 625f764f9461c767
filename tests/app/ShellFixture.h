// The game window as the program builds it: the world, the frame shown offscreen, both initial
// updates with the start-up splash closed at once; torn down frame first, then the world.
#pragma once

#include "app/GameDoc.h"
#include "app/GameView.h"
#include "app/MainFrame.h"
#include "app/MenuCommands.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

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
        m_pFrame->show();
        View().OnInitialUpdate();
        CloseNextModal();
        View().OnInitialUpdate();  // the splash, closed at once
    }

    ~ShellFixture() override
    {
        m_pFrame.reset();  // the frame and its view go before the world
        m_pDoc.reset();
    }

    CGameView& View() { return *m_pFrame->GetView(); }
    void Command(int nId) { m_pFrame->FindAction(nId)->trigger(); }
    void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            View().OnTimer();
    }

    std::unique_ptr<CGameDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
};
