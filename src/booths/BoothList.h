// CBoothList: the gallery's pieces with one shared walk cursor.
#pragma once

#include <list>

class CBooth;

class CBoothList {
public:
    CBoothList() = default;
    virtual ~CBoothList();

    CBoothList(const CBoothList&) = delete;
    CBoothList& operator=(const CBoothList&) = delete;

    // False (and not linked) when memory runs out.
    bool AddHead(CBooth* pBooth);
    bool AddTail(CBooth* pBooth);

    // One cursor per list, moved by every walk, nested or not (FindByType, DeleteAll included).
    // The booth just returned may be removed before the next GetNext.
    CBooth* GetFirst();
    CBooth* GetNext();

    // Unlinks the first link of this booth without deleting it; the cursor stays where it is.
    void RemoveBooth(CBooth* pBooth);
    // Deletes every booth in the list (prize shows, owned by their players, are only unlinked),
    // then empties it.
    void DeleteAll();
    // The first booth of this type, walking with the shared cursor; null when there is none.
    CBooth* FindByType(int nType);

    int GetCount() const { return static_cast<int>(m_list.size()); }
    // Visits every booth without touching the walk cursor (for looks that must not disturb a walk).
    template <typename Fn>
    void ForEach(Fn fn) const
    {
        for (CBooth* p : m_list)
            fn(p);
    }
    bool Contains(const CBooth* pBooth) const;

private:
    std::list<CBooth*> m_list;
    std::list<CBooth*>::iterator m_pos = m_list.end();
};

// The one booth list of the gallery.
extern CBoothList* g_pBoothList;
