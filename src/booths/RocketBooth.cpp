// Rocket To The Stars booth: the rocket's rise, fall, pop and hit strip.
#include "booths/RocketBooth.h"

#include "booths/ShotReport.h"
#include "graphics/Globals.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "platform/BitmapIds.h"

namespace {

// The part of the whole rocket that takes a shot, in rocket-sprite coordinates.
constexpr Rect kTarget{12, 0, 31, 49};

}  // namespace

CRocketBooth::CRocketBooth(int x, int y) : CBooth(BOOTH_ROCKET, x, y)
{
    m_pRocket = new CSprite(kBitmapRocket, kGallerySpriteFlags, x, y);
    m_pRocket->SetPosition(x, y + kColumnHeight - m_pRocket->GetHeight());
    g_pSpriteList->AddSprite(m_pRocket);
}

bool CRocketBooth::Animate()
{
    const Point& ptOrigin = GetOrigin();
    const int nFoot = ptOrigin.y + kColumnHeight;
    if (m_pRocket->GetBottom() + kSink < nFoot) {
        m_pRocket->Invalidate();
        m_pRocket->SetPosition(ptOrigin.x, m_pRocket->GetTop() + kSink);
        m_pRocket->Invalidate();
        return true;
    }
    if (m_pRocket->GetBottom() == nFoot)
        return true;
    // The last short step lands it on the foot; a popped rocket arrives whole again.
    if (IsPopped()) {
        m_nState = 0;
        m_pRocket->SetBitmap(kBitmapRocket);
    }
    m_pRocket->Invalidate();
    m_pRocket->SetPosition(ptOrigin.x, nFoot - m_pRocket->GetHeight());
    m_pRocket->Invalidate();
    return true;
}

bool CRocketBooth::HitTest(const Rect& rect) const
{
    return RectsMeet(OffsetRect(kTarget, m_pRocket->GetLeft(), m_pRocket->GetTop()), rect);
}

bool CRocketBooth::OnHit()
{
    const Point& ptOrigin = GetOrigin();
    if (m_pRocket->GetTop() - kPush < ptOrigin.y) {
        m_nState = 1;
        m_pRocket->SetBitmap(kBitmapRocketBurst);
        m_pRocket->Invalidate();
        m_pRocket->SetPosition(ptOrigin.x, ptOrigin.y);
        m_pRocket->Invalidate();
        return true;
    }
    m_pRocket->Invalidate();
    m_pRocket->SetPosition(ptOrigin.x, m_pRocket->GetTop() - kPush);
    m_pRocket->Invalidate();
    return false;
}

bool CRocketBooth::AnswerShot(const Rect& rect, IShotReport& report)
{
    // A popped rocket takes no shot until it is back on its foot.
    if (IsPopped() || !HitTest(rect))
        return false;
    if (OnHit())
        report.Report(*this, 0);
    report.PlayHitSound(*this);
    return true;
}
