// The sprite list: the owning half of the walk list.
#include "graphics/SpriteList.h"

#include "graphics/Sprite.h"

CSpriteList::~CSpriteList()
{
    DeleteAll();
}

void CSpriteList::DeleteAll()
{
    for (CSprite* p = GetFirst(); p != nullptr; p = GetNext())
        delete p;
    Clear();
}
