// The window shell driven as a player drives it: start-up, tickets, turns, shots, practice,
// resizing and the Sound command, on the real frame and view (offscreen).
#include "app/GameDoc.h"
#include "app/GameView.h"
#include "app/MainFrame.h"
#include "booths/BoothList.h"
#include "booths/DuckPondBooth.h"
#include "booths/RocketBooth.h"
#include "booths/Shot.h"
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
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

int CountShots()
{
    int n = 0;
    g_pBoothList->ForEach([&](const CBooth* p) { n += p->GetType() == BOOTH_SHOT ? 1 : 0; });
    return n;
}

// Leaves Duck Pond the only game in play for this player.
void PlayOnlyDuckPond(CPlayer& player)
{
    player.SetBouncingBalls(0);
    player.SetGreatRace(0);
    player.SetRedLightGreenLight(0);
    player.SetFlagsOfTheWorld(0);
    player.SetClowningAround(0);
    player.SetRocketToTheStars(0);
    player.SetBallonFestival(0);
}

// Closes whatever modal box opens next (the start-up splash, a dialog under test).
void CloseNextModal()
{
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
}

class ShellTest : public ::testing::Test {
protected:
    ShellTest()
    {
        m_pDoc = std::make_unique<CGameDoc>(7);
        m_pFrame = std::make_unique<CMainFrame>();
        m_pFrame->resize(800, 600);
        m_pFrame->show();
        View().OnInitialUpdate();
        CloseNextModal();
        View().OnInitialUpdate();  // the splash, closed at once
    }

    ~ShellTest() override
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
    // Aims at a corner of the window, far from every booth.
    void AimAway()
    {
        View().OnMouseMove(6, 6);
    }

    std::unique_ptr<CGameDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
};

}  // namespace

TEST_F(ShellTest, StartUpBuildsTheGalleryInPracticeWithTheTimerRunning)
{
    EXPECT_TRUE(m_pFrame->windowTitle().startsWith("Zorbelo"));
    EXPECT_TRUE(View().IsReady());
    EXPECT_TRUE(View().IsTimerRunning());
    EXPECT_EQ(g_pGameState->GetMode(), ModePractice);
    EXPECT_EQ(g_pBoothList->GetCount(), 8);
    EXPECT_EQ(m_pFrame->GetMessage(), "Practice.");
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_AMMO), "Ammo: 0     ");
    EXPECT_EQ(*g_pScreenSize, (Size{View().width(), View().height()}));
}

TEST_F(ShellTest, TheFirstMoveOfAFreshGunPutsTheMuzzleOnTheMouseAndACorkFliesFromIt)
{
    View().OnMouseMove(300, 200);
    const CGun& gun = *g_pStage->GetGun();
    EXPECT_EQ((Point{gun.GetMuzzleX(), gun.GetMuzzleY()}), (Point{300, 200}));
    EXPECT_EQ((Point{gun.GetButtX(), gun.GetButtY()}), (Point{200, 100}));
    View().OnLButtonDown();
    ASSERT_EQ(CountShots(), 1);
    CShot* pShot = nullptr;
    g_pBoothList->ForEach([&](CBooth* p) {
        if (p->GetType() == BOOTH_SHOT)
            pShot = static_cast<CShot*>(p);
    });
    EXPECT_EQ(pShot->GetSprite()->GetBitmapId(), 141u);
    EXPECT_EQ(pShot->GetRect().left, 296);
    EXPECT_EQ(pShot->GetRect().top, 196);
    pShot->Animate();
    EXPECT_EQ(pShot->GetRect().left, 296 + 37);
    EXPECT_EQ(pShot->GetRect().top, 196 + 37);
}

TEST_F(ShellTest, PracticeBBsStartTwoPixelsFromTheMuzzleAndCountNothing)
{
    Command(32801);
    EXPECT_EQ(m_pFrame->GetMessage(), "Practice");
    View().OnMouseMove(300, 200);
    View().OnLButtonDown();
    ASSERT_EQ(CountShots(), 1);
    g_pBoothList->ForEach([&](CBooth* p) {
        if (p->GetType() == BOOTH_SHOT) {
            EXPECT_EQ(static_cast<CShot*>(p)->GetSprite()->GetBitmapId(), 143u);
            EXPECT_EQ(static_cast<CShot*>(p)->GetRect().left, 298);
        }
    });
    Ticks(12);
    EXPECT_EQ(CountShots(), 0);
    EXPECT_EQ(g_pGameState->GetMode(), ModePractice);
    EXPECT_EQ(g_pGameState->GetHits(), 0);
}

