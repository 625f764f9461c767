// The dirty region: which rectangles merge, which stay apart, and the fall-back to the box.
#include "graphics/DirtyRegion.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Exercises CDirtyRegion, a list of rectangles that merges as it grows. Most tests build a region
// with Made or Add, then compare its list, count, area or answers with values worked out by hand.
// RectsOf copies the list in the region's own order, so the expected rectangles must be given in
// that order too.
std::vector<Rect> RectsOf(const CDirtyRegion& region)
{
    return std::vector<Rect>(region.begin(), region.end());
}

CDirtyRegion Made(std::initializer_list<Rect> rects, int nLimit = CDirtyRegion::kMaxRects)
{
    CDirtyRegion region(nLimit);
    for (const Rect& r : rects)
        region.Add(r);
    return region;
}

}  // namespace

TEST(DirtyRegion, RectanglesMergeWhenTheyOverlapTouchOrAreCheaperTogether)
{
    // Merging weighs the box against the separate areas. The small neighbours cover 100 + 100 and
    // their box 24 x 10 = 240, only 40 more, so they join; the big ones cover 20000 and their box
    // 24000, so they stay apart. The bridge shows that merging must repeat: joined with the first
    // it reaches 310, and so overlaps the second.
    const struct {
        const char* pszCase;
        std::initializer_list<Rect> added;
        std::vector<Rect> kept;
    } cases[] = {
        {"overlapping", {{0, 0, 100, 100}, {50, 50, 150, 150}}, {{0, 0, 150, 150}}},
        {"sharing an edge", {{0, 0, 100, 100}, {100, 0, 200, 100}}, {{0, 0, 200, 100}}},
        {"one inside the other", {{0, 0, 100, 100}, {10, 10, 20, 20}}, {{0, 0, 100, 100}}},
        {"small neighbours a gap apart", {{0, 0, 10, 10}, {14, 0, 24, 10}}, {{0, 0, 24, 10}}},
        {"far apart", {{0, 0, 100, 100}, {500, 500, 600, 600}}, {{0, 0, 100, 100}, {500, 500, 600, 600}}},
        {"big ones a gap apart", {{0, 0, 100, 100}, {0, 140, 100, 240}}, {{0, 0, 100, 100}, {0, 140, 100, 240}}},
        {"empty ones", {{10, 10, 10, 50}, {}, {5, 5, 0, 0}}, {}},
        // The third bridges the first two: all three become one.
        {"a bridge", {{0, 0, 100, 100}, {300, 0, 400, 100}, {90, 40, 310, 60}}, {{0, 0, 400, 100}}},
    };
    for (const auto& c : cases) {
        const CDirtyRegion region = Made(c.added);
        EXPECT_EQ(RectsOf(region), c.kept) << c.pszCase;
    }
}

TEST(DirtyRegion, PastItsLimitTheListFallsBackToTheBoundingBox)
{
    CDirtyRegion region(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(region.Add(Rect{i * 500, 0, i * 500 + 50, 50}));
    EXPECT_EQ(region.GetCount(), 3);
    // The fourth rectangle is far from the other three and exceeds the limit, so the box runs from
    // the first column to the third's right edge, 2 * 500 + 50 = 1050.
    EXPECT_TRUE(region.Add(Rect{0, 900, 50, 950}));
    EXPECT_EQ(RectsOf(region), (std::vector<Rect>{{0, 0, 1050, 950}}));
}

// A prize show scatters dozens of pictures over the window: each keeps a rectangle of its own
// instead of all of them falling back to one box the size of the window.
TEST(DirtyRegion, DozensOfScatteredRectanglesAreKeptApart)
{
    CDirtyRegion region;
    long long nArea = 0;
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            // Gaps of 280 across and 140 down keep neighbours from being cheaper together.
            region.Add(Rect{col * 400, row * 250, col * 400 + 120, row * 250 + 110});
            nArea += 120 * 110;
        }
    }
    EXPECT_EQ(region.GetCount(), 64);
    // The sum matches only if nothing merged, since a merged box would add the gaps.
    EXPECT_EQ(region.Area(), nArea);
}

TEST(DirtyRegion, WithALimitOfOneItIsTheUnionOfEverythingAdded)
{
    // The empty rectangle adds nothing, and the last one only pulls the left side out to -5.
    const CDirtyRegion region = Made({{0, 0, 10, 10}, {500, 500, 510, 520}, {}, {-5, 3, 1, 4}}, 1);
    EXPECT_EQ(RectsOf(region), (std::vector<Rect>{{-5, 0, 510, 520}}));
}

TEST(DirtyRegion, AddAnswersWhetherTheRegionGrew)
{
    CDirtyRegion region;
    EXPECT_TRUE(region.Add(Rect{0, 0, 100, 100}));
    EXPECT_FALSE(region.Add(Rect{20, 20, 30, 30}));
    EXPECT_FALSE(region.Add(Rect{}));
    // Overlaps the corner of what is held but reaches past it to 110, which counts as growth.
    EXPECT_TRUE(region.Add(Rect{90, 90, 110, 110}));
}

TEST(DirtyRegion, MeetsBoundsAreaAssignmentAndClipping)
{
    CDirtyRegion region = Made({{0, 0, 10, 10}, {100, 100, 120, 110}});
    EXPECT_TRUE(region.Meets(Rect{9, 9, 20, 20}));
    // Right and bottom are exclusive, so this rectangle shares no pixel with either one.
    EXPECT_FALSE(region.Meets(Rect{10, 10, 100, 100})) << "touching the corners is not meeting";
    EXPECT_FALSE(region.Meets(Rect{50, 50, 60, 60}));
    EXPECT_EQ(region.Bounds(), (Rect{0, 0, 120, 110}));
    // Area adds up the rectangles, 10 x 10 and 20 x 10, not the 120 x 110 box.
    EXPECT_EQ(region.Area(), 100 + 200);

    region.ClipTo(Rect{5, 5, 110, 200});
    // Each rectangle is cut by itself: the first loses its left and top, the second its right side
    // from 120 to 110.
    EXPECT_EQ(RectsOf(region), (std::vector<Rect>{{5, 5, 10, 10}, {100, 100, 110, 110}}));
    region.ClipTo(Rect{200, 200, 300, 300});
    EXPECT_TRUE(region.IsEmpty());

    // Assigning a rectangle replaces the whole list, and assigning an empty one clears it.
    region = Rect{1, 2, 3, 4};
    EXPECT_EQ(RectsOf(region), (std::vector<Rect>{{1, 2, 3, 4}}));
    region = Rect{};
    EXPECT_TRUE(region.IsEmpty());
    EXPECT_EQ(region.Bounds(), Rect{});
}
