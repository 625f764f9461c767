// The gallery scenery: room, prize walls, ceiling prizes, curtains, trims and back wall.
#include "graphics/Stage.h"

#include "art/ArtSource.h"
#include "graphics/BitmapImage.h"
#include "graphics/Blit.h"
#include "graphics/PrizeShade.h"
#include "graphics/ScaledPicture.h"
#include "graphics/Sprite.h"
#include "graphics/StageLayout.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRegion>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kBackWallWidth = 375;
constexpr int kBackWallHeight = 220;

// The scenery's prize pictures by (random & 15): the four widest never hang on the walls.
constexpr std::array<unsigned, 16> kSceneryPrizes{
    kBitmapPrizeBearBrown, kBitmapPrizeElephant, kBitmapPrizeDollPink, kBitmapPrizeDollPink,
    kBitmapPrizeBunnyWhite, kBitmapPrizeRobot, kBitmapPrizeBearPink, kBitmapPrizeBearPink,
    kBitmapPrizePenguin, kBitmapPrizeCat, kBitmapPrizeDollBlue, kBitmapPrizeDollBlue,
    kBitmapPrizeGiraffe, kBitmapPrizeBunnyBrown, kBitmapPrizeBearWhite, kBitmapPrizeBearWhite};

// The patterns of the side walls, the ceiling and the floor.
constexpr std::array<unsigned, 4> kRoomPatterns{kBitmapLeftWall, kBitmapRightWall, kBitmapCeiling,
                                                kBitmapFloor};

// True for a picture that has no pixel a polygon filled with it would blend (all opaque).
bool IsOpaquePicture(const QImage& picture)
{
    if (picture.isNull())
        return false;
    if (!HasAlpha(picture))
        return true;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (!std::all_of(line, line + picture.width(), [](QRgb c) { return qAlpha(c) == 255; }))
            return false;
    }
    return true;
}

// Odd steps from 51 to 81 between neighbouring pictures.
int PrizeStep()
{
    return ((Random() & 30) | 1) + 50;
}

// Stages paint their scenery every layer whole, the straightforward way (see PaintSceneryWhole).
bool s_bPaintWhole = false;

// Whether the trim tile covers what lies under it at every pixel: none to blend, and none of the
// pure black that a transparent copy leaves out. Laid edge to edge, such tiles hide every row of
// their strip and all that was painted under it.
bool IsOpaqueTile(const QImage& tile)
{
    if (tile.isNull() || tile.depth() != 32)
        return false;
    const bool bAlpha = HasAlpha(tile);
    for (int y = 0; y < tile.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(tile.constScanLine(y));
        if (!std::all_of(line, line + tile.width(),
                         [bAlpha](QRgb c) { return bAlpha ? qAlpha(c) == 255 : !IsTransparentPixel(c); }))
            return false;
    }
    return true;
}

// Per row of a picture, up to two stretches [from, to) where a layer painted now can still show
// at the end; the rest is painted over by opaque layers later, so nothing is blitted there. All
// in device pixels. Each stretch reaches a few pixels past its edge, beyond where the polygons'
// rasterizing can leave a pixel of what lies under them.
struct Stretch {
    int nFrom = 0;
    int nTo = 0;
};
using RowStretches = std::array<Stretch, 2>;
constexpr int kOutlineMargin = 4;

// Where the room's pieces meet, in device pixels: the side walls' inner edges run from the
// scenery's corners to the back wall's corners (nLeft, nTop) and (nRight, nTop) down to
// (nLeft, nFloorTop) and (nRight, nFloorTop). The back wall's picture covers from nLeft to
// nBackRight and from nTop to nBackBottom, which rounding may leave short of the edges.
struct RoomEdges {
    int nWidth = 0;
    int nHeight = 0;
    int nLeft = 0;
    int nRight = 0;
    int nTop = 0;
    int nFloorTop = 0;
    int nBackRight = 0;
    int nBackBottom = 0;
};

// How far a side wall reaches in from the scenery's edge at height y, for a wall whose inner
// edge runs from the top corner in to nDepth at y0, down to the floor's top, and back out to
// the bottom corner.
long long WallDepth(long long y, long long nDepth, long long y0, long long nFloorTop, long long H)
{
    if (y < y0)
        return nDepth * y / y0;
    if (y < nFloorTop)
        return nDepth;
    return nDepth * (H - y) / (H - nFloorTop);
}

