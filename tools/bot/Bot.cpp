// The playing bot. It sees the screen a reaction time late (sprite pictures and rectangles, the
// pictures painted on the boards, the status bar), knows its own hand and the gun it holds, and
// plays through the view's mouse handlers on the view's simulated clock. It never reads hidden
// state: no random draw, no countdown, no speed that the screen does not show by motion.
#include "Bot.h"

#include "app/GameDoc.h"
#include "app/GameView.h"
#include "app/MainFrame.h"
#include "booths/BalloonBooth.h"
#include "booths/BoothList.h"
#include "booths/BoothTypes.h"
#include "booths/ClownBooth.h"
#include "booths/FlagsBooth.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "platform/BitmapIds.h"
#include "platform/StatusBar.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// ---- what the screen shows ------------------------------------------------------------------

constexpr int kFlightTicks = 9;  // a shot lands on the ninth tick after the click
constexpr const char* kReadyMessage = "Right button to start, left to shoot.";

struct Seen {
    unsigned nBitmap;
    Rect rect;
};

struct Percept {
    std::int64_t nTimeMs = 0;
    std::uint64_t nFrame = 0;  // screen updates so far: one per tick
    std::vector<Seen> sprites;
    std::vector<Seen> balloons;  // painted on the balloon board, in client coordinates
    std::vector<Seen> clowns;    // painted on the clown board, in client coordinates
    std::string strMessage;
    int nHits = 0;
};

int PaneNumber(const CMainFrame& frame, unsigned nPane)
{
    const std::string str = frame.GetPaneText(nPane);
    const std::size_t n = str.rfind(' ');
    return n == std::string::npos ? 0 : std::atoi(str.c_str() + n + 1);
}

