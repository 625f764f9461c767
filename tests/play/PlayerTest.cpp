// Players: start values, the game draw, prizes; the player list and its search for tickets.
#include "booths/BoothTypes.h"
#include "booths/PrizeShow.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <vector>

// Checks a player's start values, game flags, random game draw and prizes, then the list that
// holds the players and looks for the next one with tickets. Each test builds its world before its
// players, since the world seeds the generator and creates the global sprite and booth lists. The
// draw tests depend on that generator, and the prize test reads the global sprite list. The list
// tests share a fixture that puts four players in a list and keeps their pointers in the same
// order for comparison.
TEST(Player, ANewPlayerHasEveryGameInPlayRangeRookieCorksBothSkillBoxesNoNameAndNoTickets)
{
    TestWorld world;
    const CPlayer player(kBitmapMarkerRed);
    EXPECT_EQ(player.GetMarkerBitmap(), kBitmapMarkerRed);
    EXPECT_EQ(player.GetName(), "");
    EXPECT_EQ(player.GetSkillLevel(), SKILL_RANGE_ROOKIE);
    EXPECT_EQ(player.GetAmmunition(), AMMO_CORKS);
    EXPECT_EQ(player.GetIncreaseSkill(), 1);
    EXPECT_EQ(player.GetDecreaseSkill(), 1);
    EXPECT_EQ(player.m_nTickets, 0);
    EXPECT_EQ(player.m_nScore, 0);
    EXPECT_EQ(player.m_nPrizesWon, 0);
    EXPECT_EQ(player.m_nPrizeIndex, 0);
    EXPECT_EQ(player.m_bGoalVariant, 0);
    for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame) {
        EXPECT_TRUE(player.IsGameInPlay(nGame)) << nGame;
        EXPECT_EQ(player.GetGameSkill(nGame), 1) << nGame;
    }
    // With flags of 0 or 1, a sum of 8 means that all eight named getters report their game in
    // play.
    EXPECT_EQ(player.GetDuckPond() + player.GetBouncingBalls() + player.GetGreatRace() +
                  player.GetRedLightGreenLight() + player.GetFlagsOfTheWorld() +
                  player.GetClowningAround() + player.GetRocketToTheStars() +
                  player.GetBallonFestival(),
              8);
    // Asserted, not just expected, because the next lines dereference the pointer.
    ASSERT_NE(player.GetPrizeShow(), nullptr);
    EXPECT_FALSE(player.GetPrizeShow()->IsRunning());
    EXPECT_EQ(player.GetPrizeShow()->GetPrizeCount(), 0);
}

TEST(Player, EachGameFlagSetterSwitchesTheGameOfItsOwnBoothType)
{
    TestWorld world;
    CPlayer player(kBitmapMarkerGreen);
    // Pairs a setter with the game number it must switch, so one loop can check all eight through
    // member pointers.
    struct Case {
        void (CPlayer::*set)(bool);
        int nGame;
    };
    const std::array<Case, 8> cases{{
        {&CPlayer::SetBallonFestival, BOOTH_BALLOONS},
        {&CPlayer::SetFlagsOfTheWorld, 3},
        {&CPlayer::SetDuckPond, 4},
        {&CPlayer::SetBouncingBalls, 5},
        {&CPlayer::SetGreatRace, 6},
        {&CPlayer::SetRocketToTheStars, 7},
        {&CPlayer::SetRedLightGreenLight, 8},
        {&CPlayer::SetClowningAround, 9},
    }};
    // Only one game is off at a time. After SetDuckPond(false), game 4 must be out and the other
    // seven still in, so a setter wired to a neighbour's flag fails twice: once for its own game
    // and once for the neighbour.
    for (const Case& c : cases) {
        (player.*c.set)(false);
        for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame)
            EXPECT_EQ(player.IsGameInPlay(nGame), nGame != c.nGame) << c.nGame << " " << nGame;
        (player.*c.set)(true);
    }
}