// The side walls: left of the ceiling's, back wall's and floor's left edges and right of their
// right edges, each row as deep as the wall reaches anywhere between its top and its bottom. A
// scenery too small for the room to have its shape gets whole rows, and so do the rows between
// a back wall picture that ends short and the floor's outline.
std::vector<RowStretches> VisibleWalls(const RoomEdges& e)
{
    const int W = e.nWidth, H = e.nHeight;
    const int nRightDepth = W - std::min(e.nRight, e.nBackRight);
    std::vector<RowStretches> rows(static_cast<std::size_t>(std::max(H, 0)),
                                   RowStretches{Stretch{0, W}, Stretch{}});
    if (e.nLeft <= 0 || e.nTop <= 0 || e.nFloorTop >= H || nRightDepth <= 0)
        return rows;
    for (int y = 0; y < H; ++y) {
        if (y >= e.nBackBottom && y + 1 < e.nFloorTop)
            continue;
        auto depth = [&](long long nDepth) {
            return std::max(WallDepth(y, nDepth, e.nTop, e.nFloorTop, H),
                            WallDepth(y + 1, nDepth, e.nTop, e.nFloorTop, H));
        };
        const long long nLeft = depth(e.nLeft) + kOutlineMargin;
        const long long nRight = W - depth(nRightDepth) - kOutlineMargin;
        if (nLeft < nRight)
            rows[static_cast<std::size_t>(y)] = {Stretch{0, static_cast<int>(nLeft)},
                                                  Stretch{static_cast<int>(nRight), W}};
    }
    return rows;
}

// The ceiling canvas (W x nTop): between the corners that are blacked out afterwards, which run
// from the canvas's top corners down to (nLeft, nTop) and (nRight, nTop).
std::vector<RowStretches> VisibleCeiling(int W, int nLeft, int nRight, int nTop)
{
    std::vector<RowStretches> rows(static_cast<std::size_t>(std::max(nTop, 0)),
                                   RowStretches{Stretch{0, W}, Stretch{}});
    if (nLeft <= 0 || nTop <= 0 || nRight >= W)
        return rows;
    for (int y = 0; y < nTop; ++y) {
        const long long nFrom = static_cast<long long>(nLeft) * y / nTop - kOutlineMargin;
        const long long nTo = W - static_cast<long long>(W - nRight) * y / nTop + kOutlineMargin;
        if (nFrom > 0 && nFrom < nTo && nTo < W)
            rows[static_cast<std::size_t>(y)] = {Stretch{static_cast<int>(nFrom), static_cast<int>(nTo)},
                                                  Stretch{}};
    }
    return rows;
}

// One row of the transparent copy: the premultiplied blend for a picture with alpha, else black
// keyed out.
void BlitRow(QRgb* d, const QRgb* s, int n, bool bAlpha)
{
    if (!bAlpha) {
        BlitTransparentRow(d, s, n);
        return;
    }
    BlendPremultipliedRow(d, s, n);
}

// Per row of a picture, the spans that what is painted now will not show in at the end, kept
// sorted and apart, a few per row: past that many, a span is left out, and its pixels are
// merely painted once more than needed.
class CHiddenSpans {
public:
    CHiddenSpans(int nWidth, const std::vector<RowStretches>& visible)
        : m_nWidth(nWidth), m_spans(visible.size() * kMaxSpans), m_counts(visible.size(), 0)
    {
        for (std::size_t row = 0; row < visible.size(); ++row) {
            int nAt = 0;
            for (const Stretch& s : visible[row]) {
                if (s.nFrom >= s.nTo)
                    continue;
                Hide(static_cast<int>(row), nAt, s.nFrom);
                nAt = std::max(nAt, s.nTo);
            }
            Hide(static_cast<int>(row), nAt, nWidth);
        }
    }

    int Width() const { return m_nWidth; }

    // Calls shown(from, to) for each part of [nFrom, nTo) on the row that is not hidden.
    template <class Shown>
    void ForEachShown(int row, int nFrom, int nTo, Shown&& shown) const
    {
        const Stretch* p = &m_spans[static_cast<std::size_t>(row) * kMaxSpans];
        const Stretch* pEnd = p + m_counts[static_cast<std::size_t>(row)];
        for (; p != pEnd && nFrom < nTo; ++p) {
            if (p->nTo <= nFrom)
                continue;
            if (p->nFrom >= nTo)
                break;
            if (p->nFrom > nFrom)
                shown(nFrom, p->nFrom);
            nFrom = std::max(nFrom, p->nTo);
        }
        if (nFrom < nTo)
            shown(nFrom, nTo);
    }

    // True when [nFrom, nTo) of the row lies wholly inside one hidden span.
    bool Hides(int row, int nFrom, int nTo) const
    {
        const Stretch* p = &m_spans[static_cast<std::size_t>(row) * kMaxSpans];
        const Stretch* pEnd = p + m_counts[static_cast<std::size_t>(row)];
        while (p != pEnd && p->nTo < nTo)
            ++p;
        return p != pEnd && p->nFrom <= nFrom;
    }

    // True when the whole row is hidden.
    bool HidesRow(int row) const
    {
        const Stretch& first = m_spans[static_cast<std::size_t>(row) * kMaxSpans];
        return m_counts[static_cast<std::size_t>(row)] == 1 && first.nFrom <= 0 && first.nTo >= m_nWidth;
    }

