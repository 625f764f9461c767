// The window shell driven as a player drives it: start-up, tickets, turns, shots, practice,
// resizing and the Sound command, on the real frame and view (offscreen).
#include "app/ShellFixture.h"
#include "booths/BoothList.h"
#include "booths/ClownBooth.h"
#include "booths/DuckPondBooth.h"
#include "booths/RocketBooth.h"
#include "booths/Shot.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/Stage.h"
#include "graphics/StageLayout.h"
#include "platform/BitmapIds.h"
#include "platform/StatusBar.h"
#include "play/CounterPanes.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <unistd.h>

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

// The shots in flight, in list order.
std::vector<CShot*> Shots()
{
    std::vector<CShot*> shots;
    g_pBoothList->ForEach([&](CBooth* p) {
        if (p->GetType() == BOOTH_SHOT)
            shots.push_back(static_cast<CShot*>(p));
    });
    return shots;
}

CSprite& Duck()
{
    return *static_cast<CDuckPondBooth*>(g_pBoothList->FindByType(BOOTH_DUCK))->GetDuck();
}

constexpr unsigned kCounterPanes[] = {ID_INDICATOR_HITS, ID_INDICATOR_AMMO, ID_INDICATOR_TICKETS,
                                      ID_INDICATOR_SCORE};

// Muzzle and butt on one point: the shot stays where it is fired and lands there.
void ParkGun(int x, int y)
{
    g_pStage->GetGun()->SetMuzzle(x, y);
    g_pStage->GetGun()->SetButt(x, y);
}

class ShellTest : public ShellFixture {
protected:
    // Ann alone, with Duck Pond the only game in play, buys tickets and starts her first turn.
    void StartDuckPondTurn(int nSkill, int nTicketCommand)
    {
        CPlayer& ann = *g_pPlayerList->GetFirst();
        ann.SetName("Ann");
        ann.SetSkillLevel(nSkill);
        PlayOnlyDuckPond(ann);
        Command(nTicketCommand);
        View().OnRButtonDown();
    }

    // How far the duck swims in one tick (it keeps that pace along its lane).
    int DuckStepOverOneTick()
    {
        const int x = Duck().GetLeft();
        Ticks(1);
        return Duck().GetLeft() - x;
    }

    // Aims at a corner of the window, far from every booth.
    void AimAway()
    {
        View().OnMouseMove(6, 6);
    }
};

}  // namespace

TEST_F(ShellTest, StartUpBuildsTheGalleryInPracticeWithTheTimerRunning)
{
    EXPECT_TRUE(m_pFrame->windowTitle().startsWith("Zorbelo"));
    EXPECT_FALSE(m_pFrame->windowIcon().pixmap(32, 32).isNull());  // the program's own icon
    EXPECT_TRUE(View().IsReady());
    EXPECT_TRUE(View().IsTimerRunning());
    EXPECT_EQ(g_pGameState->GetMode(), ModePractice);
    EXPECT_EQ(g_pBoothList->GetCount(), 8);
    EXPECT_EQ(m_pFrame->GetMessage(), "Practice.");
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_AMMO), "Ammo : 0");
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
    EXPECT_EQ(pShot->GetSprite()->GetBitmapId(), kBitmapCork);
    EXPECT_EQ(pShot->GetRect().left, 296);
    EXPECT_EQ(pShot->GetRect().top, 196);
    pShot->Animate();
    EXPECT_EQ(pShot->GetRect().left, 296 + 37);
    EXPECT_EQ(pShot->GetRect().top, 196 + 37);
}

