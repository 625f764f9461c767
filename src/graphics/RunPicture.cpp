// Pictures kept as runs: fills of one colour and the pixels between them.
#include "graphics/RunPicture.h"

#include "graphics/Blit.h"

#include <algorithm>
#include <cstring>

namespace {

// Each run is one word, its length times four plus its kind, followed by its colour (a fill) or
// its pixels (a stretch kept as it is).
enum RunKind : std::uint32_t {
    kClear = 0,    // one colour the transparent copy leaves out
    kFill = 1,     // one opaque colour
    kOpaque = 2,   // opaque pixels
    kBlended = 3,  // pixels of which some are keyed out or blended
};
constexpr int kKindBits = 2;
constexpr std::uint32_t kKindMask = (1u << kKindBits) - 1;

// A stretch of one colour shorter than this stays among the pixels kept as they are: a fill in
// their middle costs its word, its colour and the word that starts the pixels after it.
constexpr int kShortestFill = 4;

// The pictures blended by their alpha rather than keyed.
bool IsPremultiplied(const QImage& picture)
{
    return picture.format() == QImage::Format_ARGB32_Premultiplied;
}

bool HasRunPixels(RunKind kind)
{
    return kind >= kOpaque;
}

}  // namespace

CRunPicture::CRunPicture(const QImage& picture)
{
    if (picture.isNull() || picture.depth() != 32)
        return;
    const int w = picture.width();
    m_nWidth = w;
    m_bAlpha = IsPremultiplied(picture);
    m_rows.resize(static_cast<std::size_t>(picture.height()));
    // What the transparent copy does with a pixel: draws it, leaves the destination exactly as it
    // was, or gives the pixel itself whatever lay under it.
    auto shows = [this](QRgb c) { return m_bAlpha ? qAlpha(c) != 0 : !IsTransparentPixel(c); };
    auto leavesOut = [this](QRgb c) { return m_bAlpha ? c == 0 : IsTransparentPixel(c); };
    auto hides = [this](QRgb c) { return m_bAlpha ? qAlpha(c) == 255 : !IsTransparentPixel(c); };
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        Row& row = m_rows[static_cast<std::size_t>(y)];
        int nFirst = 0;
        while (nFirst < w && !shows(line[nFirst]))
            ++nFirst;
        int nLast = w;
        while (nLast > nFirst && !shows(line[nLast - 1]))
            --nLast;
        if (nFirst == nLast)
            nFirst = nLast = 0;  // nothing in the row
        row.nFrom = nFirst;
        row.nTo = nLast;
        row.nOpaqueFrom = row.nOpaqueTo = nFirst;
        for (int i = nFirst; i < nLast;) {
            if (!hides(line[i])) {
                ++i;
                continue;
            }
            const int nRun = i;
            while (i < nLast && hides(line[i]))
                ++i;
            if (i - nRun > row.nOpaqueTo - row.nOpaqueFrom) {
                row.nOpaqueFrom = nRun;
                row.nOpaqueTo = i;
            }
        }
        row.nCode = static_cast<std::uint32_t>(m_code.size());

        // Runs from pixel 0 to the row's end; nStretch starts the pixels kept as they are.
        int nStretch = -1;
        bool bStretchOpaque = true;
        auto endStretch = [&](int nEnd) {
            if (nStretch < 0)
                return;
            const auto n = static_cast<std::uint32_t>(nEnd - nStretch);
            m_code.push_back(n << kKindBits | (bStretchOpaque ? kOpaque : kBlended));
            m_code.insert(m_code.end(), line + nStretch, line + nEnd);
            nStretch = -1;
            bStretchOpaque = true;
        };
        for (int i = 0; i < w;) {
            const QRgb c = line[i];
            int j = i + 1;
            while (j < w && line[j] == c)
                ++j;
            const bool bClear = leavesOut(c);
            if ((bClear || hides(c)) && j - i >= kShortestFill) {
                endStretch(i);
                m_code.push_back(static_cast<std::uint32_t>(j - i) << kKindBits | (bClear ? kClear : kFill));
                m_code.push_back(c);
            } else {
                if (nStretch < 0)
                    nStretch = i;
                bStretchOpaque = bStretchOpaque && hides(c);
            }
            i = j;
        }
        endStretch(w);
    }
    m_code.shrink_to_fit();
}

