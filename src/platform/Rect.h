// Points, sizes and rectangles with the window system's rules: right and bottom are exclusive,
// an empty rectangle meets nothing and adds nothing to a union.
#pragma once

#include <algorithm>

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
inline bool IsRectEmpty(const Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// The common part of a and b; the all-zero rectangle when they do not meet.
inline Rect IntersectRect(const Rect& a, const Rect& b)
{
    const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                 std::min(a.bottom, b.bottom)};
    return IsRectEmpty(r) ? Rect{} : r;
}

// True when a and b share at least one pixel.
inline bool RectsMeet(const Rect& a, const Rect& b)
{
    return std::max(a.left, b.left) < std::min(a.right, b.right)
        && std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// The smallest rectangle holding both; an empty operand is ignored, two empty give all zero.
inline Rect UnionRect(const Rect& a, const Rect& b)
{
    if (IsRectEmpty(a))
        return IsRectEmpty(b) ? Rect{} : b;
    if (IsRectEmpty(b))
        return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

// a moved by (dx, dy).
inline Rect OffsetRect(const Rect& a, int dx, int dy)
{
    return Rect{a.left + dx, a.top + dy, a.right + dx, a.bottom + dy};
}

// The rectangle spanned by two corner points in any order, grown by `grow` on every side.
Rect SpanRect(Point a, Point b, int grow);
