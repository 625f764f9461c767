// Sprites: pictures from the embedded bitmaps, their rectangle, flags and the dirty rectangle.
#include "graphics/Sprite.h"
#include "graphics/BitmapImage.h"
#include "platform/BitmapIds.h"

#include "support/GraphicsWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// A packed bitmap: 40-byte header, colour table, bottom-up rows padded to four bytes.
std::vector<unsigned char> PackedBitmap(int w, int h, int bits, const std::vector<std::uint32_t>& table,
                                        const std::vector<unsigned char>& rows)
{
    // Starting from zeros leaves the fields not set below at 0, among them the compression at
    // offset 16, where 0 means uncompressed.
    std::vector<unsigned char> v(40, 0);
    auto put32 = [&](std::size_t at, std::int32_t x) { std::memcpy(&v[at], &x, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t x) { std::memcpy(&v[at], &x, 2); };
    // Offsets of the standard bitmap header: its own size at 0, width at 4, height at 8, planes at
    // 12 (must be 1) and bits per pixel at 14. A positive height means the bottom row is stored
    // first.
    put32(0, 40);
    put32(4, w);
    put32(8, h);
    put16(12, 1);
    put16(14, static_cast<std::uint16_t>(bits));
    // Each colour goes out low byte first, giving blue, green, red and a zero: 0xff0000 becomes 00
    // 00 ff 00, which is red.
    for (std::uint32_t bgr0 : table)
        for (int i = 0; i < 4; ++i)
            v.push_back(static_cast<unsigned char>(bgr0 >> (8 * i)));
    v.insert(v.end(), rows.begin(), rows.end());
    return v;
}

// Entries other than 1 to 3 stay black. Index 3 is written unconditionally, so n must be at least
// 4.
std::vector<std::uint32_t> Table(std::size_t n)
{
    std::vector<std::uint32_t> t(n, 0);
    t[1] = 0x0000ff;  // blue
    t[2] = 0x00ff00;  // green
    t[3] = 0xff0000;  // red
    return t;
}

}  // namespace

class SpriteTest : public GraphicsWorldTest {};

TEST_F(SpriteTest, ANewSpriteAlwaysCarriesRedrawBesidesItsFlags)
{
    const CSprite plain(kBitmapBuckshot, 0, 0, 0);
    EXPECT_TRUE(plain.TestFlag(SPRITE_REDRAW));
    EXPECT_FALSE(plain.TestFlag(SPRITE_TRANSPARENT));

    const CSprite booth(kBitmapBuckshot, kGallerySpriteFlags, 0, 0);
    EXPECT_TRUE(booth.TestFlag(SPRITE_REDRAW));
    EXPECT_TRUE(booth.TestFlag(SPRITE_TRANSPARENT));
    EXPECT_TRUE(booth.TestFlag(SPRITE_GALLERY));
    EXPECT_EQ(booth.m_nState, 0);
    EXPECT_EQ(booth.m_ptDirection, (Point{0, 0}));
}

TEST_F(SpriteTest, OnlySingleFlagValuesAreAccepted)
{
    CSprite s(kBitmapBuckshot, 0, 0, 0);
    // 3 joins two bits, and 32 is refused although it is a single bit. Flag 2 is checked
    // afterwards because storing 3 as a mask would have set it.
    s.SetFlag(3);
    s.SetFlag(32);
    EXPECT_FALSE(s.TestFlag(3));
    EXPECT_FALSE(s.TestFlag(32));
    EXPECT_FALSE(s.TestFlag(2));
    s.SetFlag(8);
    EXPECT_TRUE(s.TestFlag(8));
    s.ClearFlag(SPRITE_REDRAW);
    s.ClearFlag(3);  // ignored: redraw stays clear, 8 stays set
    EXPECT_FALSE(s.TestFlag(SPRITE_REDRAW));
    EXPECT_TRUE(s.TestFlag(8));
}

TEST_F(SpriteTest, TheRectangleKeepsItsSizeUntilTheNextSetPosition)
{
    CSprite s(kBitmapBuckshot, 0, 7, 9);  // 10 x 10
    EXPECT_EQ(s.GetRect(), (Rect{7, 9, 17, 19}));
    // The new picture counts for GetWidth at once, but the rectangle is only worked out again in
    // SetPosition. Passing the same corner then gives 7 + 15 = 22 and 9 + 15 = 24.
    s.SetBitmap(kBitmapBuckshotImpact);  // 15 x 15
    EXPECT_EQ(s.GetWidth(), 15);
    EXPECT_EQ(s.GetRight() - s.GetLeft(), 10);
    s.SetPosition(s.GetLeft(), s.GetTop());
    EXPECT_EQ(s.GetRect(), (Rect{7, 9, 22, 24}));
    EXPECT_EQ(s.GetBitmapId(), kBitmapBuckshotImpact);
    EXPECT_EQ(s.GetColorCount(), 256);
}

