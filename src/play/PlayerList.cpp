// CPlayerList: the players in turn order and the search for the next one holding tickets.
#include "play/PlayerList.h"

#include "play/Player.h"

#include <algorithm>

CPlayerList* g_pPlayerList = nullptr;

CPlayerList::~CPlayerList()
{
    ForEach([](CPlayer* p) { delete p; });
    Clear();
}

int CPlayerList::Add(CPlayer* pPlayer)
{
    return AddTail(pPlayer) ? 1 : 0;
}

CPlayer* CPlayerList::NextWithTickets(const CPlayer* p) const
{
    const std::list<CPlayer*>& players = Items();
    const auto it = std::find(players.begin(), players.end(), p);
    // No player, or one that is not in the list: the first holding tickets.
    if (p == nullptr || it == players.end()) {
        const auto found = std::find_if(players.begin(), players.end(),
                                        [](const CPlayer* q) { return q->m_nTickets != 0; });
        return found == players.end() ? nullptr : *found;
    }
    auto step = it;
    for (;;) {
        if (++step == players.end())
            step = players.begin();
        if (step == it)
            return p->m_nTickets != 0 ? *it : nullptr;
        if ((*step)->m_nTickets != 0)
            return *step;
    }
}