TEST_F(ShellTest, PracticeBBsStartTwoPixelsFromTheMuzzleAndCountNothing)
{
    Command(ID_PRACTICE_BBS);
    EXPECT_EQ(m_pFrame->GetMessage(), "Practice");
    View().OnMouseMove(300, 200);
    View().OnLButtonDown();
    ASSERT_EQ(CountShots(), 1);
    g_pBoothList->ForEach([&](CBooth* p) {
        if (p->GetType() == BOOTH_SHOT) {
            EXPECT_EQ(static_cast<CShot*>(p)->GetSprite()->GetBitmapId(), kBitmapBB);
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
    Command(ID_BUY_TEN_TICKETS);  // Buy Ten Tickets, nobody named: the first player plays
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
    Command(ID_BUY_ONE_TICKET);  // one ticket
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

TEST_F(ShellTest, TenThousandClicksInOneTickFireAtMostSixteenShotsAndCostNoMore)
{
    // In practice: the cap holds, and once the shots have landed the gun fires again.
    AimAway();
    for (int i = 0; i < 10000; ++i)
        View().OnLButtonDown();
    EXPECT_EQ(CountShots(), CShot::kMaxInFlight);
    // A shot that hits nothing ends its tick's walk, so the sixteen land one tick after another.
    Ticks(10 + CShot::kMaxInFlight);
    EXPECT_EQ(CountShots(), 0);
    View().OnLButtonDown();
    EXPECT_EQ(CountShots(), 1);
    Ticks(10);

    // In a turn, through the window's own mouse events: no more than sixteen of the turn's shots go.
    StartDuckPondTurn(1, 32797);
    AimAway();
    const int nAmmo = g_pGameState->GetAmmo();
    ASSERT_GT(nAmmo, 0);
    for (int i = 0; i < 10000; ++i) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(6, 6), QPointF(6, 6), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&View(), &press);
    }
    EXPECT_EQ(CountShots(), CShot::kMaxInFlight);
    EXPECT_EQ(g_pGameState->GetAmmo(), std::max(nAmmo - CShot::kMaxInFlight, 0));
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_AMMO),
              "Ammo : " + std::to_string(std::max(nAmmo - CShot::kMaxInFlight, 0)));
}

TEST_F(ShellTest, AWindowOfAnySizeGetsAStageOfAtMost8192SquareAndBlackBeyondIt)
{
    auto ResidentBytes = [] {
        long nPages = 0, nResident = 0;
        std::ifstream("/proc/self/statm") >> nPages >> nResident;
        return static_cast<double>(nResident) * static_cast<double>(::sysconf(_SC_PAGESIZE));
    };
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{9000, 600}, Case{800, 8400}, Case{16000, 16000}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        const double before = ResidentBytes();
        View().resize(c.w, c.h);
        ASSERT_EQ(View().size(), QSize(c.w, c.h));
        const StageLayout layout = ChooseStageLayout(c.w, c.h, View().devicePixelRatioF());
        const QSize frame = g_pStage->GetDeviceSize();
        EXPECT_EQ(frame, QSize(layout.device.width, layout.device.height));
        EXPECT_EQ(g_pStage->GetScenery().size(), frame);
        EXPECT_LE(frame.width(), kMaxStageSide);
        EXPECT_LE(frame.height(), kMaxStageSide);
        EXPECT_EQ(*g_pScreenSize, layout.logical);
        // The stage, not the window, sets what it costs: at 16000 x 16000 its two pictures take
        // 512 MB and the pictures drawn at its scale about 350 MB more, where two pictures of the
        // window's size would take 2 GB on their own.
        const double grown = ResidentBytes() - before;
        EXPECT_LT(grown, 1.5e9) << grown / 1e6 << " MB";

        // The game goes on in the stage, and past it the window is black.
        View().OnMouseMove(c.w / 4, c.h / 4);
        View().OnLButtonDown();
        Ticks(3);
        const qreal ratio = View().devicePixelRatioF();
        const int nRight = static_cast<int>(std::ceil(frame.width() / ratio));
        const int nBottom = static_cast<int>(std::ceil(frame.height() / ratio));
        const QRect beyond = c.w > nRight ? QRect(nRight, 0, 16, 16) : QRect(0, nBottom, 16, 16);
        const QImage margin = View().grab(beyond).toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(margin.isNull());
        for (int y = 0; y < margin.height(); ++y) {
            for (int x = 0; x < margin.width(); ++x)
                ASSERT_EQ(margin.pixel(x, y), qRgb(0, 0, 0)) << x << ", " << y;
        }
        View().resize(800, 600);
    }
}

TEST_F(ShellTest, PracticeDuringAGameTakesThePlayersMarkerOffTheGun)
{
    Command(ID_BUY_FIVE_TICKETS);
    EXPECT_EQ(g_pStage->GetGun()->GetStockBitmap(), kBitmapMarkerGreen);
    Command(ID_PRACTICE_CORKS);
    EXPECT_EQ(g_pGameState->GetMode(), ModePractice);
    EXPECT_FALSE(g_pGameState->IsBoardShown());
    EXPECT_EQ(g_pStage->GetGun()->GetStockBitmap(), kBitmapGunStockPractice);
    EXPECT_EQ(m_pFrame->GetMessage(), "Practice");
}

