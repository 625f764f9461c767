// The gallery scenery: room, prize walls, ceiling prizes, curtains, trims and back wall.
#include "graphics/Stage.h"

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

#include <algorithm>
#include <array>
#include <initializer_list>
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

// Odd steps from 51 to 81 between neighbouring pictures.
int PrizeStep()
{
    return ((Random() & 30) | 1) + 50;
}

// A polygon of logical points filled with a pattern tile of any size and outlined with the
// 3-pixel black pen, all at scale S (the pattern's tiles too). The brush repeats the tile from the
// scenery's top-left corner, so the tiles line up from one polygon to the next.
void PatternPolygon(QImage& dst, unsigned nPattern, std::initializer_list<QPoint> points, double dScale)
{
    const QImage pattern = ScaledPicture(nPattern, dScale);
    QPolygon polygon;
    for (const QPoint& p : points)
        polygon << QPoint(ToDevice(p.x(), dScale), ToDevice(p.y(), dScale));
    QPainter painter(&dst);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 0), 3 * dScale, Qt::SolidLine));
    painter.setBrush(pattern.isNull() ? QBrush(QColor(64, 64, 64)) : QBrush(pattern));
    painter.drawPolygon(polygon);
}

// Per row of a picture, up to two stretches [from, to) where a layer painted now can still show
// at the end; the rest is painted over by opaque layers later, so nothing is blitted there. Each
// stretch reaches a few pixels past its edge, beyond the reach of the 3-pixel outlines.
struct Stretch {
    int nFrom = 0;
    int nTo = 0;
};
using RowStretches = std::array<Stretch, 2>;
constexpr int kOutlineMargin = 4;

// How far a side wall reaches in from the window's edge on row y, for a wall whose inner edge
// runs from the top corner in to nDepth at y0, down to the floor's top, and back out to the
// bottom corner.
long long WallDepth(int y, int nDepth, int y0, int nFloorTop, int H)
{
    if (y < y0)
        return static_cast<long long>(nDepth) * y / y0;
    if (y < nFloorTop)
        return nDepth;
    return static_cast<long long>(nDepth) * (H - y) / (H - nFloorTop);
}

// The side walls: left of the ceiling's, back wall's and floor's left edges and right of their
// right edges. A window too small for the room to have its shape gets whole rows.
std::vector<RowStretches> VisibleWalls(int W, int H, Point origin)
{
    const int x0 = origin.x, y0 = origin.y;
    const int nFloorTop = y0 + kBackWallHeight;
    const int nRightDepth = W - (x0 + kBackWallWidth);
    std::vector<RowStretches> rows(static_cast<std::size_t>(std::max(H, 0)),
                                   RowStretches{Stretch{0, W}, Stretch{}});
    if (x0 <= 0 || y0 <= 0 || nFloorTop >= H || nRightDepth <= 0)
        return rows;
    for (int y = 0; y < H; ++y) {
        const long long nLeft = WallDepth(y, x0, y0, nFloorTop, H) + kOutlineMargin;
        const long long nRight = W - WallDepth(y, nRightDepth, y0, nFloorTop, H) - kOutlineMargin;
        if (nLeft < nRight)
            rows[static_cast<std::size_t>(y)] = {Stretch{0, static_cast<int>(nLeft)},
                                                  Stretch{static_cast<int>(nRight), W}};
    }
    return rows;
}

// The ceiling canvas (W x y0): between the side walls' edges, which are blacked out afterwards.
std::vector<RowStretches> VisibleCeiling(int W, int x0, int y0)
{
    std::vector<RowStretches> rows(static_cast<std::size_t>(std::max(y0, 0)),
                                   RowStretches{Stretch{0, W}, Stretch{}});
    if (x0 <= 0 || y0 <= 0)
        return rows;
    for (int y = 0; y < y0; ++y) {
        const long long nIn = static_cast<long long>(x0) * y / y0 - kOutlineMargin;
        if (nIn > 0 && nIn < W - nIn)
            rows[static_cast<std::size_t>(y)] = {Stretch{static_cast<int>(nIn), static_cast<int>(W - nIn)},
                                                  Stretch{}};
    }
    return rows;
}

