// The program's one random generator: the classic C run-time recurrence, the same on every platform.
#pragma once

#include <cstdint>

// Sets the generator's state.
void SeedRandom(std::uint32_t nSeed);

// state = state * 214013 + 2531011 (mod 2^32); returns bits 16 to 30 of the new state, 0 to 32767.
int Random();

// The seed the game starts with: hour + minute + second of the local time (0 to 141).
std::uint32_t SeedFromClock(int nHour, int nMinute, int nSecond);
