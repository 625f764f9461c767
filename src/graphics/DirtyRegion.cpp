// The dirty region: merging rectangles as they come in, and the fall-back to the bounding box.
#include "graphics/DirtyRegion.h"

#include <algorithm>

namespace {

long long AreaOf(const Rect& r)
{
    return IsRectEmpty(r) ? 0 : static_cast<long long>(r.Width()) * r.Height();
}

bool Contains(const Rect& outer, const Rect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

// Overlapping, sharing an edge, or cheaper to repaint as their bounding box than one by one.
bool ShouldMerge(const Rect& a, const Rect& b)
{
    if (a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom)
        return true;
    const long long nApart = AreaOf(a) + AreaOf(b) + CDirtyRegion::kRectCost;
    return AreaOf(UnionRect(a, b)) <= nApart;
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
    for (int i = 0; i < m_nCount;) {
        if (ShouldMerge(m_rects[i], merged)) {
            merged = UnionRect(merged, m_rects[i]);
            m_rects[i] = m_rects[m_nCount - 1];
            --m_nCount;
            i = 0;
        } else {
            ++i;
        }
    }
    if (m_nCount < m_nLimit) {
        m_rects[m_nCount++] = merged;
        return true;
    }
    m_rects[0] = UnionRect(Bounds(), merged);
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
        if (!IsRectEmpty(r))
            m_rects[n++] = r;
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
    for (const Rect& r : *this)
        n += AreaOf(r);
    return n;
}
