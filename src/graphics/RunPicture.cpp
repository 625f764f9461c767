// Pictures kept as runs: fills of one colour and the pixels between them.
#include "graphics/RunPicture.h"

#include "graphics/Blit.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <unordered_map>
#include <utility>

namespace {

enum RunKind : unsigned {
    kClear = 0,    // one colour the transparent copy leaves out
    kFill = 1,     // one opaque colour
    kOpaque = 2,   // opaque pixels
    kBlended = 3,  // pixels of which some are keyed out or blended
};
constexpr int kKindBits = 2;
constexpr unsigned kKindMask = (1u << kKindBits) - 1;
constexpr int kLongestRun = 0xffff >> kKindBits;

// Opaque pixels kept as they are, this many and more in a row, are copied rather than blended.
constexpr int kLongestBlend = 16;

// A fill among the pixels kept as they are costs its run, its colour and the run that starts the
// pixels after it.
constexpr int kShortestFill = 4;

// The pictures blended by their alpha rather than keyed.
bool IsPremultiplied(const QImage& picture)
{
    return picture.format() == QImage::Format_ARGB32_Premultiplied;
}

bool HasRunPixels(unsigned kind)
{
    return kind >= kOpaque;
}

// n pixels of one colour: the C library's wide fill, where its characters are pixels' size, is as
// fast as its copies.
void FillPixels(QRgb* d, QRgb c, int n)
{
    if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
        if (n >= 16) {
            std::wmemset(reinterpret_cast<wchar_t*>(d), static_cast<wchar_t>(c), static_cast<std::size_t>(n));
            return;
        }
    }
    for (int i = 0; i < n; ++i)
        d[i] = c;
}

template <class T>
std::uint64_t HashOf(const std::vector<T>& v, std::size_t nFrom, std::uint64_t nHash)
{
    for (std::size_t i = nFrom; i < v.size(); ++i)
        nHash = (nHash ^ v[i]) * 1099511628211ull;
    return nHash;
}

template <class T>
bool SameTail(const std::vector<T>& v, std::size_t nEarlier, std::size_t nFrom)
{
    const auto at = [&v](std::size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); };
    return nEarlier + (v.size() - nFrom) <= nFrom && std::equal(at(nFrom), v.end(), at(nEarlier));
}

}  // namespace

CRunPicture::CRunPicture(const QImage& picture, int nShortestFill)
{
    nShortestFill = std::max(nShortestFill, kShortestFill);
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
    // fn(from, to) for every run of pixels that hide what lies under them, in [nFrom, nTo) of line.
    auto forHidingRuns = [&hides](const QRgb* line, int nFrom, int nTo, auto&& fn) {
        for (int i = nFrom; i < nTo;) {
            if (!hides(line[i])) {
                ++i;
                continue;
            }
            const int nRun = i;
            while (i < nTo && hides(line[i]))
                ++i;
            fn(nRun, i);
        }
    };
    auto addRun = [this](int n, unsigned kind) {
        m_runs.push_back(static_cast<std::uint16_t>(static_cast<unsigned>(n) << kKindBits | kind));
    };
    // The rows kept so far by the hash of their runs and data.
    std::unordered_multimap<std::uint64_t, std::size_t> seen;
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
        forHidingRuns(line, nFirst, nLast, [&row](int nRun, int nEnd) {
            if (nEnd - nRun > row.nOpaqueTo - row.nOpaqueFrom) {
                row.nOpaqueFrom = nRun;
                row.nOpaqueTo = nEnd;
            }
        });
        row.nRun = static_cast<std::uint32_t>(m_runs.size());
        row.nData = static_cast<std::uint32_t>(m_data.size());

        // Runs from pixel 0 to the row's end; nStretch starts the pixels kept as they are.
        int nStretch = -1;
        bool bStretchOpaque = true;
        auto addRuns = [&](int nFromX, int nToX, unsigned kind) {
            for (int k = nFromX; k < nToX; k += kLongestRun)
                addRun(std::min(nToX - k, kLongestRun), kind);
        };
        // Pixels kept as they are: long stretches of opaque ones among them are copied, the rest
        // keyed out or blended.
        auto endStretch = [&](int nEnd) {
            if (nStretch < 0)
                return;
            if (bStretchOpaque) {
                addRuns(nStretch, nEnd, kOpaque);
            } else {
                int nAt = nStretch;
                forHidingRuns(line, nStretch, nEnd, [&](int nOpaque, int nOpaqueEnd) {
                    if (nOpaqueEnd - nOpaque >= kLongestBlend) {
                        addRuns(nAt, nOpaque, kBlended);
                        addRuns(nOpaque, nOpaqueEnd, kOpaque);
                        nAt = nOpaqueEnd;
                    }
                });
                addRuns(nAt, nEnd, kBlended);
            }
            m_data.insert(m_data.end(), line + nStretch, line + nEnd);
            nStretch = -1;
            bStretchOpaque = true;
        };
        for (int i = 0; i < w;) {
            const QRgb c = line[i];
            int j = i + 1;
            while (j < w && line[j] == c)
                ++j;
            const bool bClear = leavesOut(c);
            if (j - i >= (bClear ? kShortestFill : nShortestFill) && (bClear || hides(c))) {
                endStretch(i);
                for (int k = i; k < j; k += kLongestRun) {
                    addRun(std::min(j - k, kLongestRun), bClear ? kClear : kFill);
                    m_data.push_back(c);
                }
            } else {
                if (nStretch < 0)
                    nStretch = i;
                bStretchOpaque = bStretchOpaque && hides(c);
            }
            i = j;
        }
        endStretch(w);

        // A row run for run like one before it (the curtains' folds, a wall's flat bands) is
        // kept once.
        const std::uint64_t nHash = HashOf(m_data, row.nData, HashOf(m_runs, row.nRun, 1469598103934665603ull));
        bool bKept = false;
        for (auto [it, end] = seen.equal_range(nHash); it != end && !bKept; ++it) {
            const Row& earlier = m_rows[it->second];
            if (SameTail(m_runs, earlier.nRun, row.nRun) && SameTail(m_data, earlier.nData, row.nData)) {
                m_runs.resize(row.nRun);
                m_data.resize(row.nData);
                row.nRun = earlier.nRun;
                row.nData = earlier.nData;
                bKept = true;
            }
        }
        if (!bKept)
            seen.emplace(nHash, static_cast<std::size_t>(y));
    }
    m_runs.shrink_to_fit();
    m_data.shrink_to_fit();
}

