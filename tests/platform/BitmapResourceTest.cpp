// The embedded bitmaps: every id the game loads is there at its size, as an uncompressed 8-bit
// picture with the one shared colour table, and each picture keeps the layout its user relies on.
#include "platform/BitmapIds.h"
#include "platform/BitmapResource.h"

#include <QResource>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// A row added to the table of these is also picked up by the tests of the colour table, the
// picture's content and the transparent margin, so a new bitmap has to satisfy those as well as
// its size.
struct Expected {
    unsigned nId;
    int nWidth;
    int nHeight;
};

// The sizes are written out here on purpose, independently of the art manifest: the booths, the
// scenery and the dialogs place their sprites by them.
constexpr Expected kBitmaps[] = {
    {kBitmapTitle, 300, 224},
    {kBitmapPalette, 10, 10},
    {kBitmapBuckshot, 10, 10},
    {kBitmapBuckshotImpact, 15, 15},
    {kBitmapCork, 10, 10},
    {kBitmapCorkImpact, 10, 10},
    {kBitmapBB, 5, 5},
    {kBitmapBBImpact, 5, 5},
    {kBitmapDuckLeft, 24, 23},
    {kBitmapDuckRight, 24, 23},
    {kBitmapDuckWobbleA, 24, 23},
    {kBitmapDuckWobbleB, 24, 23},
    {kBitmapBallRed, 15, 15},
    {kBitmapBallBlue, 15, 15},
    {kBitmapBallGreen, 15, 15},
    {kBitmapRacerCar, 50, 20},
    {kBitmapRacerBike, 50, 20},
    {kBitmapRacerHorse, 50, 21},
    {kBitmapRocket, 45, 50},
    {kBitmapRocketBurst, 46, 29},
    {kBitmapBalloonBoard, 100, 210},
    {kBitmapBalloonPurple, 25, 30},
    {kBitmapBalloonPurplePopped, 25, 30},
    {kBitmapBalloonBlue, 25, 30},
    {kBitmapBalloonBluePopped, 25, 30},
    {kBitmapBalloonGreen, 25, 30},
    {kBitmapBalloonGreenPopped, 25, 30},
    {kBitmapBalloonRed, 25, 30},
    {kBitmapBalloonRedPopped, 25, 30},
    {kBitmapBalloonYellow, 25, 30},
    {kBitmapBalloonYellowPopped, 25, 30},
    {kBitmapBalloonPink, 25, 30},
    {kBitmapBalloonPinkPopped, 25, 30},
    {kBitmapBalloonOrange, 25, 30},
    {kBitmapBalloonOrangePopped, 25, 30},
    {kBitmapBalloonBrown, 25, 30},
    {kBitmapBalloonBrownPopped, 25, 30},
    {kBitmapBalloonString, 7, 15},
    {kBitmapBalloonStringSwung, 7, 15},
    {kBitmapLightDark, 22, 59},
    {kBitmapLightRed, 22, 59},
    {kBitmapLightYellow, 22, 59},
    {kBitmapLightGreen, 22, 59},
    {kBitmapWheel0, 65, 65},
    {kBitmapWheel45, 65, 65},
    {kBitmapWheel90, 65, 65},
    {kBitmapWheel135, 65, 65},
    {kBitmapWheel180, 65, 65},
    {kBitmapWheel225, 65, 65},
    {kBitmapWheel270, 65, 65},
    {kBitmapWheel315, 65, 65},
    {kBitmapClownBoard, 65, 65},
    {kBitmapClownStanding, 20, 30},
    {kBitmapClownDown, 20, 30},
    {kBitmapBoard, 225, 150},
    {kBitmapLeftWall, 32, 32},
    {kBitmapRightWall, 32, 32},
    {kBitmapCeiling, 32, 32},
    {kBitmapFloor, 8, 8},
    {kBitmapCounterTop, 8, 8},
    {kBitmapTrimTile, 54, 30},
    {kBitmapBackWallGame, 375, 220},
    {kBitmapBackWallPractice, 375, 220},
    {kBitmapCurtainOdd, 20, 300},
    {kBitmapCurtainEven, 20, 300},
    {kBitmapGunBarrel, 8, 8},
    {kBitmapMarkerGreen, 8, 8},
    {kBitmapGunStockPractice, 8, 8},
    {kBitmapMarkerRed, 8, 8},
    {kBitmapMarkerBlue, 8, 8},
    {kBitmapMarkerYellow, 8, 8},
    {kBitmapPrizeBearBrown, 138, 230},
    {kBitmapPrizeElephant, 175, 186},
    {kBitmapPrizeDollPink, 139, 192},
    {kBitmapPrizeDog, 232, 190},
    {kBitmapPrizeBunnyWhite, 105, 202},
    {kBitmapPrizeRobot, 143, 199},
    {kBitmapPrizeBearPink, 128, 206},
    {kBitmapPrizeTrain, 250, 202},
    {kBitmapPrizePenguin, 124, 200},
    {kBitmapPrizeCat, 149, 185},
    {kBitmapPrizeDollBlue, 100, 179},
    {kBitmapPrizeDino, 278, 203},
    {kBitmapPrizeGiraffe, 119, 227},
    {kBitmapPrizeBunnyBrown, 146, 232},
    {kBitmapPrizeBearWhite, 133, 194},
    {kBitmapPrizeCar, 237, 183},
    {kBitmapButtonOkPressed, 41, 39},
    {kBitmapButtonOkUp, 41, 39},
    {kBitmapTabPlayer1, 32, 32},
    {kBitmapTabPlayer2, 32, 32},
    {kBitmapTabPlayer3, 32, 32},
    {kBitmapTabPlayer4, 32, 32},
    {kBitmapSight, 17, 17},
};