TEST(Player, ChooseGameOnlyEverPicksAGameInPlay)
{
    TestWorld world;
    CPlayer player(kBitmapMarkerGreen);
    struct Case {
        std::set<int> inPlay;
    };
    // No set may be empty, because ChooseGame keeps drawing until a game in play comes up.
    const std::vector<Case> cases{{{9}}, {{8}}, {{2, 7}}, {{3, 4, 5, 6}}};
    for (const Case& c : cases) {
        for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame)
            player.SetGameInPlay(nGame, c.inPlay.count(nGame) != 0);
        std::set<int> seen;
        // 200 draws are ample for the comparison below: even with four games in play, the chance
        // of missing one is about 4 * 0.75^200. The world's fixed seed also makes each run draw
        // the same games.
        for (int i = 0; i < 200; ++i) {
            const int nGame = player.ChooseGame();
            EXPECT_TRUE(c.inPlay.count(nGame)) << nGame;
            seen.insert(nGame);
        }
        EXPECT_EQ(seen, c.inPlay);
    }
}

TEST(Player, ChooseGameDrawsTwoPlusTheLowThreeBitsUntilAGameInPlayComesUp)
{
    TestWorld world;
    CPlayer player(kBitmapMarkerGreen);
    player.SetGameInPlay(BOOTH_DUCK, 0);
    // Each seed is played twice: first by hand to predict the result, then through ChooseGame from
    // the same starting point.
    for (unsigned nSeed = 0; nSeed < 50; ++nSeed) {
        SeedRandom(nSeed);
        int nExpected;
        // The low three bits give 0 to 7, so the draw covers games 2 to 9; low bits of 5, for
        // example, give game 7. Drawing the duck game, which is out of play, costs another number.
        do
            nExpected = 2 + (Random() & 7);
        while (nExpected == BOOTH_DUCK);
        // The number after the accepted draw marks how far the generator has moved, so one draw
        // too many or too few shows up below even if the game chosen is right.
        const int nFollowing = Random();
        SeedRandom(nSeed);
        EXPECT_EQ(player.ChooseGame(), nExpected);
        EXPECT_EQ(Random(), nFollowing) << "ChooseGame drew a different number of times";
    }
}

TEST(Player, PrizeIndexZeroToFourteenShowsItsOwnPictureAndAnyOtherIndexTheLast)
{
    TestWorld world;
    CPlayer player(kBitmapMarkerGreen);
    // Covers both ends of the range with its own pictures and then values outside it, including a
    // negative one, which must fall back to the car.
    const std::vector<std::pair<int, unsigned>> cases{
        {0, kBitmapPrizeBearBrown},  {1, kBitmapPrizeElephant}, {7, kBitmapPrizeTrain},
        {14, kBitmapPrizeBearWhite}, {15, kBitmapPrizeCar},     {16, kBitmapPrizeCar},
        {40, kBitmapPrizeCar},       {-1, kBitmapPrizeCar}};
    for (const auto& [nIndex, nBitmap] : cases) {
        player.m_nPrizeIndex = nIndex;
        EXPECT_EQ(player.GetPrizeBitmap(), nBitmap) << nIndex;
    }
}

TEST(Player, AwardPrizeHandsTheCurrentPictureToTheShowAndWrapsTheIndexAfterFifteen)
{
    TestWorld world;
    CPlayer player(kBitmapMarkerGreen);
    player.m_nPrizeIndex = 14;
    player.AwardPrize();
    EXPECT_EQ(player.m_nPrizeIndex, 15);
    player.AwardPrize();
    EXPECT_EQ(player.m_nPrizeIndex, 0);
    // The wrap is a comparison, not a remainder: from 16, (16 + 1) % 16 would give 1, but 0 is
    // expected.
    player.m_nPrizeIndex = 16;  // left there by the game state's extra advance
    player.AwardPrize();
    EXPECT_EQ(player.m_nPrizeIndex, 0);
    EXPECT_EQ(player.m_nPrizesWon, 3);

    std::vector<unsigned> pictures;
    // The list keeps its own walking position, so GetFirst has to come before GetNext.
    CSpriteList& list = player.GetPrizeShow()->GetPictures();
    for (CSprite* p = list.GetFirst(); p != nullptr; p = list.GetNext())
        pictures.push_back(p->GetBitmapId());
    // The pictures belong to the indexes before each advance: 14 is the white bear, and 15 and 16
    // both show the car.
    EXPECT_EQ(pictures,
              (std::vector<unsigned>{kBitmapPrizeBearWhite, kBitmapPrizeCar, kBitmapPrizeCar}));
    // Collected, not shown.
    EXPECT_FALSE(player.GetPrizeShow()->IsRunning());
    EXPECT_EQ(g_pSpriteList->GetCount(), 0);
}

