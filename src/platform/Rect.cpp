// Rectangle rules shared by the whole game (the rest are inline in the header).
#include "platform/Rect.h"

#include <algorithm>

Rect SpanRect(Point a, Point b, int grow)
{
    return Rect{std::min(a.x, b.x) - grow, std::min(a.y, b.y) - grow, std::max(a.x, b.x) + grow,
                std::max(a.y, b.y) + grow};
}