template <class Fn>
void CRunPicture::ForRuns(int y, int nFrom, int nTo, Fn&& fn) const
{
    const Row& row = GetRow(y);
    const std::uint16_t* pRun = m_runs.data() + row.nRun;
    const std::uint32_t* p = m_data.data() + row.nData;
    for (int x = 0; x < nTo; ++pRun) {
        const unsigned kind = *pRun & kKindMask;
        const int n = *pRun >> kKindBits;
        const int nEnd = x + n;
        if (nEnd > nFrom) {
            const int a = std::max(x, nFrom);
            fn(kind, a, std::min(nEnd, nTo), HasRunPixels(kind) ? p + (a - x) : p);
        }
        p += HasRunPixels(kind) ? n : 1;
        x = nEnd;
    }
}

void CRunPicture::DrawRow(int y, int nFrom, int nTo, QRgb* d) const
{
    ForRuns(y, nFrom, nTo, [this, d](unsigned kind, int a, int b, const QRgb* from) {
        const int m = b - a;
        QRgb* to = d + a;
        switch (kind) {
        case kClear:
            break;
        case kFill:
            FillPixels(to, *from, m);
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
        default:
            if (m_bAlpha)
                BlendPremultipliedRow(to, from, m);
            else
                BlitTransparentRow(to, from, m);
            break;
        }
    });
}

void CRunPicture::PrefetchRow(int y, int nFrom, int nTo, const QRgb* d) const
{
    if (nFrom >= nTo)
        return;
    PrefetchPixels(d + nFrom, nTo - nFrom, true);
    // The row's data lies in order from its start: pixel x of the row is about x - nFrom words
    // in (exactly so when no fill or clear run lies inside), near enough for a hint.
    const Row& row = GetRow(y);
    const std::uint32_t* p = m_data.data() + row.nData;
    const std::size_t nLeft = m_data.size() - row.nData;
    const int nSkip = std::max(nFrom - row.nFrom, 0);
    if (static_cast<std::size_t>(nSkip) < nLeft)
        PrefetchPixels(p + nSkip, static_cast<int>(std::min<std::size_t>(nTo - nFrom, nLeft - nSkip)), false);
}

void CRunPicture::CopyRow(int y, int nFrom, int nTo, QRgb* d, bool bOpaque) const
{
    const QRgb alpha = bOpaque ? 0xff000000u : 0u;
    ForRuns(y, nFrom, nTo, [alpha, d](unsigned kind, int a, int b, const QRgb* from) {
        if (!HasRunPixels(kind))
            FillPixels(d + a, *from | alpha, b - a);
        else if (alpha == 0 || kind == kOpaque)
            std::memcpy(d + a, from, static_cast<std::size_t>(b - a) * sizeof(QRgb));
        else
            std::transform(from, from + (b - a), d + a, [alpha](QRgb c) { return c | alpha; });
    });
}

std::size_t CRunPicture::Bytes() const
{
    return m_rows.capacity() * sizeof(Row) + m_runs.capacity() * sizeof(std::uint16_t)
        + m_data.capacity() * sizeof(std::uint32_t);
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
    for (int row = nTop; row < nBottom; ++row, pRow += nStride) {
        // A narrow picture's rows lie far apart in the destination: two rows ahead.
        if (row + 2 < nBottom)
            PrefetchPixels(reinterpret_cast<const QRgb*>(pRow + 2 * nStride) + x + a, b - a, true);
        // A row kept as the one above it (the curtains' folds run straight down) is that row's
        // pixels again, just written and still at hand: one copy instead of its many short runs.
        if (row > nTop && src.SameAsRowAbove(row)) {
            std::memcpy(reinterpret_cast<QRgb*>(pRow) + x + a, reinterpret_cast<const QRgb*>(pRow - nStride) + x + a,
                        static_cast<std::size_t>(b - a) * sizeof(QRgb));
            continue;
        }
        src.CopyRow(row, a, b, reinterpret_cast<QRgb*>(pRow) + x, bOverBlack);
    }
}
