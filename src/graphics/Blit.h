// Putting one picture into another: opaque and black-transparent copies, always clipped.
#pragma once

#include "platform/Rect.h"

#include <QImage>

#include <cstdint>
#include <vector>

// Asks for the cache lines of n pixels from p ahead of their use: for writing, or only for
// reading. Rows of a big picture lie a row's width apart, too far for the processor to fetch the
// next ones by itself; a few rows or runs ahead, they arrive before they are drawn.
inline void PrefetchPixels(const QRgb* p, int n, bool bWrite)
{
    constexpr std::uintptr_t kLine = 64;
    const auto nEnd = reinterpret_cast<std::uintptr_t>(p + n);
    for (auto a = reinterpret_cast<std::uintptr_t>(p) & ~(kLine - 1); a < nEnd; a += kLine) {
        if (bWrite)
            __builtin_prefetch(reinterpret_cast<const void*>(a), 1);
        else
            __builtin_prefetch(reinterpret_cast<const void*>(a), 0);
    }
}

// True for the transparent colour, pure black (alpha ignored).
inline bool IsTransparentPixel(QRgb p)
{
    return (p & 0x00ffffffu) == 0;
}

// Copies the source picture with its top-left corner at (x, y) of the destination; pure black
// pixels leave the destination as it was. Only the part inside the destination is drawn.
// A premultiplied source (a picture at a scale other than 1) is blended by its alpha instead.
void BlitTransparent(QImage& dst, const QImage& src, int x, int y);
// The same for the part of the source inside the rectangle part (source coordinates), which lands
// where it would in the whole copy: at (x + part.left, y + part.top).
void BlitTransparentPart(QImage& dst, const QImage& src, int x, int y, const Rect& part);
// The same, drawing only inside the clip rectangle of the destination.
void BlitTransparentPart(QImage& dst, const QImage& src, int x, int y, const Rect& part, const Rect& clip);
// One row of the transparent copy: d[i] = s[i] wherever s[i] is not pure black, for i < n.
void BlitTransparentRow(QRgb* d, const QRgb* s, int n);
// One row of the premultiplied blend: d[i] = s[i] over d[i], each channel
// s + (d (255 - alpha of s) + 127) / 255, for i < n.
void BlendPremultipliedRow(QRgb* d, const QRgb* s, int n);
// Every way of drawing a row of the transparent copy that this processor can run, the one
// BlitTransparentRow uses first: each must give the same pixels.
using RowBlend = void (*)(QRgb* d, const QRgb* s, int n);
std::vector<RowBlend> KeyedRowBlends();
// The same for the premultiplied blend, the one BlendPremultipliedRow uses first.
std::vector<RowBlend> PremultipliedRowBlends();

// Copies the source rectangle srcRect of src to (x, y) of dst, clipped to both pictures; a
// premultiplied source copied into an opaque picture lands on black.
void BlitOpaque(QImage& dst, int x, int y, const QImage& src, const Rect& srcRect);

// Fills the rectangle (clipped) with one colour; black fills a premultiplied picture with
// transparency.
void FillRect(QImage& dst, const Rect& rect, QRgb colour);
