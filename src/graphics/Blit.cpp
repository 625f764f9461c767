// Opaque and black-transparent copies between pictures, clipped to both, a row at a time.
#include "graphics/Blit.h"

#include "graphics/PictureSpans.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace {

// The part of a w x h source placed at (x, y) that lands inside dst: destination rectangle and
// the source offset of its top-left corner.
struct Clip {
    Rect dst;
    int sx = 0;
    int sy = 0;
};

bool ClipTo(const Rect& bounds, int x, int y, const Rect& src, Clip& c)
{
    const Rect placed{x, y, x + src.Width(), y + src.Height()};
    c.dst = IntersectRect(placed, bounds);
    if (IsRectEmpty(c.dst))
        return false;
    c.sx = src.left + (c.dst.left - x);
    c.sy = src.top + (c.dst.top - y);
    return true;
}

// The narrowest pictures drawn by their runs.
constexpr int kMinSpanWidthKeyed = 64;
constexpr int kMinSpanWidthAlpha = 16;

Rect WholeOf(const QImage& img)
{
    return Rect{0, 0, img.width(), img.height()};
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

// Black source pixels select the destination, all others the source: no branch per pixel.
void BlendRowScalar(QRgb* d, const QRgb* s, int i, int n)
{
    for (; i < n; ++i) {
        const QRgb keep = 0u - static_cast<QRgb>(IsTransparentPixel(s[i]));
        d[i] = (d[i] & keep) | (s[i] & ~keep);
    }
}

// Four pixels at a time, on any x86-64 processor.
void BlendRowSse2(QRgb* d, const QRgb* s, int n)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i colour = _mm_set1_epi32(0x00ffffff);
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i vs = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i vd = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i keyed = _mm_cmpeq_epi32(_mm_and_si128(vs, colour), zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i),
                         _mm_or_si128(_mm_and_si128(keyed, vd), _mm_andnot_si128(keyed, vs)));
    }
#endif
    BlendRowScalar(d, s, i, n);
}

void OverRowScalar(QRgb* d, const QRgb* s, int i, int n)
{
    for (; i < n; ++i)
        d[i] = Over(s[i], d[i]);
}

#if defined(__x86_64__) && defined(__GNUC__)
// All bits set in the first n of eight 32-bit lanes (0 < n < 8).
__attribute__((target("avx2"))) inline __m256i TailLanes(int n)
{
    return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Eight pixels at a time, on processors that have AVX2 (chosen once, at the first blit). Runs of
// eight keyed pixels leave the destination untouched, runs of eight opaque ones are stored whole.
__attribute__((target("avx2"))) void BlendRowAvx2(QRgb* d, const QRgb* s, int n)
{
    const __m256i colour = _mm256_set1_epi32(0x00ffffff);
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i vs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i keyed = _mm256_cmpeq_epi32(_mm256_and_si256(vs, colour), zero);
        const int nKeyed = _mm256_movemask_epi8(keyed);
        if (nKeyed == -1)
            continue;
        if (nKeyed == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), vs);
            continue;
        }
        const __m256i vd = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), _mm256_blendv_epi8(vs, vd, keyed));
    }
    if (i < n) {
        // The last one to seven pixels: only the lanes of the row are read and written.
        const __m256i lanes = TailLanes(n - i);
        const __m256i vs = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lanes);
        const __m256i keyed = _mm256_cmpeq_epi32(_mm256_and_si256(vs, colour), zero);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), _mm256_andnot_si256(keyed, lanes), vs);
    }
}

