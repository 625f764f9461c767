// The booth list: what it deletes and how it finds a booth by type.
#include "booths/BoothList.h"

#include "booths/Booth.h"

CBoothList* g_pBoothList = nullptr;

CBoothList::~CBoothList()
{
    DeleteAll();
}

void CBoothList::DeleteAll()
{
    // A prize show belongs to its player, who deletes it; the list only lets go of it.
    for (CBooth* p = GetFirst(); p != nullptr; p = GetNext()) {
        if (p->GetType() != BOOTH_PRIZE_SHOW)
            delete p;
    }
    Clear();
}

CBooth* CBoothList::FindByType(int nType)
{
    for (CBooth* p = GetFirst(); p != nullptr; p = GetNext()) {
        if (p->GetType() == nType)
            return p;
    }
    return nullptr;
}
