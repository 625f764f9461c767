// A monkey at the window: thousands of seeded random player actions on the real frame and view,
// with the rules that must hold after every one of them, and whole games played to the end.
#include "app/ShellFixture.h"
#include "booths/BoothList.h"
#include "booths/DuckPondBooth.h"
#include "booths/PrizeShow.h"
#include "booths/Shot.h"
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

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Names as players type them: empty, plain, accented, CJK, emoji (with joiners and modifiers),
// right-to-left, combining marks, and the longest the dialog allows.
const std::array<const char*, 16> kNames{{
    "",
    "A",
    "Ann",
    "Zoë",
    "Ångström",
    "Ñandú José",
    "李小龍",
    "さくら",
    "김민준",
    "🎯",
    "👩‍👩‍👧‍👦🔫",
    "👍🏽🎈🦆",
    "שלום",
    "مرحبا بكم",
    "e\xcc\x81\xcc\x81\xcc\x81",
    "Abcdefghij",
}};

// Window sizes a player can drag to, from nothing at all to long thin strips (the frame keeps
// room for its menu and status bars, so the view gets less).
const std::array<std::pair<int, int>, 14> kSizes{{
    {1, 1},
    {2, 3},
    {17, 9},
    {50, 40},
    {375, 219},
    {376, 220},
    {641, 481},
    {800, 600},
    {333, 777},
    {1280, 720},
    {3000, 70},
    {60, 2200},
    {2500, 1},
    {1, 1800},
}};

constexpr int kStartKeys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space,
                              Qt::Key_Left,   Qt::Key_Up,    Qt::Key_Right,  Qt::Key_Down};
// Keys that start nothing and command nothing (F1 opens the help, P pauses, M mutes).
constexpr int kOtherKeys[] = {Qt::Key_A, Qt::Key_Tab, Qt::Key_F2, Qt::Key_Home, Qt::Key_0};

int CountShots()
{
    int n = 0;
    g_pBoothList->ForEach([&](const CBooth* p) { n += p->GetType() == BOOTH_SHOT ? 1 : 0; });
    return n;
}

// Every sprite of the sprite list, in drawing order (walking it between actions is harmless).
std::vector<const CSprite*> Sprites()
{
    std::vector<const CSprite*> sprites;
    for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext())
        sprites.push_back(p);
    return sprites;
}

