// The shared colour table: the system's twenty reserved colours, the board's text colours, an
// outline black, a 6x6x6 colour cube and ramps of greys, skin and wood for the art.
#include "ColourTable.h"

#include <cstddef>
#include <initializer_list>
#include <stdexcept>

namespace {

constexpr int kFirstGameEntry = 10;
constexpr int kLastGameEntry = 245;

// The display system keeps these in entries 0-9 and 246-255; realising our palette in the
// foreground then leaves all 236 free entries to the game.
constexpr std::array<Rgb, 10> kSystemLow = {{
    {0, 0, 0}, {128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128},
    {128, 0, 128}, {0, 128, 128}, {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
}};
constexpr std::array<Rgb, 10> kSystemHigh = {{
    {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},
    {255, 255, 0}, {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

// The board writes in these exact colours (players 1-4), then an almost-black for outlines.
constexpr std::array<Rgb, 5> kFirstGameColours = {{
    {0, 204, 102}, {204, 0, 0}, {0, 0, 204}, {187, 187, 0}, {24, 20, 28},
}};

// Fill what the cube leaves with ramps the art needs most: greys, skin, wood, then a few extras.
constexpr std::array<Rgb, 26> kRamps = {{
    {34, 34, 34}, {68, 68, 68}, {85, 85, 85}, {119, 119, 119}, {136, 136, 136},
    {170, 170, 170}, {187, 187, 187}, {221, 221, 221}, {238, 238, 238},
    {255, 226, 196}, {246, 204, 164}, {232, 180, 136}, {210, 150, 105}, {176, 116, 78},
    {130, 84, 56},
    {228, 192, 140}, {208, 160, 100}, {184, 130, 70}, {156, 104, 52}, {126, 80, 40},
    {98, 60, 30}, {72, 44, 22}, {52, 32, 16},
    {255, 215, 64}, {150, 200, 240}, {140, 20, 30},
}};

bool Same(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

ColourTable BuildTable()
{
    ColourTable table{};
    for (std::size_t i = 0; i < kSystemLow.size(); ++i)
        table[i] = kSystemLow[i];
    for (std::size_t i = 0; i < kSystemHigh.size(); ++i)
        table[kLastGameEntry + 1 + i] = kSystemHigh[i];

    int next = kFirstGameEntry;
    // Adds c unless some entry already holds it; pure black stays entry 0 alone.
    auto add = [&](const Rgb& c) {
        if (next > kLastGameEntry || Same(c, Rgb{0, 0, 0}))
            return;
        for (int i = 0; i < kColourCount; ++i)
            if ((i < next || i > kLastGameEntry) && Same(table[i], c))
                return;
        table[next++] = c;
    };
    for (const Rgb& c : kFirstGameColours)
        add(c);
    constexpr std::uint8_t kLevels[] = {0, 51, 102, 153, 204, 255};
    for (std::uint8_t r : kLevels)
        for (std::uint8_t g : kLevels)
            for (std::uint8_t b : kLevels)
                add(Rgb{r, g, b});
    for (const Rgb& c : kRamps)
        add(c);
    if (next != kLastGameEntry + 1)
        throw std::logic_error("the game's colours do not fill entries 10-245 exactly");
    return table;
}

} // namespace

const ColourTable& GameColourTable()
{
    static const ColourTable s_table = BuildTable();
    return s_table;
}

int NearestOpaqueIndex(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    const ColourTable& table = GameColourTable();
    int best = 1;
    long bestDistance = -1;
    for (int i = 1; i < kColourCount; ++i) {
        const long dr = long(table[i].r) - r;
        const long dg = long(table[i].g) - g;
        const long db = long(table[i].b) - b;
        // The eye weighs green most and blue least.
        const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (bestDistance < 0 || distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}
