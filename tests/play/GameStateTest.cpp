// The referee: reports by game and skill, verdicts, scores and skill moves, prizes, tickets, the
// panes and the board sprites.
#include "booths/PrizeShow.h"
#include "booths/Shot.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "platform/BitmapIds.h"
#include "play/PlayWorld.h"
#include "play/SoundBank.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Player 1, named, plays alone on one game at one skill; the turn is started.
void StartTurnOn(PlayWorld& w, int nGame, int nSkill, int nTickets = 1)
{
    w.Player(0).SetName("Ann");
    // The choice of game has to be narrowed before NextTurn, because that call draws the game and
    // its goal.
    w.OnlyGame(0, nGame);
    w.Player(0).SetSkillLevel(nSkill);
    w.State().NextTurn(nTickets);
    // A failed ASSERT in a helper returns from the helper alone; the calling test carries on, so
    // its later failures may stem from here.
    ASSERT_EQ(w.State().GetMode(), ModeReady);
    ASSERT_EQ(w.State().GetGame(), nGame);
    w.State().StartTurn();
    ASSERT_EQ(w.State().GetMode(), ModePlaying);
}

}  // namespace

TEST(GameState, AFreshGameStateIsInPracticeWithTheBoardHiddenAndNoPlayer)
{
    PlayWorld w;
    EXPECT_EQ(w.State().GetMode(), ModePractice);
    EXPECT_FALSE(w.State().IsBoardShown());
    EXPECT_EQ(w.State().GetPlayer(), nullptr);
    // GetPlayer is null until a game begins, while GetCurrentPlayer falls back to the first
    // player.
    EXPECT_EQ(w.State().GetCurrentPlayer(), &w.Player(0));
    EXPECT_EQ(w.State().GetGame(), 2);
    // The board and prize sprites already exist at this point but are not in the list, so they are
    // not shown.
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);
}