TEST_F(ShellTest, AResizeDuringAGameKeepsTheTurnAndRebuildsTheGallery)
{
    Command(ID_BUY_FIVE_TICKETS);
    View().OnRButtonDown();
    AimAway();
    View().OnLButtonDown();
    const int nAmmo = g_pGameState->GetAmmo();
    const int nStock = g_pStage->GetGun()->GetStockBitmap();
    m_pFrame->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(*g_pScreenSize, View().GetLayout().logical);
    EXPECT_EQ(g_pGameState->GetMode(), ModePlaying);
    EXPECT_EQ(g_pGameState->GetAmmo(), nAmmo + 1) << "the paid shot in flight came back";
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_AMMO), "Ammo : " + std::to_string(nAmmo + 1));
    EXPECT_EQ(CountShots(), 0);  // shots in flight went with the old gallery
    EXPECT_EQ(g_pBoothList->GetCount(), 8);
    EXPECT_EQ(g_pStage->GetGun()->GetStockBitmap(), nStock);
    EXPECT_EQ(View().GetLastMouse(), (Point{0, 0}));
    EXPECT_EQ(m_pFrame->GetMessage(), g_pGameState->GetGoalText());
}

TEST_F(ShellTest, AResizeWhileTheBoardIsShownKeepsItShown)
{
    Command(ID_BUY_ONE_TICKET);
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
    Command(ID_SOUND);
    EXPECT_FALSE(g_pSoundBank->IsEnabled());
    EXPECT_FALSE(pSound->isChecked());
    Command(ID_SOUND);
    EXPECT_TRUE(g_pSoundBank->IsEnabled());
    EXPECT_TRUE(pSound->isChecked());
}

