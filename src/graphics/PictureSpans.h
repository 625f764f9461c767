// The runs of a picture that a transparent copy has to touch, found once for pictures drawn again
// and again: per row, the stretches to copy as they are and those to blend, with the transparent
// rest left out.
#pragma once

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

struct PictureSpans {
    struct Span {
        std::int32_t nFrom = 0;  // [nFrom, nTo) of the row
        std::int32_t nTo = 0;
        bool bBlend = false;     // partly transparent pixels (pictures with alpha); else copied
    };
    // Row y's spans are spans[rowStart[y]] up to spans[rowStart[y + 1]].
    std::vector<std::uint32_t> rowStart;
    std::vector<Span> spans;

    // The runs of a black-keyed picture (black is left out, everything else copied) or of a
    // premultiplied one (alpha 0 left out, 255 copied, the rest blended).
    static PictureSpans Of(const QImage& picture);
    std::size_t Bytes() const { return rowStart.size() * sizeof(std::uint32_t) + spans.size() * sizeof(Span); }
};

// The runs of a picture seen before with the same content (QImage::cacheKey), or null: a picture
// is measured the second time it is drawn whole, so that boards redrawn every tick, which are
// never drawn twice alike, cost nothing. The cache is bounded and forgets everything when full.
std::shared_ptr<const PictureSpans> FindPictureSpans(const QImage& picture);