// The transparent copy of a picture at (x, y), only within each row's stretches.
void BlitTransparentWithin(QImage& dst, const QImage& src, int x, int y,
                           const std::vector<RowStretches>& rows)
{
    if (src.isNull() || dst.isNull() || src.format() != dst.format())
        return;
    const int W = dst.width();
    const int nTop = std::max(y, 0);
    const int nBottom = std::min({y + src.height(), dst.height(), static_cast<int>(rows.size())});
    const qsizetype nSrcStride = src.bytesPerLine();
    const qsizetype nDstStride = dst.bytesPerLine();
    const uchar* pSrc = src.constBits();
    uchar* pDst = dst.bits();
    for (int row = nTop; row < nBottom; ++row) {
        auto* d = reinterpret_cast<QRgb*>(pDst + row * nDstStride);
        const auto* s = reinterpret_cast<const QRgb*>(pSrc + (row - y) * nSrcStride);
        for (const Stretch& stretch : rows[static_cast<std::size_t>(row)]) {
            const int a = std::max({stretch.nFrom, x, 0});
            const int b = std::min({stretch.nTo, x + src.width(), W});
            if (a < b)
                BlitTransparentRow(d + a, s + (a - x), b - a);
        }
    }
}

}  // namespace

QImage CStage::MakeCanvas(int nWidth, int nHeight) const
{
    const int w = Dev(nWidth), h = Dev(nHeight);
    if (w <= 0 || h <= 0)
        return {};
    if (m_dScale != 1.0) {
        QImage canvas(w, h, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        return canvas;
    }
    QImage canvas(w, h, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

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

    PatternPolygon(m_scenery, kBitmapLeftWall, {{0, 0}, {x0, y0}, {x0, y0 + kBackWallHeight}, {0, H}}, S);
    PatternPolygon(m_scenery, kBitmapRightWall,
                   {{W, 0}, {x0 + kBackWallWidth, y0}, {x0 + kBackWallWidth, y0 + kBackWallHeight}, {W, H}}, S);
    PaintPrizeWall(prizes.wall);
    PatternPolygon(m_scenery, kBitmapCeiling, {{0, 0}, {W, 0}, {x0 + kBackWallWidth, y0}, {x0, y0}}, S);
    PaintCeilingPrizes(prizes.ceiling, x0, y0);
    PatternPolygon(m_scenery, kBitmapFloor,
                   {{0, H}, {x0, y0 + kBackWallHeight}, {x0 + kBackWallWidth, y0 + kBackWallHeight}, {W, H}}, S);

    PatternPolygon(m_scenery, kBitmapCounterTop,
                   {qp(g.counter[0]), qp(g.counter[1]), qp(g.counter[2]), qp(g.counter[3])}, S);

    // Curtain segments alternate down both edges; the last may reach past the bottom.
    const CSprite odd(kBitmapCurtainOdd, 0, 0, 0);
    const QImage oddPicture = ScaledPicture(kBitmapCurtainOdd, S);
    const QImage evenPicture = ScaledPicture(kBitmapCurtainEven, S);
    const int nStep = std::max(odd.GetHeight(), 1);
    for (int k = 1, y = 0; y < H; y += nStep, ++k) {
        const QImage& seg = (k % 2 == 1) ? oddPicture : evenPicture;
        const Rect whole{0, 0, seg.width(), seg.height()};
        BlitOpaque(m_scenery, 0, Dev(y), seg, whole);
        BlitOpaque(m_scenery, Dev(W - odd.GetWidth()), Dev(y), seg, whole);
    }

    PaintTopTrim();
    PaintBottomTrim();

    const QImage wall = ScaledPicture(bPracticeWall ? kBitmapBackWallPractice : kBitmapBackWallGame, S);
    BlitOpaque(m_scenery, Dev(x0), Dev(y0), wall, Rect{0, 0, wall.width(), wall.height()});
}

SceneryPrizes CStage::LayOutPrizes(int nWidth, int nHeight, double dScale)
{
    SceneryPrizes prizes;
    const double S = dScale > 0 ? dScale : 1;
    const int W = std::max(nWidth, 0), H = std::max(nHeight, 0);
    if (ToDevice(W, S) <= 0 || ToDevice(H, S) <= 0)
        return prizes;  // no scenery, no draws
    // The random numbers are drawn in this order; every step depends on the size of the picture
    // drawn before it.
    CSprite sprite(RandomPrizePicture(), 0, 0, 0);
    auto column = [&](int x) {
        for (int y = 0; y < H; y += PrizeStep()) {
            const unsigned nBitmap = RandomPrizePicture();
            sprite.SetBitmap(nBitmap);
            prizes.wall.push_back(PrizePlace{nBitmap, x, y});
        }
    };
    for (int x = W / 2; x + sprite.GetWidth() > 0; x -= PrizeStep())
        column(x);
    for (int x = W / 2; x <= W; x += PrizeStep())
        column(x);

    const int y0 = GalleryOrigin(W, H).y;
    if (ToDevice(y0, S) <= 0)
        return prizes;  // no ceiling above a back wall that starts at the top edge
    sprite.SetBitmap(RandomPrizePicture());
    // Rows start at the ceiling's bottom edge and climb in steps of 16 to 22 pixels, each drawn
    // over the one below.
    for (int y = y0; y + sprite.GetHeight() > 0; y -= ((Random() & 6) | 1) + 15) {
        for (int x = 0; x < W; x += PrizeStep()) {
            const unsigned nBitmap = RandomPrizePicture();
            sprite.SetBitmap(nBitmap);
            prizes.ceiling.push_back(PrizePlace{nBitmap, x, y});
        }
    }
    return prizes;
}

void CStage::PaintPrizeWall(const std::vector<PrizePlace>& places)
{
    // At scale 1 the pictures go only where the side walls stay visible; at other scales whole.
    const bool bClip = m_dScale == 1.0;
    const std::vector<RowStretches> walls = bClip ? VisibleWalls(m_nWidth, m_nHeight, GalleryOrigin(m_nWidth, m_nHeight))
                                                  : std::vector<RowStretches>{};
    for (const PrizePlace& place : places) {
        const CSprite sprite(place.nBitmap, 0, 0, 0);
        const QImage picture = DarkenPrizePicture(sprite.ScaledImage(m_dScale));
        if (bClip)
            BlitTransparentWithin(m_scenery, picture, place.x, place.y, walls);
        else
            BlitTransparent(m_scenery, picture, Dev(place.x), Dev(place.y));
    }
}

void CStage::PaintCeilingPrizes(const std::vector<PrizePlace>& places, int x0, int y0)
{
    const int W = m_nWidth;
    QImage canvas = MakeCanvas(W, y0);
    if (canvas.isNull())
        return;  // no ceiling above a back wall that starts at the top edge

    // At scale 1 the pictures go only between the side walls' edges, which are blacked out below.
    const bool bClip = m_dScale == 1.0;
    const std::vector<RowStretches> ceiling = bClip ? VisibleCeiling(W, x0, y0)
                                                    : std::vector<RowStretches>{};
    for (const PrizePlace& place : places) {
        const CSprite sprite(place.nBitmap, 0, 0, 0);
        const QImage picture = DarkenPrizePicture(sprite.ScaledImage(m_dScale));
        if (bClip)
            BlitTransparentWithin(canvas, picture, place.x, place.y, ceiling);
        else
            BlitTransparent(canvas, picture, Dev(place.x), Dev(place.y));
    }

    // The corners belong to the side walls: black (transparent in a picture with alpha) there
    // lets the walls show through.
    const QColor clear = HasAlpha(canvas) ? QColor(Qt::transparent) : QColor(0, 0, 0);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QPen(clear, 3 * m_dScale, Qt::SolidLine));
    painter.setBrush(QBrush(clear));
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(Dev(x0), Dev(y0)), QPoint(0, Dev(y0))}));
    painter.drawPolygon(QPolygon({QPoint(Dev(W), 0), QPoint(Dev(W - x0), Dev(y0)), QPoint(Dev(W), Dev(y0))}));
    painter.end();

    CompositeStrip(canvas, 0);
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
    const int W = m_nWidth;
    QImage canvas = MakeCanvas(W, nHeight);
    if (canvas.isNull())
        return;  // a client area too low for this strip
    const CSprite tile(kBitmapTrimTile, 0, 0, 0);
    const QImage picture = ScaledPicture(kBitmapTrimTile, m_dScale);
    const int dx = std::max(tile.GetWidth(), 1);
    const int dy = std::max(tile.GetHeight(), 1);
    for (int y = 0; y <= nHeight; y += dy) {
        for (int x = 0; x <= W; x += dx)
            BlitTransparent(canvas, picture, Dev(x), Dev(y));
    }
    CompositeStrip(canvas, nTop);
}

void CStage::CompositeStrip(const QImage& canvas, int nTop)
{
    BlitTransparent(m_scenery, canvas, 0, Dev(nTop));
}