TEST_F(ShellTest, TheGameSettingsDialogStopsTheGalleryWhileOpenAndShowsTheGoalAfter)
{
    Command(ID_BUY_FIVE_TICKETS);
    View().OnRButtonDown();
    bool bTimerWhileOpen = true;
    QTimer::singleShot(0, [&] {
        bTimerWhileOpen = View().IsTimerRunning();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    Command(ID_GAME_SETTINGS);
    EXPECT_FALSE(bTimerWhileOpen);
    EXPECT_TRUE(View().IsTimerRunning());
    EXPECT_EQ(m_pFrame->GetMessage(), g_pGameState->GetGoalText());
}

TEST_F(ShellTest, ClosingTheWindowMidGameHidesTheFrameThenFreesTheWholeWorldOnce)
{
    // A turn under way with shots in flight at exit (AddressSanitizer watches every free).
    g_pPlayerList->GetFirst()->SetName("Ann");
    Command(ID_BUY_ONE_TICKET);
    View().OnRButtonDown();
    AimAway();
    View().OnLButtonDown();
    View().OnLButtonDown();
    ASSERT_EQ(CShot::InFlight(), 2);

    m_pFrame->close();
    EXPECT_FALSE(m_pFrame->isVisible());
    // Then the program lets the frame go before the world, as CGameApp does.
    m_pFrame.reset();
    EXPECT_EQ(g_pStatusBar, nullptr) << "the frame is gone";
    m_pDoc.reset();
    EXPECT_EQ(CShot::InFlight(), 0);
    const std::pair<const char*, const void*> world[] = {
        {"sprite list", g_pSpriteList}, {"booth list", g_pBoothList}, {"stage", g_pStage},
        {"palette", g_pPalette},        {"dirty rectangle", g_pDirtyRect},
        {"screen size", g_pScreenSize}, {"player list", g_pPlayerList},
        {"game state", g_pGameState},   {"sound bank", g_pSoundBank},
    };
    for (const auto& [pszName, p] : world)
        EXPECT_EQ(p, nullptr) << "the " << pszName << " outlived the world";

    // The process goes on: a new world and window start from scratch.
    m_pDoc = std::make_unique<CGameDoc>(7);
    m_pFrame = std::make_unique<CMainFrame>(*m_pDoc);
    EXPECT_EQ(g_pStage, nullptr);
    EXPECT_EQ(g_pBoothList->GetCount(), 0);
    EXPECT_EQ(g_pStatusBar, m_pFrame.get());
}

TEST_F(ShellTest, AShotIsSpentOnTheFirstBoothItHitsAndOnlyTheTurnsBoothReports)
{
    CPlayer& ann = *g_pPlayerList->GetFirst();
    ann.SetName("Ann");
    PlayOnlyDuckPond(ann);
    Command(ID_BUY_ONE_TICKET);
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
    StartDuckPondTurn(2, ID_BUY_ONE_TICKET);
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
    StartDuckPondTurn(1, ID_BUY_FIVE_TICKETS);
    // Park the shot where the duck will be when it lands: the duck swims 6 pixels a tick.
    CSprite* pDuck = static_cast<CDuckPondBooth*>(g_pBoothList->FindByType(BOOTH_DUCK))->GetDuck();
    CGun& gun = *g_pStage->GetGun();
    const int x = pDuck->GetLeft() + 9 * 6 + 12;
    gun.SetMuzzle(x, pDuck->GetTop() + 12);
    gun.SetButt(x, pDuck->GetTop() + 12);
    View().OnLButtonDown();
    Ticks(9);
    EXPECT_EQ(g_pGameState->GetHits(), 1);
    EXPECT_EQ(pDuck->GetBitmapId(), kBitmapDuckWobbleA);
}

TEST_F(ShellTest, TheMenusHoldTheirItemsInOrderWithSeparatorsAndTheirPrompts)
{
    // "-" is a separator; a nested popup lists its items after "&Practice >".
    struct Row {
        const char* pszText;
        const char* pszPrompt;
    };
    auto Flatten = [](QMenu* pMenu) {
        std::vector<std::pair<std::string, std::string>> rows;
        std::function<void(QMenu*, const std::string&)> walk = [&](QMenu* pM, const std::string& strIndent) {
            for (QAction* pAction : pM->actions()) {
                if (pAction->isSeparator()) {
                    rows.emplace_back(strIndent + "-", "");
                } else if (pAction->menu() != nullptr) {
                    rows.emplace_back(strIndent + pAction->text().toStdString() + " >", "");
                    walk(pAction->menu(), strIndent + "  ");
                } else {
                    rows.emplace_back(strIndent + pAction->text().toStdString(),
                                      pAction->statusTip().toStdString());
                }
            }
        };
        walk(pMenu, "");
        return rows;
    };
    const std::vector<std::pair<std::string, std::vector<Row>>> expected{
        {"&Options",
         {{"Buy &One Ticket", "Start New Game"},
          {"Buy &Five Tickets", "Start New Game"},
          {"Buy &Ten Tickets", "Start New Game"},
          {"-", ""},
          {"&Game Settings", "Game & Player Settings"},
          {"-", ""},
          {"&Practice >", ""},
          {"  Buckshot", "Practice"},
          {"  Corks", "Practice"},
          {"  BBs", "Practice"},
          {"-", ""},
          {"&Sound", "Toggle Sound"},
          {"Show S&ight", "Show where the next shot lands"},
          {"F&ull Screen", nullptr},
          {"P&ause", nullptr},
          {"-", ""},
          {"&Best Scores...", nullptr},
          {"-", ""},
          {"&Exit", nullptr}}},
        {"&Help",
         {{"&Contents", "Open Help"},
          {"&How To Play", "How To Play"},
          {"-", ""},
          {"Other Games", nullptr},
          {"-", ""},
          {"&About Zorbelo", "About Zorbelo"}}},
    };
    const QList<QAction*> popups = m_pFrame->menuBar()->actions();
    ASSERT_EQ(popups.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [strTitle, rows] = expected[i];
        QAction* pPopup = popups[static_cast<qsizetype>(i)];
        EXPECT_EQ(pPopup->text().toStdString(), strTitle);
        ASSERT_NE(pPopup->menu(), nullptr);
        const auto actual = Flatten(pPopup->menu());
        ASSERT_EQ(actual.size(), rows.size()) << strTitle;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            EXPECT_EQ(actual[j].first, rows[j].pszText) << strTitle << " row " << j;
            if (rows[j].pszPrompt != nullptr) {  // the wording of these two is the game's own
                EXPECT_EQ(actual[j].second, rows[j].pszPrompt) << rows[j].pszText;
            }
        }
    }
}

TEST_F(ShellTest, EveryItemOfAMenuHasAKeyOfItsOwn)
{
    // Two items on one key would only take turns being highlighted: the key would run neither.
    std::function<void(QMenu*)> check = [&](QMenu* pMenu) {
        std::map<QChar, QString> byKey;
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->isSeparator())
                continue;
            const QString strText = pAction->text();
            const qsizetype at = strText.indexOf(QLatin1Char('&'));
            if (at >= 0 && at + 1 < strText.size()) {
                const QChar key = strText.at(at + 1).toLower();
                EXPECT_FALSE(byKey.count(key)) << strText.toStdString() << " and "
                                               << byKey[key].toStdString() << " share a key";
                byKey[key] = strText;
            }
            if (pAction->menu() != nullptr)
                check(pAction->menu());
        }
    };
    for (QAction* pPopup : m_pFrame->menuBar()->actions()) {
        ASSERT_NE(pPopup->menu(), nullptr);
        check(pPopup->menu());
    }
}