// The resource starts straight at the 40-byte info header, with no file header before it, so the
// offsets in these tests count from there.
constexpr int kHeaderSize = 40;
constexpr int kColours = 256;
// An entry takes four bytes, so the table is 1024 bytes long and the pixels begin at 40 + 1024 =
// 1064.
constexpr std::size_t kTableBytes = 4 * kColours;

// Channels are plain ints so that sums and differences of them neither wrap nor need casts. The
// defaulted comparison is what EXPECT_EQ and std::find use below.
struct Colour {
    int r, g, b;
    bool operator==(const Colour&) const = default;
};

// Assembles a little-endian value byte by byte, so neither the alignment of p nor the byte order
// of the machine matters: 28 00 00 00 in hex gives 40. Each byte is widened before its shift,
// which keeps the top one out of an int's sign bit.
std::uint32_t Read32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

// The shift happens in int, where two bytes cannot overflow; 08 00 in hex gives 8.
std::uint16_t Read16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

// A view of one packed bitmap; Index() counts rows from the top although they are stored
// bottom-up.
struct Dib {
    BitmapResource res;
    int nWidth = 0;
    int nHeight = 0;

    // Reads the width at offset 4 and the height at offset 8 as signed numbers. If the resource is
    // missing or shorter than its header, both stay 0; the tests therefore assert res before they
    // use the table or the pixels.
    explicit Dib(unsigned nId) : res(FindBitmapResource(nId))
    {
        if (res && res.nSize >= kHeaderSize) {
            nWidth = std::int32_t(Read32(res.pData + 4));
            nHeight = std::int32_t(Read32(res.pData + 8));
        }
    }
    // Bytes in one stored row: at one byte a pixel, the width rounded up to a multiple of four. A
    // width of 225 gives 228, while 32 stays 32.
    int Stride() const { return (nWidth + 3) & ~3; }
    const unsigned char* Table() const { return res.pData + kHeaderSize; }
    // The file stores blue, green, red and a reserved byte, so the order is turned round here. The
    // caller keeps i within 0 to 255; nothing checks it.
    Colour Entry(int i) const
    {
        const unsigned char* e = Table() + 4 * i;
        return {e[2], e[1], e[0]};
    }
    // Row y from the top is stored row nHeight - 1 - y. In a 10 x 10 picture the stride is 12, so
    // Index(0, 0) reads byte 1064 + 9 * 12 = 1172. This relies on a positive height and on x and y
    // lying inside the picture, as there is no range check.
    int Index(int x, int y) const
    {
        return res.pData[kHeaderSize + kTableBytes + std::size_t(nHeight - 1 - y) * Stride() + x];
    }
    // Right and bottom are exclusive. The set drops positions and counts, which is enough to ask
    // whether an area is one colour or holds index 0; an empty rectangle gives an empty set.
    std::set<int> IndicesIn(int left, int top, int right, int bottom) const
    {
        std::set<int> found;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                found.insert(Index(x, y));
        return found;
    }
    std::set<int> Indices() const { return IndicesIn(0, 0, nWidth, nHeight); }
};