    // Adds [nFrom, nTo) to the row's hidden spans, merging those it meets or touches.
    void Hide(int row, int nFrom, int nTo)
    {
        if (nFrom >= nTo)
            return;
        Stretch* p = &m_spans[static_cast<std::size_t>(row) * kMaxSpans];
        unsigned char& n = m_counts[static_cast<std::size_t>(row)];
        int i = 0;
        while (i < n && p[i].nTo < nFrom)
            ++i;
        int j = i;
        while (j < n && p[j].nFrom <= nTo) {
            nFrom = std::min(nFrom, p[j].nFrom);
            nTo = std::max(nTo, p[j].nTo);
            ++j;
        }
        if (j == i) {
            if (n == kMaxSpans)
                return;
            std::copy_backward(p + i, p + n, p + n + 1);
            ++n;
        } else if (j > i + 1) {
            std::copy(p + j, p + n, p + i + 1);
            n = static_cast<unsigned char>(n - (j - i - 1));
        }
        p[i] = Stretch{nFrom, nTo};
    }

private:
    static constexpr int kMaxSpans = 16;
    int m_nWidth;
    std::vector<Stretch> m_spans;
    std::vector<unsigned char> m_counts;
};

// The pixels [x, xEnd) of a row of tiles laid from the row's pixel 0, t being the tile's row of
// tw pixels: the first tile's width from the tile, then ever longer runs copied from what the row
// already holds, a whole number of tiles back (the floor's tiles are 18 pixels wide at 2.25).
void TileRow(QRgb* d, const QRgb* t, int tw, int x, int xEnd)
{
    const int xStart = x;
    while (x < xEnd) {
        const int nBack = (x - xStart) / tw * tw;
        const QRgb* from = nBack > 0 ? d + x - nBack : t + x % tw;
        const int nRun = std::min(nBack > 0 ? nBack : tw - x % tw, xEnd - x);
        std::memcpy(d + x, from, static_cast<std::size_t>(nRun) * sizeof(QRgb));
        x += nRun;
    }
}

// Fills a polygon of device points with a tile repeated from the picture's top-left corner, within
// the clip: on every row, the pixels whose centres lie inside by the odd-even rule, each span a
// copy of the tile's row. The tile must have no pixel to blend. Within a pixel of an edge this
// may differ from Qt's filling; the outline's pen, three pixels and more wide, covers all of those.
// With hidden spans, only what they leave shown is filled: nothing of the rest is left at the end.
void TilePolygon(QImage& dst, const QImage& tile, const QPolygon& polygon, const QRegion& clip,
                 const CHiddenSpans* pHidden)
{
    const int tw = tile.width(), th = tile.height();
    const int n = static_cast<int>(polygon.size());
    if (tw <= 0 || th <= 0 || n < 3 || dst.depth() != 32 || tile.depth() != 32)
        return;
    const QRect bounds = polygon.boundingRect() & dst.rect();
    std::vector<double> xs;
    for (const QRect& c : clip) {
        const QRect r = c & bounds;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (pHidden != nullptr && pHidden->HidesRow(y))
                continue;
            const double cy = y + 0.5;
            xs.clear();
            for (int i = 0; i < n; ++i) {
                const QPoint a = polygon[i], b = polygon[(i + 1) % n];
                if ((a.y() <= cy) != (b.y() <= cy))
                    xs.push_back(a.x() + (cy - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
            }
            std::sort(xs.begin(), xs.end());
            auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y));
            const auto* t = reinterpret_cast<const QRgb*>(tile.constScanLine(y % th));
            auto fill = [d, t, tw](int x, int xEnd) { TileRow(d, t, tw, x, xEnd); };
            for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Pixel x is inside when xs[k] <= x + 0.5 < xs[k + 1].
                const int x = std::max(static_cast<int>(std::ceil(xs[k] - 0.5)), r.left());
                const int xEnd = std::min(static_cast<int>(std::ceil(xs[k + 1] - 0.5)), r.right() + 1);
                // Most of such a row lies under pictures: only the few pixels between them.
                if (pHidden != nullptr) {
                    pHidden->ForEachShown(y, x, xEnd, fill);
                    continue;
                }
                // The span two rows down starts about here, a row's width away.
                if (y + 2 <= r.bottom() && x < xEnd)
                    PrefetchPixels(d + 2 * (dst.bytesPerLine() / qsizetype(sizeof(QRgb))) + x, xEnd - x, true);
                fill(x, xEnd);
            }
        }
    }
}

// A polygon of logical points filled with a pattern tile of any size and outlined with the
// 3-pixel black pen, all at scale S (the pattern's tiles too). The brush repeats the tile from the
// scenery's top-left corner, so the tiles line up from one polygon to the next.
// Only what lies in shown is painted: later layers cover the rest whole. With hidden spans the
// tile is not copied where they hide it either (the outline is still drawn all over shown).
void PatternPolygon(QImage& dst, unsigned nPattern, std::initializer_list<QPoint> points, double dScale,
                    const QRegion& shown, const CHiddenSpans* pHidden = nullptr)
{
    const QImage pattern = ScaledPicture(nPattern, dScale);
    QPolygon polygon;
    for (const QPoint& p : points)
        polygon << QPoint(ToDevice(p.x(), dScale), ToDevice(p.y(), dScale));
    // A tile with nothing to blend is copied span by span, and only the outline is left to Qt.
    const bool bOwnFill = !s_bPaintWhole && IsOpaquePicture(pattern);
    if (bOwnFill)
        TilePolygon(dst, pattern, polygon, shown, pHidden);
    QPainter painter(&dst);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (shown != QRegion(dst.rect()))
        painter.setClipRegion(shown);
    painter.setPen(QPen(QColor(0, 0, 0), 3 * dScale, Qt::SolidLine));
    if (bOwnFill)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(pattern.isNull() ? QBrush(QColor(64, 64, 64)) : QBrush(pattern));
    painter.drawPolygon(polygon);
}

