// A fresh graphics world for one test: dirty rectangle, client size and sprite list; the stage is
// deleted with it if the test made one.
#pragma once

#include "graphics/Globals.h"
#include "graphics/SpriteList.h"

#include <gtest/gtest.h>

class GraphicsWorld {
public:
    explicit GraphicsWorld(int nWidth = 640, int nHeight = 480, unsigned nSeed = 1);
    ~GraphicsWorld();

    GraphicsWorld(const GraphicsWorld&) = delete;
    GraphicsWorld& operator=(const GraphicsWorld&) = delete;

    Rect& Dirty() { return *g_pDirtyRect; }
    void ClearDirty() { *g_pDirtyRect = Rect{}; }
};

// GoogleTest fixture around GraphicsWorld.
class GraphicsWorldTest : public ::testing::Test {
protected:
    GraphicsWorld m_world;
};
