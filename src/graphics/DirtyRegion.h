// CDirtyRegion: the short list of rectangles still to be recomposed and copied at the next paint.
#pragma once

#include "platform/Rect.h"

#include <array>

// Adding a rectangle merges it with every rectangle it overlaps or touches, or that is cheaper
// to repaint together with it than apart; the rectangles kept therefore never meet. Past
// GetLimit() rectangles the list falls back to its bounding box. With a limit of 1 it is the
// one bounding rectangle the window system's union would give.
class CDirtyRegion {
public:
    // Enough for a prize show's 64 pictures spread over the window, each with a rectangle of its
    // own: with fewer, the region fell back to a box of most of the window in many of its frames.
    static constexpr int kMaxRects = 64;
    // A rectangle costs about this many pixels of copying on its own (the walks and the calls
    // it adds), so two small neighbours are cheaper as one.
    static constexpr long long kRectCost = 1024;

    explicit CDirtyRegion(int nLimit = kMaxRects);

    // Adds a rectangle (an empty one adds nothing); true when the region grew.
    bool Add(const Rect& rect);
    // Exactly this rectangle, or nothing when it is empty.
    CDirtyRegion& operator=(const Rect& rect);
    void Clear() { m_nCount = 0; }
    // Keeps only the part inside the rectangle.
    void ClipTo(const Rect& rect);

    bool IsEmpty() const { return m_nCount == 0; }
    // True when the rectangle shares a pixel with one of the region's.
    bool Meets(const Rect& rect) const;
    // The smallest rectangle holding the whole region (all zero when it is empty).
    Rect Bounds() const;
    // Pixels covered (the rectangles never overlap).
    long long Area() const;

    int GetLimit() const { return m_nLimit; }
    int GetCount() const { return m_nCount; }
    const Rect* begin() const { return m_rects.data(); }
    const Rect* end() const { return m_rects.data() + m_nCount; }

private:
    std::array<Rect, kMaxRects> m_rects{};
    std::array<long long, kMaxRects> m_areas{};  // each rectangle's, kept beside it
    int m_nCount = 0;
    int m_nLimit;
};