// A black picture of w x h device pixels, transparent at scales other than 1; null when it has
// no area. Given pixels (rows nStride bytes apart), it lies in those, which it clears.
QImage BlankCanvas(int w, int h, double dScale, uchar* pBits = nullptr, qsizetype nStride = 0)
{
    if (w <= 0 || h <= 0)
        return {};
    const bool bAlpha = dScale != 1.0;
    const QImage::Format format = bAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    QImage canvas = pBits != nullptr ? QImage(pBits, w, h, nStride, format) : QImage(w, h, format);
    canvas.fill(bAlpha ? QColor(Qt::transparent) : QColor(Qt::black));
    return canvas;
}

// Nothing of rows outside [nShownTop, nShownBottom) shows: later layers cover them whole.
void HideRowsOutside(std::vector<RowStretches>& rows, int nShownTop, int nShownBottom)
{
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const int row = static_cast<int>(y);
        if (row < nShownTop || row >= nShownBottom)
            rows[y] = RowStretches{};
    }
}

// Takes out of the stretches of rows [nRowOffset, nRowOffset + rows) what an opaque rectangle of
// covers, painted later, hides at either end of a stretch (the curtains down the scenery's edges).
void HideUnder(std::vector<RowStretches>& rows, const std::vector<Rect>& covers, int nRowOffset = 0)
{
    for (const Rect& c : covers) {
        const int nTop = std::max(c.top - nRowOffset, 0);
        const int nBottom = std::min(c.bottom - nRowOffset, static_cast<int>(rows.size()));
        for (int y = nTop; y < nBottom; ++y) {
            for (Stretch& s : rows[static_cast<std::size_t>(y)]) {
                if (s.nFrom >= s.nTo)
                    continue;
                if (c.left <= s.nFrom && c.right > s.nFrom)
                    s.nFrom = std::min(c.right, s.nTo);
                if (c.right >= s.nTo && c.left < s.nTo)
                    s.nTo = std::max(c.left, s.nFrom);
            }
        }
    }
}

// The prize pictures of one layer of the scenery, darkened transparent copies placed in their
// drawing order, blitted only where neither a later picture's opaque pixels nor a later layer
// (outside the visible stretches) paint over them: the result is the same to the pixel.
class CPrizeLayer {
public:
    CPrizeLayer(QImage& target, const std::vector<RowStretches>& visible, double dScale)
        : m_target(target), m_visible(visible), m_dScale(dScale)
    {
    }

    // The prize picture of this id at the stage's scale, with its top-left corner at device pixel
    // (x, y).
    void Add(unsigned nBitmap, int x, int y)
    {
        if (s_bPaintWhole) {
            const CSprite sprite(nBitmap, 0, 0, 0);
            BlitTransparent(m_target, DarkenPrizePicture(sprite.ScaledImage(m_dScale)), x, y);
            return;
        }
        std::shared_ptr<const CRunPicture> pPrize = ShadedPrizePicture(nBitmap, m_dScale);
        if (!pPrize || m_target.depth() != 32 || x >= m_target.width() || x + pPrize->Width() <= 0
            || y >= m_target.height() || y + pPrize->Height() <= 0)
            return;
        m_placed.push_back(Placed{std::move(pPrize), x, y});
    }

    // Finds what of each picture shows, last picture first.
    void Plan()
    {
        m_pHidden = std::make_unique<CHiddenSpans>(m_target.width(), m_visible);
        CHiddenSpans& hidden = *m_pHidden;
        const int nRows = std::min(m_target.height(), static_cast<int>(m_visible.size()));
        std::vector<Part>& parts = m_parts;
        parts.clear();
        // About a part for every row of every picture: grown as it fills, it was copied over
        // and over, and its fresh pages faulted in once per copy.
        std::size_t nAllRows = 0;
        for (const Placed& p : m_placed)
            nAllRows += static_cast<std::size_t>(std::max(std::min(p.y + p.pPrize->Height(), nRows) - std::max(p.y, 0), 0));
        parts.reserve(nAllRows);
        for (std::size_t k = m_placed.size(); k-- > 0;) {
            const Placed& p = m_placed[k];
            const int nTop = std::max(p.y, 0);
            const int nBottom = std::min(p.y + p.pPrize->Height(), nRows);
            for (int row = nTop; row < nBottom; ++row) {
                const CRunPicture::Row& r = p.pPrize->GetRow(row - p.y);
                const int nFrom = std::max(p.x + r.nFrom, 0), nTo = std::min(p.x + r.nTo, hidden.Width());
                // About half the rows lie wholly under what is drawn later: nothing of them shows,
                // and the row's opaque run, inside them, hides nothing more.
                if (hidden.Hides(row, nFrom, nTo))
                    continue;
                hidden.ForEachShown(row, nFrom, nTo,
                                    [&](int a, int b) {
                                        parts.push_back(Part{static_cast<unsigned>(k), row, a, b});
                                    });
                hidden.Hide(row, std::max(p.x + r.nOpaqueFrom, 0),
                            std::min(p.x + r.nOpaqueTo, hidden.Width()));
            }
        }
    }