TEST_F(ShellTest, ClosingAMenuShowsTheGamesOwnTextAgain)
{
    struct Case {
        const char* pszWhen;
        std::function<void()> setUp;
        std::function<std::string()> expected;
    };
    const Case cases[] = {
        {"practice", [] {}, [] { return std::string("Practice."); }},
        {"a turn waiting", [this] { Command(ID_BUY_ONE_TICKET); },
         [] { return std::string("Right button to start, left to shoot."); }},
        {"a turn played", [this] { View().OnRButtonDown(); }, [] { return g_pGameState->GetGoalText(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhen);
        c.setUp();
        ASSERT_EQ(m_pFrame->GetMessage(), c.expected());
        for (QAction* pPopup : m_pFrame->menuBar()->actions()) {
            QMenu* pMenu = pPopup->menu();
            pMenu->popup(m_pFrame->mapToGlobal(QPoint(0, 0)));
            // The pointer over an item shows its prompt in the pane for as long as the menu is open.
            pMenu->actions().front()->showStatusText(m_pFrame->menuBar());
            EXPECT_FALSE(m_pFrame->statusBar()->currentMessage().isEmpty());
            pMenu->hide();
            EXPECT_TRUE(m_pFrame->statusBar()->currentMessage().isEmpty()) << pPopup->text().toStdString();
            EXPECT_EQ(m_pFrame->GetMessage(), c.expected()) << pPopup->text().toStdString();
        }
    }
}

TEST_F(ShellTest, BuyingTicketsWritesTheFourCounterPanesForTheNewGame)
{
    for (const unsigned nId : kCounterPanes)  // what the last game left in them
        g_pStatusBar->SetPaneText(nId, CounterPaneText(nId, 77));
    Command(ID_BUY_ONE_TICKET);  // Buy One Ticket
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_TICKETS), "Tickets : 1");
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_SCORE), "Score : 0");
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_HITS), "Hits : 0");
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_AMMO), "Ammo : " + std::to_string(g_pGameState->GetAmmo()));
}

TEST_F(ShellTest, TheCounterPanesKeepOneFormatAndTheirWidthFromTheFirstFrameOn)
{
    // Each pane by its prefix, with its width.
    auto Panes = [this] {
        std::map<std::string, int> panes;
        for (QLabel* pPane : m_pFrame->statusBar()->findChildren<QLabel*>()) {
            const std::string strText = pPane->text().toStdString();
            const std::size_t n = strText.find(" : ");
            if (n != std::string::npos)
                panes[strText.substr(0, n)] = pPane->width();
        }
        return panes;
    };
    for (const unsigned nId : kCounterPanes)
        EXPECT_EQ(m_pFrame->GetPaneText(nId), CounterPaneText(nId, 0));
    const std::map<std::string, int> first = Panes();
    ASSERT_EQ(first.size(), 4u);
    Command(ID_BUY_TEN_TICKETS);
    View().OnRButtonDown();
    g_pPlayerList->GetFirst()->m_nScore = 123456;
    g_pGameState->EndTurn();  // a lost turn: the panes show the score and the tickets left
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_SCORE), "Score : 123456");
    EXPECT_EQ(Panes(), first);
}

