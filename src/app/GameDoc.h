// CGameDoc: owns the shared world, created in its constructor and freed in its destructor.
#pragma once

#include <cstdint>

class CGameDoc {
public:
    // Builds the world; the generator is seeded with nSeed (the game passes hour + minute + second).
    explicit CGameDoc(std::uint32_t nSeed);
    // Frees the world in an order that lets every destructor take its sprites and pieces out of
    // lists that still exist: the game state hides the board (it walks the player list), players
    // delete their prize shows (they leave the booth list), booths unlink their sprites.
    virtual ~CGameDoc();

    CGameDoc(const CGameDoc&) = delete;
    CGameDoc& operator=(const CGameDoc&) = delete;

    // The seed of the clock now.
    static std::uint32_t SeedNow();
};