TEST(GameState, EachReportCountsByTheRuleOfTheGameAndTheSkillEntry)
{
    struct Case {
        const char* pszWhat;
        int nGame;
        int nSkill;
        // The goal variant that is forced into the player: 0 asks for the same colour, 1 takes
        // any.
        int bVariant;
        // What a value means depends on the game. Clowns add it to the hits, the duck takes 0 as a
        // miss, race and rocket count even a 0, and the same-target rules compare it with the
        // target hit before.
        std::vector<int> reports;
        // The answer is not the verdict. A flag miss that loses the turn still answers 1, and so
        // does a report that comes after the loss.
        std::vector<int> results;
        // The report that loses the turn adds no hit: with balloons 150, 150, 151 under the
        // same-colour rule the count stops at 2.
        int nHits;
        // Evaluate is not called here, so reaching the goal does not end the turn; ModeLost can
        // come only from a report that breaks a rule.
        int nMode;
    };
    const std::vector<Case> cases{
        {"balloons count every pop", 2, 0, 0, {150, 151}, {1, 1}, 2, ModePlaying},
        {"balloons, trick shot variant 1: any colour",
         2,
         3,
         1,
         {150, 151, 152},
         {1, 1, 1},
         3,
         ModePlaying},
        {"balloons, trick shot variant 0: same colour",
         2,
         3,
         0,
         {150, 150, 151},
         {1, 1, 0},
         2,
         ModeLost},
        {"flags, rookie: misses nothing", 3, 1, 0, {131, 0, 132}, {1, 1, 1}, 2, ModePlaying},
        {"flags, sharp shooter: a miss loses but answers 1",
         3,
         2,
         0,
         {131, 0},
         {1, 1},
         1,
         ModeLost},
        {"flags, trick shot: a miss before the first hit is free",
         3,
         3,
         0,
         {0, 132, 132, 133},
         {1, 1, 1, 1},
         2,
         ModeLost},
        {"flags, trick shot: a miss after the first hit loses",
         3,
         3,
         0,
         {132, 0},
         {1, 1},
         1,
         ModeLost},
        {"duck, kids: misses nothing", 4, 0, 0, {1, 0, 1}, {1, 1, 1}, 2, ModePlaying},
        {"duck, sharp shooter: the first miss loses", 4, 2, 0, {1, 0}, {1, 0}, 1, ModeLost},
        {"duck, trick shot: the first miss loses", 4, 3, 0, {0}, {0}, 0, ModeLost},
        {"a report after the loss counts nothing", 4, 2, 0, {0, 1}, {0, 1}, 0, ModeLost},
        {"balls, sharp shooter: three reports a shot",
         5,
         2,
         0,
         {161, 0, 162},
         {1, 1, 1},
         2,
         ModePlaying},
        {"balls, trick shot variant 1: any colour",
         5,
         3,
         1,
         {0, 161, 162},
         {1, 1, 1},
         2,
         ModePlaying},
        {"balls, trick shot variant 0: same colour",
         5,
         3,
         0,
         {0, 161, 161, 162},
         {1, 1, 1, 0},
         2,
         ModeLost},
        {"race counts every won race", 6, 3, 0, {0, 0}, {1, 1}, 2, ModePlaying},
        {"rocket counts every pop", 7, 1, 0, {0}, {1}, 1, ModePlaying},
        {"lights, rookie: misses nothing", 8, 1, 0, {178, 0, 179}, {1, 1, 1}, 2, ModePlaying},
        {"lights, trick shot: same light", 8, 3, 0, {0, 178, 178, 179}, {1, 1, 1, 0}, 2, ModeLost},
        {"clowns add the clowns knocked down", 9, 0, 0, {3, 0, 2}, {1, 1, 1}, 5, ModePlaying},
        {"clowns at trick shot too", 9, 3, 0, {1}, {1}, 1, ModePlaying},
        {"a skill entry of 7 plays as kids", 4, 7, 0, {1, 0, 1}, {1, 1, 1}, 2, ModePlaying},
        {"balloons, sharp shooter: any colour", 2, 2, 0, {150, 151}, {1, 1}, 2, ModePlaying},
        {"duck, rookie: misses nothing", 4, 1, 0, {0, 1, 0}, {1, 1, 1}, 1, ModePlaying},
        {"lights, sharp shooter: misses nothing",
         8,
         2,
         0,
         {178, 0, 179},
         {1, 1, 1},
         2,
         ModePlaying},
        // The goal variant belongs to balloons and balls only; a leftover one changes no other
        // game.
        {"flags, trick shot with a leftover variant: still the same flag",
         3,
         3,
         1,
         {132, 133},
         {1, 1},
         1,
         ModeLost},
        {"lights, trick shot with a leftover variant: still the same light",
         8,
         3,
         1,
         {178, 179},
         {1, 0},
         1,
         ModeLost},
        {"duck, trick shot with a leftover variant: a miss still loses",
         4,
         3,
         1,
         {1, 0},
         {1, 0},
         1,
         ModeLost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        PlayWorld w;
        StartTurnOn(w, c.nGame, c.nSkill);
        // Set after the turn is prepared, since drawing a goal can write this field and would undo
        // an earlier value.
        w.Player(0).m_bGoalVariant = c.bVariant;
        // Read once before the reports, because each report must carry the number of the turn in
        // play to be counted.
        const unsigned nTurn = w.State().GetTurn();
        std::vector<int> results;
        for (int nValue : c.reports)
            results.push_back(w.State().ReportHit(nValue, nTurn));
        EXPECT_EQ(results, c.results);
        EXPECT_EQ(w.State().GetHits(), c.nHits);
        EXPECT_EQ(w.State().GetMode(), c.nMode);
        // The pane has to agree with the count after a losing report too.
        EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_HITS), "Hits : " + std::to_string(c.nHits));
    }
}

TEST(GameState, TheHitsPaneIsWrittenOnlyWhenTheHitsChange)
{
    PlayWorld w;
    StartTurnOn(w, BOOTH_DUCK, 1);
    // Writes are counted because rewriting the same text would not show in the pane's contents.
    const int nBefore = w.m_statusBar.PaneWrites(ID_INDICATOR_HITS);
    // At skill 1 a miss with the duck neither loses nor counts, so the hits stay at 0.
    w.State().ReportHit(0, w.State().GetTurn());
    EXPECT_EQ(w.m_statusBar.PaneWrites(ID_INDICATOR_HITS), nBefore);
    w.State().ReportHit(1, w.State().GetTurn());
    EXPECT_EQ(w.m_statusBar.PaneWrites(ID_INDICATOR_HITS), nBefore + 1);
    EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_HITS), "Hits : 1");
}

