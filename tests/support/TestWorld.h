// A fresh shared world for one test: the graphics world and the booth list, torn down in the
// game's order (booths before sprites). Other pointers stay as the test sets them.
#pragma once

#include "booths/BoothList.h"
#include "support/GraphicsWorld.h"

#include <gtest/gtest.h>

class TestWorld : public GraphicsWorld {
public:
    explicit TestWorld(int nWidth = 640, int nHeight = 480, unsigned nSeed = 1);
    ~TestWorld();
};

// GoogleTest fixture around TestWorld.
class WorldTest : public ::testing::Test {
protected:
    TestWorld m_world;
};
