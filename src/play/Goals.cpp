// The goal table of every game and skill entry, and the draw that reads it.
#include "play/Goals.h"

#include "booths/BoothTypes.h"
#include "platform/Random.h"

#include <array>
#include <string_view>

namespace {

// One range of the draw: lowest value plus Random() & nMask. A mask of 0 is a fixed value and
// costs no draw; kOneToSix is the 1..6 range, drawn with & 7 until it falls in range.
constexpr int kOneToSix = -1;

struct Range {
    int nLow;
    int nMask;
};

int DrawRange(Range r)
{
    if (r.nMask == kOneToSix) {
        int n;
        do
            n = Random() & 7;
        while (n < 1 || n > 6);
        return n;
    }
    if (r.nMask == 0)
        return r.nLow;
    return r.nLow + (Random() & r.nMask);
}

// How the shots follow from the hits N (and the second range where there is one).
enum class Shots {
    HalfMore,         // N + N/2
    Same,             // N
    HalfPlusOne,      // N/2 + 1
    HalfMorePlusOne,  // N + N/2 + 1
    Drawn,            // the second range itself
    PerHit,           // N + N x the second range
};

// A goal text: %N and %S stand for the numbers; [one|many] picks by N (one only when N is 1).
struct Row {
    Range n;
    Shots shots;
    Range s;
    std::string_view strText;
};

struct GameGoals {
    int nGame;
    // Entries 0 (and any other value) to 3; for a game with a variant, entry 3 is variant 1.
    std::array<Row, 4> rows;
    bool bVariant;
    Row rowVariant0;
};

constexpr Range kNone{0, 0};

constexpr std::array<GameGoals, kGameCount> kGoals{{
    {BOOTH_BALLOONS,
     {{{{1, 1}, Shots::Drawn, {7, 3}, "Pop %N[ Balloon in | Balloons in ]%S shots."},
       {{3, 7}, Shots::HalfMore, kNone, "Pop %N Balloons in %S shots."},
       {{3, 7}, Shots::Same, kNone, "Pop %N Balloons in %N shots."},
       {{3, 7}, Shots::HalfPlusOne, kNone, "Pop %N Balloons in %S shots."}}},
     true,
     {{3, 7}, Shots::Same, kNone, "Pop the same color Balloon %N times in a row."}},
    {BOOTH_FLAGS,
     {{{{1, 1}, Shots::Drawn, {7, 3}, "Hit %N[ Flag in | Flags in ]%S shots."},
       {{3, 7}, Shots::HalfMore, kNone, "Hit %N Flags in %S shots."},
       {{3, 7}, Shots::Same, kNone, "Hit %N Flags in a row."},
       {{3, 7}, Shots::Same, kNone, "Hit the same Flag %N times in a row."}}},
     false,
     {}},
    {BOOTH_DUCK,
     {{{{1, 1}, Shots::Drawn, {7, 3}, "Hit the Duck %N[ time in | times in ]%S shots."},
       {{3, 7}, Shots::HalfMore, kNone, "Hit the Duck %N times in %S shots."},
       // The Duck Pond "in a row" goals have no full stop.
       {{2, 3}, Shots::Same, kNone, "Hit the Duck %N times in a row"},
       {{7, 3}, Shots::Same, kNone, "Hit the Duck %N times in a row"}}},
     false,
     {}},
    {BOOTH_BALLS,
     {{{{1, 1}, Shots::Drawn, {7, 3}, "Hit %N[ Ball in | Balls in ]%S shots."},
       {{3, 7}, Shots::HalfMore, kNone, "Hit %N Balls in %S shots."},
       {{3, 7}, Shots::Same, kNone, "Hit %N Balls in %N shots."},
       {{3, 7}, Shots::HalfPlusOne, kNone, "Hit %N Balls in %S shots."}}},
     true,
     {{3, 7}, Shots::Same, kNone, "Hit the same color Ball %N times in a row."}},
    {BOOTH_RACE,
     {{{{1, 0}, Shots::Drawn, {10, 7}, "Win a Race with %S shots."},
       {{1, 0}, Shots::Drawn, {10, 3}, "Win a Race with %S shots."},
       {{2, 1}, Shots::PerHit, {10, 3}, "Win %N Races with %S shots."},
       {{4, 1}, Shots::PerHit, {8, 1}, "Win %N Races with %S shots."}}},
     false,
     {}},
    {BOOTH_ROCKET,
     {{{{1, 0}, Shots::Drawn, {10, 7}, "Pop the Rocket in %S shots."},
       {{1, 0}, Shots::Drawn, {8, 7}, "Pop the Rocket in %S shots."},
       {{2, 1}, Shots::PerHit, {8, 7}, "Pop the Rocket %N times in %S shots."},
       {{4, 1}, Shots::PerHit, {8, 3}, "Pop the Rocket %N times in %S shots."}}},
     false,
     {}},
    {BOOTH_LIGHT,
     {{{{1, 1}, Shots::Drawn, {7, 3}, "Hit %N[ Light in | Lights in ]%S shots."},
       {{3, 7}, Shots::HalfMore, kNone, "Hit %N Lights in %S shots."},
       {{3, 7}, Shots::Same, kNone, "Hit %N Lights in a row."},
       {{3, 7}, Shots::Same, kNone, "Hit the same color Light %N times in a row."}}},
     false,
     {}},
    {BOOTH_CLOWNS,
     {{{{1, 1}, Shots::Drawn, {7, 3}, "Hit %N[ Clown in | Clowns in ]%S shots."},
       {{1, kOneToSix}, Shots::HalfMorePlusOne, kNone, "Hit %N[ Clown in | Clowns in ]%S shots."},
       {{1, kOneToSix}, Shots::Same, kNone, "Hit %N[ Clown in | Clowns in ]%N[ shot.| shots.]"},
       {{3, 3}, Shots::Drawn, {2, 1}, "Hit %N Clowns in %S shots."}}},
     false,
     {}},
}};

std::string FormatGoal(std::string_view strTemplate, int nGoal, int nAmmo)
{
    std::string str;
    for (std::size_t i = 0; i < strTemplate.size(); ++i) {
        const char c = strTemplate[i];
        if (c == '%' && i + 1 < strTemplate.size()) {
            str += std::to_string(strTemplate[++i] == 'N' ? nGoal : nAmmo);
        } else if (c == '[') {
            const std::size_t nBar = strTemplate.find('|', i);
            const std::size_t nEnd = strTemplate.find(']', nBar);
            str += nGoal == 1 ? strTemplate.substr(i + 1, nBar - i - 1)
                              : strTemplate.substr(nBar + 1, nEnd - nBar - 1);
            i = nEnd;
        } else {
            str += c;
        }
    }
    return str;
}

}  // namespace