    // After Plan: the rows of the target where what lies under the layer still shows through or
    // around its pictures, as bands of whole rows.
    QRegion RowsShowingThrough() const
    {
        QRegion region;
        const int nRows = std::min(m_target.height(), static_cast<int>(m_visible.size()));
        for (int row = 0; row < nRows;) {
            if (m_pHidden->HidesRow(row)) {
                ++row;
                continue;
            }
            const int nTop = row;
            while (row < nRows && !m_pHidden->HidesRow(row))
                ++row;
            region += QRect(0, nTop, m_target.width(), row - nTop);
        }
        return region;
    }

    // After Plan: per row, what the layer's pictures and the later layers hide at the end.
    const CHiddenSpans& Hidden() const { return *m_pHidden; }

    // After Plan: blits what shows in drawing order.
    void Blit()
    {
        const std::vector<Part>& parts = m_parts;
        const qsizetype nDstStride = m_target.bytesPerLine();
        uchar* pDst = m_target.bits();
        auto rowOf = [&](const Part& part) {
            return reinterpret_cast<QRgb*>(pDst + part.nRow * nDstStride) + m_placed[part.nPrize].x;
        };
        for (std::size_t n = parts.size(); n-- > 0;) {
            // Each part lies on a row of its own, far from the last: what a part a few ahead
            // draws over and from is asked for now.
            if (n >= kPrefetchParts) {
                const Part& ahead = parts[n - kPrefetchParts];
                const Placed& q = m_placed[ahead.nPrize];
                q.pPrize->PrefetchRow(ahead.nRow - q.y, ahead.nFrom - q.x, ahead.nTo - q.x, rowOf(ahead));
            }
            const Part& part = parts[n];
            const Placed& p = m_placed[part.nPrize];
            // In picture coordinates; its fills and opaque stretches give their own pixels, the
            // rest is keyed out or blended.
            p.pPrize->DrawRow(part.nRow - p.y, part.nFrom - p.x, part.nTo - p.x, rowOf(part));
        }
        m_placed.clear();
        m_parts.clear();
    }

    void Paint()
    {
        Plan();
        Blit();
    }

private:
    // How many parts ahead of the one drawn the next ones' pixels are asked for.
    static constexpr std::size_t kPrefetchParts = 10;
    struct Placed {
        std::shared_ptr<const CRunPicture> pPrize;
        int x;
        int y;
    };
    struct Part {
        unsigned nPrize;
        int nRow;
        int nFrom;
        int nTo;
    };
    QImage& m_target;
    const std::vector<RowStretches>& m_visible;
    double m_dScale;
    std::vector<Placed> m_placed;
    std::vector<Part> m_parts;
    std::unique_ptr<CHiddenSpans> m_pHidden;
};

}  // namespace

SceneryGeometry ComputeSceneryGeometry(int nWidth, int nHeight)
{
    const int W = nWidth, H = nHeight;
    SceneryGeometry g;
    g.origin = GalleryOrigin(W, H);
    const int x0 = g.origin.x, y0 = g.origin.y;
    g.nTopTrimHeight = y0 / 2;
    g.nBottomTrimHeight = (H - (y0 + kBackWallHeight)) / 2;
    g.nBottomTrimTop = H - g.nBottomTrimHeight;
    const int b = y0 + kBackWallHeight;
    const int e = H - (H - b) / 2;
    const int q = (H - b) / 4;
    g.counter = {Point{0, e}, Point{x0 / 3, e - q}, Point{W - x0 / 3, e - q}, Point{W, e}};
    return g;
}

void CStage::PaintSceneryWhole(bool bWhole)
{
    s_bPaintWhole = bWhole;
}

unsigned CStage::RandomPrizePicture()
{
    return kSceneryPrizes[static_cast<std::size_t>(Random() & 15)];
}