TEST_F(ShellTest, BuyingTicketsStartsAGameThatWaitsForTheRightButton)
{
    Command(32797);  // Buy Ten Tickets, nobody named: the first player plays
    EXPECT_EQ(g_pGameState->GetMode(), ModeReady);
    EXPECT_TRUE(g_pGameState->IsBoardShown());
    EXPECT_EQ(g_pPlayerList->GetFirst()->m_nTickets, 10);
    EXPECT_EQ(m_pFrame->GetMessage(), "Right button to start, left to shoot.");

    View().OnLButtonDown();  // the board shows the goal: no shot yet
    EXPECT_EQ(CountShots(), 0);

    View().OnKeyDown(Qt::Key_Space);
    EXPECT_EQ(g_pGameState->GetMode(), ModePlaying);
    EXPECT_FALSE(g_pGameState->IsBoardShown());
    EXPECT_EQ(m_pFrame->GetMessage(), g_pGameState->GetGoalText());
    const int nAmmo = g_pGameState->GetAmmo();
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_AMMO), "Ammo : " + std::to_string(nAmmo));

    AimAway();
    View().OnLButtonDown();
    EXPECT_EQ(CountShots(), 1);
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_AMMO), "Ammo : " + std::to_string(nAmmo - 1));
}

TEST_F(ShellTest, MissingEveryShotOfTheOnlyTicketEndsTheGameOnTheBoard)
{
    g_pPlayerList->GetFirst()->SetName("Ann");
    Command(32795);  // one ticket
    View().OnRButtonDown();
    ASSERT_EQ(g_pGameState->GetMode(), ModePlaying);
    AimAway();
    // Fire the turn's shots one at a time and let each land far from every booth.
    for (int nGuard = 0; g_pGameState->GetMode() == ModePlaying && nGuard < 40; ++nGuard) {
        View().OnLButtonDown();
        Ticks(10);
    }
    EXPECT_EQ(g_pGameState->GetMode(), ModePractice);
    EXPECT_TRUE(g_pGameState->IsBoardShown());
    EXPECT_EQ(g_pGameState->GetBoardTitle(), "Game Over!");
    EXPECT_EQ(m_pFrame->GetMessage(), "Try again.");
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_TICKETS), "Tickets : 0");
    View().OnLButtonDown();  // after game over the gun does not fire
    EXPECT_EQ(CountShots(), 0);
}

TEST_F(ShellTest, PracticeDuringAGameTakesThePlayersMarkerOffTheGun)
{
    Command(32796);
    EXPECT_EQ(g_pStage->GetGun()->GetStockBitmap(), 204);
    Command(32800);
    EXPECT_EQ(g_pGameState->GetMode(), ModePractice);
    EXPECT_FALSE(g_pGameState->IsBoardShown());
    EXPECT_EQ(g_pStage->GetGun()->GetStockBitmap(), 205);
    EXPECT_EQ(m_pFrame->GetMessage(), "Practice");
}

TEST_F(ShellTest, AResizeDuringAGameKeepsTheTurnAndRebuildsTheGallery)
{
    Command(32796);
    View().OnRButtonDown();
    AimAway();
    View().OnLButtonDown();
    const int nAmmo = g_pGameState->GetAmmo();
    const int nStock = g_pStage->GetGun()->GetStockBitmap();
    m_pFrame->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(g_pScreenSize->width, View().width());
    EXPECT_EQ(g_pGameState->GetMode(), ModePlaying);
    EXPECT_EQ(g_pGameState->GetAmmo(), nAmmo);
    EXPECT_EQ(CountShots(), 0);  // shots in flight went with the old gallery
    EXPECT_EQ(g_pBoothList->GetCount(), 8);
    EXPECT_EQ(g_pStage->GetGun()->GetStockBitmap(), nStock);
    EXPECT_EQ(View().GetLastMouse(), (Point{0, 0}));
    EXPECT_EQ(m_pFrame->GetMessage(), g_pGameState->GetGoalText());
}

TEST_F(ShellTest, AResizeWhileTheBoardIsShownKeepsItShown)
{
    Command(32795);
    m_pFrame->resize(700, 560);
    QApplication::processEvents();
    EXPECT_TRUE(g_pGameState->IsBoardShown());
    EXPECT_EQ(g_pGameState->GetMode(), ModeReady);
    EXPECT_EQ(g_pGameState->GetBoardSprite()->GetRight(), g_pScreenSize->width - g_pGameState->GetPrizeSprite()->GetWidth() - 5);
}

