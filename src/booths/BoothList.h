// CBoothList: the gallery's pieces with one shared walk cursor.
#pragma once

#include "platform/CursorList.h"

class CBooth;

class CBoothList : private CCursorList<CBooth> {
public:
    CBoothList() = default;
    ~CBoothList();

    // False (and not linked) when memory runs out.
    using CCursorList::AddHead;
    using CCursorList::AddTail;

    // One cursor per list, moved by every walk, nested or not (FindByType, DeleteAll included).
    // The booth just returned may be removed before the next GetNext.
    using CCursorList::GetFirst;
    using CCursorList::GetNext;

    // Unlinks the first link of this booth without deleting it.
    void RemoveBooth(const CBooth* pBooth) { Remove(pBooth); }
    // Deletes every booth in the list (prize shows, owned by their players, are only unlinked),
    // then empties it.
    void DeleteAll();
    // The first booth of this type, walking with the shared cursor; null when there is none.
    CBooth* FindByType(int nType);

    using CCursorList::GetCount;
    using CCursorList::Contains;
    // Visits every booth without touching the walk cursor (for looks that must not disturb a walk).
    using CCursorList::ForEach;
};

// The one booth list of the gallery.
extern CBoothList* g_pBoothList;
