// The Great Race booth: racers, their moves and the response to a shot.
#include "booths/GreatRaceBooth.h"

#include "booths/ShotReport.h"
#include "graphics/Globals.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"

namespace {

constexpr int kLaneGap = 5;
// Lane order, top to bottom; a shot over two lanes counts for the upper one.
constexpr std::array<unsigned, CGreatRaceBooth::kRacerCount> kRacerBitmaps{
    kBitmapRacerHorse, kBitmapRacerCar, kBitmapRacerBike};

}  // namespace

CGreatRaceBooth::CGreatRaceBooth(int x, int y) : CBooth(BOOTH_RACE, x, y)
{
    int nTop = y;
    for (std::size_t i = 0; i < m_apRacer.size(); ++i) {
        m_apRacer[i] = new CSprite(kRacerBitmaps[i], kGallerySpriteFlags, x, nTop);
        nTop += m_apRacer[i]->GetHeight() + kLaneGap;
        g_pSpriteList->AddSprite(m_apRacer[i]);
    }
}

int CGreatRaceBooth::GetFinish(const CSprite& racer) const
{
    return GetOrigin().x + kLaneLength - racer.GetWidth();
}

bool CGreatRaceBooth::Animate()
{
    // The racers stand at the line until a shot chooses one.
    if (!IsRacing())
        return true;
    bool bFinished = false;
    for (CSprite* pRacer : m_apRacer) {
        if (pRacer != m_pChosen) {
            pRacer->Invalidate();
            int nLeft = pRacer->GetLeft() + (Random() & 3);
            if (nLeft > GetFinish(*pRacer)) {
                pRacer->m_nState = 1;
                nLeft = GetFinish(*pRacer);
            }
            pRacer->SetPosition(nLeft, pRacer->GetTop());
            pRacer->Invalidate();
        }
        bFinished = bFinished || pRacer->m_nState != 0;
    }
    // Any racer home ends the race: a computer racer just now, or the player's after the
    // winning shot of the last tick.
    if (bFinished)
        ResetRace();
    return true;
}

bool CGreatRaceBooth::Advance()
{
    if (m_pChosen == nullptr)
        return false;
    // A racer already home waits for the reset of the next tick; a further shot in the
    // meantime must not win the same race again.
    if (m_pChosen->m_nState != 0)
        return false;
    m_pChosen->Invalidate();
    int nLeft = m_pChosen->GetLeft() + kShotStep;
    if (nLeft > GetFinish(*m_pChosen)) {
        m_pChosen->m_nState = 1;
        nLeft = GetFinish(*m_pChosen);
    }
    m_pChosen->SetPosition(nLeft, m_pChosen->GetTop());
    m_pChosen->Invalidate();
    return m_pChosen->m_nState != 0;
}

void CGreatRaceBooth::ResetRace()
{
    for (CSprite* pRacer : m_apRacer) {
        pRacer->Invalidate();
        pRacer->SetPosition(GetOrigin().x, pRacer->GetTop());
        pRacer->m_nState = 0;
        pRacer->Invalidate();
    }
    m_pChosen = nullptr;
}

CGreatRaceBooth::ShotResult CGreatRaceBooth::OnShot(const Rect& rect)
{
    ShotResult result;
    CSprite* pHit = nullptr;
    for (CSprite* pRacer : m_apRacer) {
        if (pRacer->HitTest(rect)) {
            pHit = pRacer;
            break;
        }
    }
    if (pHit == nullptr)
        return result;

    result.bHit = true;
    if (m_pChosen == nullptr) {
        // The first hit picks the player's racer and already counts as its first step.
        ResetRace();
        m_pChosen = pHit;
        result.bMoved = true;
        result.bWon = Advance();
    } else if (pHit == m_pChosen) {
        result.bMoved = true;
        result.bWon = Advance();
    }
    return result;
}

bool CGreatRaceBooth::AnswerShot(const Rect& rect, IShotReport& report)
{
    const ShotResult result = OnShot(rect);
    if (result.bMoved)
        report.PlayHitSound(*this);
    if (result.bWon)
        report.Report(*this, 0);
    return result.bHit;
}