TEST(GameState, AShotCountsOnlyForTheTurnItWasFiredInAndOnlyWhileATurnIsPlayed)
{
    PlayWorld w;
    // Practice: nothing is counted.
    EXPECT_EQ(w.State().ReportHit(1, w.State().GetTurn()), 1);
    // In practice no shot is paid for, and false says so.
    EXPECT_FALSE(w.State().UseShot());
    EXPECT_EQ(w.State().GetHits(), 0);
    EXPECT_EQ(w.State().GetMode(), ModePractice);

    // Skill 2 makes the first miss with the duck fatal, so a stale report that slipped through
    // would show at once. Three tickets make sure another turn follows the loss.
    StartTurnOn(w, BOOTH_DUCK, 2, 3);
    const unsigned nFirstTurn = w.State().GetTurn();
    w.State().SetMode(ModeLost);
    w.State().EndTurn();
    ASSERT_EQ(w.State().GetMode(), ModeReady);
    // The board of the next turn is up; a shot of the lost turn lands.
    EXPECT_EQ(w.State().ReportHit(0, nFirstTurn), 1);
    EXPECT_EQ(w.State().GetMode(), ModeReady);
    w.State().StartTurn();
    // The new number is what tells late shots apart; the mode alone could not, since both turns
    // are ModePlaying.
    EXPECT_NE(w.State().GetTurn(), nFirstTurn);
    // In the new turn, a miss of the old turn's shot would have lost it at once.
    EXPECT_EQ(w.State().ReportHit(0, nFirstTurn), 1);
    EXPECT_EQ(w.State().ReportHit(1, nFirstTurn), 1);
    EXPECT_EQ(w.State().GetMode(), ModePlaying);
    EXPECT_EQ(w.State().GetHits(), 0);
    // The same report with the current number does count, which shows that the number made the
    // difference above.
    EXPECT_EQ(w.State().ReportHit(1, w.State().GetTurn()), 1);
    EXPECT_EQ(w.State().GetHits(), 1);
}

TEST(GameState, UseShotTakesOneShotOffUntilNoneIsLeftAndSaysWhetherItWasPaid)
{
    PlayWorld w;
    StartTurnOn(w, BOOTH_ROCKET, 1);
    // The ammo comes from the drawn goal, so it is read and not assumed.
    const int nAmmo = w.State().GetAmmo();
    ASSERT_GT(nAmmo, 0);
    // i is the number of shots left after each call: with 12 shots it runs from 11 down to 0.
    for (int i = nAmmo - 1; i >= 0; --i) {
        EXPECT_TRUE(w.State().UseShot());
        EXPECT_EQ(w.State().GetAmmo(), i);
        EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_AMMO), "Ammo : " + std::to_string(i));
    }
    // With nothing left the shot is refused and the count stays at 0 instead of going below it.
    EXPECT_FALSE(w.State().UseShot());
    EXPECT_EQ(w.State().GetAmmo(), 0);
    EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_AMMO), "Ammo : 0");
}

TEST(GameState, TheTurnIsLostEarlyWhenTheShotsLeftTimesTheGamesFactorCannotReachTheGoal)
{
    struct Case {
        int nGame;
        int nSkill;
        int bVariant;
        // The most hits that one shot is credited with. The turn is lost once hits + k * shots
        // left falls below the goal. With k = 4, one shot left and a goal of 6, one hit gives 5
        // and loses, while two hits give 6 and play on.
        int k;  // 0: no early loss
    };
    const std::vector<Case> cases{
        {2, 1, 0, 4}, {3, 1, 0, 1}, {4, 1, 0, 1}, {5, 1, 0, 1},
        {5, 1, 1, 3},  // a variant left over from an earlier trick shot goal counts at every entry
        {2, 1, 1, 4}, {3, 1, 1, 1},  // the variant widens only the balls' factor
        {8, 1, 0, 1}, {9, 1, 0, 4}, {6, 2, 0, 0}, {7, 2, 0, 0},
    };
    for (const Case& c : cases) {
        for (int nShort : {1, 0}) {  // hits one short of the bound, or exactly on it
            SCOPED_TRACE(testing::Message()
                         << "game " << c.nGame << " k " << c.k << " short " << nShort);
            // Find a goal with room: at least two shots and a goal above k + 1.
            for (unsigned nSeed = 1;; ++nSeed) {
                // Goals are random, so seeds are tried until one fits. Each try gets a world of
                // its own, and the break further down ends the search after the first that does.
                PlayWorld w(nSeed);
                StartTurnOn(w, c.nGame, c.nSkill);
                CGameState& s = w.State();
                if (s.GetAmmo() < 2 || s.GetGoal() < c.k + 2)
                    continue;
                w.Player(0).m_bGoalVariant = c.bVariant;
                // One shot is left, so the bound is simply k.
                while (s.GetAmmo() > 1)
                    s.UseShot();
                // A goal of at least k + 2 keeps this at 1 or more even when one hit short. For
                // the games without an early loss no hit is reported at all, and the turn must
                // still go on.
                const int nHits = c.k == 0 ? 0 : s.GetGoal() - c.k - nShort;
                // Clowns add the reported number, so one report brings all the hits; in the other
                // games each report counts as one, whatever its value.
                if (c.nGame == BOOTH_CLOWNS) {
                    s.ReportHit(nHits, s.GetTurn());
                } else {
                    for (int i = 0; i < nHits; ++i)
                        s.ReportHit(131, s.GetTurn());
                }
                ASSERT_EQ(s.GetHits(), nHits);
                // Exactly on the bound the goal can still be reached, so only the count one short
                // of it loses.
                const bool bLost = c.k != 0 && nShort == 1;
                EXPECT_EQ(s.Evaluate(), bLost ? ModeLost : ModePlaying);
                break;
            }
        }
    }
}