// Input as the window system delivers it, through the view's event handlers.
void SendMouse(QWidget& view, QEvent::Type type, int x, int y, Qt::MouseButton button)
{
    const QPointF pos(x, y);
    QMouseEvent event(type, pos, view.mapToGlobal(pos), button,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::MouseButtons(button),
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

void SendKey(QWidget& view, int nKey)
{
    QKeyEvent event(QEvent::KeyPress, nKey, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
}

class MonkeyWorld : public ShellFixture {
protected:
    // The test gives every tick itself, on the fixture's simulated clock, so that a seed replays
    // exactly.
    MonkeyWorld() { QApplication::processEvents(); }

    // The view's size in the game's own pixels.
    int LogicalWidth() { return View().GetLayout().logical.width; }
    int LogicalHeight() { return View().GetLayout().logical.height; }
    void Resize(int w, int h)
    {
        m_pFrame->resize(w, h);
        QApplication::processEvents();
    }
    std::vector<CPlayer*> Players()
    {
        std::vector<CPlayer*> players;
        for (CPlayer* p = g_pPlayerList->GetFirst(); p != nullptr; p = g_pPlayerList->GetNext())
            players.push_back(p);
        return players;
    }

    // The first rule broken by the world as it stands, or an empty string.
    std::string BrokenRule()
    {
        std::ostringstream out;
        const std::vector<const CSprite*> sprites = Sprites();
        const std::set<const CSprite*> spriteSet(sprites.begin(), sprites.end());
        if (spriteSet.size() != sprites.size())
            return "a sprite is linked twice into the sprite list";

        std::set<const CBooth*> booths;
        int nDuplicateBooths = 0;
        std::array<int, kLastGame + 1> nByType{};
        std::string strPieceProblem;
        g_pBoothList->ForEach([&](const CBooth* p) {
            nDuplicateBooths += booths.insert(p).second ? 0 : 1;
            if (p->GetType() < 0 || p->GetType() > kLastGame) {
                strPieceProblem = "a booth of unknown type " + std::to_string(p->GetType());
                return;
            }
            ++nByType[static_cast<std::size_t>(p->GetType())];
            if (p->GetType() == BOOTH_SHOT) {
                const auto* pShot = static_cast<const CShot*>(p);
                if (spriteSet.count(pShot->GetSprite()) == 0)
                    strPieceProblem = "a shot in flight whose sprite is not in the sprite list";
                else if (pShot->m_nTurn > g_pGameState->GetTurn())
                    strPieceProblem = "a shot stamped with a turn not yet played";
            } else if (p->GetType() == BOOTH_PRIZE_SHOW) {
                auto* pShow = const_cast<CPrizeShow*>(static_cast<const CPrizeShow*>(p));
                if (!pShow->IsRunning())
                    strPieceProblem = "a stopped prize show is still in the booth list";
                CSpriteList& pictures = pShow->GetPictures();
                for (CSprite* s = pictures.GetFirst(); s != nullptr; s = pictures.GetNext()) {
                    if (spriteSet.count(s) == 0)
                        strPieceProblem = "a prize show in the booth list has a picture not drawn";
                }
            }
        });
        if (nDuplicateBooths != 0)
            return "a booth is linked twice into the booth list";
        if (!strPieceProblem.empty())
            return strPieceProblem;
        const int nShots = nByType[static_cast<std::size_t>(BOOTH_SHOT)];
        if (nShots > CShot::kMaxInFlight || nShots != CShot::InFlight())
            return std::to_string(nShots) + " shots in the booth list, " + std::to_string(CShot::InFlight()) +
                   " in flight";
        for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame) {
            if (nByType[static_cast<std::size_t>(nGame)] != 1)
                return "booth type " + std::to_string(nGame) + " is in the list " +
                       std::to_string(nByType[static_cast<std::size_t>(nGame)]) + " times";
        }

        const bool bShown = g_pGameState->IsBoardShown() != 0;
        const bool bBoardDrawn = spriteSet.count(g_pGameState->GetBoardSprite()) != 0;
        const bool bPrizeDrawn = spriteSet.count(g_pGameState->GetPrizeSprite()) != 0;
        if (bBoardDrawn != bShown || bPrizeDrawn != bShown)
            return std::string("the board sprites are ") + (bBoardDrawn ? "" : "not ") +
                   "in the sprite list while IsBoardShown() is " + (bShown ? "1" : "0");

        const CGun& gun = *g_pStage->GetGun();
        if (std::abs(gun.GetMuzzleX() - gun.GetButtX()) > 100 ||
            std::abs(gun.GetMuzzleY() - gun.GetButtY()) > 100) {
            out << "the gun spreads beyond 100 pixels: muzzle (" << gun.GetMuzzleX() << ", "
                << gun.GetMuzzleY() << "), butt (" << gun.GetButtX() << ", " << gun.GetButtY()
                << ")";
            return out.str();
        }

        const int nMode = g_pGameState->GetMode();
        if (nMode != ModePlaying && nMode != ModeReady && nMode != ModePractice)
            return "mode " + std::to_string(nMode) + " outlived the tick";
        if (g_pGameState->GetAmmo() < 0 || g_pGameState->GetHits() < 0)
            return "negative ammo or hits";
        for (CPlayer* p : Players()) {
            if (p->m_nTickets < 0 || p->m_nScore < 0)
                return "player '" + p->GetName() + "' holds negative tickets or score";
        }
        if (nMode != ModePractice) {
            // The gun wears the marker of the player whose turn it is, the board that player's
            // next prize.
            if (g_pGameState->GetPlayer() == nullptr)
                return "a game without a current player";
            if (gun.GetStockBitmap() != g_pGameState->GetPlayer()->GetMarkerBitmap())
                return "the gun does not wear the current player's marker";
        }
        if (bShown && g_pGameState->GetPrizeSprite()->GetBitmapId() !=
                          g_pGameState->GetCurrentPlayer()->GetPrizeBitmap())
            return "the board shows another prize than the current player's next one";

        if (!g_pDirtyRect->IsEmpty()) {
            const Rect r = g_pDirtyRect->Bounds();
            out << "the dirty rectangle (" << r.left << ", " << r.top << ", " << r.right << ", "
                << r.bottom << ") outlived the repaint";
            return out.str();
        }
        const StageLayout& layout = View().GetLayout();
        if (*g_pScreenSize != layout.logical)
            return "the screen size is not the view's logical size";
        if (layout.logical.width > View().width() || layout.logical.height > View().height() ||
            (layout.dZoom > 1 && (layout.logical.width < 640 || layout.logical.height < 480)))
            return "the zoom leaves less than 640 x 480 logical pixels";
        const Rect client{0, 0, layout.device.width, layout.device.height};
        const Rect copied = g_pStage->GetLastCopy().Bounds();
        if (!IsRectEmpty(copied) && IntersectRect(copied, client) != copied)
            return "the last paint copied beyond the window";
        if (g_pStage->GetDeviceSize().width() != layout.device.width ||
            g_pStage->GetDeviceSize().height() != layout.device.height)
            return "the stage is not the size of the view at its scale";

        // During a turn the status bar shows the turn's goal and its own counters.
        if (nMode == ModePlaying) {
            const CPlayer& player = *g_pGameState->GetPlayer();
            if (m_pFrame->GetMessage() != g_pGameState->GetGoalText())
                return "the message pane does not show the goal during a turn";
            if (m_pFrame->GetPaneText(ID_INDICATOR_AMMO) != "Ammo : " + std::to_string(g_pGameState->GetAmmo()) ||
                m_pFrame->GetPaneText(ID_INDICATOR_HITS) != "Hits : " + std::to_string(g_pGameState->GetHits()) ||
                m_pFrame->GetPaneText(ID_INDICATOR_TICKETS) != "Tickets : " + std::to_string(player.m_nTickets) ||
                m_pFrame->GetPaneText(ID_INDICATOR_SCORE) != "Score : " + std::to_string(player.m_nScore))
                return "a counter pane disagrees with the turn";
            if (player.m_nTickets <= 0)
                return "a turn played by a player without tickets";
        }
        if (nMode == ModeReady && m_pFrame->GetMessage() != "Right button to start, left to shoot.")
            return "the message pane does not ask for the right button while a turn waits";
        return {};
    }
};

// A name, a setting or the ammunition of one player, as the settings dialog writes them.
void ChangePlayer(CPlayer& player, std::mt19937& rng)
{
    switch (rng() % 8) {
    case 0:
    case 1:
        player.SetName(kNames[rng() % kNames.size()]);
        break;
    case 2:
        player.SetSkillLevel(static_cast<int>(rng() % 4));
        break;
    case 3:
        player.SetAmmunition(static_cast<int>(rng() % 3));
        break;
    case 4:
        player.SetIncreaseSkill(static_cast<int>(rng() % 2));
        player.SetDecreaseSkill(static_cast<int>(rng() % 2));
        break;
    default:
        // Any mix of games, none at all included (the dialog keeps one; the draw copes anyway).
        player.SetGameInPlay(kFirstGame + static_cast<int>(rng() % kGameCount), static_cast<int>(rng() % 2));
        break;
    }
}

// Actions per seed and the seeds (comma or blank separated), from MONKEY_ACTIONS and MONKEY_SEEDS
// when they are set: scripts/monkey.sh and the sanitizer pass run the monkey at any size that way.
int MonkeyActions()
{
    const char* psz = std::getenv("MONKEY_ACTIONS");
    const long n = psz != nullptr ? std::strtol(psz, nullptr, 10) : 0;
    return n > 0 && n <= 100000000 ? static_cast<int>(n) : 3000;
}

std::vector<unsigned> MonkeySeeds()
{
    std::vector<unsigned> seeds;
    if (const char* psz = std::getenv("MONKEY_SEEDS")) {
        std::string strSeeds(psz);
        std::replace(strSeeds.begin(), strSeeds.end(), ',', ' ');
        std::istringstream in(strSeeds);
        for (unsigned long n = 0; in >> n;)
            seeds.push_back(static_cast<unsigned>(n));
    }
    if (seeds.empty())
        seeds = {20240611u, 7u, 31337u};
    return seeds;
}

// The monkey, one run per seed of its own generator (the game's generator is seeded by the
// document as always, so a seed replays the same run).
class MonkeyTest : public MonkeyWorld, public ::testing::WithParamInterface<unsigned> {};

}  // namespace

TEST_P(MonkeyTest, ThousandsOfRandomActionsNeverBreakTheWorldsRules)
{
    std::mt19937 rng(GetParam());
    auto Pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Where the mouse is.
    int x = 0, y = 0;
    const int nActions = MonkeyActions();
    for (int nStep = 0; nStep < nActions; ++nStep) {
        const int nMode = g_pGameState->GetMode();
        const bool bBoard = g_pGameState->IsBoardShown() != 0;
        const int nShots = CountShots();
        const int nAmmo = g_pGameState->GetAmmo();
        std::string strAction;
        const int nRoll = Pick(100);
        if (nRoll < 25) {
            switch (Pick(4)) {
            case 0:  // a small step
                x += Pick(41) - 20;
                y += Pick(41) - 20;
                break;
            case 1:  // anywhere in the window
                x = Pick(LogicalWidth() + 1);
                y = Pick(LogicalHeight() + 1);
                break;
            case 2:  // just outside it
                x = Pick(LogicalWidth() + 400) - 200;
                y = Pick(LogicalHeight() + 400) - 200;
                break;
            default:  // a huge jump
                x = Pick(2000001) - 1000000;
                y = Pick(2000001) - 1000000;
                break;
            }
            const bool bInside = x >= 0 && y >= 0 && x < LogicalWidth() && y < LogicalHeight();
            if (bInside && Pick(4) == 0) {
                strAction = "mouse move event (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                SendMouse(View(), QEvent::MouseMove, x, y, Qt::NoButton);
            } else {
                strAction = "OnMouseMove(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                View().OnMouseMove(x, y);
            }
        } else if (nRoll < 40) {
            if (Pick(2) == 0) {
                // A steady hand: muzzle and butt on one point inside a booth, so the next shot
                // lands right there (a long drag and a step back leave the gun so too).
                const int nGame = Pick(2) == 0 ? g_pGameState->GetGame() : kFirstGame + Pick(kGameCount);
                const BoothInfo& info = *FindBoothInfo(nGame);
                const Point origin = GalleryOrigin(LogicalWidth(), LogicalHeight());
                const int ax = origin.x + info.ptOffset.x + Pick(info.area.width);
                const int ay = origin.y + info.ptOffset.y + Pick(info.area.height);
                g_pStage->GetGun()->SetMuzzle(ax, ay);
                g_pStage->GetGun()->SetButt(ax, ay);
            }
            if (Pick(4) == 0) {
                strAction = "left button event";
                SendMouse(View(), QEvent::MouseButtonPress, 5, 5, Qt::LeftButton);
            } else {
                strAction = "OnLButtonDown";
                View().OnLButtonDown();
            }
            // Only a turn in play and practice with the board away fire, and only below the cap.
            const bool bFires = (nMode == ModePlaying || (nMode == ModePractice && !bBoard)) &&
                                nShots < CShot::kMaxInFlight;
            ASSERT_EQ(CountShots(), nShots + (bFires ? 1 : 0))
                << "step " << nStep << ", mode " << nMode << ", board " << bBoard;
            if (nMode == ModePlaying) {
                ASSERT_EQ(g_pGameState->GetAmmo(), nAmmo > 0 && bFires ? nAmmo - 1 : nAmmo) << "step " << nStep;
            }
        } else if (nRoll < 48) {
            // The right button and the start keys start a waiting turn and nothing else; the
            // middle button and other keys start nothing.
            bool bStarts = true;
            const int nHow = Pick(4);
            if (nHow == 0) {
                strAction = "OnRButtonDown";
                View().OnRButtonDown();
            } else if (nHow == 1) {
                const Qt::MouseButton button = Pick(4) == 0 ? Qt::MiddleButton : Qt::RightButton;
                bStarts = button == Qt::RightButton;
                strAction = bStarts ? "right button event" : "middle button event";
                SendMouse(View(), QEvent::MouseButtonPress, 5, 5, button);
            } else {
                bStarts = Pick(4) != 0;
                const int nKey = bStarts ? kStartKeys[Pick(std::size(kStartKeys))]
                                         : kOtherKeys[Pick(std::size(kOtherKeys))];
                if (nHow == 2) {
                    strAction = "OnKeyDown(" + std::to_string(nKey) + ")";
                    View().OnKeyDown(nKey);
                } else {
                    strAction = "key event " + std::to_string(nKey);
                    SendKey(View(), nKey);
                }
            }
            ASSERT_EQ(g_pGameState->GetMode(), bStarts && nMode == ModeReady ? ModePlaying : nMode)
                << "step " << nStep << " " << strAction;
            ASSERT_EQ(CountShots(), nShots) << "step " << nStep << " " << strAction;
        } else if (nRoll < 72) {
            const int n = Pick(3) == 0 ? 1 : 1 + Pick(12);
            strAction = std::to_string(n) + " x OnTimer";
            Ticks(n);
        } else if (nRoll < 75) {
            const int nTickets[] = {1, 5, 10};
            const int i = Pick(3);
            strAction = "Buy " + std::to_string(nTickets[i]) + " tickets";
            Command(ID_BUY_ONE_TICKET + i);
            ASSERT_EQ(g_pGameState->GetMode(), ModeReady) << "step " << nStep;
            ASSERT_TRUE(g_pGameState->IsBoardShown()) << "step " << nStep;
            ASSERT_EQ(CountShots(), 0) << "step " << nStep;
            ASSERT_GT(g_pGameState->GetPlayer()->m_nTickets, 0) << "step " << nStep;
            for (CPlayer* p : Players()) {
                ASSERT_TRUE(p->m_nTickets == 0 || p->m_nTickets == nTickets[i]) << "step " << nStep;
            }
        } else if (nRoll < 77) {
            const int nAmmunition = Pick(3);
            strAction = "Practice " + std::to_string(nAmmunition);
            Command(ID_PRACTICE_BUCKSHOT + nAmmunition);
            ASSERT_EQ(g_pGameState->GetMode(), ModePractice) << "step " << nStep;
            ASSERT_FALSE(g_pGameState->IsBoardShown()) << "step " << nStep;
            ASSERT_EQ(View().GetPracticeAmmo(), nAmmunition) << "step " << nStep;
            ASSERT_EQ(g_pStage->GetGun()->GetStockBitmap(), CGun::kPracticeStockBitmap);
            ASSERT_EQ(m_pFrame->GetMessage(), "Practice") << "step " << nStep;
        } else if (nRoll < 79) {
            strAction = "Sound";
            const bool bOn = g_pSoundBank->IsEnabled();
            Command(ID_SOUND);
            ASSERT_NE(g_pSoundBank->IsEnabled(), bOn) << "step " << nStep;
            ASSERT_EQ(m_pFrame->GetSoundAction()->isChecked(), !bOn) << "step " << nStep;
        } else if (nRoll < 93) {
            CPlayer& player = *Players()[static_cast<std::size_t>(Pick(4))];
            strAction = "change a player";
            ChangePlayer(player, rng);
        } else {
            // Half of the time a size the gallery fits in, so that turns are won and lost too.
            auto [w, h] = kSizes[static_cast<std::size_t>(Pick(kSizes.size()))];
            if (Pick(2) == 0) {
                w = 640 + Pick(641);
                h = 480 + Pick(321);
            }
            strAction = "resize to " + std::to_string(w) + " x " + std::to_string(h);
            const unsigned nTurn = g_pGameState->GetTurn();
            const QSize before = View().size();
            Resize(w, h);
            strAction += " (view " + std::to_string(View().width()) + " x " +
                         std::to_string(View().height()) + ")";
            ASSERT_EQ(g_pGameState->GetMode(), nMode) << "step " << nStep << " " << strAction;
            ASSERT_EQ(g_pGameState->IsBoardShown() != 0, bBoard) << "step " << nStep << " " << strAction;
            ASSERT_EQ(g_pGameState->GetTurn(), nTurn) << "step " << nStep;
            // A window already of that size (or held at its smallest) is not rebuilt.
            if (View().size() != before) {
                ASSERT_EQ(CountShots(), 0) << "step " << nStep << " " << strAction;
                ASSERT_EQ(View().GetLastMouse(), (Point{0, 0})) << "step " << nStep;
            }
        }
        ASSERT_EQ(BrokenRule(), "") << "step " << nStep << " after " << strAction;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::ValuesIn(MonkeySeeds()),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

namespace {

struct GameCase {
    int nPlayers;
    int nTickets;
    int nSkill;       // -1: Range Rookie, Sharp Shooter, Trick Shot Artist, Range Rookie
    bool bDuckOnly;   // only Duck Pond in play, where an aimed shot usually wins
};

// Shown in the test's name, which must not change from one run to the next.
void PrintTo(const GameCase& c, std::ostream* pOut)
{
    *pOut << c.nPlayers << " players, " << c.nTickets << " tickets, skill " << c.nSkill
          << (c.bDuckOnly ? ", Duck Pond only" : ", all games");
}

class CompleteGameTest : public MonkeyWorld, public ::testing::WithParamInterface<GameCase> {};

}  // namespace

TEST_P(CompleteGameTest, AGamePlayedToTheEndLeavesTheGameOverBoardAndTheLastPlayersPrizes)
{
    const GameCase& c = GetParam();
    std::mt19937 rng(static_cast<unsigned>(c.nPlayers * 100 + c.nTickets));
    auto Pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::vector<CPlayer*> players = Players();
    for (int i = 0; i < 4; ++i) {
        CPlayer& player = *players[static_cast<std::size_t>(i)];
        player.SetName(i < c.nPlayers ? kNames[static_cast<std::size_t>(1 + 4 * i)] : "");
        player.SetSkillLevel(c.nSkill >= 0 ? c.nSkill : 1 + i % 3);
        for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame)
            player.SetGameInPlay(nGame, !c.bDuckOnly || nGame == BOOTH_DUCK);
    }
    Command(ID_BUY_ONE_TICKET + (c.nTickets == 1 ? 0 : c.nTickets == 5 ? 1 : 2));
    ASSERT_EQ(BrokenRule(), "");

    int nTurns = 0;
    for (int nGuard = 0; !(g_pGameState->GetMode() == ModePractice && g_pGameState->IsBoardShown());
         ++nGuard) {
        ASSERT_LT(nGuard, 20000) << "the game does not end";
        if (g_pGameState->GetMode() == ModeReady) {
            if (Pick(2) == 0)
                View().OnRButtonDown();
            else
                View().OnKeyDown(kStartKeys[Pick(std::size(kStartKeys))]);
            ASSERT_EQ(g_pGameState->GetMode(), ModePlaying);
            ++nTurns;
        } else if (Pick(5) == 0) {
            View().OnMouseMove(Pick(LogicalWidth()), Pick(LogicalHeight()));
        } else {
            // Aim where the target will be when the shot lands, or anywhere in the turn's booth.
            int ax = 0, ay = 0;
            const auto* pDuck = static_cast<CDuckPondBooth*>(g_pBoothList->FindByType(BOOTH_DUCK));
            if (g_pGameState->GetGame() == BOOTH_DUCK && Pick(4) != 0) {
                const CSprite& duck = *pDuck->GetDuck();
                const int nStep = duck.GetWidth() / 4;
                ax = duck.GetLeft() + duck.GetWidth() / 2 + (pDuck->GetDirection() == 1 ? 9 : -9) * nStep;
                ay = duck.GetTop() + duck.GetHeight() / 2;
            } else {
                const BoothInfo& info = *FindBoothInfo(g_pGameState->GetGame());
                const Point origin = GalleryOrigin(LogicalWidth(), LogicalHeight());
                ax = origin.x + info.ptOffset.x + Pick(info.area.width);
                ay = origin.y + info.ptOffset.y + Pick(info.area.height);
            }
            g_pStage->GetGun()->SetMuzzle(ax, ay);
            g_pStage->GetGun()->SetButt(ax, ay);
            View().OnLButtonDown();
            Ticks(Pick(3) == 0 ? 1 + Pick(4) : 9 + Pick(4));
        }
        ASSERT_EQ(BrokenRule(), "") << "turn " << nTurns;
    }
    // Every turn costs at most one ticket, and every ticket was lost in a turn of its own.
    ASSERT_GE(nTurns, c.nPlayers * c.nTickets);

    EXPECT_EQ(g_pGameState->GetBoardTitle(), "Game Over!");
    // A new best score is announced after it.
    EXPECT_EQ(m_pFrame->GetMessage().rfind("Try again.", 0), 0u) << m_pFrame->GetMessage();
    for (CPlayer* p : players)
        EXPECT_EQ(p->m_nTickets, 0);
    // The last player's prizes of this game bounce over the gallery; nobody else's.
    const CPlayer& last = *g_pGameState->GetPlayer();
    for (CPlayer* p : players) {
        CPrizeShow& show = *p->GetPrizeShow();
        const bool bShows = p == &last && p->m_nPrizesWon > 0;
        EXPECT_EQ(show.IsRunning(), bShows) << p->GetName();
        EXPECT_EQ(g_pBoothList->Contains(&show), bShows) << p->GetName();
        if (p == &last) {
            EXPECT_EQ(show.GetPrizeCount(), p->m_nPrizesWon);
        }
    }
    Ticks(50);
    ASSERT_EQ(BrokenRule(), "");
    const int nShots = CountShots();
    View().OnLButtonDown();  // after game over the gun does not fire
    EXPECT_EQ(CountShots(), nShots);

    // Practice puts the prizes away and the gun fires again.
    Command(ID_PRACTICE_CORKS);
    EXPECT_FALSE(last.GetPrizeShow()->IsRunning());
    EXPECT_FALSE(g_pBoothList->Contains(last.GetPrizeShow()));
    ASSERT_EQ(BrokenRule(), "");
    View().OnLButtonDown();
    EXPECT_EQ(CountShots(), 1);
}

INSTANTIATE_TEST_SUITE_P(OneToFourPlayers, CompleteGameTest,
                         ::testing::Values(GameCase{1, 1, SKILL_RANGE_ROOKIE, false},
                                           GameCase{1, 5, SKILL_RANGE_ROOKIE, true},
                                           GameCase{2, 5, SKILL_KIDS_POP_GUN_ALLEY, false},
                                           GameCase{3, 5, -1, true},
                                           GameCase{4, 10, -1, false}),
                         [](const ::testing::TestParamInfo<GameCase>& info) {
                             const GameCase& c = info.param;
                             return std::to_string(c.nPlayers) + "Players" + std::to_string(c.nTickets) +
                                    "Tickets" + (c.nSkill < 0 ? "MixedSkills" : "Skill" + std::to_string(c.nSkill)) +
                                    (c.bDuckOnly ? "DuckPondOnly" : "AllGames");
                         });