TEST_F(SpriteTest, MovingByNothingStillAsksForARedraw)
{
    CSprite s(kBitmapBuckshot, 0, 0, 0);
    // Construction sets the redraw flag, so without this the check would pass even if MoveBy did
    // nothing.
    s.ClearFlag(SPRITE_REDRAW);
    s.MoveBy(0, 0);
    EXPECT_TRUE(s.TestFlag(SPRITE_REDRAW));
    s.MoveBy(-3, 4);
    EXPECT_EQ(s.GetRect(), (Rect{-3, 4, 7, 14}));
}

TEST_F(SpriteTest, HitTestUsesExclusiveRightAndBottomEdges)
{
    const CSprite s(kBitmapBuckshot, 0, 10, 10);  // (10, 10, 20, 20)
    // Starts at x = 20, the first column past the sprite, so the two only touch. The rectangle
    // from (19, 19) shares exactly one pixel and does hit.
    EXPECT_FALSE(s.HitTest(Rect{20, 10, 30, 20}));
    EXPECT_FALSE(s.HitTest(Rect{10, 20, 20, 30}));
    EXPECT_TRUE(s.HitTest(Rect{19, 19, 30, 30}));
    EXPECT_FALSE(s.HitTest(Rect{12, 12, 12, 12}));  // an empty rectangle hits nothing
}

TEST_F(SpriteTest, InvalidateGrowsTheDirtyRectangle)
{
    const CSprite a(kBitmapBuckshot, 0, 5, 5);
    a.Invalidate();
    EXPECT_EQ(m_world.DirtyBounds(), a.GetRect());
    const CSprite b(kBitmapBB, 0, 40, 1);  // 5 x 5
    b.Invalidate();
    // The bounds are the union of (5, 5, 15, 15) and (40, 1, 45, 6): the smallest left and top,
    // the largest right and bottom.
    EXPECT_EQ(m_world.DirtyBounds(), (Rect{5, 1, 45, 15}));
}

TEST_F(SpriteTest, AnIdWithoutABitmapLeavesAnEmptyButUsableSprite)
{
    CSprite s(kBitmapBuckshot, kGallerySpriteFlags, 3, 3);
    constexpr unsigned kNoSuchBitmap = kBitmapBallGreen + 1;  // the one gap in the ids
    s.SetBitmap(kNoSuchBitmap);
    EXPECT_EQ(s.GetBitmapId(), kNoSuchBitmap);
    EXPECT_EQ(s.GetWidth(), 0);
    EXPECT_TRUE(s.Image().isNull());
    EXPECT_EQ(s.GetRect(), (Rect{3, 3, 13, 13}));  // still takes part in hit tests
    EXPECT_TRUE(s.HitTest(Rect{4, 4, 5, 5}));
    s.SetPosition(0, 0);
    // Only now does the missing picture's zero size reach the rectangle, which becomes empty.
    EXPECT_TRUE(IsRectEmpty(s.GetRect()));
    s.SetBitmap(kBitmapBuckshot);  // and recovers fully
    s.SetPosition(0, 0);
    EXPECT_EQ(s.GetRect(), (Rect{0, 0, 10, 10}));
}

TEST_F(SpriteTest, PaintingIntoOneSpriteLeavesOtherSpritesOfTheSameBitmapAlone)
{
    CSprite board(kBitmapBoard, kGallerySpriteFlags, 0, 0);
    const CSprite other(kBitmapBoard, kGallerySpriteFlags, 0, 0);
    // Read before the fill, so it serves as the reference both for the untouched sprite and for
    // the picture loaded again.
    const QRgb before = other.Image().pixel(1, 1);
    board.Image().fill(qRgb(1, 2, 3));
    EXPECT_EQ(other.Image().pixel(1, 1), before);
    board.SetBitmap(kBitmapBoard);  // loading the id again restores the resource picture
    EXPECT_EQ(board.Image().pixel(1, 1), before);
}

// Two one-byte pixels fill half of a four-byte row, so each row ends in two padding bytes: 3, 2,
// 0, 0 is the bottom row and 1, 0, 0, 0 the top one.
TEST(PackedBitmap, EightBitRowsAreReadBottomUpThroughTheColourTable)
{
    // 2 x 2: bottom row (stored first) red, green; top row blue, black.
    const auto bytes = PackedBitmap(2, 2, 8, Table(256), {3, 2, 0, 0, 1, 0, 0, 0});
    BitmapHeader h;
    const QImage img = DecodePackedBitmap(bytes.data(), bytes.size(), &h);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(h.nWidth, 2);
    EXPECT_EQ(h.nHeight, 2);
    EXPECT_EQ(h.nBitCount, 8);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(0, 1), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(1, 1), qRgb(0, 255, 0));
}

