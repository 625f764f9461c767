// The game palette: the one colour table that every picture of the game carries.
#pragma once

#include <cstdint>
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
    virtual ~CPalette() = default;

    int GetVersion() const { return kVersion; }
    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    const PaletteEntry& GetEntry(int i) const { return m_entries.at(static_cast<std::size_t>(i)); }

private:
    std::vector<PaletteEntry> m_entries;
};

// Builds a palette from the colour table of a packed bitmap (1 << bit count entries, bit counts up
// to 8); null for more bits, no colour table or a table that does not fit in the bytes.
CPalette* BuildPaletteFromBitmap(const unsigned char* pData, std::size_t nSize);

// Builds g_pPalette from the bitmap resource with this id (the palette bitmap for the game); a
// missing resource or one of more than 8 bits leaves g_pPalette as it was (null at start).
void LoadGamePalette(unsigned nBitmapId);

// On a true-colour display there is no hardware palette to realise: the pictures are already
// decoded through the shared colour table. Kept as the one place a palette display would hook in.
void RealizeGamePalette(bool bForceBackground);