// Used with SCOPED_TRACE, so a failure inside a loop tells which bitmap it belongs to.
std::string Name(unsigned nId) { return "bitmap " + std::to_string(nId); }

} // namespace

TEST(BitmapResources, EveryBitmapOfTheGameIsAnUncompressedEightBitPictureOfItsSize)
{
    for (const Expected& e : kBitmaps) {
        SCOPED_TRACE(Name(e.nId));
        const Dib dib(e.nId);
        ASSERT_TRUE(dib.res);
        // This has to be a fatal check: the header fields below are read straight from memory. A
        // fatal failure ends the whole test, so the rows after the failing one are not looked at.
        ASSERT_GE(dib.res.nSize, std::size_t(kHeaderSize) + kTableBytes);
        const unsigned char* h = dib.res.pData;
        EXPECT_EQ(Read32(h), std::uint32_t(kHeaderSize));
        EXPECT_EQ(dib.nWidth, e.nWidth);
        EXPECT_EQ(dib.nHeight, e.nHeight); // positive: stored bottom-up
        EXPECT_EQ(Read16(h + 12), 1);      // planes
        EXPECT_EQ(Read16(h + 14), 8);      // bits per pixel
        EXPECT_EQ(Read32(h + 16), 0u);     // no compression
        // The format also lets a count of 0 stand for the full 256 colours, but here the number
        // must be written out.
        EXPECT_EQ(Read32(h + 32), std::uint32_t(kColours));
        // Stored as they are, so the game reads the embedded bytes without unpacking.
        EXPECT_EQ(QResource(QStringLiteral(":/bitmaps/%1.dib").arg(e.nId)).compressionAlgorithm(),
                  QResource::NoCompression);
        // Every row is padded to four bytes and all of them are there.
        EXPECT_GE(dib.res.nSize, std::size_t(kHeaderSize) + kTableBytes
                                     + std::size_t(dib.Stride()) * std::size_t(e.nHeight));
    }
}

TEST(BitmapResources, IdsTheGameNeverLoadsHaveNoBitmap)
{
    // Fixed ids are mixed with direct neighbours of named ones, which pins the gaps in the
    // numbering. Giving a new bitmap one of these ids makes this test fail.
    for (unsigned nId : {0u, 131u, 134u, kBitmapTitle + 1, kBitmapPalette - 1, kBitmapBallGreen + 1,
                         kBitmapSight + 1, 1000u}) {
        SCOPED_TRACE(Name(nId));
        EXPECT_FALSE(FindBitmapResource(nId));
    }
}

TEST(BitmapResources, AllBitmapsShareTheColourTableOfThePaletteCarrier)
{
    const Dib carrier(kBitmapPalette);
    ASSERT_TRUE(carrier.res);
    for (const Expected& e : kBitmaps) {
        SCOPED_TRACE(Name(e.nId));
        const Dib dib(e.nId);
        ASSERT_TRUE(dib.res);
        // Compares all 1024 bytes, reserved ones included. Because of this an index means the same
        // colour in every bitmap of the table, and the score board test can look its colour up in
        // the carrier.
        EXPECT_EQ(std::memcmp(dib.Table(), carrier.Table(), kTableBytes), 0);
    }
}

