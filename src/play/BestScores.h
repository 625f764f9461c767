// CBestScores: the ten best scores of all games played, best first.
#pragma once

#include <string>
#include <vector>

struct BestScore {
    std::string strName;
    int nScore = 0;
    int nSkillLevel = 0;
    std::string strDate;  // the day of the game, YYYY-MM-DD
};

// One player's end of a game, as the best-scores box lists it.
struct GameResult {
    std::string strName;
    int nScore = 0;
    int nPrizes = 0;
};

class CBestScores {
public:
    static constexpr int kMaxEntries = 10;

    // Puts the score in its place and returns that place (0 is the best), or -1 when it does not
    // make the table. A tie goes below the scores already there: the earlier game keeps its place.
    // A score of 0 or less is never a best score.
    int Insert(const BestScore& score);

    const std::vector<BestScore>& GetEntries() const { return m_entries; }
    bool IsEmpty() const { return m_entries.empty(); }

private:
    std::vector<BestScore> m_entries;
};