class PlayerListTest : public ::testing::Test {
protected:
    PlayerListTest()
    {
        // The tests compare players by pointer, so the marker numbers have no effect on the
        // results.
        for (int nMarker : {204, 206, 207, 208}) {
            auto* p = new CPlayer(nMarker);
            m_players.push_back(p);
            // EXPECT is used because the ASSERT macros return from the function, which a
            // constructor does not allow.
            EXPECT_EQ(m_list.Add(p), 1);
        }
    }
    void SetTickets(std::array<int, 4> tickets)
    {
        for (std::size_t i = 0; i < 4; ++i)
            m_players[i]->m_nTickets = tickets[i];
    }
    // Turns a table index into a player; -1 becomes null, which serves both as "no player given"
    // and as "nobody found".
    CPlayer* At(int i) { return i < 0 ? nullptr : m_players[static_cast<std::size_t>(i)]; }

    // Declared first, so it is built before the list and the players and torn down after the list.
    TestWorld m_world;
    CPlayerList m_list;
    // Plain pointers in the order of adding; the fixture itself does not delete them.
    std::vector<CPlayer*> m_players;
};

TEST_F(PlayerListTest, AWalkHandsOutThePlayersInTheOrderTheyWereAdded)
{
    EXPECT_EQ(m_list.GetCount(), 4);
    std::vector<CPlayer*> walked;
    for (CPlayer* p = m_list.GetFirst(); p != nullptr; p = m_list.GetNext())
        walked.push_back(p);
    EXPECT_EQ(walked, m_players);
    // Asking again after the end must stay null and not start a new round.
    EXPECT_EQ(m_list.GetNext(), nullptr);
    CPlayerList empty;
    EXPECT_EQ(empty.GetFirst(), nullptr);
    EXPECT_EQ(empty.GetNext(), nullptr);
}

TEST_F(PlayerListTest, NextWithTicketsGoesRoundTheListSkippingPlayersWithoutTickets)
{
    struct Case {
        std::array<int, 4> tickets;
        int nFrom;      // -1: no player
        int nExpected;  // -1: none
    };
    // The search starts behind the given player and comes to that player last. From 1 with {1, 0,
    // 0, 0} it passes 2 and 3, wraps and finds 0; from 2 with {0, 0, 2, 0} it goes all the way
    // round to 2 itself.
    const std::vector<Case> cases{
        {{1, 1, 1, 1}, -1, 0},  // no player: the first holding tickets
        {{0, 0, 3, 1}, -1, 2},
        {{0, 0, 0, 0}, -1, -1},
        {{1, 1, 1, 1}, 0, 1},   // in list order
        {{1, 0, 0, 1}, 0, 3},   // skipping those without
        {{1, 1, 1, 1}, 3, 0},   // the last wraps to the first
        {{0, 1, 0, 1}, 3, 1},
        {{0, 0, 2, 0}, 2, 2},   // alone with tickets: plays again
        {{0, 0, 0, 0}, 2, -1},  // nobody
        {{0, 5, 0, 0}, 1, 1},
        {{1, 0, 0, 0}, 1, 0},   // the given player has none, another has
    };
    for (const Case& c : cases) {
        SetTickets(c.tickets);
        EXPECT_EQ(m_list.NextWithTickets(At(c.nFrom)), At(c.nExpected))
            << "from " << c.nFrom << " tickets " << c.tickets[0] << c.tickets[1] << c.tickets[2]
            << c.tickets[3];
    }
}

TEST_F(PlayerListTest, NextWithTicketsDoesNotDisturbAWalkInProgress)
{
    SetTickets({1, 1, 1, 1});
    EXPECT_EQ(m_list.GetFirst(), At(0));
    // The search ends at player 3 while the walk stands at 0. If both shared one position, the
    // GetNext below would not return player 1.
    EXPECT_EQ(m_list.NextWithTickets(At(2)), At(3));
    EXPECT_EQ(m_list.GetNext(), At(1));
}