TEST(BitmapResources, TheColourTableKeepsTheSystemColoursTheTextColoursAndBlackOnlyAtZero)
{
    const Dib dib(kBitmapPalette);
    ASSERT_TRUE(dib.res);
    // The twenty system colours sit at the two ends of the table, 0 to 9 and 246 to 255, which
    // leaves entries 10 to 245 for the game's own.
    const std::array<std::pair<int, Colour>, 20> system = {{
        {0, {0, 0, 0}}, {1, {128, 0, 0}}, {2, {0, 128, 0}}, {3, {128, 128, 0}},
        {4, {0, 0, 128}}, {5, {128, 0, 128}}, {6, {0, 128, 128}}, {7, {192, 192, 192}},
        {8, {192, 220, 192}}, {9, {166, 202, 240}},
        {246, {255, 251, 240}}, {247, {160, 160, 164}}, {248, {128, 128, 128}},
        {249, {255, 0, 0}}, {250, {0, 255, 0}}, {251, {255, 255, 0}}, {252, {0, 0, 255}},
        {253, {255, 0, 255}}, {254, {0, 255, 255}}, {255, {255, 255, 255}},
    }};
    for (const auto& [i, c] : system)
        EXPECT_EQ(dib.Entry(i), c) << "entry " << i;
    for (int i = 0; i < kColours; ++i)
        EXPECT_EQ(dib.Table()[4 * i + 3], 0) << "reserved byte of entry " << i;

    // Almost-black means no channel above 40 while not being pure black, for instance 20, 16, 12.
    // An outline in such a colour stays visible where pure black would be transparent.
    bool bNearBlack = false;
    std::vector<Colour> game;
    for (int i = 10; i <= 245; ++i) {
        const Colour c = dib.Entry(i);
        EXPECT_NE(c, (Colour{0, 0, 0})) << "entry " << i << " would draw as transparent";
        if (c != Colour{0, 0, 0} && c.r <= 40 && c.g <= 40 && c.b <= 40)
            bNearBlack = true;
        // Collected for the search below, so the text colours must be found among the game's own
        // entries and not among the system ones.
        game.push_back(c);
    }
    EXPECT_TRUE(bNearBlack) << "no almost-black for outlines";
    // The board writes in these four exactly.
    for (const Colour& text : {Colour{0, 204, 102}, Colour{204, 0, 0}, Colour{0, 0, 204},
                               Colour{187, 187, 0}})
        EXPECT_NE(std::find(game.begin(), game.end(), text), game.end())
            << text.r << "," << text.g << "," << text.b;
}

TEST(BitmapResources, EveryPictureShowsSomethingButTheTwoBoardsTheBoothsDrawOn)
{
    for (const Expected& e : kBitmaps) {
        SCOPED_TRACE(Name(e.nId));
        const Dib dib(e.nId);
        ASSERT_TRUE(dib.res);
        const std::set<int> indices = dib.Indices();
        // The two boards must hold index 0 and nothing else, since their content is painted on at
        // run time. For the rest, two different indices are enough to count as a picture.
        if (e.nId == kBitmapBalloonBoard || e.nId == kBitmapClownBoard)
            EXPECT_EQ(indices, std::set<int>{0}) << "a booth board is all transparent black";
        else
            EXPECT_GT(indices.size(), 1u) << "a single colour";
    }
}