TEST(GameState, TheLastShotWinsWhenItReachesTheGoalAndOtherwiseLoses)
{
    for (bool bReach : {true, false}) {
        PlayWorld w;
        StartTurnOn(w, BOOTH_ROCKET, 1);  // one pop wins, no early loss
        CGameState& s = w.State();
        // All shots are spent before the hit is reported, as happens when the last one lands.
        while (s.GetAmmo() > 0)
            s.UseShot();
        if (bReach)
            s.ReportHit(0, s.GetTurn());
        // The goal has to be checked before the lack of shots, or a winning last shot would be
        // judged a loss.
        EXPECT_EQ(s.Evaluate(), bReach ? ModeWon : ModeLost);
        EXPECT_EQ(s.GetAmmo(), 0);
    }
}

TEST(GameState, PaidShotsOfThisTurnStillFlyingKeepTheTurnAlive)
{
    PlayWorld w;
    StartTurnOn(w, BOOTH_ROCKET, 1);
    CGameState& s = w.State();
    // The last paid shot is in the air, and an unpaid one and one of an earlier turn too.
    while (s.GetAmmo() > 0)
        s.UseShot();
    // The one shot that meets both conditions: paid for, and fired in this turn.
    auto* pPaid = new CShot(10, 10, 1, 1, kBitmapCork);
    pPaid->m_nTurn = s.GetTurn();
    pPaid->m_bPaid = true;
    // Belongs to this turn but was not paid for, so it must not keep the turn alive.
    auto* pUnpaid = new CShot(10, 10, 1, 1, kBitmapCork);
    pUnpaid->m_nTurn = s.GetTurn();
    auto* pOld = new CShot(10, 10, 1, 1, kBitmapCork);
    // Paid for, but in the turn before; its landing could not count any more.
    pOld->m_nTurn = s.GetTurn() - 1;
    pOld->m_bPaid = true;
    g_pBoothList->AddTail(pOld);
    g_pBoothList->AddTail(pPaid);
    g_pBoothList->AddTail(pUnpaid);

    // Evaluate runs inside the view's walk of the booth list; that walk must go on undisturbed.
    ASSERT_EQ(g_pBoothList->GetFirst(), pOld);
    EXPECT_EQ(s.Evaluate(), ModePlaying);
    EXPECT_EQ(g_pBoothList->GetNext(), pPaid);

    // The paid shot lands (out of the list first) and misses: now the turn is lost.
    g_pBoothList->RemoveBooth(pPaid);
    // Deleted after its removal, so the list does not hold a pointer to freed memory when Evaluate
    // looks through it.
    delete pPaid;
    // The unpaid shot and the old one are still in the list, yet with no ammo and no hits they do
    // not save the turn.
    EXPECT_EQ(s.Evaluate(), ModeLost);
}

