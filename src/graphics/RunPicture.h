// Pictures kept as runs of pixels, for the big flat-coloured art the scenery copies once a build.
#pragma once

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

// A picture kept row by row as runs: a stretch of one colour is kept once (a fill), the pixels
// between such stretches (antialiased edges, gradients) are kept as they are. Nothing is lost: it
// gives back exactly the pixels it was made from. Made from an RGB32 picture, whose pure black is
// transparent, or from a premultiplied one, blended by its alpha.
class CRunPicture {
public:
    struct Row {
        int nFrom = 0;  // [nFrom, nTo): from the first to the last pixel the transparent copy
        int nTo = 0;    // draws (not transparent black, or, with alpha, not transparent); empty: none
        int nOpaqueFrom = 0;  // [nOpaqueFrom, nOpaqueTo): the longest run of opaque pixels, which
        int nOpaqueTo = 0;    // hide whatever lay under them; inside the first
        std::uint32_t nRun = 0;   // where the row's runs start
        std::uint32_t nData = 0;  // where the colours and pixels of its runs start
    };

    CRunPicture() = default;
    // Stretches of one opaque colour shorter than nShortestFill pixels stay among the pixels kept
    // as they are (at least 4: a fill among them costs what that many pixels do).
    explicit CRunPicture(const QImage& picture, int nShortestFill = 4);

    bool IsNull() const { return m_rows.empty(); }
    int Width() const { return m_nWidth; }
    int Height() const { return static_cast<int>(m_rows.size()); }
    bool HasAlpha() const { return m_bAlpha; }
    const Row& GetRow(int y) const { return m_rows[static_cast<std::size_t>(y)]; }
    // True when row y (above 0) is kept as the same runs as row y - 1: the same pixels.
    bool SameAsRowAbove(int y) const
    {
        const Row& r = GetRow(y);
        const Row& above = GetRow(y - 1);
        return r.nRun == above.nRun && r.nData == above.nData;
    }

    // The transparent copy of the pixels [nFrom, nTo) of row y: d points at the destination pixel
    // under the row's pixel 0. Transparent black is keyed out, or, with alpha, each pixel blended
    // over the destination; fills and opaque stretches are written straight.
    void DrawRow(int y, int nFrom, int nTo, QRgb* d) const;
    // Asks for what DrawRow(y, nFrom, nTo, d) reads and writes, ahead of the call.
    void PrefetchRow(int y, int nFrom, int nTo, const QRgb* d) const;
    // The pixels [nFrom, nTo) of row y written as they are (with full alpha if bOpaque), d as above.
    void CopyRow(int y, int nFrom, int nTo, QRgb* d, bool bOpaque) const;

    // The memory the runs take, in bytes.
    std::size_t Bytes() const;

private:
    // fn(kind, a, b, pixels) for every run of row y that meets [nFrom, nTo), clipped to it as
    // [a, b); pixels is the run's own pixel a, or its one colour for a fill.
    template <class Fn>
    void ForRuns(int y, int nFrom, int nTo, Fn&& fn) const;

    int m_nWidth = 0;
    bool m_bAlpha = false;
    std::vector<Row> m_rows;
    // Each run is one word: its length times four plus its kind. Its colour (a fill) or its
    // pixels (a stretch kept as they are) follow the last run's in the data.
    std::vector<std::uint16_t> m_runs;
    std::vector<std::uint32_t> m_data;
};

// The shortest fill for pictures at scale S. At the small scales, whose pictures are small and
// their stretches of one colour short, none: their rows are kept whole from the first to the
// last pixel drawn, and drawing them walks a few runs only.
inline int ShortestFillAt(double dScale)
{
    return dScale >= 4 ? 4 : 1 << 20;
}

// The opaque copy of the whole picture with its top-left corner at (x, y) of dst, clipped, as
// BlitOpaque copies a picture: one with alpha put into an opaque picture lands on black.
void BlitOpaque(QImage& dst, int x, int y, const CRunPicture& src);