Rect Offset(const Rect& r, int dx, int dy)
{
    return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

Point Centre(const Rect& r)
{
    return Point{r.left + r.Width() / 2, r.top + r.Height() / 2};
}

Percept Look(const CMainFrame& frame, const CGameView& view, std::int64_t nNow)
{
    Percept p;
    p.nTimeMs = nNow;
    p.nFrame = view.GetTicksRun();
    for (CSprite* s = g_pSpriteList->GetFirst(); s != nullptr; s = g_pSpriteList->GetNext()) {
        if (s != view.GetSight())
            p.sprites.push_back({s->GetBitmapId(), s->GetRect()});
    }
    g_pBoothList->ForEach([&](CBooth* pBooth) {
        if (pBooth->GetType() == BOOTH_BALLOONS) {
            auto* pBalloons = static_cast<CBalloonBooth*>(pBooth);
            const CSprite& board = *pBalloons->GetBoard();
            CSpriteList& list = pBalloons->GetBalloons();
            for (CSprite* s = list.GetFirst(); s != nullptr; s = list.GetNext())
                p.balloons.push_back({s->GetBitmapId(), Offset(s->GetRect(), board.GetLeft(), board.GetTop())});
        } else if (pBooth->GetType() == BOOTH_CLOWNS) {
            auto* pClowns = static_cast<CClownBooth*>(pBooth);
            const Point& o = pClowns->GetOrigin();
            CSpriteList& list = pClowns->GetClowns();
            for (CSprite* s = list.GetFirst(); s != nullptr; s = list.GetNext())
                p.clowns.push_back({s->GetBitmapId(), Offset(s->GetRect(), o.x, o.y)});
        }
    });
    p.strMessage = frame.GetMessage();
    p.nHits = PaneNumber(frame, ID_INDICATOR_HITS);
    return p;
}

const Seen* FindSprite(const Percept& p, unsigned nLow, unsigned nHigh)
{
    for (const Seen& s : p.sprites) {
        if (s.nBitmap >= nLow && s.nBitmap <= nHigh)
            return &s;
    }
    return nullptr;
}

// ---- the gun as the bot's hand has learned it -----------------------------------------------

// On one axis: the muzzle m follows the pointer; the spread s = muzzle - butt moves by twice the
// pointer's motion until it reaches 100 either way. A move all one way ends at clamp(s + 2d).
struct AxisGun {
    int nMuzzle;
    int nSpread;
};

int Clamp100(int n)
{
    return std::clamp(n, -100, 100);
}

// Where the centre of the impact lands on this axis for a gun so held.
int LandingCentre(int nMuzzle, int nSpread, int nStartOffset, int nImpactHalf)
{
    return nMuzzle - nStartOffset + 8 * ((3 * nSpread) / 8) + nImpactHalf;
}

struct AxisPlan {
    int d1 = 0;  // first leg (to set the spread), then the second
    int d2 = 0;
    int nError = 1 << 30;
};

AxisPlan PlanAxis(const AxisGun& gun, int nTarget, int nLow, int nHigh, int nStartOffset, int nImpactHalf)
{
    AxisPlan best;
    auto Consider = [&](int d1) {
        const int m1 = gun.nMuzzle + d1;
        if (m1 < nLow || m1 > nHigh)
            return;
        const int s1 = Clamp100(gun.nSpread + 2 * d1);
        auto g = [&](int d2) { return LandingCentre(m1 + d2, Clamp100(s1 + 2 * d2), nStartOffset, nImpactHalf); };
        // g never falls as d2 grows: the first d2 that reaches the target, and the one before.
        int lo = nLow - m1, hi = nHigh - m1;
        while (lo < hi) {
            const int mid = lo + (hi - lo) / 2;
            if (g(mid) < nTarget)
                lo = mid + 1;
            else
                hi = mid;
        }
        for (int d2 : {lo - 1, lo}) {
            if (m1 + d2 < nLow || m1 + d2 > nHigh)
                continue;
            // Nearest first; of equally near ones the shortest reach.
            const int nError = std::abs(g(d2) - nTarget);
            const int nPath = std::abs(d1) + std::abs(d2);
            if (nError < best.nError || (nError == best.nError && nPath < std::abs(best.d1) + std::abs(best.d2))) {
                best.d1 = d1;
                best.d2 = d2;
                best.nError = nError;
            }
        }
    };
    for (int d1 : {0, -30, 30, -60, 60, -100, 100, -150, 150})
        Consider(d1);
    return best;
}

// ---- the turn's goal as the message pane states it --------------------------------------------

bool SameColourGoal(const std::string& strGoal)
{
    return strGoal.find("same") != std::string::npos;
}

// ---- the bot ------------------------------------------------------------------------------

struct ShotInFlight {
    std::uint64_t nLandFrame;  // estimated
    int nTarget;               // which thing it was aimed at (booth-specific), -1 none
    int nColour;               // the colour (or flag) of that thing, 0 when it has none
};

class CBot {
public:
    CBot(CMainFrame& frame, CGameView& view, int nGame, const BotLimits& limits, std::uint32_t nSeed)
        : m_frame(frame), m_view(view), m_nGame(nGame), m_limits(limits), m_rng(nSeed ^ 0x5bd1e995u)
    {
    }

    // Called after every simulated millisecond: remembers the screen when it changed.
    void Observe(std::int64_t nNow)
    {
        // The screen changes with every tick; the message pane is read now and then besides.
        if (!m_percepts.empty() && m_percepts.back().nFrame == m_view.GetTicksRun() &&
            (nNow % 16 != 0 || m_percepts.back().strMessage == m_frame.GetMessage()))
            return;
        m_percepts.push_back(Look(m_frame, m_view, nNow));
        while (m_percepts.size() > 400)
            m_percepts.pop_front();
    }

    void NewTurn()
    {
        m_shots.clear();
        m_plan.reset();
        m_nLockedColour = 0;
        m_nRacer = -1;
        m_nHitsSeen = 0;
    }

    // Called every simulated millisecond, before the timer.
    void Act(std::int64_t nNow)
    {
        const Percept* pSeen = Latest(nNow);
        if (pSeen == nullptr)
            return;
        if (pSeen->strMessage == kReadyMessage) {
            if (nNow - m_nLastRightClick > 1000) {
                m_view.OnRButtonDown();
                m_nLastRightClick = nNow;
                NewTurn();
            }
            return;
        }
        // While it only holds the sight somewhere, every new sight of the screen may call for
        // the shot it waits for.
        const bool bNewSight = pSeen->nFrame != m_nFrameJudged;
        if (bNewSight)
            LearnPace(*pSeen);
        m_nFrameJudged = pSeen->nFrame;
        if (m_plan && !(bNewSight && !m_plan->bFire))
            Move(nNow, *pSeen);
        else
            Aim(nNow, *pSeen);
    }

private:
    struct Plan {
        std::int64_t nStart;
        std::int64_t nEnd1;
        std::int64_t nEnd2;
        std::int64_t nFire;  // when to shoot: the moment the aim was taken for
        bool bFire;
        Point ptFrom;
        Point ptMid;
        Point ptTo;
        int nTarget;
        int nColour;
        std::int64_t nLastEvent;
    };

    // The newest screen the bot has taken in: a reaction time old.
    const Percept* Latest(std::int64_t nNow) const
    {
        const auto it = std::upper_bound(m_percepts.begin(), m_percepts.end(), nNow - m_limits.nReactionMs,
                                         [](std::int64_t t, const Percept& q) { return t < q.nTimeMs; });
        return it == m_percepts.begin() ? nullptr : &*(it - 1);
    }

    // The percept one frame before this one, if the bot saw it.
    const Percept* Before(const Percept& p, std::uint64_t nFrames = 1) const
    {
        for (auto it = m_percepts.rbegin(); it != m_percepts.rend(); ++it) {
            if (it->nFrame + nFrames == p.nFrame)
                return &*it;
            if (it->nFrame + nFrames < p.nFrame)
                break;
        }
        return nullptr;
    }

    // How long the screen takes per frame, learnt from what it has seen: one figure for while
    // its own hand moves the gun (the gallery runs faster then) and one for while it is still.
    void LearnPace(const Percept& p)
    {
        if (m_nPaceFrame != 0 && p.nFrame > m_nPaceFrame) {
            const std::int64_t dt = p.nTimeMs - m_nPaceTime;
            const double dSample = static_cast<double>(dt) / static_cast<double>(p.nFrame - m_nPaceFrame);
            double& dPace = 2 * MovingMs(m_nPaceTime, p.nTimeMs) > dt ? m_dMovingFrameMs : m_dStillFrameMs;
            dPace += 0.2 * (dSample - dPace);
        }
        m_nPaceFrame = p.nFrame;
        m_nPaceTime = p.nTimeMs;
    }

    // Milliseconds of [nFrom, nTo) in which its hand moves (or will, by the reach it plans).
    std::int64_t MovingMs(std::int64_t nFrom, std::int64_t nTo) const
    {
        std::int64_t n = 0;
        for (const auto& [nStart, nEnd] : m_motion)
            n += std::max<std::int64_t>(0, std::min(nTo, nEnd) - std::max(nFrom, nStart));
        if (m_plannedMotion.second > m_plannedMotion.first)
            n += std::max<std::int64_t>(0, std::min(nTo, m_plannedMotion.second) - std::max(nFrom, m_plannedMotion.first));
        return std::min(n, nTo - nFrom);
    }

    // The frame the screen will be at by nWhen, as the bot reckons from what it has seen.
    std::uint64_t FrameAt(const Percept& p, std::int64_t nWhen) const
    {
        if (nWhen <= p.nTimeMs)
            return p.nFrame;
        const std::int64_t nMoving = MovingMs(p.nTimeMs, nWhen);
        const double dFrames = static_cast<double>(nMoving) / m_dMovingFrameMs +
                               static_cast<double>(nWhen - p.nTimeMs - nMoving) / m_dStillFrameMs;
        return p.nFrame + static_cast<std::uint64_t>(std::lround(dFrames));
    }

    // Shots of the bot not yet seen landing.
    int PendingShots(const Percept& p) const
    {
        int n = 0;
        for (const ShotInFlight& s : m_shots)
            n += s.nLandFrame >= p.nFrame ? 1 : 0;
        return n;
    }

    struct Aiming {
        bool bReady = false;
        Point pt;
        int nTarget = -1;
        bool bOneAtATime = true;
        int nColour = 0;
        bool bFire = true;  // false: only hold the sight there and wait
    };

    // Where to put the sight for a shot fired at nFireTime, seen from percept p.
    Aiming Choose(const Percept& p, std::int64_t nFireTime);

    void Aim(std::int64_t nNow, const Percept& p)
    {
        const CGun& gun = *g_pStage->GetGun();
        // The hand rests where the pointer is: after a rebuild the gun jumps to it on the first move.
        if (gun.GetMuzzleX() != m_ptPointer.x || gun.GetMuzzleY() != m_ptPointer.y) {
            m_view.OnMouseMove(m_ptPointer.x, m_ptPointer.y);
            return;
        }
        // The aim is for the moment the reach ends: aim for now, plan the reach, and again for
        // the moment it ends until it ends in time.
        std::int64_t nFire = std::max(nNow, m_nLastShot + m_limits.nMinShotGapMs);
        std::optional<Plan> plan;
        for (int nRound = 0; nRound < 5; ++nRound) {
            const Aiming aiming = Choose(p, nFire);
            if (!aiming.bReady)
                return;
            if (aiming.bFire && aiming.bOneAtATime && PendingShots(p) > 0)
                return;
            const Point target{aiming.pt.x + m_ptError.x, aiming.pt.y + m_ptError.y};
            plan = PlanMove(gun, target, nNow);
            if (!plan) {
                m_plannedMotion = {0, 0};
                return;
            }
            m_plannedMotion = {nNow, plan->nEnd2 + 30};
            plan->nTarget = aiming.nTarget;
            plan->nColour = aiming.nColour;
            plan->nFire = nFire;
            plan->bFire = aiming.bFire;
            if (!aiming.bFire) {
                // Holding: move only when the sight has drifted off.
                const bool bStill = plan->ptTo.x == m_ptPointer.x && plan->ptTo.y == m_ptPointer.y;
                const Point sight = Centre(m_view.GetSight()->GetRect());
                if (bStill || (std::abs(sight.x - target.x) <= 2 && std::abs(sight.y - target.y) <= 2))
                    return;
                break;
            }
            if (plan->nEnd2 <= nFire)
                break;
            nFire = plan->nEnd2 + 8;
        }
        m_plannedMotion = {0, 0};
        if (plan->bFire && plan->nEnd2 > plan->nFire)
            return;  // a target it cannot catch up with this time round
        m_plan = plan;
        if (plan->nEnd2 > nNow) {
            m_motion.emplace_back(nNow, plan->nEnd2 + 30);
            while (m_motion.size() > 64)
                m_motion.pop_front();
        }
    }

    std::optional<Plan> PlanMove(const CGun& gun, const Point& target, std::int64_t nNow)
    {
        const int nAmmo = g_pPlayerList->GetFirst()->GetAmmunition();
        const int k = nAmmo == 2 ? 2 : 4;
        const int nHalf = nAmmo == 0 ? 7 : nAmmo == 2 ? 2 : 5;
        const AxisPlan x = PlanAxis({gun.GetMuzzleX(), gun.GetMuzzleX() - gun.GetButtX()}, target.x, 0,
                                    m_view.width() - 1, k, nHalf);
        const AxisPlan y = PlanAxis({gun.GetMuzzleY(), gun.GetMuzzleY() - gun.GetButtY()}, target.y, 0,
                                    m_view.height() - 1, k, nHalf);
        if (x.nError > 6 || y.nError > 6)
            return std::nullopt;
        Plan plan;
        plan.nStart = nNow;
        plan.ptFrom = m_ptPointer;
        plan.ptMid = Point{m_ptPointer.x + x.d1, m_ptPointer.y + y.d1};
        plan.ptTo = Point{plan.ptMid.x + x.d2, plan.ptMid.y + y.d2};
        // A smooth reach takes longer the further it goes.
        auto Duration = [](const Point& a, const Point& b) {
            const double d = std::hypot(b.x - a.x, b.y - a.y);
            return d < 0.5 ? std::int64_t{0} : static_cast<std::int64_t>(60.0 + 1.2 * d);
        };
        plan.nEnd1 = nNow + Duration(plan.ptFrom, plan.ptMid);
        plan.nEnd2 = plan.nEnd1 + Duration(plan.ptMid, plan.ptTo);
        plan.nFire = plan.nEnd2;
        plan.bFire = true;
        plan.nTarget = -1;
        plan.nColour = 0;
        plan.nLastEvent = nNow - m_limits.nMouseEventMs;
        return plan;
    }

    // Follows the planned path, one mouse event per event period; fires at its end.
    void Move(std::int64_t nNow, const Percept& p)
    {
        Plan& plan = *m_plan;
        if (nNow - plan.nLastEvent >= m_limits.nMouseEventMs) {
            plan.nLastEvent = nNow;
            auto Smooth = [](double t) { return t * t * t * (10.0 - 15.0 * t + 6.0 * t * t); };
            Point pt = plan.ptTo;
            if (nNow < plan.nEnd1) {
                const double t = Smooth(static_cast<double>(nNow - plan.nStart) / static_cast<double>(plan.nEnd1 - plan.nStart));
                pt = Point{plan.ptFrom.x + static_cast<int>(std::lround(t * (plan.ptMid.x - plan.ptFrom.x))),
                           plan.ptFrom.y + static_cast<int>(std::lround(t * (plan.ptMid.y - plan.ptFrom.y)))};
            } else if (nNow < plan.nEnd2 && plan.nEnd2 > plan.nEnd1) {
                const double t = Smooth(std::min(1.0, static_cast<double>(nNow - plan.nEnd1) /
                                                          static_cast<double>(std::max<std::int64_t>(1, plan.nEnd2 - plan.nEnd1 - 0))));
                pt = Point{plan.ptMid.x + static_cast<int>(std::lround(t * (plan.ptTo.x - plan.ptMid.x))),
                           plan.ptMid.y + static_cast<int>(std::lround(t * (plan.ptTo.y - plan.ptMid.y)))};
            }
            if (pt.x != m_ptPointer.x || pt.y != m_ptPointer.y) {
                m_ptPointer = pt;
                m_view.OnMouseMove(pt.x, pt.y);
            }
        }
        if (nNow < plan.nFire || nNow < plan.nEnd2 || m_ptPointer.x != plan.ptTo.x || m_ptPointer.y != plan.ptTo.y)
            return;
        // At the end of the reach: fire if what it sees still calls for this shot.
        if (!plan.bFire) {
            m_plan.reset();
            return;
        }
        m_bFiring = true;
        const Aiming aiming = Choose(p, nNow);
        m_bFiring = false;
        m_plan.reset();
        if (!aiming.bReady || !aiming.bFire || nNow - m_nLastShot < m_limits.nMinShotGapMs)
            return;
        m_view.OnLButtonDown();
        m_nLastShot = nNow;
        m_shots.push_back({FrameAt(p, nNow) + kFlightTicks, plan.nTarget, plan.nColour});
        std::normal_distribution<double> error(0.0, m_limits.dAimErrorPx);
        m_ptError = Point{static_cast<int>(std::lround(error(m_rng))), static_cast<int>(std::lround(error(m_rng)))};
    }

    // What the bot learnt from its landed shots: the first thing it hit (for "same colour" goals).
    void Learn(const Percept& p)
    {
        for (auto it = m_shots.begin(); it != m_shots.end();) {
            if (it->nLandFrame + 1 < p.nFrame) {
                if (p.nHits > m_nHitsSeen && m_nLockedColour == 0 && it->nColour != 0)
                    m_nLockedColour = it->nColour;
                m_nHitsSeen = std::max(m_nHitsSeen, p.nHits);
                it = m_shots.erase(it);
            } else {
                ++it;
            }
        }
    }

    Aiming ChooseDuck(const Percept& p, int nLead);
    Aiming ChooseBalls(const Percept& p, int nLead);
    Aiming ChooseRace(const Percept& p, std::uint64_t nLandFrame);
    Aiming ChooseRocket(const Percept& p, int nLead, std::uint64_t nLandFrame);
    Aiming ChooseBalloons(const Percept& p, int nLead);
    Aiming ChooseLight(const Percept& p, int nLead);
    Aiming ChooseFlags(const Percept& p, int nLead);
    Aiming ChooseClowns(const Percept& p);

    Point BoothOrigin(int nType) const
    {
        const Point o = GalleryOrigin(m_view.width(), m_view.height());
        const BoothInfo& info = *FindBoothInfo(nType);
        return Point{o.x + info.ptOffset.x, o.y + info.ptOffset.y};
    }

    CMainFrame& m_frame;
    CGameView& m_view;
    int m_nGame;
    BotLimits m_limits;
    std::mt19937 m_rng;
    std::deque<Percept> m_percepts;
    std::vector<ShotInFlight> m_shots;
    std::optional<Plan> m_plan;
    Point m_ptPointer{400, 420};
    Point m_ptError{};
    std::int64_t m_nLastShot = -100000;
    std::int64_t m_nLastRightClick = -100000;
    int m_nLockedColour = 0;
    int m_nRacer = -1;
    int m_nHitsSeen = 0;
    std::uint64_t m_nFrameJudged = 0;
    std::uint64_t m_nPaceFrame = 0;
    std::int64_t m_nPaceTime = 0;
    double m_dStillFrameMs = 55.0;
    double m_dMovingFrameMs = 40.0;
    std::deque<std::pair<std::int64_t, std::int64_t>> m_motion;  // its reaches, start and end
    std::pair<std::int64_t, std::int64_t> m_plannedMotion{0, 0};
    // Set while it checks, at the end of a reach, that the shot is still the one it aimed.
    bool m_bFiring = false;
};

CBot::Aiming CBot::Choose(const Percept& p, std::int64_t nFireTime)
{
    Learn(p);
    const std::uint64_t nLandFrame = FrameAt(p, nFireTime) + kFlightTicks;
    const int nLead = static_cast<int>(nLandFrame - p.nFrame);
    switch (m_nGame) {
    case BOOTH_DUCK: return ChooseDuck(p, nLead);
    case BOOTH_BALLS: return ChooseBalls(p, nLead);
    case BOOTH_RACE: return ChooseRace(p, nLandFrame);
    case BOOTH_ROCKET: return ChooseRocket(p, nLead, nLandFrame);
    case BOOTH_BALLOONS: return ChooseBalloons(p, nLead);
    case BOOTH_LIGHT: return ChooseLight(p, nLead);
    case BOOTH_FLAGS: return ChooseFlags(p, nLead);
    case BOOTH_CLOWNS: return ChooseClowns(p);
    default: return {};
    }
}

// The duck swims 6 pixels a tick and turns at the ends of its lane; which way it faces shows. After
// a hit it wobbles and then swims off whichever way chance says: the bot waits to see.
CBot::Aiming CBot::ChooseDuck(const Percept& p, int nLead)
{
    const Seen* pDuck = FindSprite(p, kBitmapDuckLeft, kBitmapDuckWobbleB);
    if (pDuck == nullptr || pDuck->nBitmap >= kBitmapDuckWobbleA)
        return {};
    const Point o = BoothOrigin(BOOTH_DUCK);
    const int nWidth = pDuck->rect.Width();
    const int nStep = nWidth / 4;
    const int nLeftEnd = o.x, nRightEnd = o.x + 205 - nWidth;
    int x = pDuck->rect.left;
    bool bRight = pDuck->nBitmap == kBitmapDuckRight;
    for (int i = 0; i < nLead; ++i) {
        if (bRight) {
            if (x + nStep < nRightEnd) x += nStep; else { x = nRightEnd; bRight = false; }
        } else {
            if (x - nStep >= nLeftEnd) x -= nStep; else { x = nLeftEnd; bRight = true; }
        }
    }
    return {true, Point{x + nWidth / 2, pDuck->rect.top + pDuck->rect.Height() / 2}, 1, true};
}

// Three balls, each at its own speed; a bounce off a side draws a new speed nobody can see
// coming, so only a ball that will not reach a side before the shot lands is a target. The strip
// is so low that a shot in its middle meets a ball at any height.
CBot::Aiming CBot::ChooseBalls(const Percept& p, int nLead)
{
    const Percept* pBefore = Before(p);
    if (pBefore == nullptr)
        return {};
    const Point o = BoothOrigin(BOOTH_BALLS);
    const bool bSame = SameColourGoal(p.strMessage);
    Aiming best;
    int nBestMargin = 0;
    std::vector<int> predicted;
    for (unsigned id : {kBitmapBallRed, kBitmapBallBlue, kBitmapBallGreen}) {
        const Seen* pNow = FindSprite(p, id, id);
        const Seen* pThen = FindSprite(*pBefore, id, id);
        if (pNow == nullptr || pThen == nullptr)
            continue;
        const int vx = pNow->rect.left - pThen->rect.left;
        const int x = pNow->rect.left + vx * nLead;
        predicted.push_back(x);
        const int nMargin = std::min(x - o.x, o.x + 205 - pNow->rect.Width() - x);
        if (vx == 0 || nMargin <= 0 || (bSame && m_nLockedColour != 0 && static_cast<int>(id) != m_nLockedColour))
            continue;
        if (nMargin > nBestMargin) {
            nBestMargin = nMargin;
            best = {true, Point{x + pNow->rect.Width() / 2, o.y + 15}, static_cast<int>(id), true,
                    static_cast<int>(id)};
        }
    }
    // Another ball where this one will be could take the shot too.
    if (best.bReady && bSame) {
        int nClose = 0;
        for (int x : predicted)
            nClose += std::abs(x + 7 - best.pt.x) < 16 ? 1 : 0;
        if (nClose > 1)
            return {};
    }
    return best;
}

// The player's racer moves only when shot, 20 pixels a hit; the bot counts its own shots still
// flying at it.
CBot::Aiming CBot::ChooseRace(const Percept& p, std::uint64_t nLandFrame)
{
    const Point o = BoothOrigin(BOOTH_RACE);
    const unsigned kRacers[] = {kBitmapRacerHorse, kBitmapRacerCar, kBitmapRacerBike};
    bool bRacing = false;
    for (unsigned id : kRacers) {
        const Seen* s = FindSprite(p, id, id);
        bRacing = bRacing || (s != nullptr && s->rect.left > o.x);
    }
    if (!bRacing && PendingShots(p) == 0)
        m_nRacer = -1;
    const int nRacer = m_nRacer < 0 ? 0 : m_nRacer;
    const Seen* s = FindSprite(p, kRacers[nRacer], kRacers[nRacer]);
    if (s == nullptr)
        return {};
    int nBefore = 0;
    for (const ShotInFlight& shot : m_shots)
        nBefore += shot.nLandFrame >= p.nFrame && shot.nLandFrame < nLandFrame ? 1 : 0;
    const int nFinish = o.x + 205 - s->rect.Width();
    const int x = std::min(s->rect.left + 20 * nBefore, nFinish);
    if (x >= nFinish)
        return {};  // home already once the shots in flight land
    m_nRacer = nRacer;
    return {true, Point{x + s->rect.Width() / 2, s->rect.top + s->rect.Height() / 2}, nRacer, false};
}

// The rocket sinks 3 pixels a tick and every hit pushes it 50 up; the bot reckons with its own
// shots still flying. A popped rocket takes no shot until it is whole again at the foot.
CBot::Aiming CBot::ChooseRocket(const Percept& p, int nLead, std::uint64_t nLandFrame)
{
    const Seen* pRocket = FindSprite(p, kBitmapRocket, kBitmapRocket);
    if (pRocket == nullptr)
        return {};
    const Point o = BoothOrigin(BOOTH_ROCKET);
    const int nFoot = o.y + 210;
    int nTop = pRocket->rect.top;
    for (int t = 1; t <= nLead; ++t) {
        nTop = std::min(nTop + 3, nFoot - pRocket->rect.Height());
        for (const ShotInFlight& shot : m_shots) {
            if (shot.nLandFrame == p.nFrame + static_cast<std::uint64_t>(t) && shot.nLandFrame < nLandFrame)
                nTop -= 50;
        }
        if (nTop < o.y)
            return {};  // it pops before this shot lands
    }
    return {true, Point{pRocket->rect.left + 21, nTop + 25}, 1, false};
}

// Balloons rise at random speeds; the bot reckons with the mean rise it has seen. Each keeps its
// column, so a balloon is known by its column and colour.
CBot::Aiming CBot::ChooseBalloons(const Percept& p, int nLead)
{
    const Percept* pBefore = Before(p, 4);
    double dRise = 3.5;
    if (pBefore != nullptr) {
        int nSum = 0, nCount = 0;
        for (const Seen& b : p.balloons) {
            for (const Seen& c : pBefore->balloons) {
                if (c.nBitmap == b.nBitmap && c.rect.left == b.rect.left && c.rect.top >= b.rect.top) {
                    nSum += c.rect.top - b.rect.top;
                    ++nCount;
                }
            }
        }
        if (nCount > 0)
            dRise = static_cast<double>(nSum) / (4.0 * nCount);
    }
    const bool bSame = SameColourGoal(p.strMessage);
    const Point o = BoothOrigin(BOOTH_BALLOONS);
    Aiming best;
    int nBestScore = 1 << 30;
    for (const Seen& b : p.balloons) {
        if ((b.nBitmap & 1u) == 0)
            continue;  // popped
        if (bSame && m_nLockedColour != 0 && static_cast<int>(b.nBitmap) != m_nLockedColour)
            continue;
        const int y = b.rect.top - static_cast<int>(std::lround(dRise * nLead));
        const int nCentreY = y + b.rect.Height() / 2;
        if (nCentreY < o.y + 20 || nCentreY > o.y + 200)
            continue;
        bool bTaken = false;
        for (const ShotInFlight& shot : m_shots)
            bTaken = bTaken || (shot.nLandFrame >= p.nFrame && shot.nTarget == static_cast<int>(b.nBitmap) * 1000 + b.rect.left);
        if (bTaken)
            continue;
        // Another balloon close by could be popped with it: a loss when the colour must stay.
        bool bCrowded = false;
        for (const Seen& c : p.balloons) {
            if (&c != &b && c.nBitmap != b.nBitmap && std::abs(c.rect.left - b.rect.left) < 30 &&
                std::abs(c.rect.top - b.rect.top) < 40)
                bCrowded = true;
        }
        if (bSame && bCrowded)
            continue;
        const int nScore = std::abs(nCentreY - (o.y + 110)) + (bCrowded ? 200 : 0);
        if (nScore < nBestScore) {
            nBestScore = nScore;
            best = {true, Point{b.rect.left + b.rect.Width() / 2, nCentreY},
                    static_cast<int>(b.nBitmap) * 1000 + b.rect.left, false, static_cast<int>(b.nBitmap)};
        }
    }
    // "Same colour" learns the colour from the balloon id.
    if (best.bReady && bSame && m_nLockedColour == 0)
        best.bOneAtATime = true;
    return best;
}

// The light drifts a pixel a tick on each axis and turns at the sides of its box. A lit lamp
// lasts a while that cannot be seen, but a lamp just lit has the most of it still to come; after
// a hit the lamps flicker, and the bot waits until one holds.
CBot::Aiming CBot::ChooseLight(const Percept& p, int nLead)
{
    const Seen* pLight = FindSprite(p, kBitmapLightDark, kBitmapLightGreen);
    const Percept* pBefore = Before(p);
    if (pLight == nullptr || pBefore == nullptr)
        return {};
    const Seen* pThen = FindSprite(*pBefore, kBitmapLightDark, kBitmapLightGreen);
    if (pThen == nullptr)
        return {};
    // How long the lamp has been lit, and how long the one before it held.
    int nAge = 0;
    int nPrevious = 0;
    unsigned nPreviousLamp = 0;
    for (std::uint64_t k = 1; k < 60; ++k) {
        const Percept* q = Before(p, k);
        if (q == nullptr)
            break;
        const Seen* s = FindSprite(*q, kBitmapLightDark, kBitmapLightGreen);
        if (s == nullptr)
            break;
        if (nPreviousLamp == 0) {
            if (s->nBitmap == pLight->nBitmap) {
                ++nAge;
                continue;
            }
            nPreviousLamp = s->nBitmap;
        }
        if (s->nBitmap != nPreviousLamp)
            break;
        ++nPrevious;
    }
    const bool bSame = SameColourGoal(p.strMessage);
    const unsigned nWanted = bSame && m_nLockedColour != 0 ? static_cast<unsigned>(m_nLockedColour) : 179u;
    // A lamp that follows one that held (or the dark one, which always lasts a single tick) is
    // not a flicker.
    const bool bFresh = nPreviousLamp != 0 && nAge <= (m_bFiring ? 12 : 3) && (nPrevious >= 2 || nPreviousLamp == kBitmapLightDark);
    const Point o = BoothOrigin(BOOTH_LIGHT);
    const int dx = pLight->rect.left - pThen->rect.left;
    const int dy = pLight->rect.top - pThen->rect.top;
    int x = pLight->rect.left, y = pLight->rect.top;
    const int w = pLight->rect.Width(), h = pLight->rect.Height();
    // Standing against a side it has just turned, and moves away from it next.
    bool bRight = dx != 0 ? dx > 0 : x - o.x < o.x + 65 - (x + w);
    bool bDown = dy != 0 ? dy > 0 : y - o.y < o.y + 65 - (y + h);
    for (int i = 0; i < nLead; ++i) {
        if (bRight) { if (x + w + 1 > o.x + 65) { x = o.x + 65 - w; bRight = false; } else ++x; }
        else { if (x - 1 < o.x) { x = o.x; bRight = true; } else --x; }
        if (bDown) { if (y + h + 1 > o.y + 65) { y = o.y + 65 - h; bDown = false; } else ++y; }
        else { if (y - 1 < o.y) { y = o.y; bDown = true; } else --y; }
    }
    // The sight waits on one lamp, the hand still, and the shot goes the moment that lamp lights.
    const int nLampTop[] = {8, 25, 41};
    const Point pt{x + 10, y + nLampTop[nWanted - kBitmapLightRed] + 4};
    const bool bFire = bFresh && pLight->nBitmap == nWanted;
    Aiming aiming{true, pt, static_cast<int>(nWanted), true, static_cast<int>(nWanted)};
    aiming.bFire = bFire;
    return aiming;
}

// The wheel steps an eighth every fifth tick, and after a hit spins the other way for a number of
// quick steps nobody can see coming. For any flag the bot aims where a side flag and a corner flag
// meet, so the wheel's position does not matter; for one flag it waits for the wheel's rhythm.
CBot::Aiming CBot::ChooseFlags(const Percept& p, int nLead)
{
    const Seen* pWheel = FindSprite(p, CFlagsBooth::kFirstWheel, CFlagsBooth::kLastWheel);
    if (pWheel == nullptr)
        return {};
    const Point o = BoothOrigin(BOOTH_FLAGS);
    const bool bSame = SameColourGoal(p.strMessage);
    if (!bSame)
        return {true, Point{o.x + 22, o.y + 7}, 0, false};
    // The last two steps seen, to know the rhythm and the way it turns.
    std::vector<std::pair<std::uint64_t, unsigned>> steps;  // frame of the step, picture after it
    unsigned nAfter = pWheel->nBitmap;
    for (std::uint64_t k = 1; k < 40 && steps.size() < 2; ++k) {
        const Percept* q = Before(p, k);
        if (q == nullptr)
            return {};
        const Seen* s = FindSprite(*q, CFlagsBooth::kFirstWheel, CFlagsBooth::kLastWheel);
        if (s == nullptr)
            return {};
        if (s->nBitmap != nAfter) {
            steps.emplace_back(p.nFrame - k + 1, nAfter);
            nAfter = s->nBitmap;
        }
    }
    if (steps.size() < 2 || steps[0].first - steps[1].first != 5 || PendingShots(p) > 0)
        return {};
    const int nDir = ((static_cast<int>(steps[0].second) - static_cast<int>(steps[1].second)) + 8) % 8 == 1 ? 1 : -1;
    const std::uint64_t nLand = p.nFrame + static_cast<std::uint64_t>(nLead);
    // Steps at the frames lastStep + 5, + 10, ... up to the landing (the step of a landing tick
    // comes before the shot lands).
    const int nSteps = static_cast<int>((nLand - steps[0].first) / 5);
    // Land in the middle of a rest, away from either step.
    const int nPhase = static_cast<int>((nLand - steps[0].first) % 5);
    if (nPhase == 0 || nPhase == 4)
        return {};
    const int nIndex = ((static_cast<int>(pWheel->nBitmap - CFlagsBooth::kFirstWheel) + nDir * nSteps) % 8 + 8) % 8;
    const unsigned nBitmap = CFlagsBooth::kFirstWheel + static_cast<unsigned>(nIndex);
    for (int i = 0; i < 4; ++i) {
        const int nFlag = CFlagsBooth::FlagAt(nBitmap, i);
        if (m_nLockedColour != 0 && nFlag != m_nLockedColour)
            continue;
        const Point c = Centre(CFlagsBooth::RegionAt(nBitmap, i));
        return {true, Point{o.x + c.x, o.y + c.y}, nFlag, true, nFlag};
    }
    return {};
}

// Clowns stand still until they are knocked down; the bot picks one no shot of its own is on.
CBot::Aiming CBot::ChooseClowns(const Percept& p)
{
    for (std::size_t i = 0; i < p.clowns.size(); ++i) {
        const Seen& c = p.clowns[i];
        if (c.nBitmap != kBitmapClownStanding)
            continue;
        const int nId = c.rect.left * 1000 + c.rect.top;
        bool bTaken = false;
        for (const ShotInFlight& shot : m_shots)
            bTaken = bTaken || (shot.nLandFrame + 1 >= p.nFrame && shot.nTarget == nId);
        if (!bTaken)
            return {true, Centre(c.rect), nId, false};
    }
    return {};
}

}  // namespace