void CStage::PaintScenery(bool bPracticeWall)
{
    if (m_scenery.isNull())
        return;
    const int W = m_nWidth;
    const int H = m_nHeight;
    const double S = m_dScale;
    const SceneryGeometry g = ComputeSceneryGeometry(W, H);
    const int x0 = g.origin.x, y0 = g.origin.y;
    auto qp = [](Point p) { return QPoint(p.x, p.y); };
    const SceneryPrizes prizes = LayOutPrizes(W, H, S);
    if (!s_bPaintWhole) {
        std::vector<unsigned> ids;
        for (const std::vector<PrizePlace>* pPlaces : {&prizes.wall, &prizes.ceiling}) {
            for (const PrizePlace& place : *pPlaces)
                ids.push_back(place.nBitmap);
        }
        PrepareShadedPrizes(std::move(ids), S);
    }

    // The side walls, the ceiling and the floor meet along their outlines and leave only the back
    // wall's place, which its picture fills: in a room of that shape nothing of the black shows.
    const unsigned nWall = bPracticeWall ? kBitmapBackWallPractice : kBitmapBackWallGame;
    const std::shared_ptr<const CRunPicture> pWall = s_bPaintWhole ? nullptr : ScaledRunPicture(nWall, S);
    const bool bRoomShaped = x0 > 0 && y0 > 0 && y0 + kBackWallHeight < H && x0 + kBackWallWidth < W;
    if (s_bPaintWhole || !bRoomShaped || !pWall
        || !std::all_of(kRoomPatterns.begin(), kRoomPatterns.end(), [S](unsigned nPattern) {
               return IsOpaquePicture(ScaledPicture(nPattern, S));
           }))
        m_scenery.fill(Qt::black);

    // Trim strips of opaque tiles hide every row they cover: nothing under them is painted.
    const bool bTilesHide = !s_bPaintWhole && IsOpaqueTile(ScaledPicture(kBitmapTrimTile, S));
    auto hides = [&](int nHeight) { return bTilesHide && nHeight > 0; };
    const int nDeviceHeight = m_scenery.height();
    int nShownTop = 0, nShownBottom = nDeviceHeight;
    if (hides(g.nTopTrimHeight))
        nShownTop = std::min(Dev(g.nTopTrimHeight), nDeviceHeight);
    if (hides(g.nBottomTrimHeight) && Dev(g.nBottomTrimTop) + Dev(g.nBottomTrimHeight) >= nDeviceHeight)
        nShownBottom = std::max(Dev(g.nBottomTrimTop), nShownTop);
    QRegion shown(0, nShownTop, m_scenery.width(), nShownBottom - nShownTop);

    // Curtain segments alternate down both edges (device pixels); the last may reach past the
    // bottom. They are opaque, and nothing painted before them shows under them. They hang edge
    // to edge and flush with the scenery's sides in device pixels: at a scale where a segment's
    // sides are no whole number of pixels, their logical places rounded would now and then leave
    // a row or a column between them.
    struct Segment {
        unsigned nBitmap;
        int x;
        int y;
    };
    std::vector<Segment> segments;
    const QSize segment = ScaledPictureSize(kBitmapCurtainOdd, S);
    const int nStep = std::max(segment.height(), 1);
    for (int k = 1, y = 0; y < m_scenery.height(); y += nStep, ++k) {
        const unsigned nSegment = (k % 2 == 1) ? kBitmapCurtainOdd : kBitmapCurtainEven;
        segments.push_back(Segment{nSegment, 0, y});
        segments.push_back(Segment{nSegment, m_scenery.width() - segment.width(), y});
    }
    std::vector<Rect> curtains;
    for (const Segment& c : segments) {
        const std::shared_ptr<const CRunPicture> pRuns = s_bPaintWhole ? nullptr : ScaledRunPicture(c.nBitmap, S);
        if (pRuns) {
            curtains.push_back(Rect{c.x, c.y, c.x + pRuns->Width(), c.y + pRuns->Height()});
            shown -= QRect(c.x, c.y, pRuns->Width(), pRuns->Height());
        }
    }

    PaintPrizeWall(prizes.wall, nShownTop, nShownBottom, curtains);  // the side walls with their prizes
    PatternPolygon(m_scenery, kBitmapCeiling, {{0, 0}, {W, 0}, {x0 + kBackWallWidth, y0}, {x0, y0}}, S, shown);
    // The layers so far leave the rows under an opaque bottom trim alone, and the trim paints
    // them whole later on.
    PaintCeilingPrizes(prizes.ceiling, x0, y0, nShownTop, curtains, nShownBottom);
    PatternPolygon(m_scenery, kBitmapFloor,
                   {{0, H}, {x0, y0 + kBackWallHeight}, {x0 + kBackWallWidth, y0 + kBackWallHeight}, {W, H}}, S,
                   shown);

    PatternPolygon(m_scenery, kBitmapCounterTop,
                   {qp(g.counter[0]), qp(g.counter[1]), qp(g.counter[2]), qp(g.counter[3])}, S, shown);

    // The big pictures copied whole (curtains, back wall) are kept as runs; painting every layer
    // whole copies the pictures themselves.
    auto copyWhole = [this, S](unsigned nBitmap, int x, int y) {
        if (s_bPaintWhole) {
            const QImage picture = ScaledPicture(nBitmap, S);
            BlitOpaque(m_scenery, x, y, picture, Rect{0, 0, picture.width(), picture.height()});
        } else if (const std::shared_ptr<const CRunPicture> pRuns = ScaledRunPicture(nBitmap, S)) {
            BlitOpaque(m_scenery, x, y, *pRuns);
        }
    };
    for (const Segment& c : segments)
        copyWhole(c.nBitmap, c.x, c.y);

    PaintTopTrim();
    PaintBottomTrim();

    copyWhole(nWall, Dev(x0), Dev(y0));
}

