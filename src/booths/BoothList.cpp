// The booth list and its shared cursor.
#include "booths/BoothList.h"

#include "booths/Booth.h"

#include <algorithm>
#include <new>

CBoothList* g_pBoothList = nullptr;

CBoothList::~CBoothList()
{
    DeleteAll();
}

bool CBoothList::AddHead(CBooth* pBooth)
{
    try {
        m_list.push_front(pBooth);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool CBoothList::AddTail(CBooth* pBooth)
{
    try {
        m_list.push_back(pBooth);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

CBooth* CBoothList::GetFirst()
{
    if (m_list.empty())
        return nullptr;
    m_pos = m_list.begin();
    return *m_pos++;
}

CBooth* CBoothList::GetNext()
{
    if (m_pos == m_list.end())
        return nullptr;
    return *m_pos++;
}

void CBoothList::RemoveBooth(CBooth* pBooth)
{
    const auto it = std::find(m_list.begin(), m_list.end(), pBooth);
    if (it == m_list.end())
        return;
    // The cursor only ever points past the element just returned, so it never sits on the link
    // being removed during a walk; if it does (a booth removed outside a walk), step past it.
    if (m_pos == it)
        ++m_pos;
    m_list.erase(it);
}

void CBoothList::DeleteAll()
{
    // A prize show belongs to its player, who deletes it; the list only lets go of it.
    for (CBooth* p = GetFirst(); p != nullptr; p = GetNext()) {
        if (p->GetType() != BOOTH_PRIZE_SHOW)
            delete p;
    }
    m_list.clear();
    m_pos = m_list.end();
}

CBooth* CBoothList::FindByType(int nType)
{
    for (CBooth* p = GetFirst(); p != nullptr; p = GetNext()) {
        if (p->GetType() == nType)
            return p;
    }
    return nullptr;
}

bool CBoothList::Contains(const CBooth* pBooth) const
{
    return std::find(m_list.begin(), m_list.end(), pBooth) != m_list.end();
}