BotScore PlayBotTurns(int nGame, int nSkill, const BotClock& clock, int nTurns, std::uint32_t nSeed,
                      const BotLimits& limits)
{
    BotScore score;
    CGameDoc doc(nSeed);
    g_pSoundBank->Enable(false);
    {
        CMainFrame frame(doc);
        std::int64_t nNow = 0;
        CGameView& view = *frame.GetView();
        view.SetTimeSource([&nNow] { return nNow; });
        view.SetClockRule(clock.nFrameMs, clock.nMinTickGapMs);
        frame.resize(800, 600);
        frame.show();
        view.OnInitialUpdate();
        QTimer::singleShot(0, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        view.OnInitialUpdate();  // the splash, clicked away

        CPlayer& bot = *g_pPlayerList->GetFirst();
        bot.SetName("Bot");
        bot.SetSkillLevel(nSkill);
        bot.SetIncreaseSkill(0);
        bot.SetDecreaseSkill(0);
        for (int n = kFirstGame; n <= kLastGame; ++n)
            bot.SetGameInPlay(n, n == nGame);

        CBot player(frame, view, nGame, limits, nSeed);
        view.OnBuyTenTickets();
        bool bPlaying = false;
        int nScoreBefore = 0;
        std::int64_t nTurnStart = 0;
        constexpr std::int64_t kTurnLimitMs = 120000;
        while (score.nTurns < nTurns) {
            ++nNow;
            player.Act(nNow);
            if (nNow % clock.nFrameMs == 0 && view.IsTimerRunning())
                view.OnTimer();
            player.Observe(nNow);
            // The scorekeeper, not the player: turns and their results as the panes show them.
            const int nMode = g_pGameState->GetMode();
            if (!bPlaying && nMode == ModePlaying) {
                bPlaying = true;
                nScoreBefore = PaneNumber(frame, ID_INDICATOR_SCORE);
                nTurnStart = nNow;
            } else if (bPlaying && nMode != ModePlaying) {
                bPlaying = false;
                ++score.nTurns;
                score.nWon += PaneNumber(frame, ID_INDICATOR_SCORE) > nScoreBefore ? 1 : 0;
            } else if (bPlaying && nNow - nTurnStart > kTurnLimitMs) {
                bPlaying = false;
                ++score.nTurns;  // given up: counts as lost
                view.OnBuyTenTickets();
            }
            if (nMode == ModePractice && g_pGameState->IsBoardShown())
                view.OnBuyTenTickets();  // game over: the next game
        }
    }
    return score;
}
