// The game palette, read from the colour table of a bitmap resource.
#include "graphics/Palette.h"

#include "platform/BitmapResource.h"

#include <cstring>

namespace {
constexpr std::size_t kHeaderSize = 40;
}

std::unique_ptr<CPalette> BuildPaletteFromBitmap(const unsigned char* pData, std::size_t nSize)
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
    return std::make_unique<CPalette>(std::move(entries));
}

std::unique_ptr<CPalette> LoadGamePalette(unsigned nBitmapId)
{
    const BitmapResource res = FindBitmapResource(nBitmapId);
    if (!res)
        return nullptr;
    return BuildPaletteFromBitmap(res.pData, res.nSize);
}
