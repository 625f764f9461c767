// The Duck Pond booth: the duck's lane, its wobble after a hit and its shot test.
#include "booths/DuckPondBooth.h"

#include "booths/ShotReport.h"
#include "graphics/Globals.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"

namespace {
}

CDuckPondBooth::CDuckPondBooth(int x, int y) : CBooth(BOOTH_DUCK, x, y)
{
    m_pDuck = new CSprite(kBitmapDuckRight, kGallerySpriteFlags, x, y);
    g_pSpriteList->AddSprite(m_pDuck);
}

bool CDuckPondBooth::Animate()
{
    CSprite& duck = *m_pDuck;
    duck.Invalidate();

    const unsigned nBitmap = duck.GetBitmapId();
    if (nBitmap == kBitmapDuckWobbleA || nBitmap == kBitmapDuckWobbleB) {
        duck.SetBitmap(nBitmap == kBitmapDuckWobbleA ? kBitmapDuckWobbleB : kBitmapDuckWobbleA);
        if (++m_nState >= kWobbleTicks) {
            // The wobble is over: the duck swims off whichever way chance says.
            m_nDirection = Random() & 1;
            duck.SetBitmap(m_nDirection == 1 ? kBitmapDuckRight : kBitmapDuckLeft);
            m_nState = 0;
        }
    } else {
        m_nState = 0;
    }

    const int nStep = duck.GetWidth() / 4;
    const int nLeftEnd = GetOrigin().x;
    const int nRightEnd = GetOrigin().x + kLaneWidth - duck.GetWidth();
    // At either end of the lane the duck turns; while it wobbles it keeps the wobble picture.
    if (m_nDirection == 1) {
        if (duck.GetLeft() + nStep < nRightEnd) {
            duck.MoveBy(nStep, 0);
        } else {
            if (m_nState == 0)
                duck.SetBitmap(kBitmapDuckLeft);
            duck.SetPosition(nRightEnd, duck.GetTop());
            m_nDirection = 0;
        }
    } else {
        if (duck.GetLeft() - nStep >= nLeftEnd) {
            duck.MoveBy(-nStep, 0);
        } else {
            if (m_nState == 0)
                duck.SetBitmap(kBitmapDuckRight);
            duck.SetPosition(nLeftEnd, duck.GetTop());
            m_nDirection = 1;
        }
    }

    duck.Invalidate();
    return true;
}

int CDuckPondBooth::HitTest(const Rect& rect)
{
    if (!m_pDuck->HitTest(rect))
        return 0;
    m_pDuck->Invalidate();
    m_pDuck->SetBitmap(kBitmapDuckWobbleA);
    m_pDuck->Invalidate();
    return 1;
}

bool CDuckPondBooth::AnswerShot(const Rect& rect, IShotReport& report)
{
    return AnswerWith(HitTest(rect), report);
}
