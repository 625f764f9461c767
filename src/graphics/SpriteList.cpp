// The sprite list and its walk cursor.
#include "graphics/SpriteList.h"

#include "graphics/Sprite.h"

#include <algorithm>
#include <new>

CSpriteList::~CSpriteList()
{
    DeleteAll();
}

bool CSpriteList::AddSprite(CSprite* pSprite)
{
    try {
        m_list.push_back(pSprite);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void CSpriteList::RemoveSprite(CSprite* pSprite)
{
    const auto it = std::find(m_list.begin(), m_list.end(), pSprite);
    if (it == m_list.end())
        return;
    if (m_pos == it)
        ++m_pos;
    m_list.erase(it);
}

CSprite* CSpriteList::GetFirst()
{
    if (m_list.empty()) {
        m_pos = m_list.end();
        return nullptr;
    }
    m_pos = m_list.begin();
    return *m_pos++;
}

CSprite* CSpriteList::GetNext()
{
    if (m_pos == m_list.end())
        return nullptr;
    return *m_pos++;
}

bool CSpriteList::Contains(const CSprite* pSprite) const
{
    return std::find(m_list.begin(), m_list.end(), pSprite) != m_list.end();
}

void CSpriteList::DeleteAll()
{
    for (CSprite* p = GetFirst(); p != nullptr; p = GetNext())
        delete p;
    m_list.clear();
    m_pos = m_list.end();
}