TEST(BitmapResources, PicturesCopiedOpaqueOrUsedAsPatternsHaveNoTransparentHoles)
{
    // The back walls and curtains are copied as they are and the patterns fill polygons: a
    // transparent-black pixel there would show as a black hole. The trim tile is repeated many
    // rows deep, where a hole would let the scenery behind it float through.
    for (unsigned nId :
         {kBitmapLeftWall, kBitmapRightWall, kBitmapCeiling, kBitmapFloor, kBitmapCounterTop,
          kBitmapTrimTile, kBitmapBackWallGame, kBitmapBackWallPractice, kBitmapCurtainOdd,
          kBitmapCurtainEven, kBitmapGunBarrel, kBitmapMarkerGreen, kBitmapGunStockPractice,
          kBitmapMarkerRed, kBitmapMarkerBlue, kBitmapMarkerYellow}) {
        SCOPED_TRACE(Name(nId));
        const Dib dib(nId);
        ASSERT_TRUE(dib.res);
        // Looking for index 0 is enough to find transparent pixels, because the colour table test
        // allows black at no other entry.
        EXPECT_FALSE(dib.Indices().contains(0));
    }
}

TEST(BitmapResources, SpritesAndPrizesAreTransparentAroundTheirFigure)
{
    for (const Expected& e : kBitmaps) {
        // The range comparison relies on the numbering: a sprite given an id between the board and
        // the yellow marker would be skipped here without notice.
        if (e.nId == kBitmapPalette || (e.nId >= kBitmapBoard && e.nId <= kBitmapMarkerYellow) ||
            e.nId == kBitmapTitle || e.nId == kBitmapButtonOkPressed ||
            e.nId == kBitmapButtonOkUp || e.nId == kBitmapBB || e.nId == kBitmapBBImpact)
            continue; // opaque by design, or too small to have a margin
        SCOPED_TRACE(Name(e.nId));
        const Dib dib(e.nId);
        ASSERT_TRUE(dib.res);
        EXPECT_TRUE(dib.Indices().contains(0)) << "no transparent pixel at all";
    }
    for (const Expected& e : kBitmaps) {
        if (e.nId < kBitmapPrizeBearBrown || e.nId > kBitmapPrizeCar)
            continue;
        SCOPED_TRACE(Name(e.nId));
        const Dib dib(e.nId);
        ASSERT_TRUE(dib.res);
        // These are the last column and row themselves, as Index takes positions: a prize of 138 x
        // 230 has its far corner at 137, 229.
        const int r = e.nWidth - 1, b = e.nHeight - 1;
        EXPECT_EQ(dib.Index(0, 0), 0);
        EXPECT_EQ(dib.Index(r, 0), 0);
        EXPECT_EQ(dib.Index(0, b), 0);
        EXPECT_EQ(dib.Index(r, b), 0);
    }
}

TEST(BitmapResources, NoPrizeTouchesTheEdgeOfItsBitmap)
{
    // A figure cut by its bitmap's edge shows a straight cut wherever the prize is drawn.
    for (unsigned nId = kBitmapPrizeBearBrown; nId <= kBitmapPrizeCar; ++nId) {
        // The loop walks the ids and not the table, so a gap in the prizes' numbering fails at the
        // assertion below.
        SCOPED_TRACE(Name(nId));
        const Dib dib(nId);
        ASSERT_TRUE(dib.res);
        // Unlike the corner check in the test before, r and b are exclusive bounds here, as
        // IndicesIn expects.
        const int r = dib.nWidth, b = dib.nHeight;
        // Each one-pixel strip must give exactly the set holding 0. An empty strip gives an empty
        // set and fails too, so a picture without size cannot pass.
        EXPECT_EQ(dib.IndicesIn(0, 0, r, 1), std::set<int>{0}) << "top row";
        EXPECT_EQ(dib.IndicesIn(0, b - 1, r, b), std::set<int>{0}) << "bottom row";
        EXPECT_EQ(dib.IndicesIn(0, 0, 1, b), std::set<int>{0}) << "left column";
        EXPECT_EQ(dib.IndicesIn(r - 1, 0, r, b), std::set<int>{0}) << "right column";
    }
}

