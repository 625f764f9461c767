// Whole games from the first ticket to game over, played only through the referee's public turn
// operations by a scripted shooter who hits about half the time.
#include "booths/BoothTypes.h"
#include "booths/PrizeShow.h"
#include "play/PlayWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

// The shooter's own dice, apart from the game's generator.
class Shooter {
public:
    explicit Shooter(unsigned nSeed) : m_rng(nSeed) {}

    // The roll is 0 to 99, so Chance(25) is true for 0 to 24, Chance(0) never and Chance(100)
    // always.
    bool Chance(int nPercent) { return std::uniform_int_distribution<int>(0, 99)(m_rng) < nPercent; }
    // Both ends are included.
    int Pick(int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(m_rng); }

    // The reports the booth of this game makes for one shot, as the view passes them on.
    std::vector<int> Reports(int nGame)
    {
        switch (nGame) {
        // The two pops are rolled separately, so a shot can report none, one or two; none comes up
        // in 0.5 * 0.8 = 40 of 100 shots.
        case BOOTH_BALLOONS: {
            std::vector<int> pops;
            if (Chance(50))
                pops.push_back(Pick(148, 149));
            if (Chance(20))
                pops.push_back(Pick(148, 149));
            return pops;
        }
        case BOOTH_FLAGS: return {Chance(55) ? Pick(131, 132) : 0};
        case BOOTH_DUCK: return {Chance(60) ? 1 : 0};
        // Always three reports, one for each ball, with 0 for a ball that misses.
        case BOOTH_BALLS: {
            std::vector<int> balls;
            for (int i = 0; i < 3; ++i)
                balls.push_back(Chance(25) ? Pick(160, 161) : 0);
            return balls;
        }
        // Most shots in these two games report nothing at all. The 0 sent in about 12 of 100 is a
        // report in its own right, unlike the 0 of a miss in the other games.
        case BOOTH_RACE:
        case BOOTH_ROCKET:
            return Chance(12) ? std::vector<int>{0} : std::vector<int>{};
        case BOOTH_LIGHT: return {Chance(55) ? Pick(178, 179) : 0};
        case BOOTH_CLOWNS: return {Chance(50) ? Pick(1, 3) : 0};
        default: return {};
        }
    }

private:
    std::mt19937 m_rng;
};

// The test's own account of a player, kept beside the game's and compared after every turn.
struct Tally {
    int nTickets = 0;
    int nScore = 0;
    int nPrizes = 0;
};

// The points for a won turn by the game's skill entry: 1 gives 10, 2 gives 50 and anything else
// 100.
int Points(int nEntry)
{
    return nEntry == 1 ? 10 : nEntry == 2 ? 50 : 100;
}

}  // namespace

