// The playing bot: plays whole turns of one game at one skill level through the game window's own
// tick and input entry points, on a simulated clock, with a skilled person's limits.
#pragma once

#include <cstdint>

// The clock the window runs on: its frame period and the least gap between two ticks.
struct BotClock {
    const char* pszName;
    int nFrameMs;
    int nMinTickGapMs;
};

// What a person can do, and no more.
struct BotLimits {
    int nReactionMs = 250;         // what it sees is this old
    int nMouseEventMs = 8;         // 125 mouse events a second while it moves the gun
    double dAimErrorPx = 3.0;      // Gaussian, on each axis, drawn anew for every shot
    int nMinShotGapMs = 250;       // at most 4 shots a second
};

struct BotScore {
    int nTurns = 0;
    int nWon = 0;
    double Rate() const { return nTurns == 0 ? 0.0 : static_cast<double>(nWon) / nTurns; }
};

// Plays nTurns turns of the game nGame (a booth type) at the skill level nSkill, the world seeded
// with nSeed, the bot's own hand with nSeed too. Needs a QApplication; builds and tears down its
// own world and window.
BotScore PlayBotTurns(int nGame, int nSkill, const BotClock& clock, int nTurns, std::uint32_t nSeed,
                      const BotLimits& limits = BotLimits{});
