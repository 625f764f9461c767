// The per-test shared world.
#include "support/TestWorld.h"

#include "graphics/Stage.h"
#include "platform/Random.h"

TestWorld::TestWorld(int nWidth, int nHeight, unsigned nSeed)
{
    SeedRandom(nSeed);
    g_pDirtyRect = new CDirtyRegion;
    g_pScreenSize = new Size{nWidth, nHeight};
    g_pSpriteList = new CSpriteList;
    g_pBoothList = new CBoothList;
}

TestWorld::~TestWorld()
{
    delete g_pBoothList;
    g_pBoothList = nullptr;
    delete g_pStage;
    g_pStage = nullptr;
    delete g_pSpriteList;
    g_pSpriteList = nullptr;
    delete g_pScreenSize;
    g_pScreenSize = nullptr;
    delete g_pDirtyRect;
    g_pDirtyRect = nullptr;
}
