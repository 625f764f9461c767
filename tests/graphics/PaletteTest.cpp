// The game palette comes from the colour table of the palette bitmap.
#include "graphics/Palette.h"

#include "platform/BitmapIds.h"
#include "platform/BitmapResource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

// Builds the game palette from the bitmap resource and checks its entries, then feeds altered
// copies of the same bytes to BuildPaletteFromBitmap. Loading goes by resource id, building by raw
// bytes and their size, and both answer with a null pointer when no palette can be made.
TEST(GamePalette, IsBuiltFromThePaletteBitmapWithTheSystemColoursInPlace)
{
    const std::unique_ptr<CPalette> pPalette = LoadGamePalette(kBitmapPalette);
    ASSERT_NE(pPalette, nullptr);
    const CPalette& p = *pPalette;
    EXPECT_EQ(p.GetVersion(), 0x300);
    ASSERT_EQ(p.GetEntryCount(), 256);
    auto rgb = [&](int i) {
        const PaletteEntry& e = p.GetEntry(i);
        return std::vector<int>{e.red, e.green, e.blue};
    };
    EXPECT_EQ(rgb(0), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(rgb(7), (std::vector<int>{192, 192, 192}));
    EXPECT_EQ(rgb(248), (std::vector<int>{128, 128, 128}));
    EXPECT_EQ(rgb(255), (std::vector<int>{255, 255, 255}));
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(p.GetEntry(i).flags, 0) << i;
}

TEST(GamePalette, TheEntryCountFollowsTheBitCount)
{
    const BitmapResource res = FindBitmapResource(kBitmapPalette);
    ASSERT_TRUE(res);
    // A copy, so that the header can be altered without touching the resource.
    std::vector<unsigned char> bytes(res.pData, res.pData + res.nSize);

    // Byte 14 is the low byte of the bit count in the bitmap's info header. 4 bits give 2^4 = 16
    // entries.
    bytes[14] = 4;
    const std::unique_ptr<CPalette> p16 = BuildPaletteFromBitmap(bytes.data(), bytes.size());
    ASSERT_NE(p16, nullptr);
    EXPECT_EQ(p16->GetEntryCount(), 16);

    // At 24 bits pixels hold their colours directly, so there is no table to build from.
    bytes[14] = 24;
    EXPECT_EQ(BuildPaletteFromBitmap(bytes.data(), bytes.size()), nullptr);
    bytes[14] = 8;
    // A full table needs 40 + 256 * 4 = 1064 bytes; 100 leave room for only 15 entries.
    EXPECT_EQ(BuildPaletteFromBitmap(bytes.data(), 100), nullptr);  // table cut short
}

TEST(GamePalette, AMissingResourceGivesNoPalette)
{
    EXPECT_EQ(LoadGamePalette(kBitmapBallGreen + 1), nullptr);  // the one gap in the ids
    EXPECT_EQ(LoadGamePalette(0), nullptr);
}
