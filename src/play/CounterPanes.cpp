// The counter panes' texts: one prefix per pane, then the value.
#include "play/CounterPanes.h"

#include "platform/StatusBar.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<unsigned, const char*>, 4> kPrefixes{{
    {ID_INDICATOR_HITS, "Hits : "},
    {ID_INDICATOR_AMMO, "Ammo : "},
    {ID_INDICATOR_TICKETS, "Tickets : "},
    {ID_INDICATOR_SCORE, "Score : "},
}};

}  // namespace

std::string CounterPaneText(unsigned nPaneId, int nValue)
{
    for (const auto& [nId, pszPrefix] : kPrefixes) {
        if (nId == nPaneId)
            return pszPrefix + std::to_string(nValue);
    }
    return {};
}
