// Red Light Green Light booth: the drifting light, its lamp changes and the lamp hit test.
#include "booths/RedLightBooth.h"

#include "booths/ShotReport.h"
#include "graphics/Globals.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"

#include <array>

namespace {

// Indexed by Random() & 3.
constexpr std::array<unsigned, 4> kLampBitmaps{kBitmapLightDark, kBitmapLightRed,
                                               kBitmapLightYellow, kBitmapLightGreen};

struct Lamp {
    Rect rect;  // in light-sprite coordinates
    unsigned nBitmap;
};

// Tested top to bottom.
constexpr std::array<Lamp, 3> kLamps{{
    {{6, 8, 15, 17}, kBitmapLightRed},
    {{6, 25, 15, 34}, kBitmapLightYellow},
    {{6, 41, 15, 51}, kBitmapLightGreen},
}};

int NewCountdown()
{
    return (Random() & 31) + 8;
}

}  // namespace

CRedLightBooth::CRedLightBooth(int x, int y) : CBooth(BOOTH_LIGHT, x, y)
{
    m_pLight = new CSprite(kBitmapLightDark, kGallerySpriteFlags, x, y);
    g_pSpriteList->AddSprite(m_pLight);
    // Drawn in this order: countdown, then the two directions.
    m_nCountdown = NewCountdown();
    m_bRight = (Random() & 1) != 0;
    m_bDown = (Random() & 1) != 0;
}

void CRedLightBooth::ChangeLamp()
{
    m_pLight->SetBitmap(kLampBitmaps[static_cast<std::size_t>(Random() & 3)]);
    m_nCountdown = NewCountdown();
}

bool CRedLightBooth::Animate()
{
    // A dark light lasts one tick only; a flicker changes the lamp on every tick.
    if (m_nCountdown < 1 || m_pLight->GetBitmapId() == kBitmapLightDark || m_nFlicker != 0) {
        ChangeLamp();
        if (m_nFlicker != 0)
            --m_nFlicker;
    } else {
        --m_nCountdown;
    }

    m_pLight->Invalidate();
    const Point& ptOrigin = GetOrigin();
    const int nWidth = m_pLight->GetWidth();
    const int nHeight = m_pLight->GetHeight();

    // Against a side the light is put flush with it and turns; it moves away on the next tick.
    if (m_bRight) {
        if (m_pLight->GetLeft() + nWidth + 1 > ptOrigin.x + kBoxSize) {
            m_pLight->SetPosition(ptOrigin.x + kBoxSize - nWidth, m_pLight->GetTop());
            m_bRight = false;
        } else {
            m_pLight->MoveBy(1, 0);
        }
    } else {
        if (m_pLight->GetLeft() - 1 < ptOrigin.x) {
            m_pLight->SetPosition(ptOrigin.x, m_pLight->GetTop());
            m_bRight = true;
        } else {
            m_pLight->MoveBy(-1, 0);
        }
    }

    if (m_bDown) {
        if (m_pLight->GetTop() + nHeight + 1 > ptOrigin.y + kBoxSize) {
            m_pLight->SetPosition(m_pLight->GetLeft(), ptOrigin.y + kBoxSize - nHeight);
            m_bDown = false;
        } else {
            m_pLight->MoveBy(0, 1);
        }
    } else {
        if (m_pLight->GetTop() - 1 < ptOrigin.y) {
            m_pLight->SetPosition(m_pLight->GetLeft(), ptOrigin.y);
            m_bDown = true;
        } else {
            m_pLight->MoveBy(0, -1);
        }
    }
    m_pLight->Invalidate();
    return true;
}

int CRedLightBooth::HitTest(const Rect& rect)
{
    const unsigned nShown = m_pLight->GetBitmapId();
    for (const Lamp& lamp : kLamps) {
        // A dark lamp takes no shot, even when the shot covers it.
        if (lamp.nBitmap != nShown)
            continue;
        if (!RectsMeet(OffsetRect(lamp.rect, m_pLight->GetLeft(), m_pLight->GetTop()), rect))
            continue;
        m_nFlicker = NewCountdown();
        return static_cast<int>(lamp.nBitmap);
    }
    return 0;
}

bool CRedLightBooth::AnswerShot(const Rect& rect, IShotReport& report)
{
    return AnswerWith(HitTest(rect), report);
}
