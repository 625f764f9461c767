// CSpriteList: a list of sprites with one built-in walk cursor.
#pragma once

#include "platform/CursorList.h"

class CSprite;

class CSpriteList : private CCursorList<CSprite> {
public:
    CSpriteList() = default;
    ~CSpriteList();

    // Links the sprite at the tail; false (and not linked) when memory runs out.
    bool AddSprite(CSprite* pSprite) { return AddTail(pSprite); }
    // Unlinks the first link of this sprite without deleting it; a sprite not linked is ignored.
    void RemoveSprite(const CSprite* pSprite) { Remove(pSprite); }

    // One cursor per list: an inner walk restarts the outer one. The sprite just returned may be
    // unlinked (and deleted) before the next GetNext; no other may.
    using CCursorList::GetFirst;
    using CCursorList::GetNext;
    using CCursorList::GetCount;
    using CCursorList::Contains;

    // Deletes every sprite still linked, then empties the list.
    void DeleteAll();
};