TEST(PackedBitmap, FourBitPixelsUseTheHighNibbleFirst)
{
    // Both pixels share the byte 0x31: the high nibble 3 is red at x = 0, the low nibble 1 is blue
    // at x = 1. Three bytes pad the row.
    const auto bytes = PackedBitmap(2, 1, 4, Table(16), {0x31, 0, 0, 0});
    const QImage img = DecodePackedBitmap(bytes.data(), bytes.size(), nullptr);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(1, 0), qRgb(0, 0, 255));
}

TEST(PackedBitmap, MalformedOrTruncatedBytesGiveNoPicture)
{
    // Four one-byte pixels need no padding, so the whole is 40 + 1024 + 16 = 1080 bytes. Checking
    // that it decodes first ties each failure below to the one thing changed.
    const auto good = PackedBitmap(4, 4, 8, Table(256), std::vector<unsigned char>(16, 1));
    ASSERT_FALSE(DecodePackedBitmap(good.data(), good.size(), nullptr).isNull());

    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    std::vector<Case> cases{
        {"one pixel row short", {good.begin(), good.end() - 4}},
        {"colour table cut", {good.begin(), good.begin() + 200}},
        {"header only", {good.begin(), good.begin() + 40}},
        {"less than a header", {good.begin(), good.begin() + 20}},
    };
    auto zeroWidth = good;
    std::memset(&zeroWidth[4], 0, 4);
    cases.push_back({"zero width", zeroWidth});
    auto compressed = good;
    compressed[16] = 1;
    cases.push_back({"compressed", compressed});
    auto huge = good;
    // At four bytes a row, 1 << 30 rows need 2^32 bytes, which wraps to 0 in 32-bit arithmetic. A
    // size check done that way would accept the 16 bytes present.
    const std::int32_t big = 1 << 30;
    std::memcpy(&huge[8], &big, 4);
    cases.push_back({"absurd height", huge});
    auto badBits = good;
    badBits[14] = 7;
    cases.push_back({"seven bits", badBits});

    for (const Case& c : cases) {
        // Starts at ones, so a width of 0 afterwards shows that a failed decode resets the header
        // instead of leaving it alone.
        BitmapHeader h{1, 1, 1};
        EXPECT_TRUE(DecodePackedBitmap(c.bytes.data(), c.bytes.size(), &h).isNull()) << c.what;
        EXPECT_EQ(h.nWidth, 0) << c.what;
    }
    // The size is not zero, so the null pointer itself has to be caught.
    EXPECT_TRUE(DecodePackedBitmap(nullptr, 100, nullptr).isNull());
}

TEST(PackedBitmap, TheHeaderReadAloneIsWhatDecodingReportsForEveryId)
{
    // Every id of the game and the gaps between them, which have no picture.
    for (unsigned nId = 100; nId < 260; ++nId) {
        // The -1 values expose a load that leaves the header unwritten for an id without a
        // picture, unless the header read alone gave -1 too.
        BitmapHeader decoded{-1, -1, -1};
        LoadBitmapImage(nId, &decoded);
        const BitmapHeader read = ReadBitmapHeader(nId);
        EXPECT_EQ(read.nWidth, decoded.nWidth) << nId;
        EXPECT_EQ(read.nHeight, decoded.nHeight) << nId;
        EXPECT_EQ(read.nBitCount, decoded.nBitCount) << nId;
    }
}

TEST(PackedBitmap, AMappedDecodeIsTheDecodedPictureWithEveryPixelMapped)
{
    // Moves every channel and inverts one, so a skipped mapping or mixed-up channels would show:
    // red (255, 0, 0) becomes (0, 255, 255).
    auto swap = [](QRgb c) { return qRgb(qBlue(c), qRed(c), 255 - qGreen(c)); };
    for (unsigned nId : {kBitmapPrizeBearBrown, kBitmapCurtainOdd, kBitmapSight, kBitmapBoard}) {
        SCOPED_TRACE(nId);
        QImage expected = LoadBitmapImage(nId).copy();
        ASSERT_FALSE(expected.isNull());
        for (int y = 0; y < expected.height(); ++y) {
            // Reading a row as QRgb values relies on the loaded picture having 32-bit pixels.
            auto* line = reinterpret_cast<QRgb*>(expected.scanLine(y));
            for (int x = 0; x < expected.width(); ++x)
                line[x] = swap(line[x]);
        }
        EXPECT_EQ(LoadBitmapImageMapped(nId, swap), expected);
    }
    EXPECT_TRUE(LoadBitmapImageMapped(99999, swap).isNull());
}
