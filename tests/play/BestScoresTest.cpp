// The best-scores table: order, ties, the ten-entry limit.
#include "play/BestScores.h"

#include <gtest/gtest.h>

namespace {

// Only the name and the score vary; the other two fields are fixed, so the order in a test can
// come from nothing else.
BestScore Score(const char* pszName, int nScore)
{
    return BestScore{pszName, nScore, 1, "2026-12-20"};
}

std::vector<std::string> Names(const CBestScores& t)
{
    std::vector<std::string> names;
    for (const BestScore& e : t.GetEntries())
        names.push_back(e.strName);
    return names;
}

}  // namespace

TEST(BestScoresTest, ScoresStandBestFirstAndEachInsertAnswersItsPlace)
{
    CBestScores t;
    EXPECT_EQ(t.Insert(Score("Ann", 300)), 0);
    EXPECT_EQ(t.Insert(Score("Bob", 500)), 0);
    EXPECT_EQ(t.Insert(Score("Cid", 400)), 1);
    // 500, 400 and 300 stand above 100, so its zero-based place is 3.
    EXPECT_EQ(t.Insert(Score("Dee", 100)), 3);
    EXPECT_EQ(Names(t), (std::vector<std::string>{"Bob", "Cid", "Ann", "Dee"}));
}

TEST(BestScoresTest, ATieGoesBelowTheScoresAlreadyThere)
{
    CBestScores t;
    t.Insert(Score("Ann", 300));
    t.Insert(Score("Bob", 200));
    // The earlier 300 keeps place 0, so the new one takes 1 and pushes the 200 down to 2; the
    // second 200 then lands at 3.
    EXPECT_EQ(t.Insert(Score("Cid", 300)), 1);
    EXPECT_EQ(t.Insert(Score("Dee", 200)), 3);
    EXPECT_EQ(Names(t), (std::vector<std::string>{"Ann", "Cid", "Bob", "Dee"}));
}

TEST(BestScoresTest, TheEleventhScoreIsDroppedAndALowerOneDoesNotGetIn)
{
    CBestScores t;
    // Fills the table to its limit with 10 to 100, so the tenth place holds 10.
    for (int i = 1; i <= 10; ++i)
        t.Insert(Score("P", i * 10));
    EXPECT_EQ(t.Insert(Score("Low", 5)), -1);
    EXPECT_EQ(t.Insert(Score("Tie", 10)), -1) << "a tie with the tenth comes after it: out";
    ASSERT_EQ(t.GetEntries().size(), 10u);
    // 100, 90, 80, 70 and 60 stay above 55, hence place 5.
    EXPECT_EQ(t.Insert(Score("New", 55)), 5);
    ASSERT_EQ(t.GetEntries().size(), 10u);
    EXPECT_EQ(t.GetEntries().back().nScore, 20) << "the old tenth (10) fell off";
    EXPECT_EQ(t.GetEntries().front().nScore, 100);
}

TEST(BestScoresTest, NoScoreIsNotABestScore)
{
    CBestScores t;
    // The table is empty, so this refusal comes from the score and not from a lack of room.
    EXPECT_EQ(t.Insert(Score("Ann", 0)), -1);
    EXPECT_EQ(t.Insert(Score("Bob", -5)), -1);
    EXPECT_TRUE(t.IsEmpty());
}
