// Putting one picture into another: opaque and black-transparent copies, always clipped.
#pragma once

#include "platform/Rect.h"

#include <QImage>

#include <vector>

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

// Copies the source rectangle srcRect of src to (x, y) of dst, clipped to both pictures; a
// premultiplied source copied into an opaque picture lands on black.
void BlitOpaque(QImage& dst, int x, int y, const QImage& src, const Rect& srcRect);

// Fills the rectangle (clipped) with one colour; black fills a premultiplied picture with
// transparency.
void FillRect(QImage& dst, const Rect& rect, QRgb colour);
