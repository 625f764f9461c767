// A player's prize show: won pictures collected during the game, bounced about after it.
#include "booths/PrizeShow.h"

#include "booths/BoothList.h"
#include "graphics/Globals.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "platform/Random.h"


CPrizeShow::CPrizeShow() : CBooth(BOOTH_PRIZE_SHOW, 0, 0), m_pPictures(std::make_unique<CSpriteList>()) {}

CPrizeShow::~CPrizeShow()
{
    // Out of the booth list whether running or not: a show resumed without Start is linked too,
    // and the list must not keep a pointer to it.
    g_pBoothList->RemoveBooth(this);
    for (CSprite* p = m_pPictures->GetFirst(); p != nullptr; p = m_pPictures->GetNext())
        g_pSpriteList->RemoveSprite(p);
    m_pPictures->DeleteAll();
}

void CPrizeShow::AddPrize(unsigned nBitmapId)
{
    auto* pPicture = new CSprite(nBitmapId, kGallerySpriteFlags, 0, 0);
    if (!m_pPictures->AddSprite(pPicture))
        delete pPicture;
}

void CPrizeShow::Start()
{
    m_bRunning = true;
    Pause(false);
}

void CPrizeShow::Pause(bool bPause)
{
    if (bPause) {
        g_pBoothList->RemoveBooth(this);
        for (CSprite* p = m_pPictures->GetFirst(); p != nullptr; p = m_pPictures->GetNext()) {
            g_pSpriteList->RemoveSprite(p);
            p->Invalidate();
        }
        return;
    }

    // Resuming a show that is already out links nothing a second time: the booth list and the
    // sprite list each hold a piece at most once.
    if (!g_pBoothList->Contains(this))
        g_pBoothList->AddTail(this);
    const Size client = *g_pScreenSize;
    for (CSprite* p = m_pPictures->GetFirst(); p != nullptr; p = m_pPictures->GetNext()) {
        p->SetPosition(client.width / 2 - p->GetWidth() / 2, client.height / 2 - p->GetHeight() / 2);
        p->m_ptDirection.x = Random() & 1;
        p->m_ptDirection.y = Random() & 1;
        if (!g_pSpriteList->Contains(p))
            g_pSpriteList->AddSprite(p);
    }
}

void CPrizeShow::Stop()
{
    g_pBoothList->RemoveBooth(this);
    m_bRunning = false;
    for (CSprite* p = m_pPictures->GetFirst(); p != nullptr; p = m_pPictures->GetNext()) {
        g_pSpriteList->RemoveSprite(p);
        p->Invalidate();
    }
    m_pPictures->DeleteAll();
}

bool CPrizeShow::Animate()
{
    if (m_pPictures->GetCount() == 0) {
        m_bRunning = false;
        g_pBoothList->RemoveBooth(this);
        return true;
    }

    const Size client = *g_pScreenSize;
    for (CSprite* p = m_pPictures->GetFirst(); p != nullptr; p = m_pPictures->GetNext()) {
        const int ex = (Random() & 14) | 1;
        const int ey = (Random() & 14) | 1;
        p->Invalidate();
        // In this order: for a picture wider or taller than the window the later test wins.
        if (p->GetLeft() + p->GetWidth() + ex > client.width)
            p->m_ptDirection.x = 0;
        if (p->GetTop() + p->GetHeight() + ey > client.height)
            p->m_ptDirection.y = 0;
        if (p->GetLeft() - ex < 0)
            p->m_ptDirection.x = 1;
        if (p->GetTop() - ey < 0)
            p->m_ptDirection.y = 1;
        p->MoveBy(p->m_ptDirection.x == 1 ? ex : -ex, p->m_ptDirection.y == 1 ? ey : -ey);
        p->Invalidate();
    }
    return true;
}

int CPrizeShow::GetPrizeCount() const
{
    return m_pPictures->GetCount();
}
