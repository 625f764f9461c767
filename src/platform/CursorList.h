// CCursorList: a list of pointers with the one built-in walk cursor that the game's lists share.
// Every walk moves the one cursor, so a walk started inside another moves the outer walk's place;
// the element just returned may be unlinked before the next GetNext.
#pragma once

#include <algorithm>
#include <list>
#include <new>

template <typename T>
class CCursorList {
public:
    CCursorList() = default;
    CCursorList(const CCursorList&) = delete;
    CCursorList& operator=(const CCursorList&) = delete;

    // False (and not linked) when memory runs out.
    bool AddHead(T* p) { return Link(m_list.begin(), p); }
    bool AddTail(T* p) { return Link(m_list.end(), p); }

    T* GetFirst()
    {
        m_pos = m_list.begin();
        return GetNext();
    }

    T* GetNext()
    {
        if (m_pos == m_list.end())
            return nullptr;
        return *m_pos++;
    }

    // Unlinks the first link of p (nothing when p is not linked); the cursor only ever stands
    // past the element just returned, and steps over a link removed under it.
    void Remove(const T* p)
    {
        const auto it = std::find(m_list.begin(), m_list.end(), p);
        if (it == m_list.end())
            return;
        if (m_pos == it)
            ++m_pos;
        m_list.erase(it);
    }

    // Unlinks everything, deleting nothing.
    void Clear()
    {
        m_list.clear();
        m_pos = m_list.end();
    }

    int GetCount() const { return static_cast<int>(m_list.size()); }
    bool Contains(const T* p) const { return std::find(m_list.begin(), m_list.end(), p) != m_list.end(); }

    // Visits every element without touching the walk cursor (for looks that must not disturb a walk).
    template <typename Fn>
    void ForEach(Fn fn) const
    {
        for (T* p : m_list)
            fn(p);
    }

protected:
    const std::list<T*>& Items() const { return m_list; }

private:
    bool Link(typename std::list<T*>::iterator at, T* p)
    {
        try {
            m_list.insert(at, p);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }

    std::list<T*> m_list;
    typename std::list<T*>::iterator m_pos = m_list.end();
};