TEST(BitmapResources, TheFloorIsAColouredMaterialNotAGreyGrid)
{
    // A grey floor pattern reads as an image editor's transparency checkerboard.
    const Dib floor(kBitmapFloor);
    ASSERT_TRUE(floor.res);
    double sum = 0.0;
    for (int y = 0; y < floor.nHeight; ++y)
        for (int x = 0; x < floor.nWidth; ++x) {
            const Colour c = floor.Entry(floor.Index(x, y));
            const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
            // Saturation is the spread of the channels over the largest one: 160, 120, 80 gives 80
            // / 160 = 0.5, and a pure grey gives 0. Black counts as 0 to avoid dividing by zero.
            sum += hi == 0 ? 0.0 : double(hi - lo) / hi;
        }
    EXPECT_GE(sum / (floor.nWidth * floor.nHeight), 0.15) << "mean saturation";
}

namespace {

// Where each run of equal values around a ring starts: a pattern tile repeats, so a run reaching
// the right edge goes on at the left.
std::vector<int> RunStartsAroundTheTile(const std::vector<int>& v)
{
    std::vector<int> starts;
    const int n = int(v.size());
    // Adding n before the remainder makes the neighbour of position 0 the last one instead of -1.
    // For 1, 0, 0, 1 the starts are 1 and 3: position 0 continues the run from the right edge. A
    // ring of one value has no start at all, and an empty one skips the loop.
    for (int i = 0; i < n; ++i)
        if (v[std::size_t(i)] != v[std::size_t((i + n - 1) % n)])
            starts.push_back(i);
    return starts;
}

// Brightness with weights that add up to 1000, left undivided because the results are merely
// compared with each other. The largest value, 255000, fits an int easily.
int Luma(const Colour& c) { return 299 * c.r + 587 * c.g + 114 * c.b; }

}  // namespace

TEST(BitmapResources, TheSideWallsAreUprightBoardsSixteenToThirtyTwoPixelsWide)
{
    // A seam is a column of the tile's darkest colour from top to bottom; grain streaks and knots
    // never run the whole height. Boards narrower than 16 pixels read as bricks.
    for (unsigned nId : {193u, 194u}) {
        SCOPED_TRACE(Name(nId));
        const Dib wall(nId);
        ASSERT_TRUE(wall.res);
        const std::set<int> indices = wall.Indices();
        // The darkest colour is sought among the indices this tile uses, not in the whole table,
        // where black would win.
        const int darkest = *std::min_element(indices.begin(), indices.end(), [&](int a, int b) {
            return Luma(wall.Entry(a)) < Luma(wall.Entry(b));
        });
        // Holds 1 for a column made of the darkest colour alone and 0 for any other; a single
        // pixel of another colour disqualifies the column.
        std::vector<int> seams;
        for (int x = 0; x < wall.nWidth; ++x)
            seams.push_back(wall.IndicesIn(x, 0, x + 1, wall.nHeight) == std::set<int>{darkest});
        // Each seam run starts where a board ends; the distance between consecutive starts is
        // one board with its seam.
        std::vector<int> boardEnds;
        // Runs of ordinary columns have starts too, so those are filtered out and the seam runs
        // remain.
        for (int start : RunStartsAroundTheTile(seams))
            if (seams[std::size_t(start)])
                boardEnds.push_back(start);
        ASSERT_FALSE(boardEnds.empty()) << "no seam runs the height of the tile";
        for (std::size_t i = 0; i < boardEnds.size(); ++i) {
            // After the last seam the first one follows in the next repeat of the tile. With seams
            // at 15 and 31 in a tile 32 wide, the widths are 31 - 15 = 16 and 15 + 32 - 31 = 16. A
            // single seam gives the full 32, which the upper limit still admits.
            const int next = i + 1 < boardEnds.size() ? boardEnds[i + 1] : boardEnds[0] + wall.nWidth;
            const int width = next - boardEnds[i];
            EXPECT_GE(width, 16) << "board ending at column " << boardEnds[i];
            EXPECT_LE(width, 32) << "board ending at column " << boardEnds[i];
        }
    }
}

