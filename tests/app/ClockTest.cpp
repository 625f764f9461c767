// The game's clock: the frame period, the bound on mouse-move ticks and when no tick runs at all,
// driven on a simulated clock through the view's own entry points.
#include "app/ShellFixture.h"
#include "booths/BoothList.h"
#include "booths/GreatRaceBooth.h"
#include "booths/RocketBooth.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "graphics/StageLayout.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace {

constexpr int kShotFlightTicks = 9;  // eight steps, then it lands
constexpr int kHitEveryMs = 250;

struct ClockRule {
    const char* pszName;
    int nFrameMs;
    int nMinTickGapMs;
};
constexpr ClockRule kGameClock{"55 ms, bounded mouse ticks", CGameView::kFrameTickMs,
                               CGameView::kMinTickGapMs};
constexpr ClockRule kOldClock{"10 ms, a tick per mouse move", 10, 0};

// Muzzle and butt on one point: the shot lands where it is fired.
void ParkGun(const Point& pt)
{
    g_pStage->GetGun()->SetMuzzle(pt.x, pt.y);
    g_pStage->GetGun()->SetButt(pt.x, pt.y);
}

// Every sprite's rectangle and picture in list order, but the sight's: the sight follows the gun,
// and the gun follows the mouse whether the gallery moves or not.
std::vector<std::pair<Rect, unsigned>> GalleryPicture(const CGameView& view)
{
    std::vector<std::pair<Rect, unsigned>> picture;
    for (CSprite* s = g_pSpriteList->GetFirst(); s != nullptr; s = g_pSpriteList->GetNext()) {
        if (s != view.GetSight())
            picture.emplace_back(s->GetRect(), s->GetBitmapId());
    }
    return picture;
}

class ClockTest : public ShellFixture {
protected:
    // Ann alone, at Range Rookie, with one game in play, starts her only turn.
    void StartTurnOf(int nGame)
    {
        CPlayer& ann = *g_pPlayerList->GetFirst();
        ann.SetName("Ann");
        ann.SetSkillLevel(SKILL_RANGE_ROOKIE);
        ann.SetDecreaseSkill(0);
        for (int n = kFirstGame; n <= kLastGame; ++n)
            ann.SetGameInPlay(n, n == nGame);
        Command(ID_BUY_ONE_TICKET);
        ASSERT_EQ(g_pGameState->GetGame(), nGame);
        View().OnRButtonDown();
        ASSERT_EQ(g_pGameState->GetMode(), ModePlaying);
    }

    // Simulated milliseconds go by one at a time; the frame timer fires every period while it
    // runs, and fnEachMs sees every millisecond first.
    void RunFor(int nMs, const std::function<void()>& fnEachMs)
    {
        for (int i = 0; i < nMs; ++i) {
            ++m_nNowMs;
            fnEachMs();
            if (m_nNowMs % View().GetFrameMs() == 0 && View().IsTimerRunning())
                View().OnTimer();
        }
    }

    // Plays the turn with a hit every 250 ms: fnAim gives the point to shoot at for a shot
    // that lands kShotFlightTicks from now, knowing the ticks the shots before it land on.
    using Landings = std::deque<std::uint64_t>;
    void PlayTurnHittingEvery250Ms(const std::function<Point(const Landings&)>& fnAim)
    {
        Landings landings;  // the tick each shot in flight lands on
        RunFor(8000, [&] {
            while (!landings.empty() && landings.front() <= View().GetTicksRun())
                landings.pop_front();
            if (m_nNowMs % kHitEveryMs != 0 || g_pGameState->GetMode() != ModePlaying ||
                g_pGameState->GetAmmo() == 0)
                return;
            ParkGun(fnAim(landings));
            View().OnLButtonDown();
            landings.push_back(View().GetTicksRun() + kShotFlightTicks);
        });
    }
};

class ClockRuleTest : public ClockTest, public ::testing::WithParamInterface<ClockRule> {};

