// The best-scores table: kept sorted, ties in the order they came, never more than ten.
#include "play/BestScores.h"

#include <algorithm>

int CBestScores::Insert(const BestScore& score)
{
    if (score.nScore <= 0)
        return -1;
    const auto it = std::upper_bound(m_entries.begin(), m_entries.end(), score.nScore,
                                     [](int n, const BestScore& e) { return n > e.nScore; });
    const auto nPlace = static_cast<int>(it - m_entries.begin());
    if (nPlace >= kMaxEntries)
        return -1;
    m_entries.insert(it, score);
    if (m_entries.size() > static_cast<std::size_t>(kMaxEntries))
        m_entries.pop_back();
    return nPlace;
}
