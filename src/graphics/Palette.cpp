// The game palette, read from the colour table of a bitmap resource.
#include "graphics/Palette.h"

#include "graphics/Globals.h"
#include "platform/BitmapResource.h"

#include <cstring>

namespace {
constexpr std::size_t kHeaderSize = 40;
}

CPalette* BuildPaletteFromBitmap(const unsigned char* pData, std::size_t nSize)
{
    if (pData == nullptr || nSize < kHeaderSize)
        return nullptr;
    std::uint16_t nBitCount = 0;
    std::memcpy(&nBitCount, pData + 14, 2);
    if (nBitCount == 0 || nBitCount > 8)
        return nullptr;
    const std::size_t n = std::size_t{1} << nBitCount;
    // The table is taken to follow a 40-byte header, whatever the header's size field says.
    if (kHeaderSize + 4 * n > nSize)
        return nullptr;
    std::vector<PaletteEntry> entries(n);
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* e = pData + kHeaderSize + 4 * i;
        entries[i] = PaletteEntry{e[2], e[1], e[0], 0};
    }
    return new CPalette(std::move(entries));
}

void LoadGamePalette(unsigned nBitmapId)
{
    const BitmapResource res = FindBitmapResource(nBitmapId);
    if (!res)
        return;
    if (CPalette* p = BuildPaletteFromBitmap(res.pData, res.nSize)) {
        delete g_pPalette;
        g_pPalette = p;
    }
}

void RealizeGamePalette(bool /*bForceBackground*/)
{
    // Nothing to realise on a true-colour display (see the header).
}