TEST(GameState, PaidShotsInFlightCountForTheEarlyLossToo)
{
    for (unsigned nSeed = 1;; ++nSeed) {
        PlayWorld w(nSeed);
        StartTurnOn(w, BOOTH_DUCK, 2);  // N shots for N hits in a row
        CGameState& s = w.State();
        // One hit and two flying shots need a goal of at least 3.
        if (s.GetGoal() < 3)
            continue;
        // Two shots fired at once, neither landed; one hit already counts.
        s.ReportHit(1, s.GetTurn());
        for (int i = 0; i < 2; ++i) {
            auto* pShot = new CShot(0, 0, 0, 0, kBitmapCork);
            pShot->m_nTurn = s.GetTurn();
            // UseShot takes the shot off the ammo and tells whether it was paid, so the flying
            // shot is marked just as its firing would mark it.
            pShot->m_bPaid = s.UseShot();
            g_pBoothList->AddTail(pShot);
        }
        // Paying after the hit was reported changes nothing here, because Evaluate has not run
        // yet.
        s.UseShot();  // the shot that scored
        // ammo + flying + hits = goal: still winnable.
        ASSERT_EQ(s.GetAmmo() + 2 + s.GetHits(), s.GetGoal());
        // With a goal of 3 there are no shots left, two in the air and one hit. Leaving out the
        // flying ones would give 1 against 3 and end the turn.
        EXPECT_EQ(s.Evaluate(), ModePlaying);
        break;
    }
}

TEST(GameState, EndTurnScoresByTheSkillEntryAndMovesItWithinItsBounds)
{
    struct Case {
        int nSkill;
        int bIncrease;
        int bDecrease;
        int nMode;
        int nScore;  // gained
        int nEntry;  // afterwards
        int nTicketsLost;
    };
    // Points follow the entry held during the turn, not the one it moves to: a win at 1 brings 10
    // and then raises it to 2. Entry 0 stays put after a win and after a loss, a loss at 1 does
    // not drop to 0, and a win at 3 does not go higher. A switched-off direction leaves the entry
    // alone.
    const std::vector<Case> cases{
        {0, 1, 1, ModeWon, 100, 0, 0},  {1, 1, 1, ModeWon, 10, 2, 0},
        {2, 1, 1, ModeWon, 50, 3, 0},   {3, 1, 1, ModeWon, 100, 3, 0},
        {1, 0, 1, ModeWon, 10, 1, 0},   {0, 1, 1, ModeLost, 0, 0, 1},
        {1, 1, 1, ModeLost, 0, 1, 1},   {2, 1, 1, ModeLost, 0, 1, 1},
        {3, 1, 1, ModeLost, 0, 2, 1},   {3, 1, 0, ModeLost, 0, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "skill " << c.nSkill << " mode " << c.nMode);
        PlayWorld w;
        CPlayer& p = w.Player(0);
        p.SetIncreaseSkill(c.bIncrease);
        p.SetDecreaseSkill(c.bDecrease);
        // Five tickets, so a lost turn leads to another one and the mode afterwards is ModeReady
        // in every case.
        StartTurnOn(w, BOOTH_FLAGS, c.nSkill, 5);
        w.State().SetMode(c.nMode);
        w.State().EndTurn();
        EXPECT_EQ(p.m_nScore, c.nScore);
        EXPECT_EQ(p.GetGameSkill(BOOTH_FLAGS), c.nEntry);
        EXPECT_EQ(p.m_nTickets, 5 - c.nTicketsLost);
        EXPECT_EQ(p.m_nPrizesWon, c.nMode == ModeWon ? 1 : 0);
        for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame) {
            if (nGame != BOOTH_FLAGS) {
                // NextTurn gave each game the same starting entry, so any other value would mean
                // that the verdict had moved the wrong one.
                EXPECT_EQ(p.GetGameSkill(nGame), c.nSkill) << "only the turn's game moves";
            }
        }
        EXPECT_EQ(w.State().GetMode(), ModeReady);
    }
}