Goal DrawGoal(int nGame, int nSkill)
{
    Goal goal;
    if (nGame < kFirstGame || nGame > kLastGame)
        return goal;
    const GameGoals& game = kGoals[static_cast<std::size_t>(nGame - kFirstGame)];
    const int nEntry = nSkill >= 1 && nSkill <= 3 ? nSkill : 0;

    const Row* pRow = &game.rows[static_cast<std::size_t>(nEntry)];
    if (nEntry == 3 && game.bVariant) {
        goal.bVariantDrawn = true;
        goal.bVariant = Random() & 1;
        if (!goal.bVariant)
            pRow = &game.rowVariant0;
    }

    const int n = DrawRange(pRow->n);
    int s = 0;
    switch (pRow->shots) {
    case Shots::HalfMore: s = n + n / 2; break;
    case Shots::Same: s = n; break;
    case Shots::HalfPlusOne: s = n / 2 + 1; break;
    case Shots::HalfMorePlusOne: s = n + n / 2 + 1; break;
    case Shots::Drawn: s = DrawRange(pRow->s); break;
    case Shots::PerHit: s = n + n * DrawRange(pRow->s); break;
    }
    goal.nGoal = n;
    goal.nAmmo = s;
    goal.strText = FormatGoal(pRow->strText, n, s);
    return goal;
}