// Eight pixels at a time with the mask registers of AVX-512, over a rectangle of rows: the store
// itself leaves the keyed pixels out, so the destination is never read and no run needs a branch
// of its own. The lanes past a row are neither read nor written (a masked-off lane loads as zero,
// which is keyed); their mask is made once.
__attribute__((target("avx512f,avx512vl"))) void BlendRectAvx512(uchar* pDst, qsizetype nDstStride,
                                                                 const uchar* pSrc, qsizetype nSrcStride,
                                                                 int w, int h)
{
    const __m256i colour = _mm256_set1_epi32(0x00ffffff);
    const int nWhole = w & ~7;
    const auto lanes = static_cast<__mmask8>((1u << (w - nWhole)) - 1);
    for (int row = 0; row < h; ++row, pDst += nDstStride, pSrc += nSrcStride) {
        auto* d = reinterpret_cast<QRgb*>(pDst);
        const auto* s = reinterpret_cast<const QRgb*>(pSrc);
        for (int i = 0; i < nWhole; i += 8) {
            const __m256i vs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
            _mm256_mask_storeu_epi32(d + i, _mm256_test_epi32_mask(vs, colour), vs);
        }
        if (lanes != 0) {
            const __m256i vs = _mm256_maskz_loadu_epi32(lanes, s + nWhole);
            _mm256_mask_storeu_epi32(d + nWhole, _mm256_test_epi32_mask(vs, colour), vs);
        }
    }
}

__attribute__((target("avx512f,avx512vl"))) void BlendRowAvx512(QRgb* d, const QRgb* s, int n)
{
    BlendRectAvx512(reinterpret_cast<uchar*>(d), 0, reinterpret_cast<const uchar*>(s), 0, n, 1);
}

// Rows of a narrow rectangle lie far apart: the processor does not fetch the next ones ahead of
// time as it does along one long row, so the copies ask for the rows two below the current one.
inline void FetchRowsTwoAhead(const uchar* pSrcRow, qsizetype nSrcStride, uchar* pDstRow,
                              qsizetype nDstStride, std::size_t nBytes)
{
    for (std::size_t i = 0; i < nBytes; i += 64) {
        __builtin_prefetch(pSrcRow + 2 * nSrcStride + i, 0);
        __builtin_prefetch(pDstRow + 2 * nDstStride + i, 1);
    }
}

// Copies a narrow rectangle of rows eight pixels at a time, the last few through a mask: for rows
// of a few hundred bytes, a call to memmove for each row costs about as much as the copy.
__attribute__((target("avx512f,avx512vl"))) void CopyRectAvx512(uchar* pDst, qsizetype nDstStride,
                                                                const uchar* pSrc, qsizetype nSrcStride,
                                                                int w, int h)
{
    const int nWhole = w & ~7;
    const auto lanes = static_cast<__mmask8>((1u << (w - nWhole)) - 1);
    const std::size_t nBytes = static_cast<std::size_t>(w) * sizeof(QRgb);
    for (int row = 0; row < h; ++row, pDst += nDstStride, pSrc += nSrcStride) {
        if (row + 2 < h)
            FetchRowsTwoAhead(pSrc, nSrcStride, pDst, nDstStride, nBytes);
        auto* d = reinterpret_cast<QRgb*>(pDst);
        const auto* s = reinterpret_cast<const QRgb*>(pSrc);
        for (int i = 0; i < nWhole; i += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i)));
        if (lanes != 0)
            _mm256_mask_storeu_epi32(d + nWhole, lanes, _mm256_maskz_loadu_epi32(lanes, s + nWhole));
    }
}

bool HasAvx512()
{
    static const bool s_bAvx512 = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
    return s_bAvx512;
}

// Eight premultiplied pixels over eight others, each channel exactly as Over computes it (a 16-bit
// y divided by 255 is (y * 0x8081) >> 23 for every y < 65536).
__attribute__((target("avx2"))) inline __m256i Over8(__m256i vs, __m256i vd)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i round = _mm256_set1_epi16(127);
    const __m256i magic = _mm256_set1_epi16(static_cast<short>(0x8081));
    const __m256i k32 = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(vs, 24));
    const __m256i k = _mm256_or_si256(k32, _mm256_slli_epi32(k32, 16));  // in both halves of a pixel
    const __m256i kLo = _mm256_unpacklo_epi32(k, k);
    const __m256i kHi = _mm256_unpackhi_epi32(k, k);
    const __m256i yLo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(vd, zero), kLo), round);
    const __m256i yHi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(vd, zero), kHi), round);
    const __m256i qLo = _mm256_srli_epi16(_mm256_mulhi_epu16(yLo, magic), 7);
    const __m256i qHi = _mm256_srli_epi16(_mm256_mulhi_epu16(yHi, magic), 7);
    return _mm256_add_epi8(vs, _mm256_packus_epi16(qLo, qHi));
}