TEST(GameState, WonPrizesComeEveryOtherPictureAndTheBoardShowsTheNextOne)
{
    PlayWorld w;
    StartTurnOn(w, BOOTH_DUCK, 1);
    CPlayer& p = w.Player(0);
    std::vector<unsigned> awarded;
    for (int i = 0; i < 20; ++i) {
        // Read before EndTurn, which already puts the following prize on the board.
        const unsigned nShown = w.State().GetPrizeSprite()->GetBitmapId();
        EXPECT_EQ(nShown, p.GetPrizeBitmap());
        w.State().SetMode(ModeWon);
        w.State().EndTurn();
        CSpriteList& pictures = p.GetPrizeShow()->GetPictures();
        unsigned nLast = 0;
        // New prizes go to the end of the show's list, so the last picture is the one just won.
        for (CSprite* s = pictures.GetFirst(); s != nullptr; s = pictures.GetNext())
            nLast = s->GetBitmapId();
        awarded.push_back(nLast);
        EXPECT_EQ(nLast, nShown) << "the board promised another prize";
        w.State().StartTurn();
    }
    // The first sixteen are all different. After them the series does not start over but returns
    // to the ninth: the 17th to 20th prizes repeat the 9th to 12th, from the car to the robot.
    const std::vector<unsigned> expected{
        kBitmapPrizeBearBrown, kBitmapPrizeDollPink, kBitmapPrizeBunnyWhite, kBitmapPrizeBearPink,
        kBitmapPrizePenguin,   kBitmapPrizeDollBlue, kBitmapPrizeGiraffe,    kBitmapPrizeBearWhite,
        kBitmapPrizeCar,       kBitmapPrizeElephant, kBitmapPrizeDog,        kBitmapPrizeRobot,
        kBitmapPrizeTrain,     kBitmapPrizeCat,      kBitmapPrizeDino,       kBitmapPrizeBunnyBrown,
        kBitmapPrizeCar,       kBitmapPrizeElephant, kBitmapPrizeDog,        kBitmapPrizeRobot};
    EXPECT_EQ(awarded, expected);
    // Twenty wins in a row have used no ticket.
    EXPECT_EQ(p.m_nTickets, 1);
    EXPECT_EQ(p.m_nPrizesWon, 20);
}

TEST(GameState, StartTurnHidesTheBoardShowsTheGoalAndWritesTheCounters)
{
    PlayWorld w;
    w.Player(0).SetName("Ann");
    w.State().NextTurn(5);
    EXPECT_TRUE(w.State().IsBoardShown());
    EXPECT_EQ(w.m_statusBar.Message(), "Right button to start, left to shoot.");
    EXPECT_TRUE(g_pSpriteList->Contains(w.State().GetBoardSprite()));
    EXPECT_TRUE(g_pSpriteList->Contains(w.State().GetPrizeSprite()));
    // Noted while the board is up, to show that the number changes at the start of a turn and not
    // when the turn is prepared.
    const unsigned nTurn = w.State().GetTurn();
    w.State().StartTurn();
    EXPECT_EQ(w.State().GetTurn(), nTurn + 1);
    EXPECT_FALSE(w.State().IsBoardShown());
    // The board and the prize are both gone from the list, since no other sprite was in it.
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);
    EXPECT_EQ(w.m_statusBar.Message(), w.State().GetGoalText());
    EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_HITS), "Hits : 0");
    EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_AMMO),
              "Ammo : " + std::to_string(w.State().GetAmmo()));
    EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_TICKETS), "Tickets : 5");
    EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_SCORE), "Score : 0");
    // Only a waiting turn starts.
    w.State().StartTurn();
    // The turn is already being played, so the second call is ignored and shots in flight keep a
    // valid number.
    EXPECT_EQ(w.State().GetTurn(), nTurn + 1);
}

TEST(GameState, OnlyNamedPlayersGetTicketsAndTheyTakeTurnsInListOrder)
{
    PlayWorld w;
    w.Player(1).SetName("Bea");
    w.Player(3).SetName("Dan");
    w.Player(0).m_nTickets = 7;  // left from an earlier game
    w.State().NextTurn(2);
    // A player without a name is set back to 0, or the leftover tickets would bring that player
    // into the turn order.
    EXPECT_EQ(w.Player(0).m_nTickets, 0);
    EXPECT_EQ(w.Player(1).m_nTickets, 2);
    EXPECT_EQ(w.Player(2).m_nTickets, 0);
    EXPECT_EQ(w.Player(3).m_nTickets, 2);

    std::vector<CPlayer*> order;
    // Dan never loses, so the game would not end by itself; six turns are enough to see Bea drop
    // out.
    for (int i = 0; i < 6 && w.State().GetMode() == ModeReady; ++i) {
        order.push_back(w.State().GetPlayer());
        w.State().StartTurn();
        // Bea loses every turn, Dan wins.
        w.State().SetMode(w.State().GetPlayer() == &w.Player(1) ? ModeLost : ModeWon);
        w.State().EndTurn();
    }
    // Bea spends her two tickets on the first and third turns, after which each turn falls to Dan.
    const std::vector<CPlayer*> expected{&w.Player(1), &w.Player(3), &w.Player(1),
                                         &w.Player(3), &w.Player(3), &w.Player(3)};
    EXPECT_EQ(order, expected);
}

