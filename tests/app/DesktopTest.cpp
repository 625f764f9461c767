// The window as a desktop program: keys beside their menu items, pause by key and by losing the
// focus, full screen, and the best scores of finished games.
#include "app/GameSettings.h"
#include "app/MenuCommands.h"
#include "app/ShellFixture.h"
#include "booths/BoothList.h"
#include "booths/DuckPondBooth.h"
#include "booths/Shot.h"
#include "dialogs/BestScoresDlg.h"
#include "dialogs/HelpViewer.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/Stage.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

int CountShots()
{
    int n = 0;
    g_pBoothList->ForEach([&](const CBooth* p) { n += p->GetType() == BOOTH_SHOT ? 1 : 0; });
    return n;
}

CSprite& Duck()
{
    return *static_cast<CDuckPondBooth*>(g_pBoothList->FindByType(BOOTH_DUCK))->GetDuck();
}

class DesktopTest : public ShellFixture {
protected:
    // The frame as the active window, as it is while the player plays.
    void Activate()
    {
        m_pFrame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get()));
        View().OnActivateView(true);
    }

    // Ann (and Bob when bTwo) buy one ticket each; Ann's turn starts.
    void StartGame(bool bTwo)
    {
        g_pPlayerList->GetFirst()->SetName("Ann");
        if (bTwo)
            g_pPlayerList->GetNext()->SetName("Bob");
        Command(ID_BUY_ONE_TICKET);
        View().OnRButtonDown();
    }

    // Fires every shot of every turn away from the booths until the game is over.
    void MissToTheEnd()
    {
        for (int nGuard = 0; nGuard < 200 && !(g_pGameState->GetMode() == ModePractice); ++nGuard) {
            if (g_pGameState->GetMode() == ModeReady)
                View().OnRButtonDown();
            View().OnMouseMove(6, 6);
            View().OnLButtonDown();
            Ticks(10);
        }
        ASSERT_EQ(g_pGameState->GetMode(), ModePractice);
    }
};

}  // namespace