TEST(BitmapResources, TheAwningHasShadedStripesAtLeastEightPixelsWide)
{
    // Every column is red canvas or cream canvas from top to bottom; each stripe is a run of
    // columns of one kind, in more than one tone.
    const Dib awning(195);
    ASSERT_TRUE(awning.res);
    enum Kind { kRed, kCream, kOther };
    // Red must exceed both other channels by at least 64; cream needs every channel at 192 or more
    // and a spread of at most 32. So 200, 40, 40 is red and 255, 251, 240 is cream. The two cannot
    // overlap, as red needs a larger spread than cream allows.
    auto kindOf = [&](int index) {
        const Colour c = awning.Entry(index);
        if (c.r >= c.g + 64 && c.r >= c.b + 64)
            return kRed;
        const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
        return lo >= 0xc0 && hi - lo <= 0x20 ? kCream : kOther;
    };
    std::vector<int> kinds;
    for (int x = 0; x < awning.nWidth; ++x) {
        std::set<int> found;
        for (int index : awning.IndicesIn(x, 0, x + 1, awning.nHeight))
            found.insert(kindOf(index));
        // Must be fatal, since the lines below take the first element of the set as the kind of
        // the whole column.
        ASSERT_EQ(found.size(), 1u) << "column " << x << " mixes kinds of canvas";
        ASSERT_NE(*found.begin(), kOther) << "column " << x << " is neither red nor cream";
        kinds.push_back(*found.begin());
    }
    const std::vector<int> starts = RunStartsAroundTheTile(kinds);
    // Around a ring the number of starts is either 0 or at least 2, so this fails exactly when the
    // columns are all of one kind.
    ASSERT_GE(starts.size(), 2u) << "one colour only";
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // The last stripe runs on into the next repeat, so end may lie beyond the tile. With
        // starts 4 and 20 in a width of 32 it ends at 36, 16 columns on.
        const int end = i + 1 < starts.size() ? starts[i + 1] : starts[0] + awning.nWidth;
        SCOPED_TRACE("stripe from column " + std::to_string(starts[i]));
        EXPECT_GE(end - starts[i], 8);
        std::set<int> tones;
        // Tones are sampled along the top row, so the shading has to change from column to column.
        // The remainder brings columns past the right edge back to the left.
        for (int x = starts[i]; x < end; ++x)
            tones.insert(awning.Index(x % awning.nWidth, 0));
        EXPECT_GE(tones.size(), 2u) << "a flat stripe";
    }
}

TEST(BitmapResources, TheScoreBoardTextAreasAreOnePlainDarkColour)
{
    const Dib board(kBitmapBoard);
    ASSERT_TRUE(board.res);
    const Dib carrier(kBitmapPalette);
    struct Area {
        const char* name;
        int l, t, r, b;
    };
    std::set<int> all;
    for (const Area& a : {Area{"title", 48, 14, 176, 39}, Area{"body", 14, 40, 210, 109},
                          Area{"bottom line", 48, 110, 176, 135}}) {
        SCOPED_TRACE(a.name);
        const std::set<int> found = board.IndicesIn(a.l, a.t, a.r, a.b);
        EXPECT_EQ(found.size(), 1u) << "text must stand on a plain background";
        // Three areas could each be plain yet differ from one another; merging their indices lets
        // the next assertion demand a single colour for the whole panel.
        all.insert(found.begin(), found.end());
    }
    ASSERT_EQ(all.size(), 1u);
    const int index = *all.begin();
    EXPECT_NE(index, 0) << "the board is drawn transparent: black would let the gallery through";
    const Colour c = carrier.Entry(index);
    // The limit is on the sum, an average of 64 a channel: 40, 60, 80 adds up to 180 and passes
    // under 192.
    EXPECT_LE(c.r + c.g + c.b, 3 * 64) << "the players' colours need a dark ground";
    // The frame around the panel is not the panel colour.
    EXPECT_NE(board.Index(2, 75), index);
    // Column 222 mirrors column 2 on a board 225 wide, and row 75 is half its height, so both
    // upright sides of the frame are sampled.
    EXPECT_NE(board.Index(222, 75), index);
}

