// The goal table of every game and skill entry, and the draw that reads it.
#include "play/Goals.h"

#include "booths/BoothTypes.h"
#include "platform/Random.h"

#include <QCoreApplication>
#include <QString>

#include <array>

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

// A goal text to translate: %n stands for the hits N, its plural forms chosen by N, and %1 for
// the shots.
struct Row {
    Range n;
    Shots shots;
    Range s;
    const char* pszText;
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
     {{{{1, 1}, Shots::Drawn, {7, 3}, QT_TRANSLATE_N_NOOP("Goals", "Pop %n Balloon(s) in %1 shots.")},
       {{3, 7}, Shots::HalfMore, kNone, QT_TRANSLATE_N_NOOP("Goals", "Pop %n Balloon(s) in %1 shots.")},
       {{3, 7}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Pop %n Balloon(s) in %n shots.")},
       {{3, 7}, Shots::HalfPlusOne, kNone, QT_TRANSLATE_N_NOOP("Goals", "Pop %n Balloon(s) in %1 shots.")}}},
     true,
     {{3, 7}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Pop the same color Balloon %n time(s) in a row.")}},
    {BOOTH_FLAGS,
     {{{{1, 1}, Shots::Drawn, {7, 3}, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Flag(s) in %1 shots.")},
       {{3, 7}, Shots::HalfMore, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Flag(s) in %1 shots.")},
       {{3, 7}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Flag(s) in a row.")},
       {{3, 7}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit the same Flag %n time(s) in a row.")}}},
     false,
     {}},
    {BOOTH_DUCK,
     {{{{1, 1}, Shots::Drawn, {7, 3}, QT_TRANSLATE_N_NOOP("Goals", "Hit the Duck %n time(s) in %1 shots.")},
       {{3, 7}, Shots::HalfMore, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit the Duck %n time(s) in %1 shots.")},
       // The Duck Pond "in a row" goals have no full stop.
       {{2, 3}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit the Duck %n time(s) in a row")},
       {{7, 3}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit the Duck %n time(s) in a row")}}},
     false,
     {}},
    {BOOTH_BALLS,
     {{{{1, 1}, Shots::Drawn, {7, 3}, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Ball(s) in %1 shots.")},
       {{3, 7}, Shots::HalfMore, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Ball(s) in %1 shots.")},
       {{3, 7}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Ball(s) in %n shots.")},
       {{3, 7}, Shots::HalfPlusOne, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Ball(s) in %1 shots.")}}},
     true,
     {{3, 7}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit the same color Ball %n time(s) in a row.")}},
    {BOOTH_RACE,
     {{{{1, 0}, Shots::Drawn, {10, 7}, QT_TRANSLATE_NOOP("Goals", "Win a Race with %1 shots.")},
       {{1, 0}, Shots::Drawn, {10, 3}, QT_TRANSLATE_NOOP("Goals", "Win a Race with %1 shots.")},
       {{2, 1}, Shots::PerHit, {10, 3}, QT_TRANSLATE_N_NOOP("Goals", "Win %n Race(s) with %1 shots.")},
       {{4, 1}, Shots::PerHit, {8, 1}, QT_TRANSLATE_N_NOOP("Goals", "Win %n Race(s) with %1 shots.")}}},
     false,
     {}},
    {BOOTH_ROCKET,
     {{{{1, 0}, Shots::Drawn, {10, 7}, QT_TRANSLATE_NOOP("Goals", "Pop the Rocket in %1 shots.")},
       {{1, 0}, Shots::Drawn, {8, 7}, QT_TRANSLATE_NOOP("Goals", "Pop the Rocket in %1 shots.")},
       {{2, 1}, Shots::PerHit, {8, 7}, QT_TRANSLATE_N_NOOP("Goals", "Pop the Rocket %n time(s) in %1 shots.")},
       {{4, 1}, Shots::PerHit, {8, 3}, QT_TRANSLATE_N_NOOP("Goals", "Pop the Rocket %n time(s) in %1 shots.")}}},
     false,
     {}},
    {BOOTH_LIGHT,
     {{{{1, 1}, Shots::Drawn, {7, 3}, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Light(s) in %1 shots.")},
       {{3, 7}, Shots::HalfMore, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Light(s) in %1 shots.")},
       {{3, 7}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Light(s) in a row.")},
       {{3, 7}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit the same color Light %n time(s) in a row.")}}},
     false,
     {}},
    {BOOTH_CLOWNS,
     {{{{1, 1}, Shots::Drawn, {7, 3}, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Clown(s) in %1 shots.")},
       {{1, kOneToSix}, Shots::HalfMorePlusOne, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Clown(s) in %1 shots.")},
       {{1, kOneToSix}, Shots::Same, kNone, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Clown(s) in %n shot(s).")},
       {{3, 3}, Shots::Drawn, {2, 1}, QT_TRANSLATE_N_NOOP("Goals", "Hit %n Clown(s) in %1 shots.")}}},
     false,
     {}},
}};

std::string FormatGoal(const char* pszText, int nGoal, int nAmmo)
{
    QString strText = QCoreApplication::translate("Goals", pszText, nullptr, nGoal);
    if (strText.contains(QLatin1String("%1")))
        strText = strText.arg(nAmmo);
    return strText.toStdString();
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
    goal.strText = FormatGoal(pRow->pszText, n, s);
    return goal;
}