TEST_F(DesktopTest, EachKeyIsShownBesideItsItemAndDoesItsCommand)
{
    Activate();
    struct Case {
        int nCommandId;
        QKeySequence shown;
        Qt::Key nKey;
        Qt::KeyboardModifiers modifiers;
        std::function<bool()> done;  // true once the command has happened
    };
    const bool bSound = g_pSoundBank->IsEnabled();
    const Case cases[] = {
        {ID_SOUND, QKeySequence(Qt::Key_M), Qt::Key_M, Qt::NoModifier,
         [&] { return g_pSoundBank->IsEnabled() != bSound; }},
        {ID_PAUSE, QKeySequence(Qt::Key_P), Qt::Key_P, Qt::NoModifier, [&] { return View().IsPausedByPlayer(); }},
        {ID_PAUSE, QKeySequence(Qt::Key_P), Qt::Key_Pause, Qt::NoModifier, [&] { return !View().IsPausedByPlayer(); }},
        {ID_FULL_SCREEN, QKeySequence(Qt::Key_F11), Qt::Key_F11, Qt::NoModifier, [&] { return m_pFrame->isFullScreen(); }},
        {ID_FULL_SCREEN, QKeySequence(Qt::Key_F11), Qt::Key_F11, Qt::NoModifier, [&] { return !m_pFrame->isFullScreen(); }},
        {ID_HELP_CONTENTS, QKeySequence(Qt::Key_F1), Qt::Key_F1, Qt::NoModifier, [] {
             for (QWidget* w : QApplication::topLevelWidgets()) {
                 if (dynamic_cast<CHelpViewer*>(w) != nullptr && w->isVisible())
                     return true;
             }
             return false;
         }},
        {ID_APP_EXIT, QKeySequence(Qt::CTRL | Qt::Key_Q), Qt::Key_Q, Qt::ControlModifier,
         [&] { return !m_pFrame->isVisible(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toString().toStdString() + " for " + std::to_string(c.nCommandId));
        QAction* pAction = m_pFrame->FindAction(c.nCommandId);
        ASSERT_NE(pAction, nullptr);
        EXPECT_EQ(pAction->shortcut(), c.shown) << "the key shown beside the item";
        if (!m_pFrame->isActiveWindow())
            Activate();
        QTest::keyClick(m_pFrame.get(), c.nKey, c.modifiers);
        EXPECT_TRUE(c.done());
    }
    EXPECT_EQ(m_pFrame->FindAction(ID_APP_EXIT)->text().toStdString(), "&Exit") << "the item keeps its text";
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (dynamic_cast<CHelpViewer*>(w) != nullptr)
            w->close();
    }
}

TEST_F(DesktopTest, PauseStandsTheGalleryStillTakesNoShotAndResumeBringsBackTheMessage)
{
    Activate();
    StartGame(false);
    const std::string strGoal = m_pFrame->GetMessage();
    ASSERT_EQ(strGoal, g_pGameState->GetGoalText());
    const int nAmmo = g_pGameState->GetAmmo();

    Command(ID_PAUSE);  // Pause
    EXPECT_TRUE(View().IsPaused());
    EXPECT_TRUE(m_pFrame->GetPauseAction()->isChecked());
    EXPECT_FALSE(View().IsTimerRunning());
    EXPECT_EQ(m_pFrame->GetMessage(), "Paused");
    const int x = Duck().GetLeft();
    Ticks(5);
    const Point muzzle{g_pStage->GetGun()->GetMuzzleX(), g_pStage->GetGun()->GetMuzzleY()};
    View().OnMouseMove(300, 200);
    View().OnLButtonDown();
    EXPECT_EQ(Duck().GetLeft(), x) << "no tick while paused";
    EXPECT_EQ(g_pStage->GetGun()->GetMuzzleX(), muzzle.x) << "the gun stands still too";
    EXPECT_EQ(CountShots(), 0);
    EXPECT_EQ(g_pGameState->GetAmmo(), nAmmo) << "no shot taken";
    // Activation coming back does not lift the player's pause.
    View().OnActivateView(true);
    EXPECT_FALSE(View().IsTimerRunning());

    Command(ID_PAUSE);  // Resume
    EXPECT_FALSE(View().IsPaused());
    EXPECT_FALSE(m_pFrame->GetPauseAction()->isChecked());
    EXPECT_TRUE(View().IsTimerRunning());
    EXPECT_EQ(m_pFrame->GetMessage(), strGoal);
    Ticks(1);
    EXPECT_NE(Duck().GetLeft(), x);
    View().OnLButtonDown();
    EXPECT_EQ(CountShots(), 1);
}

TEST_F(DesktopTest, WhatTheGameWritesWhilePausedIsShownOnResume)
{
    Activate();
    Command(ID_PAUSE);
    Command(ID_BUY_ONE_TICKET);  // a new game bought while paused
    EXPECT_EQ(m_pFrame->GetMessage(), "Paused");
    View().OnRButtonDown();
    EXPECT_EQ(g_pGameState->GetMode(), ModeReady) << "no turn starts while paused";
    Command(ID_PAUSE);
    EXPECT_EQ(m_pFrame->GetMessage(), "Right button to start, left to shoot.");
}

TEST_F(DesktopTest, LosingTheFocusPausesAndSaysSoAndGettingItBackResumes)
{
    Activate();
    View().OnActivateView(false);  // another program's window took the focus
    EXPECT_TRUE(View().IsPaused());
    EXPECT_FALSE(View().IsPausedByPlayer());
    EXPECT_EQ(m_pFrame->GetMessage(), "Paused");
    View().OnLButtonDown();
    EXPECT_EQ(CountShots(), 0);
    View().OnActivateView(true);
    EXPECT_FALSE(View().IsPaused());
    EXPECT_TRUE(View().IsTimerRunning());
    EXPECT_EQ(m_pFrame->GetMessage(), "Practice.");
}

TEST_F(DesktopTest, ADialogOfTheGamesOwnStopsTheTimerWithoutPausing)
{
    Activate();
    bool bPausedWhileOpen = true;
    bool bTimerWhileOpen = true;
    QTimer::singleShot(0, [&] {
        View().OnActivateView(false);  // as the frame hears it when the box takes the focus
        bPausedWhileOpen = View().IsPaused();
        bTimerWhileOpen = View().IsTimerRunning();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    Command(ID_BEST_SCORES);  // Best Scores
    EXPECT_FALSE(bPausedWhileOpen);
    EXPECT_FALSE(bTimerWhileOpen);
    EXPECT_TRUE(View().IsTimerRunning());
    EXPECT_NE(m_pFrame->GetMessage(), "Paused");
}

TEST_F(DesktopTest, TheFullScreenItemIsCheckedExactlyWhileTheWindowFillsTheScreen)
{
    Command(ID_FULL_SCREEN);
    EXPECT_TRUE(m_pFrame->isFullScreen());
    EXPECT_TRUE(m_pFrame->GetFullScreenAction()->isChecked());
    m_pFrame->showNormal();  // left by the window manager's own means
    EXPECT_FALSE(m_pFrame->GetFullScreenAction()->isChecked());
    Command(ID_FULL_SCREEN);
    EXPECT_TRUE(m_pFrame->isFullScreen());
    Command(ID_FULL_SCREEN);
    EXPECT_FALSE(m_pFrame->isFullScreen());
    EXPECT_FALSE(m_pFrame->GetFullScreenAction()->isChecked());
}

TEST_F(DesktopTest, AtGameOverEveryPlayersResultIsListedAndANewBestScoreIsAnnouncedAndKept)
{
    QTemporaryDir dir;
    const QString strFile = dir.filePath(QStringLiteral("zorbelo.conf"));
    QSettings store(strFile, QSettings::IniFormat);
    CGameSettings settings(store);
    // The program's settings for this test only, whatever way it ends.
    const std::unique_ptr<CGameSettings, void (*)(CGameSettings*)> use(
        g_pGameSettings = &settings, [](CGameSettings*) { g_pGameSettings = nullptr; });
    StartGame(true);
    // The points of won turns, as if Ann and Bob had hit their targets earlier in the game.
    g_pPlayerList->GetFirst()->m_nScore = 500;
    g_pPlayerList->GetNext()->m_nScore = 800;
    g_pPlayerList->GetFirst()->m_nPrizesWon = 1;
    MissToTheEnd();

    const std::vector<GameResult>& game = View().GetLastGame();
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[0].strName, "Ann");
    EXPECT_EQ(game[0].nScore, 500);
    EXPECT_EQ(game[0].nPrizes, 1);
    EXPECT_EQ(game[1].strName, "Bob");
    EXPECT_EQ(game[1].nScore, 800);
    const auto& best = View().GetBestScores().GetEntries();
    ASSERT_EQ(best.size(), 2u);
    EXPECT_EQ(best[0].strName, "Bob");
    EXPECT_EQ(best[1].strName, "Ann");
    EXPECT_EQ(best[1].nSkillLevel, 1);
    EXPECT_EQ(m_pFrame->GetMessage(), "Try again. New best scores: Ann, 500 points; Bob, 800 points.");
    {
        QSettings reread(strFile, QSettings::IniFormat);
        const CBestScores kept = CGameSettings(reread).LoadBestScores();
        ASSERT_EQ(kept.GetEntries().size(), 2u);
        EXPECT_EQ(kept.GetEntries()[0].strName, "Bob");
        EXPECT_EQ(kept.GetEntries()[0].strDate, QDate::currentDate().toString(Qt::ISODate).toStdString());
    }

    // The box lists both tables as they stand.
    bool bChecked = false;
    QTimer::singleShot(0, [&] {
        auto* pDlg = dynamic_cast<CBestScoresDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(pDlg, nullptr);
        QTableWidget* pBest = pDlg->BestTable();
        ASSERT_EQ(pBest->rowCount(), 2);
        EXPECT_EQ(pBest->item(0, 0)->text(), "Bob");
        EXPECT_EQ(pBest->item(0, 1)->text(), "800");
        EXPECT_EQ(pBest->item(0, 2)->text(), "Range Rookie");
        QTableWidget* pGame = pDlg->ThisGameTable();
        ASSERT_EQ(pGame->rowCount(), 2);
        EXPECT_EQ(pGame->item(0, 0)->text(), "Ann");
        EXPECT_EQ(pGame->item(0, 2)->text(), "1");
        EXPECT_EQ(pGame->item(1, 0)->text(), "Bob");
        bChecked = true;
        pDlg->close();
    });
    Command(ID_BEST_SCORES);
    EXPECT_TRUE(bChecked);

    // A second game with lower scores makes no new best and says nothing of it.
    StartGame(true);
    g_pPlayerList->GetFirst()->m_nScore = 100;
    MissToTheEnd();
    EXPECT_EQ(View().GetBestScores().GetEntries().size(), 3u);
    EXPECT_EQ(m_pFrame->GetMessage(), "Try again. New best score: Ann, 100 points.");
    StartGame(true);
    MissToTheEnd();
    EXPECT_EQ(m_pFrame->GetMessage(), "Try again.") << "no score, no best";
}
