// A fresh shared world for one test: dirty rectangle, client size, sprite list and booth list,
// torn down in the game's order (booths before sprites). Other pointers stay as the test sets them.
#pragma once

#include "booths/BoothList.h"
#include "graphics/Globals.h"
#include "graphics/SpriteList.h"

#include <gtest/gtest.h>

class TestWorld {
public:
    explicit TestWorld(int nWidth = 640, int nHeight = 480, unsigned nSeed = 1);
    ~TestWorld();

    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    CDirtyRegion& Dirty() { return *g_pDirtyRect; }
    // The bounding box of everything invalidated since the last ClearDirty.
    Rect DirtyBounds() const { return g_pDirtyRect->Bounds(); }
    void ClearDirty() { g_pDirtyRect->Clear(); }
};

// GoogleTest fixture around TestWorld.
class WorldTest : public ::testing::Test {
protected:
    TestWorld m_world;
};