TEST(GameState, WithNobodyNamedTheFirstPlayerPlaysWithTheTickets)
{
    PlayWorld w;
    w.Player(0).SetSkillLevel(2);
    w.State().NextTurn(5);
    EXPECT_EQ(w.State().GetPlayer(), &w.Player(0));
    EXPECT_EQ(w.Player(0).m_nTickets, 5);
    // NextTurn spreads the player's overall skill level over the entries of all the games.
    for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame)
        EXPECT_EQ(w.Player(0).GetGameSkill(nGame), 2);
    EXPECT_EQ(w.Player(1).m_nTickets, 0);
    // The line for the name is kept even when the name is empty, so the goal stays on the second
    // line.
    EXPECT_EQ(w.State().GetBoardBody(), "\n" + w.State().GetGoalText());
}

TEST(GameState, ANewGameStartsEveryPrizeShowEmptyRunningOrNot)
{
    PlayWorld w;
    w.Player(0).SetName("Ann");
    w.Player(1).SetName("Bea");
    w.State().NextTurn(1);
    // Ann wins two prizes, then the game is abandoned for practice.
    for (int i = 0; i < 2; ++i) {
        // Each pass plays two turns, first Ann's and then Bea's, so both have two prizes after the
        // loop.
        w.State().StartTurn();
        w.State().SetMode(ModeWon);
        w.State().EndTurn();
        w.State().StartTurn();
        w.State().SetMode(ModeWon);
        w.State().EndTurn();
    }
    w.Player(1).GetPrizeShow()->AddPrize(kBitmapPrizeBearBrown);
    w.Player(1).GetPrizeShow()->Start();
    ASSERT_EQ(w.Player(0).GetPrizeShow()->GetPrizeCount(), 2);
    // Leaves the game in the middle: no tickets run out, so the prizes are still in the shows when
    // the next game begins.
    w.State().HideBoard(0);
    w.State().SetMode(ModePractice);

    w.State().NextTurn(1);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(w.Player(i).GetPrizeShow()->GetPrizeCount(), 0);
        EXPECT_FALSE(w.Player(i).GetPrizeShow()->IsRunning());
        EXPECT_FALSE(g_pBoothList->Contains(w.Player(i).GetPrizeShow()));
    }
    EXPECT_EQ(w.Player(0).m_nPrizesWon, 0);
    // The series of prizes starts at its first picture again.
    EXPECT_EQ(w.Player(0).m_nPrizeIndex, 0);
}

TEST(GameState, GameOverWritesTheFinalCountersBesideTryAgain)
{
    PlayWorld w;
    // With a single ticket the next loss ends the game.
    StartTurnOn(w, BOOTH_DUCK, 1, 1);
    w.State().SetMode(ModeLost);
    w.State().EndTurn();
    EXPECT_EQ(w.State().GetMode(), ModePractice);
    EXPECT_TRUE(w.State().IsBoardShown());
    EXPECT_EQ(w.m_statusBar.Message(), "Try again.");
    EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_TICKETS), "Tickets : 0");
    EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_SCORE), "Score : 0");
    EXPECT_EQ(w.m_statusBar.Pane(ID_INDICATOR_HITS), "Hits : 0");
    // The number of shots depends on the drawn goal, so the pane is checked for having text and
    // not for a value.
    EXPECT_FALSE(w.m_statusBar.Pane(ID_INDICATOR_AMMO).empty());
    // Game over: no more turns start.
    w.State().StartTurn();
    // The board is still shown, but the mode is practice and not ready, so a start request has no
    // effect.
    EXPECT_EQ(w.State().GetMode(), ModePractice);
}