// The premultiplied blend of the row's whole groups of eight pixels; fully transparent groups are
// skipped and fully opaque ones stored whole, which is what the arithmetic gives for them anyway.
// Returns where the tail of fewer than eight begins.
__attribute__((target("avx2"))) inline int OverWholeEights(QRgb* d, const QRgb* s, int n)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i vs = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i a = _mm256_and_si256(vs, alpha);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, zero)) == -1)
            continue;
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), vs);
            continue;
        }
        const __m256i vd = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), Over8(vs, vd));
    }
    return i;
}

// The premultiplied blend, eight pixels at a time, the tail through AVX2's masked moves.
__attribute__((target("avx2"))) void OverRowAvx2(QRgb* d, const QRgb* s, int n)
{
    const int i = OverWholeEights(d, s, n);
    if (i < n) {
        const __m256i lanes = TailLanes(n - i);
        const __m256i vs = _mm256_maskload_epi32(reinterpret_cast<const int*>(s + i), lanes);
        const __m256i vd = _mm256_maskload_epi32(reinterpret_cast<const int*>(d + i), lanes);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(d + i), lanes, Over8(vs, vd));
    }
}

bool HasAvx2()
{
    static const bool s_bAvx2 = __builtin_cpu_supports("avx2");
    return s_bAvx2;
}

// The same with the tail through AVX-512's mask registers, whose masked moves are the faster on
// some processors: a soft edge of a picture's row is a tail of a few pixels on its own. (At Z = 2
// 1% to 2% of the frame, measured alternating in one process.)
__attribute__((target("avx2,avx512f,avx512vl"))) void OverRowAvx512(QRgb* d, const QRgb* s, int n)
{
    const int i = OverWholeEights(d, s, n);
    if (i < n) {
        const auto lanes = static_cast<__mmask8>((1u << (n - i)) - 1);
        const __m256i vs = _mm256_maskz_loadu_epi32(lanes, s + i);
        const __m256i vd = _mm256_maskz_loadu_epi32(lanes, d + i);
        _mm256_mask_storeu_epi32(d + i, lanes, Over8(vs, vd));
    }
}
#endif

void OverRowPlain(QRgb* d, const QRgb* s, int n)
{
    OverRowScalar(d, s, 0, n);
}

// The ways of drawing one kind of row, one for each set of instructions, the fastest first.
struct RowBlendChoices {
#if defined(__x86_64__) && defined(__GNUC__)
    RowBlend avx512;
    RowBlend avx2;
#endif
    RowBlend plain;  // runs everywhere
};
#if defined(__x86_64__) && defined(__GNUC__)
constexpr RowBlendChoices kKeyedBlends{BlendRowAvx512, BlendRowAvx2, BlendRowSse2};
constexpr RowBlendChoices kPremultipliedBlends{OverRowAvx512, OverRowAvx2, OverRowPlain};
#else
constexpr RowBlendChoices kKeyedBlends{BlendRowSse2};
constexpr RowBlendChoices kPremultipliedBlends{OverRowPlain};
#endif

// Those of the choices this processor runs, the fastest first.
std::vector<RowBlend> Runnable(const RowBlendChoices& choices)
{
    std::vector<RowBlend> blends;
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx512())
        blends.push_back(choices.avx512);
    if (HasAvx2())
        blends.push_back(choices.avx2);
#endif
    blends.push_back(choices.plain);
    return blends;
}

// The fastest transparent row and premultiplied blend this processor runs, chosen at the first
// blit.
RowBlend KeyedRow()
{
    static const RowBlend s_blend = Runnable(kKeyedBlends).front();
    return s_blend;
}

RowBlend OverRow()
{
    static const RowBlend s_blend = Runnable(kPremultipliedBlends).front();
    return s_blend;
}

}  // namespace

