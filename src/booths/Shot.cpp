// A shot in flight: eight steps from the muzzle, the impact picture on the last one.
#include "booths/Shot.h"

#include "booths/ShotLanding.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "platform/BitmapIds.h"

#include <array>
#include <utility>

namespace {

constexpr int kFlightSteps = CShot::kFlightSteps;
constexpr int kBBs = 2;

// The picture in flight and the one it lands as, by ammunition: Buckshot, Corks, BB's.
constexpr std::array<std::pair<unsigned, unsigned>, 3> kShotBitmaps{{
    {kBitmapBuckshot, kBitmapBuckshotImpact},
    {kBitmapCork, kBitmapCorkImpact},
    {kBitmapBB, kBitmapBBImpact},
}};

// Size of a picture, without keeping it.
Size BitmapSize(unsigned nBitmapId)
{
    BitmapHeader header;
    LoadBitmapImage(nBitmapId, &header);
    return Size{header.nWidth, header.nHeight};
}

unsigned ImpactBitmap(unsigned nFlightBitmap)
{
    for (const auto& [nFlight, nImpact] : kShotBitmaps) {
        if (nFlight == nFlightBitmap)
            return nImpact;
    }
    return nFlightBitmap;
}

}  // namespace

CShot::Aim CShot::AimOf(const CGun& gun, int nAmmunition)
{
    if (nAmmunition < 0 || nAmmunition > kBBs)
        nAmmunition = 1;
    // The shot starts a little up and left of the muzzle and flies along the barrel.
    const int k = nAmmunition == kBBs ? 2 : 4;
    Aim aim;
    aim.ptStart = Point{gun.GetMuzzleX() - k, gun.GetMuzzleY() - k};
    aim.ptStep = Point{(3 * (gun.GetMuzzleX() - gun.GetButtX())) / 8,
                       (3 * (gun.GetMuzzleY() - gun.GetButtY())) / 8};
    aim.nBitmapId = kShotBitmaps[static_cast<std::size_t>(nAmmunition)].first;
    return aim;
}

Rect CShot::LandingOf(const Aim& aim)
{
    // The impact picture replaces the flight picture where the last step ended, growing right
    // and down from there.
    const Size impact = BitmapSize(ImpactBitmap(aim.nBitmapId));
    const int x = aim.ptStart.x + kFlightSteps * aim.ptStep.x;
    const int y = aim.ptStart.y + kFlightSteps * aim.ptStep.y;
    return Rect{x, y, x + impact.width, y + impact.height};
}

CShot::CShot(const Aim& aim) : CShot(aim.ptStart.x, aim.ptStart.y, aim.ptStep.x, aim.ptStep.y, aim.nBitmapId) {}

CShot::CShot(int x, int y, int dx, int dy, unsigned nBitmapId)
    : CBooth(BOOTH_SHOT, 0, 0),
      m_pSprite(new CSprite(nBitmapId, kGallerySpriteFlags, x, y)),
      m_ptStep{dx, dy}
{
    m_pSprite->m_nState = kFlightSteps;
    g_pSpriteList->AddSprite(m_pSprite);
    ++s_nInFlight;
}

CShot::~CShot()
{
    // Unlinked before it is deleted: the sprite list must never hold a freed sprite.
    g_pSpriteList->RemoveSprite(m_pSprite);
    delete m_pSprite;
    --s_nInFlight;
}

bool CShot::Animate()
{
    m_pSprite->Invalidate();
    if (m_pSprite->m_nState == 0)
        return false;
    m_pSprite->MoveBy(m_ptStep.x, m_ptStep.y);
    if (m_pSprite->m_nState == 1) {
        // Placed again where it is, so the rectangle takes the impact picture's size, growing
        // right and down from where the flight ended.
        m_pSprite->SetBitmap(ImpactBitmap(m_pSprite->GetBitmapId()));
        m_pSprite->SetPosition(m_pSprite->GetLeft(), m_pSprite->GetTop());
    }
    --m_pSprite->m_nState;
    m_pSprite->Invalidate();
    return true;
}

void CShot::Land(IShotLanding& landing)
{
    landing.Resolve(*this);
}

const Rect& CShot::GetRect() const
{
    return m_pSprite->GetRect();
}