TEST_P(ClockRuleTest, AHitEvery250MsWinsTheRaceOnlyOnTheGamesClock)
{
    View().SetClockRule(GetParam().nFrameMs, GetParam().nMinTickGapMs);
    StartTurnOf(BOOTH_RACE);
    auto& race = *static_cast<CGreatRaceBooth*>(g_pBoothList->FindByType(BOOTH_RACE));
    PlayTurnHittingEvery250Ms([&](const Landings& before) {
        // Only hits move the player's racer: it will stand one step further per hit before.
        const CSprite& racer = race.IsRacing() ? *race.GetChosenRacer() : *race.GetRacer(0);
        const int nHitsBefore = static_cast<int>(before.size());
        const int nLeft = std::min(racer.GetLeft() + nHitsBefore * CGreatRaceBooth::kShotStep,
                                   race.GetFinish(racer));
        return Point{nLeft + racer.GetWidth() / 2, racer.GetTop() + racer.GetHeight() / 2};
    });
    const bool bWon = g_pPlayerList->GetFirst()->m_nScore > 0;
    EXPECT_EQ(bWon, GetParam().nFrameMs == CGameView::kFrameTickMs);
    // A won turn keeps the ticket for the next; a lost one was the only ticket.
    EXPECT_EQ(g_pGameState->GetMode(), bWon ? ModeReady : ModePractice);
}

TEST_P(ClockRuleTest, AHitEvery250MsPopsTheRocketOnlyOnTheGamesClock)
{
    View().SetClockRule(GetParam().nFrameMs, GetParam().nMinTickGapMs);
    StartTurnOf(BOOTH_ROCKET);
    auto& rocketBooth = *static_cast<CRocketBooth*>(g_pBoothList->FindByType(BOOTH_ROCKET));
    const CSprite& rocket = *rocketBooth.GetRocket();
    const int nFoot = rocketBooth.GetOrigin().y + CRocketBooth::kColumnHeight;
    PlayTurnHittingEvery250Ms([&](const Landings& before) {
        // Where the rocket's top will be when the shot lands: it sinks every tick, then the
        // shots landing in that tick push it up.
        int nTop = rocket.GetTop();
        for (int t = 1; t <= kShotFlightTicks; ++t) {
            nTop = std::min(nTop + CRocketBooth::kSink, nFoot - rocket.GetHeight());
            nTop -= CRocketBooth::kPush *
                    static_cast<int>(std::count(before.begin(), before.end(), View().GetTicksRun() + t));
        }
        return Point{rocket.GetLeft() + rocket.GetWidth() / 2, nTop + rocket.GetHeight() / 2};
    });
    const bool bWon = g_pPlayerList->GetFirst()->m_nScore > 0;
    EXPECT_EQ(bWon, GetParam().nFrameMs == CGameView::kFrameTickMs);
    // A won turn keeps the ticket for the next; a lost one was the only ticket.
    EXPECT_EQ(g_pGameState->GetMode(), bWon ? ModeReady : ModePractice);
}

INSTANTIATE_TEST_SUITE_P(Clocks, ClockRuleTest, ::testing::Values(kGameClock, kOldClock),
                         [](const ::testing::TestParamInfo<ClockRule>& info) {
                             return info.param.nFrameMs == CGameView::kFrameTickMs ? std::string("GameClock")
                                                                                   : std::string("OldClock");
                         });

TEST_F(ClockTest, AThousandMouseMovesInASecondRunAtMost37Ticks)
{
    Ticks(1);  // the gallery is running: the second starts right after a timer tick
    const std::uint64_t nBefore = View().GetTicksRun();
    int i = 0;
    RunFor(1000, [&] {
        ++i;
        View().OnMouseMove(300 + (i % 40), 200 + (i % 25));
    });
    const std::uint64_t nTicks = View().GetTicksRun() - nBefore;
    EXPECT_LE(nTicks, 37u);
    EXPECT_GE(nTicks, 36u) << "aiming still doubles the rate";

    // Without the mouse the timer alone runs its 18.
    const std::uint64_t nStill = View().GetTicksRun();
    RunFor(1000, [] {});
    EXPECT_EQ(View().GetTicksRun() - nStill, 1000u / CGameView::kFrameTickMs);
}

