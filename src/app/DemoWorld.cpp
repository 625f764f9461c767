// The shared world: booths go before sprites, so every booth can still unlink its sprites.
#include "app/DemoWorld.h"

#include "booths/BoothList.h"
#include "graphics/Globals.h"
#include "graphics/Palette.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "platform/Random.h"

// Creates the globals that the gallery code works through and frees them again, so this object
// must outlive every window that draws with them.
CDemoWorld::CDemoWorld(unsigned nSeed)
{
    SeedRandom(nSeed);
    g_pSpriteList = new CSpriteList;
    g_pBoothList = new CBoothList;
    g_pScreenSize = new Size{};
    g_pDirtyRect = new Rect{};
    LoadGamePalette(138);
}

CDemoWorld::~CDemoWorld()
{
    delete g_pScreenSize;
    g_pScreenSize = nullptr;
    delete g_pDirtyRect;
    g_pDirtyRect = nullptr;
    delete g_pPalette;
    g_pPalette = nullptr;
    // The constructor makes no stage; if none was built since, this deletes null, which does
    // nothing.
    delete g_pStage;
    g_pStage = nullptr;
    delete g_pBoothList;
    g_pBoothList = nullptr;
    delete g_pSpriteList;
    g_pSpriteList = nullptr;
}
