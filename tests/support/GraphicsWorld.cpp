// The per-test graphics world.
#include "support/GraphicsWorld.h"

#include "graphics/Stage.h"
#include "platform/Random.h"

// Seeds the generator and creates the global drawing objects for one test, then deletes them in
// reverse, stage first while the sprite list still exists, nulling each pointer so none dangles.
GraphicsWorld::GraphicsWorld(int nWidth, int nHeight, unsigned nSeed)
{
    SeedRandom(nSeed);
    g_pDirtyRect = new Rect{};
    g_pScreenSize = new Size{nWidth, nHeight};
    g_pSpriteList = new CSpriteList;
}

GraphicsWorld::~GraphicsWorld()
{
    delete g_pStage;
    g_pStage = nullptr;
    delete g_pSpriteList;
    g_pSpriteList = nullptr;
    delete g_pScreenSize;
    g_pScreenSize = nullptr;
    delete g_pDirtyRect;
    g_pDirtyRect = nullptr;
}
