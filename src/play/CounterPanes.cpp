// The counter panes' texts: one prefix per pane, then the value.
#include "play/CounterPanes.h"

#include "platform/StatusBar.h"
#include "platform/Translate.h"

#include <array>
#include <utility>

namespace {

// A pane's text is its prefix, found here by id and translated, with the number appended: 7 for
// ammo gives "Ammo : 7" when untranslated. QT_TRANSLATE_NOOP only marks the text, so the lookup
// must use the same context.
constexpr std::array<std::pair<unsigned, const char*>, 4> kPrefixes{{
    {ID_INDICATOR_HITS, QT_TRANSLATE_NOOP("CGameState", "Hits : ")},
    {ID_INDICATOR_AMMO, QT_TRANSLATE_NOOP("CGameState", "Ammo : ")},
    {ID_INDICATOR_TICKETS, QT_TRANSLATE_NOOP("CGameState", "Tickets : ")},
    {ID_INDICATOR_SCORE, QT_TRANSLATE_NOOP("CGameState", "Score : ")},
}};

}  // namespace

std::string CounterPaneText(unsigned nPaneId, int nValue)
{
    for (const auto& [nId, pszPrefix] : kPrefixes) {
        if (nId == nPaneId)
            return Translate("CGameState", pszPrefix) + std::to_string(nValue);
    }
    // An id outside the table gives empty text, not a bare number.
    return {};
}
