// Opaque and black-transparent copies between pictures, clipped to both, one scanline at a time.
#include "graphics/Blit.h"


#include <algorithm>
#include <cstring>

namespace {

// The part of a w x h source placed at (x, y) that lands inside dst: destination rectangle and
// the source offset of its top-left corner.
struct Clip {
    Rect dst;
    int sx = 0;
    int sy = 0;
};

bool ClipTo(const QImage& dst, int x, int y, const Rect& src, Clip& c)
{
    const Rect placed{x, y, x + src.Width(), y + src.Height()};
    c.dst = IntersectRect(placed, Rect{0, 0, dst.width(), dst.height()});
    if (IsRectEmpty(c.dst))
        return false;
    c.sx = src.left + (c.dst.left - x);
    c.sy = src.top + (c.dst.top - y);
    return true;
}

bool IsRgb32(const QImage& img)
{
    return img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32
        || img.format() == QImage::Format_ARGB32_Premultiplied;
}

bool IsPremultiplied(const QImage& img)
{
    return img.format() == QImage::Format_ARGB32_Premultiplied;
}

// s over d, both premultiplied: every channel keeps what the source leaves uncovered.
inline QRgb Over(QRgb s, QRgb d)
{
    const unsigned a = qAlpha(s);
    if (a == 255)
        return s;
    const unsigned k = 255 - a;
    auto channel = [k](unsigned sc, unsigned dc) { return sc + (dc * k + 127) / 255; };
    return qRgba(static_cast<int>(channel(qRed(s), qRed(d))), static_cast<int>(channel(qGreen(s), qGreen(d))),
                 static_cast<int>(channel(qBlue(s), qBlue(d))), static_cast<int>(channel(a, qAlpha(d))));
}

}  // namespace

void BlitTransparent(QImage& dst, const QImage& src, int x, int y)
{
    if (src.isNull() || dst.isNull() || !IsRgb32(src) || !IsRgb32(dst))
        return;
    Clip c;
    if (!ClipTo(dst, x, y, Rect{0, 0, src.width(), src.height()}, c))
        return;
    const int w = c.dst.Width();
    // A picture with alpha (any scale but 1) is blended by it; the 8-bit pictures key out black.
    const bool bAlpha = IsPremultiplied(src);
    for (int row = 0; row < c.dst.Height(); ++row) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(c.sy + row)) + c.sx;
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(c.dst.top + row)) + c.dst.left;
        if (bAlpha) {
            for (int i = 0; i < w; ++i) {
                if (qAlpha(s[i]) != 0)
                    d[i] = Over(s[i], d[i]);
            }
        } else {
            for (int i = 0; i < w; ++i) {
                if (!IsTransparentPixel(s[i]))
                    d[i] = s[i];
            }
        }
    }
}

void BlitOpaque(QImage& dst, int x, int y, const QImage& src, const Rect& srcRect)
{
    if (src.isNull() || dst.isNull() || !IsRgb32(src) || !IsRgb32(dst))
        return;
    // Clip the source rectangle to the source picture first, keeping its placement.
    const Rect inSrc = IntersectRect(srcRect, Rect{0, 0, src.width(), src.height()});
    if (IsRectEmpty(inSrc))
        return;
    Clip c;
    if (!ClipTo(dst, x + (inSrc.left - srcRect.left), y + (inSrc.top - srcRect.top), inSrc, c))
        return;
    const std::size_t nBytes = static_cast<std::size_t>(c.dst.Width()) * sizeof(QRgb);
    // A picture with alpha put into an opaque one lands on black: premultiplied, that is its
    // colour with full alpha.
    const bool bOverBlack = IsPremultiplied(src) && !IsPremultiplied(dst);
    for (int row = 0; row < c.dst.Height(); ++row) {
        const auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(c.sy + row)) + c.sx;
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(c.dst.top + row)) + c.dst.left;
        if (bOverBlack) {
            for (int i = 0; i < c.dst.Width(); ++i)
                d[i] = s[i] | 0xff000000u;
        } else {
            std::memmove(d, s, nBytes);
        }
    }
}

void FillRect(QImage& dst, const Rect& rect, QRgb colour)
{
    if (dst.isNull() || !IsRgb32(dst))
        return;
    const Rect r = IntersectRect(rect, Rect{0, 0, dst.width(), dst.height()});
    // In a picture with alpha the transparent colour is transparent indeed.
    if (IsPremultiplied(dst) && IsTransparentPixel(colour))
        colour = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y));
        std::fill(d + r.left, d + r.right, colour);
    }
}