TEST(GameState, TheBoardStandsLeftOfThePrizeBothFivePixelsAboveTheBottom)
{
    PlayWorld w;
    CSprite& board = *w.State().GetBoardSprite();
    CSprite& prize = *w.State().GetPrizeSprite();
    EXPECT_EQ(board.GetBitmapId(), kBitmapBoard);
    EXPECT_EQ(prize.GetBitmapId(), kBitmapPrizeBearBrown);
    // Two sizes show that the places are worked out anew from the screen size on each call.
    for (const Size& size : {Size{640, 480}, Size{1024, 700}}) {
        *g_pScreenSize = size;
        // Emptied first, so the dirty area checked below can come only from this layout.
        w.m_world.ClearDirty();
        w.State().LayoutBoard();
        // On a 640-pixel screen the prize's right edge comes to 635, whatever the width of its
        // picture.
        EXPECT_EQ(prize.GetLeft(), size.width - prize.GetWidth() - 5);
        EXPECT_EQ(prize.GetTop(), size.height - prize.GetHeight() - 5);
        // The board touches the prize without a gap, so its place depends on the prize's width and
        // has to be worked out second.
        EXPECT_EQ(board.GetRight(), prize.GetLeft());
        EXPECT_EQ(board.GetBottom(), size.height - 5);
        EXPECT_EQ(g_pSpriteList->GetCount(), 0) << "laying out shows nothing";
        // A picture without width covers no pixels, so there would be nothing for the dirty area
        // to meet.
        if (prize.GetWidth() > 0) {
            EXPECT_TRUE(RectsMeet(w.m_world.Dirty(), prize.GetRect()));
            EXPECT_TRUE(RectsMeet(w.m_world.Dirty(), board.GetRect()));
        }
    }
}

TEST(GameState, HidingWithPauseKeepsRunningPrizeShowsAndHidingWithoutStopsThem)
{
    PlayWorld w;
    // This player has no name and no turn: showing and hiding the board reaches the shows of all
    // players, not just the current one's.
    CPrizeShow& show = *w.Player(2).GetPrizeShow();
    show.AddPrize(kBitmapPrizeDog);
    show.Start();
    w.State().ShowBoard(0);
    // The argument 1 asks for a pause. The show leaves the booth list but still counts as running,
    // and by that ShowBoard(1) knows which shows to put back.
    w.State().HideBoard(1);
    EXPECT_TRUE(show.IsRunning());
    EXPECT_FALSE(g_pBoothList->Contains(&show));
    w.State().ShowBoard(1);  // the gallery rebuilt: the show comes back
    EXPECT_TRUE(g_pBoothList->Contains(&show));
    EXPECT_TRUE(w.State().IsBoardShown());
    // Without the pause the show is stopped for good and not merely taken out of the list.
    w.State().HideBoard(0);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_FALSE(w.State().IsBoardShown());
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);
}

TEST(GameState, DestroyingTheGameStateTakesTheShownBoardOutOfTheSpriteList)
{
    PlayWorld w;
    w.Player(0).SetName("Ann");
    w.State().NextTurn(1);
    // The board and the prize.
    ASSERT_EQ(g_pSpriteList->GetCount(), 2);
    delete g_pGameState;
    // Cleared so that later cleanup does not meet a pointer to the freed object.
    g_pGameState = nullptr;
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);
}

TEST(GameState, WithoutAStatusBarNothingIsWrittenAndNothingBreaks)
{
    PlayWorld w;
    // The world still has its own status bar object; only the global pointer is gone. Any write
    // that reached the object by another way would be found in its records below.
    g_pStatusBar = nullptr;
    StartTurnOn(w, BOOTH_CLOWNS, 1);
    w.State().ReportHit(2, w.State().GetTurn());
    w.State().UseShot();
    w.State().SetMode(ModeLost);
    // The only ticket is lost, so the end of the game runs without a status bar too, including its
    // closing message and counters.
    w.State().EndTurn();
    EXPECT_TRUE(w.m_statusBar.m_messages.empty());
    EXPECT_TRUE(w.m_statusBar.m_panes.empty());
    EXPECT_EQ(w.State().GetMode(), ModePractice);
}

TEST(GameState, PreparingATurnPutsThePlayersMarkerOnTheGunsStock)
{
    PlayWorld w;
    // The stage owns the gun, so it has to exist before NextTurn prepares the first turn and puts
    // the marker on.
    g_pStage = new CStage(640, 480, false);
    w.Player(0).SetName("Ann");
    w.Player(1).SetName("Bea");
    w.State().NextTurn(1);
    // The marker is there while the board is still up, before StartTurn.
    EXPECT_EQ(g_pStage->GetGun()->GetStockBitmap(), kBitmapMarkerGreen);
    w.State().StartTurn();
    w.State().SetMode(ModeWon);
    w.State().EndTurn();
    // Ann's win hands the turn to Bea, and EndTurn has prepared it already, so the gun carries her
    // red marker.
    EXPECT_EQ(g_pStage->GetGun()->GetStockBitmap(), kBitmapMarkerRed);
}
