// The per-test shared world.
#include "support/TestWorld.h"

TestWorld::TestWorld(int nWidth, int nHeight, unsigned nSeed) : GraphicsWorld(nWidth, nHeight, nSeed)
{
    g_pBoothList = new CBoothList;
}

// The booths go first: their destructors take their sprites out of the sprite list.
TestWorld::~TestWorld()
{
    delete g_pBoothList;
    g_pBoothList = nullptr;
}
