// The goal of a turn: hits needed, shots given and the goal text, by game and skill entry.
#pragma once

#include <string>

struct Goal {
    int nGoal = 0;          // hits needed
    int nAmmo = 0;          // shots given
    std::string strText;    // as the board shows it
    bool bVariantDrawn = false;  // a Trick Shot Artist variant was drawn for this goal
    bool bVariant = false;           // the variant drawn (meaningful only when bVariantDrawn)
};

// Draws the goal of a game (booth type 2 to 9) for a skill entry (0 to 3; any other value counts
// as Kids Pop Gun Alley) from the program's one generator: the variant first where the game has
// one, then the hits, then the shots. A seed therefore reproduces the goal exactly.
// An id that is not a game gives an empty goal and draws nothing.
Goal DrawGoal(int nGame, int nSkill);
