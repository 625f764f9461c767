// Rectangle rules: exclusive right and bottom edges, empty rectangles meet nothing.
#include "platform/Rect.h"

#include <gtest/gtest.h>

TEST(RectRules, RectanglesThatOnlyTouchDoNotMeet)
{
    const Rect a{0, 0, 10, 10};
    // The right edge is exclusive: a covers x from 0 to 9, so a rectangle starting at 10 shares no
    // pixel with it.
    EXPECT_FALSE(RectsMeet(a, Rect{10, 0, 20, 10}));  // touches the right edge
    EXPECT_FALSE(RectsMeet(a, Rect{0, 10, 10, 20}));  // touches the bottom edge
    EXPECT_TRUE(RectsMeet(a, Rect{9, 9, 20, 20}));    // one pixel inside
    EXPECT_EQ(IntersectRect(a, Rect{9, 9, 20, 20}), (Rect{9, 9, 10, 10}));
    EXPECT_EQ(IntersectRect(a, Rect{10, 0, 20, 10}), Rect{});
}

TEST(RectRules, EmptyRectanglesMeetNothingAndAddNothingToAUnion)
{
    const Rect a{5, 5, 15, 15};
    // Left equals right, so the width is zero despite the height of 27. The next case is inverted,
    // with right 5 below left 10.
    const Rect empty{3, 3, 3, 30};
    EXPECT_TRUE(IsRectEmpty(empty));
    EXPECT_TRUE(IsRectEmpty(Rect{10, 10, 5, 20}));
    EXPECT_FALSE(RectsMeet(a, empty));
    // Were the empty rectangle counted, this union would stretch to {3, 3, 15, 30}.
    EXPECT_EQ(UnionRect(a, empty), a);
    EXPECT_EQ(UnionRect(empty, a), a);
    EXPECT_EQ(UnionRect(empty, Rect{}), Rect{});
    EXPECT_EQ(UnionRect(a, Rect{20, 0, 30, 8}), (Rect{5, 0, 30, 15}));
}

TEST(RectRules, SpanRectOrdersTheCornersAndGrows)
{
    EXPECT_EQ(SpanRect(Point{0, 0}, Point{0, 0}, 25), (Rect{-25, -25, 25, 25}));
    // The smaller coordinates, 200 and 100, lose 25 and the larger, 300 and 200, gain 25,
    // whichever point holds them.
    EXPECT_EQ(SpanRect(Point{300, 200}, Point{200, 100}, 25), (Rect{175, 75, 325, 225}));
    EXPECT_EQ(OffsetRect(Rect{1, 2, 3, 4}, 10, -2), (Rect{11, 0, 13, 2}));
}
