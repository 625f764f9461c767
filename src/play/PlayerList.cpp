// CPlayerList: the players in turn order and the search for the next one holding tickets.
#include "play/PlayerList.h"

#include "play/Player.h"

#include <algorithm>
#include <new>

CPlayerList* g_pPlayerList = nullptr;

CPlayerList::~CPlayerList()
{
    for (CPlayer* p : m_list)
        delete p;
    m_list.clear();
}

int CPlayerList::Add(CPlayer* pPlayer)
{
    try {
        m_list.push_back(pPlayer);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return 1;
}

CPlayer* CPlayerList::GetFirst()
{
    if (m_list.empty())
        return nullptr;
    m_pos = m_list.begin();
    return *m_pos++;
}

CPlayer* CPlayerList::GetNext()
{
    if (m_pos == m_list.end())
        return nullptr;
    return *m_pos++;
}

CPlayer* CPlayerList::NextWithTickets(const CPlayer* p) const
{
    const auto it = std::find(m_list.begin(), m_list.end(), p);
    // No player, or one that is not in the list: the first holding tickets.
    if (p == nullptr || it == m_list.end()) {
        const auto found = std::find_if(m_list.begin(), m_list.end(),
                                        [](const CPlayer* q) { return q->m_nTickets != 0; });
        return found == m_list.end() ? nullptr : *found;
    }
    auto step = it;
    for (;;) {
        if (++step == m_list.end())
            step = m_list.begin();
        if (step == it)
            return p->m_nTickets != 0 ? *it : nullptr;
        if ((*step)->m_nTickets != 0)
            return *step;
    }
}