TEST(BitmapResources, EachTrafficLightLightsOnlyItsOwnLamp)
{
    struct Lamp {
        int l, t, r, b;
    };
    // Lamps from top to bottom, in the same order as the ids that follow kBitmapLightRed. The loop
    // uses one index for both, so the two orders must stay in step.
    constexpr Lamp kLamps[] = {{6, 8, 15, 17}, {6, 25, 15, 34}, {6, 41, 15, 51}};
    const Dib dark(kBitmapLightDark);
    ASSERT_TRUE(dark.res);
    for (int lit = 0; lit < 3; ++lit) {
        const Dib light(kBitmapLightRed + unsigned(lit));
        ASSERT_TRUE(light.res);
        for (int lamp = 0; lamp < 3; ++lamp) {
            const Lamp& l = kLamps[lamp];
            // Compares which colours occur in the lamp's area, not where they are. The dark light
            // serves as the reference for an unlit lamp.
            const bool bSame =
                light.IndicesIn(l.l, l.t, l.r, l.b) == dark.IndicesIn(l.l, l.t, l.r, l.b);
            // Works both ways: the lit lamp must differ from the dark picture, and the other two
            // must match it.
            EXPECT_EQ(bSame, lamp != lit)
                << "bitmap " << kBitmapLightRed + lit << ", lamp " << lamp;
        }
    }
}

TEST(BitmapResources, TheWheelFlagsFillTheirTargetAreasInEveryPosition)
{
    struct Area {
        int l, t, r, b;
    };
    // Both lists go clockwise, this one from the top and the one below from the top left corner.
    // Right and bottom are exclusive.
    constexpr Area kSides[] = {
        {22, 1, 43, 11}, {52, 22, 63, 43}, {22, 53, 42, 63}, {1, 22, 11, 42}};
    constexpr Area kCorners[] = {
        {3, 3, 23, 23}, {42, 3, 62, 23}, {42, 42, 62, 62}, {3, 42, 23, 62}};
    for (unsigned nId = kBitmapWheel0; nId <= kBitmapWheel315; ++nId) {
        SCOPED_TRACE(Name(nId));
        const Dib wheel(nId);
        ASSERT_TRUE(wheel.res);
        // Ids alternate between the two lists: an even distance from kBitmapWheel0 has its flags
        // at the sides, an odd one in the corners.
        const Area* areas = (nId - kBitmapWheel0) % 2 == 0 ? kSides : kCorners;
        for (int i = 0; i < 4; ++i) {
            const Area& a = areas[i];
            int opaque = 0;
            // Any index but 0 counts as covered. The top side area is 21 x 10 = 210 pixels, so
            // more than 105 must be opaque; a corner of 20 x 20 needs more than 200.
            for (int y = a.t; y < a.b; ++y)
                for (int x = a.l; x < a.r; ++x)
                    opaque += wheel.Index(x, y) != 0;
            // A flag, not a stray corner of the rim: most of a side area is covered.
            EXPECT_GT(opaque, (a.r - a.l) * (a.b - a.t) / 2) << "area " << i;
        }
    }
    // Eight different positions, and the turn comes back round.
    for (unsigned nId = kBitmapWheel0; nId <= kBitmapWheel315; ++nId) {
        // Pairs each id with the next and the last with the first, the order of a full turn.
        const unsigned nNext = nId == kBitmapWheel315 ? kBitmapWheel0 : nId + 1;
        const Dib a(nId), b(nNext);
        // The whole resource is compared, but header and colour table agree between these
        // pictures, so a difference has to come from the pixels.
        EXPECT_NE(std::memcmp(a.res.pData, b.res.pData, a.res.nSize), 0) << nId << " and " << nNext;
    }
}