std::vector<RowBlend> KeyedRowBlends()
{
    return Runnable(kKeyedBlends);
}

std::vector<RowBlend> PremultipliedRowBlends()
{
    return Runnable(kPremultipliedBlends);
}

void BlitTransparentRow(QRgb* d, const QRgb* s, int n)
{
    KeyedRow()(d, s, n);
}

void BlendPremultipliedRow(QRgb* d, const QRgb* s, int n)
{
    OverRow()(d, s, n);
}

void BlitTransparent(QImage& dst, const QImage& src, int x, int y)
{
    BlitTransparentPart(dst, src, x, y, Rect{0, 0, src.width(), src.height()});
}

void BlitTransparentPart(QImage& dst, const QImage& src, int x, int y, const Rect& part)
{
    BlitTransparentPart(dst, src, x, y, part, WholeOf(dst));
}

void BlitTransparentPart(QImage& dst, const QImage& src, int x, int y, const Rect& part, const Rect& clip)
{
    if (src.isNull() || dst.isNull() || !IsRgb32(src) || !IsRgb32(dst))
        return;
    const Rect inSrc = IntersectRect(part, WholeOf(src));
    if (IsRectEmpty(inSrc))
        return;
    Clip c;
    if (!ClipTo(IntersectRect(clip, WholeOf(dst)), x + inSrc.left, y + inSrc.top, inSrc, c))
        return;
    const int w = c.dst.Width();
    const qsizetype nSrcStride = src.bytesPerLine();
    const qsizetype nDstStride = dst.bytesPerLine();
    // A picture drawn whole before goes by its runs: the transparent parts are not even read,
    // the opaque ones are copied whole. (Parts are drawn of pictures that change all the time.)
    // Rows of a narrow keyed picture are a few vector steps anyway.
    const bool bWhole = inSrc == Rect{0, 0, src.width(), src.height()};
    const bool bWorthIt = bWhole && src.width() >= (IsPremultiplied(src) ? kMinSpanWidthAlpha : kMinSpanWidthKeyed);
    if (const std::shared_ptr<const PictureSpans> pSpans = bWorthIt ? FindPictureSpans(src) : nullptr) {
        // Everything the loop reads is in locals: the copies and blends write through pointers,
        // and the compiler would fetch the spans' arrays and the rule again after each.
        const std::uint32_t* pRowStart = pSpans->rowStart.data();
        const PictureSpans::Span* pAll = pSpans->spans.data();
        const RowBlend over = OverRow();
        const int nLeft = c.sx, nRight = c.sx + w;
        // Both rows indexed by the picture's columns.
        const auto* pFrom = reinterpret_cast<const QRgb*>(src.constBits() + c.sy * nSrcStride);
        QRgb* pTo = reinterpret_cast<QRgb*>(dst.bits() + c.dst.top * nDstStride) + (c.dst.left - c.sx);
        for (int sy = c.sy; sy < c.sy + c.dst.Height(); ++sy) {
            const PictureSpans::Span* pEnd = pAll + pRowStart[sy + 1];
            for (const PictureSpans::Span* p = pAll + pRowStart[sy]; p != pEnd; ++p) {
                const int a = std::max(p->nFrom, nLeft), b = std::min(p->nTo, nRight);
                if (a >= b)
                    continue;
                if (p->bBlend)
                    over(pTo + a, pFrom + a, b - a);
                else
                    std::memcpy(pTo + a, pFrom + a, static_cast<std::size_t>(b - a) * sizeof(QRgb));
            }
            pFrom = reinterpret_cast<const QRgb*>(reinterpret_cast<const uchar*>(pFrom) + nSrcStride);
            pTo = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(pTo) + nDstStride);
        }
        return;
    }
    // Row pointers once: bits() detaches the destination (if shared) here, not in the loop.
    const uchar* pSrcRow = src.constBits() + c.sy * nSrcStride + c.sx * qsizetype(sizeof(QRgb));
    uchar* pDstRow = dst.bits() + c.dst.top * nDstStride + c.dst.left * qsizetype(sizeof(QRgb));
    // A picture with alpha (any scale but 1) is blended by it; the 8-bit pictures key out black.
