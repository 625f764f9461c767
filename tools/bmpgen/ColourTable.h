// The one colour table every bitmap of the game carries, and the search for the nearest entry.
#pragma once

#include <array>
#include <cstdint>

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr int kColourCount = 256;
using ColourTable = std::array<Rgb, kColourCount>;

// Entries 0-9 and 246-255 are the display system's reserved colours in its own order; 10-245 are
// ours. Entry 0, pure black, is the transparent colour: no other entry is pure black.
const ColourTable& GameColourTable();

// Index of the entry nearest to (r, g, b), never 0: opaque art must not turn transparent.
int NearestOpaqueIndex(std::uint8_t r, std::uint8_t g, std::uint8_t b);
