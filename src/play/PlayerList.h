// CPlayerList: the four players in turn order, with one shared walk cursor.
#pragma once

#include "platform/CursorList.h"

class CPlayer;

class CPlayerList : private CCursorList<CPlayer> {
public:
    CPlayerList() = default;
    // Deletes every player (each deletes its prize show).
    ~CPlayerList();

    // Appends and takes ownership; 0 (and the player not in the list) when memory runs out.
    int Add(CPlayer* pPlayer);

    // One cursor shared by every walk, so walks do not nest; each walk starts with GetFirst.
    using CCursorList::GetFirst;
    using CCursorList::GetNext;

    // The next player after p in turn order, wrapping, who still holds tickets; p itself when it
    // alone has some; null when nobody has. With p null: the first player holding tickets.
    // Does not move the walk cursor.
    CPlayer* NextWithTickets(const CPlayer* p) const;

    using CCursorList::GetCount;
};

// The document's player list.
extern CPlayerList* g_pPlayerList;
