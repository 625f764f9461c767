// The program's one random generator.
#include "platform/Random.h"

namespace {
// Each draw advances this one shared state, so the seed fixes the whole sequence: after seed 1 the
// first Random() returns 41.
std::uint32_t g_nRandomState = 1;
}

void SeedRandom(std::uint32_t nSeed)
{
    g_nRandomState = nSeed;
}

int Random()
{
    g_nRandomState = g_nRandomState * 214013u + 2531011u;
    return static_cast<int>((g_nRandomState >> 16) & 0x7fff);
}

std::uint32_t SeedFromClock(int nHour, int nMinute, int nSecond)
{
    return static_cast<std::uint32_t>(nHour + nMinute + nSecond);
}
