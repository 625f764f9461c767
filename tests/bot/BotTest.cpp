// The bot that plays like a skilled person, on a small fixed-seed sample: every goal type is
// winnable at the two easy levels, and the levels get harder from Kids to Trick Shot Artist.
#include "Bot.h"

#include "app/GameView.h"
#include "booths/BoothTypes.h"
#include "play/Player.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr BotClock kGameClock{"55 ms", CGameView::kFrameTickMs, CGameView::kMinTickGapMs};
constexpr std::uint32_t kSeed = 1;
constexpr int kTurns = 6;

class BotGoalTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(BotGoalTest, EveryGoalTypeIsWonOftenAtTheTwoEasyLevels)
{
    const int nGame = GetParam();
    const BotScore kids = PlayBotTurns(nGame, SKILL_KIDS_POP_GUN_ALLEY, kGameClock, kTurns, kSeed);
    const BotScore rookie = PlayBotTurns(nGame, SKILL_RANGE_ROOKIE, kGameClock, kTurns, kSeed);
    EXPECT_EQ(kids.nTurns, kTurns);
    EXPECT_GE(kids.Rate(), 0.6) << kids.nWon << " of " << kids.nTurns << " at Kids Pop Gun Alley";
    EXPECT_GE(rookie.Rate(), 0.3) << rookie.nWon << " of " << rookie.nTurns << " at Range Rookie";
}

INSTANTIATE_TEST_SUITE_P(GoalTypes, BotGoalTest, ::testing::Range(kFirstGame, kLastGame + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string str;
                             for (char c : FindBoothInfo(info.param)->strName) {
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     str += c;
                             }
                             return str;
                         });

TEST(BotLevels, TheWinRateFallsFromKidsToTrickShotArtist)
{
    // Over every goal type, a turn each, the harder level never wins more often.
    int nWon[4] = {};
    for (int nSkill = SKILL_KIDS_POP_GUN_ALLEY; nSkill <= SKILL_TRICK_SHOT_ARTIST; ++nSkill) {
        for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame)
            nWon[nSkill] += PlayBotTurns(nGame, nSkill, kGameClock, 1, kSeed + 1).nWon;
    }
    EXPECT_GE(nWon[0], nWon[1]);
    EXPECT_GE(nWon[1], nWon[2]);
    EXPECT_GE(nWon[2], nWon[3]);
    EXPECT_GT(nWon[0], nWon[3]) << "Kids " << nWon[0] << ", Trick Shot Artist " << nWon[3];
}
