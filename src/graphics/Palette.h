// The game palette: the one colour table that every picture of the game carries.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t flags = 0;
};

class CPalette {
public:
    static constexpr int kVersion = 0x300;

    explicit CPalette(std::vector<PaletteEntry> entries) : m_entries(std::move(entries)) {}

    int GetVersion() const { return kVersion; }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const PaletteEntry& GetEntry(int i) const { return m_entries.at(static_cast<std::size_t>(i)); }

private:
    std::vector<PaletteEntry> m_entries;
};

// Builds a palette from the colour table of a packed bitmap (1 << bit count entries, bit counts up
// to 8); null for more bits, no colour table or a table that does not fit in the bytes.
std::unique_ptr<CPalette> BuildPaletteFromBitmap(const unsigned char* pData, std::size_t nSize);

// The palette of the bitmap resource with this id (the palette bitmap for the game); null for a
// missing resource or one of more than 8 bits. On a true-colour display nothing needs realising:
// the pictures are already decoded through the shared colour table.
std::unique_ptr<CPalette> LoadGamePalette(unsigned nBitmapId);