void CRunPicture::DrawRow(int y, int nFrom, int nTo, QRgb* d) const
{
    const std::uint32_t* p = m_code.data() + GetRow(y).nCode;
    for (int x = 0; x < nTo;) {
        const std::uint32_t word = *p++;
        const auto kind = static_cast<RunKind>(word & kKindMask);
        const int n = static_cast<int>(word >> kKindBits);
        const int nEnd = x + n;
        if (nEnd > nFrom) {
            const int a = std::max(x, nFrom), m = std::min(nEnd, nTo) - a;
            QRgb* to = d + a;
            const QRgb* from = p + (a - x);
            switch (kind) {
            case kClear:
                break;
            case kFill:
                for (int i = 0; i < m; ++i)
                    to[i] = *p;
                break;
            case kOpaque:
                // Most are the few pixels between two fills.
                if (m <= 8) {
                    for (int i = 0; i < m; ++i)
                        to[i] = from[i];
                } else {
                    std::memcpy(to, from, static_cast<std::size_t>(m) * sizeof(QRgb));
                }
                break;
            case kBlended:
                if (m_bAlpha)
                    BlendPremultipliedRow(to, from, m);
                else
                    BlitTransparentRow(to, from, m);
                break;
            }
        }
        p += HasRunPixels(kind) ? n : 1;
        x = nEnd;
    }
}

void CRunPicture::CopyRow(int y, int nFrom, int nTo, QRgb* d, bool bOpaque) const
{
    const QRgb alpha = bOpaque ? 0xff000000u : 0u;
    const std::uint32_t* p = m_code.data() + GetRow(y).nCode;
    for (int x = 0; x < nTo;) {
        const std::uint32_t word = *p++;
        const auto kind = static_cast<RunKind>(word & kKindMask);
        const int nEnd = x + static_cast<int>(word >> kKindBits);
        if (nEnd > nFrom) {
            const int a = std::max(x, nFrom), b = std::min(nEnd, nTo);
            if (!HasRunPixels(kind))
                std::fill(d + a, d + b, *p | alpha);
            else if (alpha == 0 || kind == kOpaque)
                std::memcpy(d + a, p + (a - x), static_cast<std::size_t>(b - a) * sizeof(QRgb));
            else
                std::transform(p + (a - x), p + (b - x), d + a, [alpha](QRgb c) { return c | alpha; });
        }
        p += HasRunPixels(kind) ? nEnd - x : 1;
        x = nEnd;
    }
}

std::size_t CRunPicture::Bytes() const
{
    return m_rows.capacity() * sizeof(Row) + m_code.capacity() * sizeof(std::uint32_t);
}

void BlitOpaque(QImage& dst, int x, int y, const CRunPicture& src)
{
    if (src.IsNull() || dst.isNull() || dst.depth() != 32)
        return;
    const int a = std::max(0, -x), b = std::min(src.Width(), dst.width() - x);
    const int nTop = std::max(0, -y), nBottom = std::min(src.Height(), dst.height() - y);
    if (a >= b || nTop >= nBottom)
        return;
    // Pixels with alpha put into an opaque picture land on black: premultiplied, that is their
    // colour with full alpha.
    const bool bOverBlack = src.HasAlpha() && !IsPremultiplied(dst);
    const qsizetype nStride = dst.bytesPerLine();
    uchar* pRow = dst.bits() + (y + nTop) * nStride;
    for (int row = nTop; row < nBottom; ++row, pRow += nStride)
        src.CopyRow(row, a, b, reinterpret_cast<QRgb*>(pRow) + x, bOverBlack);
}
