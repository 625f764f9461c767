// Building the gallery's booths and ticking them.
#include "booths/Gallery.h"

#include "booths/BalloonBooth.h"
#include "booths/BoothList.h"
#include "booths/BouncingBallsBooth.h"
#include "booths/ClownBooth.h"
#include "booths/DuckPondBooth.h"
#include "booths/FlagsBooth.h"
#include "booths/GreatRaceBooth.h"
#include "booths/PrizeShow.h"
#include "booths/RedLightBooth.h"
#include "booths/RocketBooth.h"
#include "graphics/Stage.h"

#include <array>

namespace {

template <typename T>
CBooth* Make(int x, int y)
{
    return new T(x, y);
}

// Creation order; each goes to the head, so the walk meets them the other way round.
struct GalleryEntry {
    BoothType nType;
    CBooth* (*pfnMake)(int, int);
};
constexpr std::array<GalleryEntry, kGameCount> kCreationOrder{{
    {BOOTH_DUCK, &Make<CDuckPondBooth>},
    {BOOTH_BALLS, &Make<CBouncingBallsBooth>},
    {BOOTH_RACE, &Make<CGreatRaceBooth>},
    {BOOTH_ROCKET, &Make<CRocketBooth>},
    {BOOTH_BALLOONS, &Make<CBalloonBooth>},
    {BOOTH_LIGHT, &Make<CRedLightBooth>},
    {BOOTH_FLAGS, &Make<CFlagsBooth>},
    {BOOTH_CLOWNS, &Make<CClownBooth>},
}};

}  // namespace

void BuildGallery(int nWidth, int nHeight)
{
    if (!g_pBoothList)
        return;
    const Point o = GalleryOrigin(nWidth, nHeight);
    for (const GalleryEntry& e : kCreationOrder) {
        const BoothInfo* pInfo = FindBoothInfo(e.nType);
        CBooth* pBooth = e.pfnMake(o.x + pInfo->ptOffset.x, o.y + pInfo->ptOffset.y);
        if (!g_pBoothList->AddHead(pBooth))
            delete pBooth;
    }
}

void AnimateBooth(CBooth& booth)
{
    switch (booth.GetType()) {
    case BOOTH_PRIZE_SHOW:
        static_cast<CPrizeShow&>(booth).Animate();
        break;
    case BOOTH_BALLOONS:
        static_cast<CBalloonBooth&>(booth).Animate();
        break;
    case BOOTH_FLAGS:
        static_cast<CFlagsBooth&>(booth).Animate();
        break;
    case BOOTH_DUCK:
        static_cast<CDuckPondBooth&>(booth).Animate();
        break;
    case BOOTH_BALLS:
        static_cast<CBouncingBallsBooth&>(booth).Animate();
        break;
    case BOOTH_RACE:
        // The racers stand at the line until a shot chooses one.
        if (auto& race = static_cast<CGreatRaceBooth&>(booth); race.IsRacing())
            race.Animate();
        break;
    case BOOTH_ROCKET:
        static_cast<CRocketBooth&>(booth).Animate();
        break;
    case BOOTH_LIGHT:
        static_cast<CRedLightBooth&>(booth).Animate();
        break;
    case BOOTH_CLOWNS:
        static_cast<CClownBooth&>(booth).Animate();
        break;
    default:
        break;
    }
}

void AnimateGallery()
{
    if (!g_pBoothList)
        return;
    for (CBooth* p = g_pBoothList->GetFirst(); p != nullptr; p = g_pBoothList->GetNext()) {
        if (p->GetType() != BOOTH_SHOT)
            AnimateBooth(*p);
    }
}