SceneryPrizes CStage::LayOutPrizes(int nWidth, int nHeight, double dScale)
{
    SceneryPrizes prizes;
    const double S = dScale > 0 ? dScale : 1;
    const int W = std::max(nWidth, 0), H = std::max(nHeight, 0);
    if (ToDevice(W, S) <= 0 || ToDevice(H, S) <= 0)
        return prizes;  // no scenery, no draws
    // The random numbers are drawn in this order; every step depends on the size of the picture
    // drawn before it. Only the sizes are read here: nothing is decoded.
    BitmapHeader shown = ReadBitmapHeader(RandomPrizePicture());
    auto column = [&](int x) {
        for (int y = 0; y < H; y += PrizeStep()) {
            const unsigned nBitmap = RandomPrizePicture();
            shown = ReadBitmapHeader(nBitmap);
            prizes.wall.push_back(PrizePlace{nBitmap, x, y});
        }
    };
    for (int x = W / 2; x + shown.nWidth > 0; x -= PrizeStep())
        column(x);
    for (int x = W / 2; x <= W; x += PrizeStep())
        column(x);

    const int y0 = GalleryOrigin(W, H).y;
    if (ToDevice(y0, S) <= 0)
        return prizes;  // no ceiling above a back wall that starts at the top edge
    shown = ReadBitmapHeader(RandomPrizePicture());
    // Rows start at the ceiling's bottom edge and climb in steps of 16 to 22 pixels, each drawn
    // over the one below.
    for (int y = y0; y + shown.nHeight > 0; y -= ((Random() & 6) | 1) + 15) {
        for (int x = 0; x < W; x += PrizeStep()) {
            const unsigned nBitmap = RandomPrizePicture();
            shown = ReadBitmapHeader(nBitmap);
            prizes.ceiling.push_back(PrizePlace{nBitmap, x, y});
        }
    }
    return prizes;
}

void CStage::PaintPrizeWall(const std::vector<PrizePlace>& places, int nShownTop, int nShownBottom,
                            const std::vector<Rect>& covers)
{
    const Point origin = GalleryOrigin(m_nWidth, m_nHeight);
    const int nBackLeft = Dev(origin.x), nBackTop = Dev(origin.y);
    const RoomEdges edges{m_scenery.width(),
                          m_scenery.height(),
                          nBackLeft,
                          Dev(origin.x + kBackWallWidth),
                          nBackTop,
                          Dev(origin.y + kBackWallHeight),
                          nBackLeft + ScaledArtSide(kBackWallWidth, m_dScale),
                          nBackTop + ScaledArtSide(kBackWallHeight, m_dScale)};
    // The pictures show only where the side walls stay visible.
    std::vector<RowStretches> walls = VisibleWalls(edges);
    HideRowsOutside(walls, nShownTop, nShownBottom);
    HideUnder(walls, covers);
    CPrizeLayer layer(m_scenery, walls, m_dScale);
    const int W = m_nWidth, H = m_nHeight, x0 = origin.x, y0 = origin.y;
    auto paintWalls = [&](const QRegion& shown, const CHiddenSpans* pHidden) {
        PatternPolygon(m_scenery, kBitmapLeftWall, {{0, 0}, {x0, y0}, {x0, y0 + kBackWallHeight}, {0, H}},
                       m_dScale, shown, pHidden);
        PatternPolygon(m_scenery, kBitmapRightWall,
                       {{W, 0}, {x0 + kBackWallWidth, y0}, {x0 + kBackWallWidth, y0 + kBackWallHeight}, {W, H}},
                       m_dScale, shown, pHidden);
    };
    if (s_bPaintWhole)
        paintWalls(QRegion(m_scenery.rect()), nullptr);
    for (const PrizePlace& place : places)
        layer.Add(place.nBitmap, Dev(place.x), Dev(place.y));
    layer.Plan();
    // The walls' patterns only where something of them shows between the pictures (their
    // outlines in the rows where it does).
    if (!s_bPaintWhole)
        paintWalls(layer.RowsShowingThrough(), &layer.Hidden());
    layer.Blit();
}

