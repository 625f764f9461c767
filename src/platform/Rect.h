// Points, sizes and rectangles with the window system's rules: right and bottom are exclusive,
// an empty rectangle meets nothing and adds nothing to a union.
#pragma once

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle with no area (right <= left or bottom <= top).
bool IsRectEmpty(const Rect& r);

// The common part of a and b; the all-zero rectangle when they do not meet.
Rect IntersectRect(const Rect& a, const Rect& b);

// True when a and b share at least one pixel.
bool RectsMeet(const Rect& a, const Rect& b);

// The smallest rectangle holding both; an empty operand is ignored, two empty give all zero.
Rect UnionRect(const Rect& a, const Rect& b);

// a moved by (dx, dy).
Rect OffsetRect(const Rect& a, int dx, int dy);

// The rectangle spanned by two corner points in any order, grown by `grow` on every side.
Rect SpanRect(Point a, Point b, int grow);