#if defined(__x86_64__) && defined(__GNUC__)
    // A keyed picture's rows in one call, on processors with AVX-512.
    if (!IsPremultiplied(src) && HasAvx512()) {
        BlendRectAvx512(pDstRow, nDstStride, pSrcRow, nSrcStride, w, c.dst.Height());
        return;
    }
#endif
    const RowBlend blend = IsPremultiplied(src) ? OverRow() : KeyedRow();
    for (int row = 0; row < c.dst.Height(); ++row, pSrcRow += nSrcStride, pDstRow += nDstStride)
        blend(reinterpret_cast<QRgb*>(pDstRow), reinterpret_cast<const QRgb*>(pSrcRow), w);
}

void BlitOpaque(QImage& dst, int x, int y, const QImage& src, const Rect& srcRect)
{
    if (src.isNull() || dst.isNull() || !IsRgb32(src) || !IsRgb32(dst))
        return;
    // Clip the source rectangle to the source picture first, keeping its placement.
    const Rect inSrc = IntersectRect(srcRect, WholeOf(src));
    if (IsRectEmpty(inSrc))
        return;
    Clip c;
    if (!ClipTo(WholeOf(dst), x + (inSrc.left - srcRect.left), y + (inSrc.top - srcRect.top), inSrc, c))
        return;
    const std::size_t nBytes = static_cast<std::size_t>(c.dst.Width()) * sizeof(QRgb);
    // A picture with alpha put into an opaque one lands on black: premultiplied, that is its
    // colour with full alpha.
    const bool bOverBlack = IsPremultiplied(src) && !IsPremultiplied(dst);
    const qsizetype nSrcStride = src.bytesPerLine();
    const qsizetype nDstStride = dst.bytesPerLine();
    const uchar* pSrcRow = src.constBits() + c.sy * nSrcStride + c.sx * qsizetype(sizeof(QRgb));
    uchar* pDstRow = dst.bits() + c.dst.top * nDstStride + c.dst.left * qsizetype(sizeof(QRgb));
    // A narrow rectangle's rows are asked for two rows early (FetchRowsTwoAhead).
    const bool bPrefetch = nBytes <= 4096 && c.dst.Height() > 2;
#if defined(__x86_64__) && defined(__GNUC__)
    // Short rows between two pictures (one copied onto itself needs memmove), on processors with
    // AVX-512. Past a kilobyte a row memmove is as fast.
    constexpr std::size_t kShortRowBytes = 1024;
    if (bPrefetch && nBytes <= kShortRowBytes && !bOverBlack && &src != &dst && HasAvx512()) {
        CopyRectAvx512(pDstRow, nDstStride, pSrcRow, nSrcStride, c.dst.Width(), c.dst.Height());
        return;
    }
#endif
    for (int row = 0; row < c.dst.Height(); ++row, pSrcRow += nSrcStride, pDstRow += nDstStride) {
        if (bPrefetch && row + 2 < c.dst.Height())
            FetchRowsTwoAhead(pSrcRow, nSrcStride, pDstRow, nDstStride, nBytes);
        if (bOverBlack) {
            const auto* s = reinterpret_cast<const QRgb*>(pSrcRow);
            auto* d = reinterpret_cast<QRgb*>(pDstRow);
            for (int i = 0; i < c.dst.Width(); ++i)
                d[i] = s[i] | 0xff000000u;
        } else {
            std::memmove(pDstRow, pSrcRow, nBytes);  // a picture may be copied onto itself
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
    if (IsRectEmpty(r))
        return;
    const qsizetype nStride = dst.bytesPerLine();
    uchar* pRow = dst.bits() + r.top * nStride;
    for (int y = r.top; y < r.bottom; ++y, pRow += nStride) {
        auto* d = reinterpret_cast<QRgb*>(pRow);
        std::fill(d + r.left, d + r.right, colour);
    }
}
