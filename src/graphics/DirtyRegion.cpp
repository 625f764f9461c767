// The dirty region: merging rectangles as they come in, and the fall-back to the bounding box.
#include "graphics/DirtyRegion.h"

#include <algorithm>

namespace {

bool Contains(const Rect& outer, const Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// The area of a rectangle known not to be empty.
long long AreaOfSome(const Rect& r)
{
    return static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

// Overlapping, sharing an edge, or cheaper to repaint as their bounding box than one by one; the
// rectangles are not empty, and their areas are given.
bool ShouldMerge(const Rect& a, long long nAreaA, const Rect& b, long long nAreaB)
{
    if (a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom)
        return true;
    const Rect u{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                 std::max(a.bottom, b.bottom)};
    return AreaOfSome(u) <= nAreaA + nAreaB + CDirtyRegion::kRectCost;
}

}  // namespace

CDirtyRegion::CDirtyRegion(int nLimit) : m_nLimit(std::clamp(nLimit, 1, kMaxRects)) {}

bool CDirtyRegion::Add(const Rect& rect)
{
    if (IsRectEmpty(rect))
        return false;
    for (int i = 0; i < m_nCount; ++i) {
        if (Contains(m_rects[i], rect))
            return false;
    }
    // Every rectangle the new one should merge with goes into it; a grown rectangle may reach
    // others, so look again until none is left.
    Rect merged = rect;
    long long nMerged = AreaOfSome(merged);
    for (int i = 0; i < m_nCount;) {
        if (ShouldMerge(m_rects[i], m_areas[i], merged, nMerged)) {
            merged = UnionRect(merged, m_rects[i]);
            nMerged = AreaOfSome(merged);
            m_rects[i] = m_rects[m_nCount - 1];
            m_areas[i] = m_areas[m_nCount - 1];
            --m_nCount;
            i = 0;
        } else {
            ++i;
        }
    }
    if (m_nCount < m_nLimit) {
        m_areas[m_nCount] = nMerged;
        m_rects[m_nCount++] = merged;
        return true;
    }
    m_rects[0] = UnionRect(Bounds(), merged);
    m_areas[0] = AreaOfSome(m_rects[0]);
    m_nCount = 1;
    return true;
}

CDirtyRegion& CDirtyRegion::operator=(const Rect& rect)
{
    m_nCount = 0;
    Add(rect);
    return *this;
}

void CDirtyRegion::ClipTo(const Rect& rect)
{
    int n = 0;
    for (int i = 0; i < m_nCount; ++i) {
        const Rect r = IntersectRect(m_rects[i], rect);
        if (!IsRectEmpty(r)) {
            m_areas[n] = AreaOfSome(r);
            m_rects[n++] = r;
        }
    }
    m_nCount = n;
}

bool CDirtyRegion::Meets(const Rect& rect) const
{
    return std::any_of(begin(), end(), [&](const Rect& r) { return RectsMeet(r, rect); });
}

Rect CDirtyRegion::Bounds() const
{
    Rect b;
    for (const Rect& r : *this)
        b = UnionRect(b, r);
    return b;
}

long long CDirtyRegion::Area() const
{
    long long n = 0;
    for (int i = 0; i < m_nCount; ++i)
        n += m_areas[i];
    return n;
}
