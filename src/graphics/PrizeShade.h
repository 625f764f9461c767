// The darker prize pictures the scenery paints on its walls and ceiling.
#pragma once

#include <QImage>

#include <cstddef>
#include <memory>
#include <vector>

// The picture with every colour darkened, so prizes on the walls and the ceiling recede behind
// the lit targets; the board and the prize shows keep the full pictures. A colour of the game's
// colour table becomes the table's nearest darker colour, anything else is darkened as it is, and
// no pixel turns transparent black or stops being so; a picture with alpha keeps its alpha.
QImage DarkenPrizePicture(const QImage& picture);

// A darkened prize picture as the scenery keeps it: each row holds only its pixels from the first
// to the last one the transparent copy would draw (not transparent black, or, with alpha, not
// transparent), and knows its longest run of opaque pixels, which hide whatever lay under them.
class CShadedPrize {
public:
    struct Row {
        int nFrom = 0;  // [nFrom, nTo): the pixels kept; empty for a row with none
        int nTo = 0;
        int nOpaqueFrom = 0;  // [nOpaqueFrom, nOpaqueTo): the longest opaque run, inside the first
        int nOpaqueTo = 0;
        std::size_t nOffset = 0;  // where pixel nFrom of the row is kept
    };

    explicit CShadedPrize(const QImage& darkened);

    int Width() const { return m_nWidth; }
    int Height() const { return static_cast<int>(m_rows.size()); }
    bool HasAlpha() const { return m_bAlpha; }
    const Row& GetRow(int y) const { return m_rows[static_cast<std::size_t>(y)]; }
    // Pixel x of row y, for nFrom <= x < nTo of that row.
    const QRgb* Pixels(int y, int x) const
    {
        const Row& r = GetRow(y);
        return m_pixels.data() + r.nOffset + static_cast<std::size_t>(x - r.nFrom);
    }

private:
    int m_nWidth = 0;
    bool m_bAlpha = false;
    std::vector<Row> m_rows;
    std::vector<QRgb> m_pixels;
};

// The prize picture of this id at scale S darkened as above, made once for the scenery and kept
// for its next rebuild at that scale; the full picture at that scale is not kept for it. Null for
// an id with no picture.
std::shared_ptr<const CShadedPrize> ShadedPrizePicture(unsigned nBitmapId, double dScale);
