// Rectangle rules shared by the whole game.
#include "platform/Rect.h"

#include <algorithm>

bool IsRectEmpty(const Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

Rect IntersectRect(const Rect& a, const Rect& b)
{
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (IsRectEmpty(r))
        return Rect{};
    return r;
}

bool RectsMeet(const Rect& a, const Rect& b)
{
    return !IsRectEmpty(IntersectRect(a, b));
}

Rect UnionRect(const Rect& a, const Rect& b)
{
    if (IsRectEmpty(a))
        return IsRectEmpty(b) ? Rect{} : b;
    if (IsRectEmpty(b))
        return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

Rect OffsetRect(const Rect& a, int dx, int dy)
{
    return Rect{a.left + dx, a.top + dy, a.right + dx, a.bottom + dy};
}

Rect SpanRect(Point a, Point b, int grow)
{
    return Rect{std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow, std::max(a.x, b.x) + grow,
                std::max(a.y, b.y) + grow};
}
