// The shared world for the gallery window and the frame tools, created and freed in the game's order.
#pragma once

class CDemoWorld {
public:
    explicit CDemoWorld(unsigned nSeed);
    ~CDemoWorld();

    CDemoWorld(const CDemoWorld&) = delete;
    CDemoWorld& operator=(const CDemoWorld&) = delete;
};