TEST_F(ClockTest, NothingMovesWhileTheWindowIsInactive)
{
    View().OnActivateView(false);
    EXPECT_FALSE(View().IsTimerRunning());
    const auto before = GalleryPicture(View());
    const std::uint64_t nTicks = View().GetTicksRun();
    int i = 0;
    RunFor(1000, [&] {
        ++i;
        View().OnMouseMove(100 + (i % 300), 100 + (i % 200));
        if (i % CGameView::kFrameTickMs == 0)
            View().OnTimer();  // a timer message already on its way
    });
    EXPECT_EQ(View().GetTicksRun(), nTicks);
    // The gun follows the mouse, but no booth moves.
    EXPECT_EQ(GalleryPicture(View()), before);

    View().OnActivateView(true);
    EXPECT_TRUE(View().IsTimerRunning());
    RunFor(CGameView::kFrameTickMs, [] {});
    EXPECT_EQ(View().GetTicksRun(), nTicks + 1);
}

TEST_F(ClockTest, NoTickRunsWhileADialogIsOpen)
{
    for (const int nCommand : {ID_GAME_SETTINGS, ID_ABOUT}) {
        SCOPED_TRACE(nCommand);
        const std::uint64_t nTicks = View().GetTicksRun();
        std::vector<std::pair<Rect, unsigned>> before, during;
        QTimer::singleShot(0, [&] {
            before = GalleryPicture(View());
            for (int i = 0; i < 100; ++i) {
                ++m_nNowMs;
                View().OnMouseMove(200 + i, 150 + i);
                if (i % 10 == 0)
                    View().OnTimer();
            }
            during = GalleryPicture(View());
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        Command(nCommand);
        EXPECT_FALSE(before.empty());
        EXPECT_EQ(during, before);
        EXPECT_EQ(View().GetTicksRun(), nTicks);
        EXPECT_TRUE(View().CanTick()) << "the gallery moves again once the dialog is gone";
    }
}

}  // namespace

// A shown 800 x 600 window on a simulated clock, before its start-up has run.
struct UnstartedWindow {
    UnstartedWindow()
    {
        frame.GetView()->SetTimeSource([this] { return nNowMs; });
        frame.resize(800, 600);
        frame.show();
    }
    CGameDoc doc{7};
    CMainFrame frame{doc};
    CGameView& view = *frame.GetView();
    std::int64_t nNowMs = 0;
};

TEST(ClockStartUp, NoTickRunsBeforeStartUpHasFinished)
{
    UnstartedWindow w;
    CGameView& view = w.view;
    std::int64_t& nNowMs = w.nNowMs;
    view.OnInitialUpdate();  // the gallery is built; the splash has not been shown yet
    view.OnActivateView(true);
    ASSERT_FALSE(view.IsReady());
    const auto before = GalleryPicture(view);
    for (int i = 0; i < 200; ++i) {
        nNowMs += 30;
        view.OnMouseMove(300 + i, 200);
        view.OnTimer();
    }
    EXPECT_EQ(view.GetTicksRun(), 0u);
    EXPECT_EQ(GalleryPicture(view), before);
    EXPECT_FALSE(view.IsTimerRunning());
}

TEST(SplashResize, ASizeChangeWhileTheSplashIsOpenRebuildsTheGalleryWhenItCloses)
{
    UnstartedWindow w;
    CGameView& view = w.view;
    view.OnInitialUpdate();
    QTimer::singleShot(0, [&] {
        w.frame.resize(1100, 760);
        QApplication::processEvents();
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    view.OnInitialUpdate();  // the splash
    ASSERT_TRUE(view.IsReady());
    // The gallery is built for the size the window has now, at whatever zoom that size gives.
    const StageLayout expected = ChooseStageLayout(view.width(), view.height(), view.devicePixelRatioF());
    ASSERT_GT(view.width(), 1000);
    EXPECT_EQ(*g_pScreenSize, expected.logical);
    EXPECT_EQ(g_pStage->GetDeviceSize().width(), expected.device.width) << "the stage covers the whole window";
    const Point origin = GalleryOrigin(expected.logical.width, expected.logical.height);
    const CBooth* pDuck = g_pBoothList->FindByType(BOOTH_DUCK);
    EXPECT_EQ(pDuck->GetOrigin(), (Point{origin.x + 5, origin.y + 5}));
}