TEST_F(ShellTest, ARebuildGivesTheTurnItsPaidShotsInFlightBackAndTheTurnEndsNormally)
{
    g_pPlayerList->GetFirst()->SetName("Ann");
    Command(ID_BUY_ONE_TICKET);  // one ticket
    View().OnRButtonDown();
    AimAway();
    const int nAmmo = g_pGameState->GetAmmo();
    for (int i = 0; i < nAmmo; ++i)
        View().OnLButtonDown();
    ASSERT_EQ(g_pGameState->GetAmmo(), 0);
    View().OnLButtonDown();  // one more with none left: fired, but not paid for
    m_pFrame->resize(900, 650);
    QApplication::processEvents();
    ASSERT_EQ(CountShots(), 0);
    EXPECT_EQ(g_pGameState->GetAmmo(), nAmmo);
    EXPECT_EQ(m_pFrame->GetPaneText(ID_INDICATOR_AMMO), "Ammo : " + std::to_string(nAmmo));
    AimAway();
    for (int nGuard = 0; g_pGameState->GetMode() == ModePlaying && nGuard < 40; ++nGuard) {
        View().OnLButtonDown();
        Ticks(10);
    }
    EXPECT_EQ(g_pGameState->GetMode(), ModePractice) << "the missed turn was lost and the game is over";
    EXPECT_EQ(g_pGameState->GetBoardTitle(), "Game Over!");
}

