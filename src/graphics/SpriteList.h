// CSpriteList: a list of sprites with one built-in walk cursor.
#pragma once

#include <list>

class CSprite;

class CSpriteList {
public:
    CSpriteList() = default;
    virtual ~CSpriteList();

    CSpriteList(const CSpriteList&) = delete;
    CSpriteList& operator=(const CSpriteList&) = delete;

    // Links the sprite at the tail; false (and not linked) when memory runs out.
    bool AddSprite(CSprite* pSprite);
    // Unlinks the first link of this sprite without deleting it; a sprite not linked is ignored.
    void RemoveSprite(CSprite* pSprite);

    // One cursor per list: an inner walk restarts the outer one. The sprite just returned may be
    // unlinked (and deleted) before the next GetNext; no other may.
    CSprite* GetFirst();
    CSprite* GetNext();

    int GetCount() const { return static_cast<int>(m_list.size()); }
    bool Contains(const CSprite* pSprite) const;

    // Deletes every sprite still linked, then empties the list.
    void DeleteAll();

private:
    std::list<CSprite*> m_list;
    std::list<CSprite*>::iterator m_pos = m_list.end();
};