TEST_F(ShellTest, SoundToggledTwiceIsOnAgainWithItsCheckMark)
{
    QAction* pSound = m_pFrame->GetSoundAction();
    EXPECT_TRUE(pSound->isChecked());
    Command(32802);
    EXPECT_FALSE(g_pSoundBank->IsEnabled());
    EXPECT_FALSE(pSound->isChecked());
    Command(32802);
    EXPECT_TRUE(g_pSoundBank->IsEnabled());
    EXPECT_TRUE(pSound->isChecked());
}

TEST_F(ShellTest, TheGameSettingsDialogStopsTheGalleryWhileOpenAndShowsTheGoalAfter)
{
    Command(32796);
    View().OnRButtonDown();
    bool bTimerWhileOpen = true;
    QTimer::singleShot(0, [&] {
        bTimerWhileOpen = View().IsTimerRunning();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    Command(32798);
    EXPECT_FALSE(bTimerWhileOpen);
    EXPECT_TRUE(View().IsTimerRunning());
    EXPECT_EQ(m_pFrame->GetMessage(), g_pGameState->GetGoalText());
}

TEST_F(ShellTest, ClosingTheWindowMidGameWithShotsInFlightFreesEverythingOnce)
{
    // A board on screen, prize shows and shots in flight at exit: AddressSanitizer watches.
    g_pPlayerList->GetFirst()->SetName("Ann");
    Command(32795);
    View().OnRButtonDown();
    AimAway();
    View().OnLButtonDown();
    View().OnLButtonDown();
    m_pFrame->close();
}

TEST_F(ShellTest, AShotIsSpentOnTheFirstBoothItHitsAndOnlyTheTurnsBoothReports)
{
    CPlayer& ann = *g_pPlayerList->GetFirst();
    ann.SetName("Ann");
    PlayOnlyDuckPond(ann);
    Command(32795);
    ASSERT_EQ(g_pGameState->GetGame(), BOOTH_DUCK);
    View().OnRButtonDown();

    // With muzzle and butt on one point the shot lands where it is fired: on the rocket's body.
    auto* pRocket = static_cast<CRocketBooth*>(g_pBoothList->FindByType(BOOTH_ROCKET));
    const int nTop = pRocket->GetRocket()->GetTop();
    CGun& gun = *g_pStage->GetGun();
    gun.SetMuzzle(pRocket->GetRocket()->GetLeft() + 20, nTop + 25);
    gun.SetButt(pRocket->GetRocket()->GetLeft() + 20, nTop + 25);
    View().OnLButtonDown();
    Ticks(9);
    EXPECT_EQ(CountShots(), 0);
    EXPECT_LT(pRocket->GetRocket()->GetTop(), nTop - 40);  // pushed up, then sinking back
    EXPECT_EQ(g_pGameState->GetMode(), ModePlaying);
    EXPECT_EQ(g_pGameState->GetHits(), 0);  // the rocket is not the turn's game
}

TEST_F(ShellTest, AtSharpShooterAShotThatMissesTheDuckLosesTheTurn)
{
    CPlayer& ann = *g_pPlayerList->GetFirst();
    ann.SetName("Ann");
    ann.SetSkillLevel(2);
    PlayOnlyDuckPond(ann);
    Command(32795);
    View().OnRButtonDown();
    CGun& gun = *g_pStage->GetGun();
    gun.SetMuzzle(8, 8);
    gun.SetButt(8, 8);
    View().OnLButtonDown();
    Ticks(9);
    EXPECT_EQ(g_pGameState->GetMode(), ModePractice);
    EXPECT_EQ(g_pGameState->GetBoardTitle(), "Game Over!");
    EXPECT_EQ(g_pPlayerList->GetFirst()->m_nTickets, 0);
}

TEST_F(ShellTest, AHitOnTheDuckCountsForADuckPondTurn)
{
    CPlayer& ann = *g_pPlayerList->GetFirst();
    ann.SetName("Ann");
    PlayOnlyDuckPond(ann);
    Command(32796);
    View().OnRButtonDown();
    // Park the shot where the duck will be when it lands: the duck swims 6 pixels a tick.
    CSprite* pDuck = static_cast<CDuckPondBooth*>(g_pBoothList->FindByType(BOOTH_DUCK))->GetDuck();
    CGun& gun = *g_pStage->GetGun();
    const int x = pDuck->GetLeft() + 9 * 6 + 12;
    gun.SetMuzzle(x, pDuck->GetTop() + 12);
    gun.SetButt(x, pDuck->GetTop() + 12);
    View().OnLButtonDown();
    Ticks(9);
    EXPECT_EQ(g_pGameState->GetHits(), 1);
    EXPECT_EQ(pDuck->GetBitmapId(), 147u);
}
