// Building the gallery's booths.
#include "booths/Gallery.h"

#include "booths/BalloonBooth.h"
#include "booths/BoothList.h"
#include "booths/BouncingBallsBooth.h"
#include "booths/ClownBooth.h"
#include "booths/DuckPondBooth.h"
#include "booths/FlagsBooth.h"
#include "booths/GreatRaceBooth.h"
#include "booths/RedLightBooth.h"
#include "booths/RocketBooth.h"
#include "graphics/Stage.h"

#include <array>

namespace {

// A constructor has no address to store, so this wraps each one in a plain function whose pointer
// fits the table.
template <typename T>
CBooth* Make(int x, int y)
{
    return new T(x, y);
}

// Creation order; each goes to the head, so the walk meets them the other way round.
struct GalleryEntry {
    // Serves both users of the table: MakeBooth matches on it, BuildGallery looks up the booth's
    // offset with it.
    BoothType nType;
    CBooth* (*pfnMake)(int, int);
};
// Must list exactly kGameCount entries: a shortfall would still compile and leave null pfnMake
// pointers at the end.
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

// The new booth is not put in g_pBoothList here; that is left to the caller.
CBooth* MakeBooth(int nType, int x, int y)
{
    for (const GalleryEntry& e : kCreationOrder) {
        if (e.nType == nType)
            return e.pfnMake(x, y);
    }
    return nullptr;
}

void BuildGallery(int nWidth, int nHeight)
{
    const Point o = GalleryOrigin(nWidth, nHeight);
    // Constructors link their sprites as they run, so this order also sets the order in which
    // sprites join g_pSpriteList.
    for (const GalleryEntry& e : kCreationOrder) {
        const BoothInfo* pInfo = FindBoothInfo(e.nType);
        CBooth* pBooth = e.pfnMake(o.x + pInfo->ptOffset.x, o.y + pInfo->ptOffset.y);
        // On false the list has not taken the booth, so it is still owned here.
        if (!g_pBoothList->AddHead(pBooth))
            delete pBooth;
    }
}