void CStage::PaintCeilingPrizes(const std::vector<PrizePlace>& places, int x0, int y0, int nShownTop,
                                const std::vector<Rect>& covers, int nScratchTop)
{
    const int W = m_nWidth;
    const int nRows = Dev(y0);
    // The canvas starts at the first row that shows (the top trim may cover those above it).
    const int nFirst = std::clamp(nShownTop, 0, std::max(nRows, 0));
    const int nWidth = Dev(W);
    if (nWidth <= 0 || nRows - nFirst <= 0)
        return;  // no ceiling above a back wall that starts at the top edge, or none showing

    // The pictures show only between the side walls' edges, which are blacked out below.
    std::vector<RowStretches> ceiling = VisibleCeiling(nWidth, Dev(x0), Dev(W - x0), nRows);
    ceiling.erase(ceiling.begin(), ceiling.begin() + nFirst);
    HideUnder(ceiling, covers, nFirst);
    // Nothing is drawn outside the stretches, and what the canvas holds there is left out of the
    // copy: the canvas spans only their columns (the ceiling is widest at its top row shown).
    int nLeft = 0, nRight = nWidth;
    if (!s_bPaintWhole) {
        nLeft = nWidth;
        nRight = 0;
        for (const RowStretches& row : ceiling) {
            for (const Stretch& stretch : row) {
                if (stretch.nFrom >= stretch.nTo)
                    continue;
                nLeft = std::min(nLeft, std::max(stretch.nFrom, 0));
                nRight = std::max(nRight, std::min(stretch.nTo, nWidth));
            }
        }
        if (nLeft >= nRight)
            return;
        for (RowStretches& row : ceiling) {
            for (Stretch& stretch : row) {
                if (stretch.nFrom < stretch.nTo)
                    stretch = Stretch{stretch.nFrom - nLeft, stretch.nTo - nLeft};
            }
        }
    }
    // The canvas lies in the scenery's scratch rows where they hold it (at 4K it is some 2 MB,
    // which would be faulted in afresh at every build), else in a picture of its own.
    const int nCanvasWidth = nRight - nLeft, nCanvasRows = nRows - nFirst;
    const int nScratchRow = std::max(nScratchTop, nRows);
    const bool bInScratch = !s_bPaintWhole && m_scenery.depth() == 32 && nCanvasWidth <= m_scenery.width()
        && m_scenery.height() - nScratchRow >= nCanvasRows;
    const qsizetype nStride = m_scenery.bytesPerLine();
    QImage canvas = bInScratch
        ? BlankCanvas(nCanvasWidth, nCanvasRows, m_dScale, m_scenery.bits() + nScratchRow * nStride, nStride)
        : BlankCanvas(nCanvasWidth, nCanvasRows, m_dScale);
    if (canvas.isNull())
        return;
    CPrizeLayer layer(canvas, ceiling, m_dScale);
    for (const PrizePlace& place : places)
        layer.Add(place.nBitmap, Dev(place.x) - nLeft, Dev(place.y) - nFirst);
    layer.Paint();

    // The corners belong to the side walls: black (transparent in a picture with alpha) there
    // lets the walls show through.
    const QColor clear = HasAlpha(canvas) ? QColor(Qt::transparent) : QColor(0, 0, 0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.translate(-nLeft, -nFirst);
    painter.setPen(QPen(clear, 3 * m_dScale, Qt::SolidLine));
    painter.setBrush(QBrush(clear));
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(Dev(x0), Dev(y0)), QPoint(0, Dev(y0))}));
    painter.drawPolygon(QPolygon({QPoint(Dev(W), 0), QPoint(Dev(W - x0), Dev(y0)), QPoint(Dev(W), Dev(y0))}));
    painter.end();

    BlitTransparent(m_scenery, canvas, nLeft, nFirst);
}

void CStage::PaintTopTrim()
{
    const SceneryGeometry g = ComputeSceneryGeometry(m_nWidth, m_nHeight);
    PaintTrimStrip(0, g.nTopTrimHeight);
}

void CStage::PaintBottomTrim()
{
    const SceneryGeometry g = ComputeSceneryGeometry(m_nWidth, m_nHeight);
    PaintTrimStrip(g.nBottomTrimTop, g.nBottomTrimHeight);
}

void CStage::PaintTrimStrip(int nTop, int nHeight)
{
    const int nRows = Dev(nHeight);
    const int nWidth = m_scenery.width();
    const QImage picture = ScaledPicture(kBitmapTrimTile, m_dScale);
    if (m_scenery.isNull() || picture.isNull() || nHeight <= 0 || nRows <= 0)
        return;  // a client area too low for this strip
    // The tiles lie edge to edge in device pixels. At a scale where a tile's side is not a whole
    // number of pixels, placing each at its logical place rounded would now and then step a pixel
    // past the tile and leave a dark seam across the strip.
    const int nTopRow = Dev(nTop);
    const int nStepX = picture.width(), nStepY = picture.height();
    if (!s_bPaintWhole) {
        // Straight into the scenery, cut to the strip's rows: the tiles never overlap, so this
        // gives the pixels that compositing a canvas of them would. Row by row across the strip,
        // each tile's row in turn: the scenery is written in one pass from top to bottom.
        if (picture.depth() != 32 || m_scenery.depth() != 32)
            return;
        const bool bAlpha = HasAlpha(picture);
        // Tiles that hide all under them give each row of the strip the tile's row over and over.
        const bool bOpaque = IsOpaqueTile(picture);
        const int nBottom = std::min(nTopRow + nRows, m_scenery.height());
        for (int row = std::max(nTopRow, 0); row < nBottom; ++row) {
            auto* d = reinterpret_cast<QRgb*>(m_scenery.scanLine(row));
            const auto* s = reinterpret_cast<const QRgb*>(picture.constScanLine((row - nTopRow) % nStepY));
            if (!bOpaque) {
                for (int x = 0; x < nWidth; x += nStepX)
                    BlitRow(d + x, s, std::min(nStepX, nWidth - x), bAlpha);
                continue;
            }
            TileRow(d, s, nStepX, 0, nWidth);
        }
        return;
    }
    QImage canvas = BlankCanvas(nWidth, nRows, m_dScale);
    if (canvas.isNull())
        return;
    for (int y = 0; y < nRows; y += nStepY) {
        for (int x = 0; x < nWidth; x += nStepX)
            BlitTransparent(canvas, picture, x, y);
    }
    BlitTransparent(m_scenery, canvas, 0, nTopRow);
}
