// CPlayerList: the four players in turn order, with one shared walk cursor.
#pragma once

#include <list>

class CPlayer;

class CPlayerList {
public:
    CPlayerList() = default;
    // Deletes every player (each deletes its prize show).
    virtual ~CPlayerList();

    CPlayerList(const CPlayerList&) = delete;
    CPlayerList& operator=(const CPlayerList&) = delete;

    // Appends and takes ownership; 0 (and the player not in the list) when memory runs out.
    int Add(CPlayer* pPlayer);

    // One cursor shared by every walk, so walks do not nest; each walk starts with GetFirst.
    CPlayer* GetFirst();
    CPlayer* GetNext();

    // The next player after p in turn order, wrapping, who still holds tickets; p itself when it
    // alone has some; null when nobody has. With p null: the first player holding tickets.
    // Does not move the walk cursor.
    CPlayer* NextWithTickets(const CPlayer* p) const;

    int GetCount() const { return static_cast<int>(m_list.size()); }

private:
    std::list<CPlayer*> m_list;
    std::list<CPlayer*>::iterator m_pos = m_list.end();
};

// The document's player list.
extern CPlayerList* g_pPlayerList;