TEST_F(ShellTest, AfterGameSettingsTheMessagePaneFollowsTheMode)
{
    struct Case {
        const char* pszWhen;
        std::function<void()> setUp;
        std::function<std::string()> expected;
    };
    const Case cases[] = {
        {"practice", [] {}, [] { return std::string("Practice"); }},
        {"a turn waiting", [this] { Command(ID_BUY_ONE_TICKET); },
         [] { return std::string("Right button to start, left to shoot."); }},
        {"a turn played",
         [this] {
             Command(ID_BUY_ONE_TICKET);
             View().OnRButtonDown();
         },
         [] { return g_pGameState->GetGoalText(); }},
        {"game over",
         [this] {
             Command(ID_BUY_ONE_TICKET);
             View().OnRButtonDown();
             ParkGun(8, 8);
             for (int nGuard = 0; g_pGameState->GetMode() == ModePlaying && nGuard < 40; ++nGuard) {
                 View().OnLButtonDown();
                 Ticks(10);
             }
         },
         [] { return std::string("Try Again."); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhen);
        Command(ID_PRACTICE_CORKS);
        c.setUp();
        CloseNextModal();
        Command(ID_GAME_SETTINGS);
        EXPECT_EQ(m_pFrame->GetMessage(), c.expected());
    }
}

TEST_F(ShellTest, TheAboutCommandStopsTheGalleryWhileTheBoxIsOpen)
{
    bool bTimerWhileOpen = true;
    bool bBoxShown = false;
    QTimer::singleShot(0, [&] {
        bTimerWhileOpen = View().IsTimerRunning();
        if (QWidget* w = QApplication::activeModalWidget()) {
            bBoxShown = true;
            w->close();
        }
    });
    Command(ID_ABOUT);
    EXPECT_TRUE(bBoxShown);
    EXPECT_FALSE(bTimerWhileOpen);
    EXPECT_TRUE(View().IsTimerRunning());
}

// The tick's walk and the shot walk share the booth list's cursor: a shot spent on the head
// booth leaves the cursor on the next one, so every booth after it steps twice in that tick.
TEST_F(ShellTest, AShotSpentOnABoothMakesTheBoothsAfterItStepAgainInThatTick)
{
    Command(ID_PRACTICE_CORKS);
    auto* pClowns = static_cast<CClownBooth*>(g_pBoothList->FindByType(BOOTH_CLOWNS));
    ASSERT_EQ(g_pBoothList->GetFirst(), pClowns);
    const CSprite* pClown = pClowns->GetClowns().GetFirst();
    ASSERT_NE(pClown, nullptr);
    const CSprite& board = *pClowns->GetBoard();
    ParkGun(board.GetLeft() + (pClown->GetLeft() + pClown->GetRight()) / 2,
            board.GetTop() + (pClown->GetTop() + pClown->GetBottom()) / 2);

    const int nStep = DuckStepOverOneTick();
    ASSERT_GT(nStep, 0);
    View().OnLButtonDown();
    Ticks(8);
    ASSERT_EQ(CountShots(), 1);
    const int x = Duck().GetLeft();
    Ticks(1);  // the shot lands on a clown
    EXPECT_EQ(CountShots(), 0);
    EXPECT_EQ(pClown->GetBitmapId(), kBitmapClownDown);
    EXPECT_EQ(Duck().GetLeft() - x, 2 * nStep);
}

// A shot that hits nothing walks the cursor to the end of the list, so the tick stops there:
// a second shot behind it does not move in that tick and lands one tick late.
TEST_F(ShellTest, AShotThatHitsNothingEndsThatTicksWalk)
{
    Command(ID_PRACTICE_CORKS);
    ParkGun(8, 8);
    View().OnLButtonDown();
    const int nStep = DuckStepOverOneTick();
    View().OnLButtonDown();
    const int x = Duck().GetLeft();
    Ticks(8);  // the first shot lands in the last of these
    ASSERT_EQ(CountShots(), 1);
    EXPECT_EQ(Duck().GetLeft() - x, 8 * nStep) << "the booths before the shots step once a tick";
    Ticks(1);  // the second shot's ninth tick had it stepped every time
    EXPECT_EQ(CountShots(), 1);
    Ticks(1);
    EXPECT_EQ(CountShots(), 0);
}

// After a verdict the tick's walk starts over from the head: every booth steps again.
TEST_F(ShellTest, AShotThatDecidesTheTurnStartsTheWalkOverFromTheHead)
{
    StartDuckPondTurn(2, ID_BUY_ONE_TICKET);
    ParkGun(8, 8);
    const int nStep = DuckStepOverOneTick();
    ASSERT_GT(nStep, 0);
    View().OnLButtonDown();
    Ticks(8);
    const int x = Duck().GetLeft();
    Ticks(1);  // the miss loses the only turn
    ASSERT_EQ(g_pGameState->GetMode(), ModePractice);
    EXPECT_EQ(Duck().GetLeft() - x, 2 * nStep);
}

// The view stamps each shot with the turn it was fired in; landing in a later turn it counts for
// nobody, not for the next player.
TEST_F(ShellTest, AShotOfTheLastTurnLandingInTheNextPlayersTurnCountsForNobody)
{
    CPlayer& ann = *g_pPlayerList->GetFirst();
    ann.SetName("Ann");
    ann.SetSkillLevel(2);  // one miss loses the turn
    PlayOnlyDuckPond(ann);
    CPlayer& bob = *g_pPlayerList->GetNext();
    bob.SetName("Bob");
    PlayOnlyDuckPond(bob);
    Command(ID_BUY_ONE_TICKET);
    View().OnRButtonDown();
    ASSERT_EQ(g_pGameState->GetPlayer(), &ann);

    ParkGun(8, 8);
    View().OnLButtonDown();  // the miss
    Ticks(1);
    View().OnLButtonDown();  // still in the air when Ann's turn is lost
    CShot* pLate = Shots().back();
    EXPECT_TRUE(pLate->m_bPaid);
    EXPECT_EQ(pLate->m_nTurn, g_pGameState->GetTurn());
    Ticks(8);
    ASSERT_EQ(g_pGameState->GetPlayer(), &bob);
    ASSERT_EQ(g_pGameState->GetMode(), ModeReady);
    ASSERT_EQ(CountShots(), 1);

    View().OnRButtonDown();
    ASSERT_EQ(g_pGameState->GetMode(), ModePlaying);
    const int nAmmo = g_pGameState->GetAmmo();
    // Over the duck's middle: the duck steps less than half its width before the shot lands.
    CSprite& shot = *pLate->GetSprite();
    shot.SetPosition((Duck().GetLeft() + Duck().GetRight() - shot.GetWidth()) / 2,
                     (Duck().GetTop() + Duck().GetBottom() - shot.GetHeight()) / 2);
    Ticks(1);
    ASSERT_EQ(CountShots(), 0);
    EXPECT_EQ(Duck().GetBitmapId(), kBitmapDuckWobbleA) << "the shot did reach the duck";
    EXPECT_EQ(g_pGameState->GetHits(), 0);
    EXPECT_EQ(g_pGameState->GetAmmo(), nAmmo);
    EXPECT_EQ(g_pGameState->GetMode(), ModePlaying);
}