TEST(WholeGame, EveryScriptedGameEndsAtGameOverWithTalliesThatAddUp)
{
    const std::vector<std::string> names{"Ann", "Bea", "Cy", "Dan"};
    for (int nPlayers = 1; nPlayers <= 4; ++nPlayers) {
        for (int nTickets : {1, 5, 10}) {
            for (unsigned nSeed = 1; nSeed <= 4; ++nSeed) {
                SCOPED_TRACE(testing::Message() << nPlayers << " players, " << nTickets
                                                << " tickets, seed " << nSeed);
                // The game and the shooter get different seeds, and a fresh world for each
                // combination keeps the 48 games independent.
                PlayWorld w(nSeed * 31);
                Shooter shooter(nSeed);
                // Holds only the named players, who are the ones taking part.
                std::map<const CPlayer*, Tally> expected;
                for (int i = 0; i < nPlayers; ++i) {
                    w.Player(i).SetName(names[static_cast<std::size_t>(i)]);
                    // Spreads the four skill levels over seeds and players: seed 3 with player 2
                    // gives 5 % 4 = 1.
                    w.Player(i).SetSkillLevel(static_cast<int>((nSeed + static_cast<unsigned>(i)) % 4));
                    expected[&w.Player(i)].nTickets = nTickets;
                }
                CGameState& s = w.State();
                s.NextTurn(nTickets);

                int nTurns = 0;
                int nLostTurns = 0;
                CPlayer* pLast = nullptr;
                // A won turn costs no ticket, so the tickets alone do not limit the number of
                // turns; the cap keeps a game that never ends from hanging the test.
                while (s.GetMode() == ModeReady && nTurns < 5000) {
                    ++nTurns;
                    CPlayer* pPlayer = s.GetPlayer();
                    ASSERT_NE(pPlayer, nullptr);
                    ASSERT_GT(pPlayer->m_nTickets, 0) << "only a player with tickets plays";
                    s.StartTurn();
                    // Read after StartTurn, because each hit is reported together with the number
                    // of the turn it belongs to.
                    const unsigned nTurn = s.GetTurn();
                    int nVerdict = ModePlaying;
                    // If no verdict comes within 500 shots, the loop gives up and the assertion
                    // after it fails.
                    for (int nShot = 0; nShot < 500 && nVerdict == ModePlaying; ++nShot) {
                        const int nAmmoBefore = s.GetAmmo();
                        s.UseShot();
                        // Ammunition stops at 0 and does not go negative when a shot is taken
                        // without any left.
                        ASSERT_EQ(s.GetAmmo(), std::max(0, nAmmoBefore - 1));
                        for (int nValue : shooter.Reports(s.GetGame())) {
                            // A return of 0 ends this shot's reports, so any remaining balls or
                            // pops are dropped.
                            if (s.ReportHit(nValue, nTurn) == 0)
                                break;
                        }
                        // Judged only after the shot's reports are in, so a hit with the last shot
                        // still counts.
                        nVerdict = s.Evaluate();
                    }
                    ASSERT_TRUE(nVerdict == ModeWon || nVerdict == ModeLost) << "a turn always ends";
                    if (nVerdict == ModeWon) {
                        EXPECT_GE(s.GetHits(), s.GetGoal());
                        // Worked out before EndTurn, while the state still holds the game that was
                        // just played.
                        expected[pPlayer].nScore += Points(pPlayer->GetGameSkill(s.GetGame()));
                        ++expected[pPlayer].nPrizes;
                    } else {
                        // Only a lost turn uses up a ticket; a win leaves the count as it was.
                        --expected[pPlayer].nTickets;
                        ++nLostTurns;
                    }
                    // Remembered because EndTurn may pass the turn to someone else, and the
                    // closing board and status bar show the last player's figures.
                    pLast = pPlayer;
                    s.EndTurn();
                    // Every participant is compared, not just the one who played, so points or
                    // tickets booked to the wrong player are noticed.
                    for (auto& [p, tally] : expected) {
                        EXPECT_EQ(p->m_nTickets, tally.nTickets);
                        EXPECT_EQ(p->m_nScore, tally.nScore);
                        EXPECT_EQ(p->m_nPrizesWon, tally.nPrizes);
                    }
                }
                ASSERT_LT(nTurns, 5000);
                // Each ticket is lost exactly once, so three players with five tickets make 15
                // lost turns, however many wins lie between.
                EXPECT_EQ(nLostTurns, nPlayers * nTickets);
                EXPECT_EQ(s.GetMode(), ModePractice);
                EXPECT_TRUE(s.IsBoardShown());
                EXPECT_EQ(s.GetBoardTitle(), "Game Over!");
                EXPECT_EQ(s.GetBoardBody(), "\nPlay Again To Win Me!");
                // Prizes come first, then the score: two wins at 50 points read "2 / 100".
                EXPECT_EQ(s.GetBoardBottomLine(), std::to_string(expected[pLast].nPrizes) + " / " +
                                                      std::to_string(expected[pLast].nScore));
                EXPECT_EQ(w.m_statusBar.Message(), "Try again.");
                EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_TICKETS), "Tickets : 0");
                EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_SCORE),
                          "Score : " + std::to_string(expected[pLast].nScore));
                EXPECT_TRUE(pLast->GetPrizeShow()->IsRunning());
                EXPECT_EQ(pLast->GetPrizeShow()->GetPrizeCount(), expected[pLast].nPrizes);
                for (int i = nPlayers; i < 4; ++i)
                    EXPECT_EQ(w.Player(i).m_nScore, 0) << "unnamed players never play";
            }
        }
    }
}

TEST(WholeGame, ANewGameAfterGameOverStartsFreshForEveryoneWithTheWelcomeBoard)
{
    PlayWorld w(7);
    w.Player(0).SetName("Ann");
    w.Player(1).SetName("Bea");
    CGameState& s = w.State();
    // With one ticket each, a player is finished after the first lost turn.
    s.NextTurn(1);
    while (s.GetMode() == ModeReady) {
        s.StartTurn();
        s.UseShot();
        s.ReportHit(s.GetGame() == BOOTH_CLOWNS ? 9 : 1, s.GetTurn());
        // Win once each, then lose.
        if (s.GetPlayer()->m_nPrizesWon == 0)
            s.SetMode(ModeWon);
        else
            s.SetMode(ModeLost);
        s.EndTurn();
    }
    ASSERT_EQ(s.GetBoardTitle(), "Game Over!");
    // The same call that opened the first game also starts the next one, now with five tickets
    // each.
    s.NextTurn(5);
    EXPECT_EQ(s.GetMode(), ModeReady);
    EXPECT_EQ(s.GetBoardTitle(), "Welcome");
    EXPECT_EQ(s.GetPlayer(), &w.Player(0));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w.Player(i).m_nTickets, 5);
        EXPECT_EQ(w.Player(i).m_nScore, 0);
        EXPECT_EQ(w.Player(i).m_nPrizesWon, 0);
        // The prizes collected in the old game must be gone from the show as well, not just from
        // the counter.
        EXPECT_EQ(w.Player(i).GetPrizeShow()->GetPrizeCount(), 0);
        EXPECT_FALSE(w.Player(i).GetPrizeShow()->IsRunning());
    }
}
