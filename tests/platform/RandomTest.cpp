// The program's one random generator follows the classic run-time recurrence exactly.
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
std::vector<int> Draw(unsigned nSeed, int n)
{
    // The generator's state is shared by the whole program, so seeding here makes the result
    // depend on nSeed alone, whatever ran before.
    SeedRandom(nSeed);
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(Random());
    return v;
}
}  // namespace

TEST(Random, TheFirstNumbersForASeedAreTheClassicOnes)
{
    EXPECT_EQ(Draw(1, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    EXPECT_EQ(Draw(0, 3), (std::vector<int>{38, 7719, 21238}));
}

TEST(Random, NumbersStayWithinFifteenBits)
{
    SeedRandom(141);
    for (int i = 0; i < 10000; ++i) {
        const int r = Random();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
}

TEST(Random, StartTimesWithTheSameSumGiveTheSameSequence)
{
    // Both times add up to 60, and 23 + 59 + 59 gives the 141 expected next; the order of the
    // parts does not matter.
    EXPECT_EQ(SeedFromClock(10, 20, 30), SeedFromClock(10, 30, 20));
    EXPECT_EQ(SeedFromClock(23, 59, 59), 141u);
    EXPECT_EQ(Draw(SeedFromClock(10, 20, 30), 8), Draw(SeedFromClock(10, 30, 20), 8));
}
