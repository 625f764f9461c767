// The gallery scenery: room, prize walls, ceiling prizes, curtains, trims and back wall.
#include "graphics/Stage.h"

#include "graphics/Blit.h"
#include "graphics/Sprite.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <initializer_list>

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

// A polygon filled with an 8 x 8 pattern and outlined with the 3-pixel black pen.
void PatternPolygon(QImage& dst, unsigned nPattern, std::initializer_list<QPoint> points)
{
    const CSprite pattern(nPattern, 0, 0, 0);
    QPainter painter(&dst);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 0), 3, Qt::SolidLine));
    painter.setBrush(pattern.Image().isNull() ? QBrush(QColor(64, 64, 64)) : QBrush(pattern.Image()));
    painter.drawPolygon(QPolygon(QList<QPoint>(points)));
}

// A black full-width canvas for a strip of the scenery; null when the strip has no height.
QImage MakeCanvas(int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return {};
    QImage canvas(nWidth, nHeight, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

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

unsigned CStage::RandomPrizePicture()
{
    return kSceneryPrizes[static_cast<std::size_t>(Random() & 15)];
}

void CStage::PaintScenery(bool bPracticeWall)
{
    if (m_scenery.isNull())
        return;
    const int W = m_scenery.width();
    const int H = m_scenery.height();
    const SceneryGeometry g = ComputeSceneryGeometry(W, H);
    const int x0 = g.origin.x, y0 = g.origin.y;
    auto qp = [](Point p) { return QPoint(p.x, p.y); };

    PatternPolygon(m_scenery, kBitmapLeftWall, {{0, 0}, {x0, y0}, {x0, y0 + kBackWallHeight}, {0, H}});
    PatternPolygon(m_scenery, kBitmapRightWall,
                   {{W, 0}, {x0 + kBackWallWidth, y0}, {x0 + kBackWallWidth, y0 + kBackWallHeight}, {W, H}});
    PaintPrizeWall();
    PatternPolygon(m_scenery, kBitmapCeiling, {{0, 0}, {W, 0}, {x0 + kBackWallWidth, y0}, {x0, y0}});
    PaintCeilingPrizes(x0, y0);
    PatternPolygon(m_scenery, kBitmapFloor,
                   {{0, H}, {x0, y0 + kBackWallHeight}, {x0 + kBackWallWidth, y0 + kBackWallHeight}, {W, H}});

    PatternPolygon(m_scenery, kBitmapCounterTop,
                   {qp(g.counter[0]), qp(g.counter[1]), qp(g.counter[2]), qp(g.counter[3])});

    // Curtain segments alternate down both edges; the last may reach past the bottom.
    const CSprite odd(kBitmapCurtainOdd, 0, 0, 0);
    const CSprite even(kBitmapCurtainEven, 0, 0, 0);
    const int nStep = std::max(odd.GetHeight(), 1);
    for (int k = 1, y = 0; y < H; y += nStep, ++k) {
        const QImage& seg = (k % 2 == 1) ? odd.Image() : even.Image();
        const Rect whole{0, 0, seg.width(), seg.height()};
        BlitOpaque(m_scenery, 0, y, seg, whole);
        BlitOpaque(m_scenery, W - odd.GetWidth(), y, seg, whole);
    }

    PaintTopTrim();
    PaintBottomTrim();

    const CSprite wall(bPracticeWall ? kBitmapBackWallPractice : kBitmapBackWallGame, 0, 0, 0);
    BlitOpaque(m_scenery, x0, y0, wall.Image(), Rect{0, 0, wall.GetWidth(), wall.GetHeight()});
}

void CStage::PaintPrizeWall()
{
    const int W = m_scenery.width();
    const int H = m_scenery.height();
    CSprite sprite(RandomPrizePicture(), 0, 0, 0);

    auto column = [&](int x) {
        for (int y = 0; y < H; y += PrizeStep()) {
            sprite.SetBitmap(RandomPrizePicture());
            sprite.SetPosition(x, y);
            BlitTransparent(m_scenery, sprite);
        }
    };

    for (int x = W / 2; x + sprite.GetWidth() > 0; x -= PrizeStep())
        column(x);
    for (int x = W / 2; x <= W; x += PrizeStep())
        column(x);
}

void CStage::PaintCeilingPrizes(int x0, int y0)
{
    const int W = m_scenery.width();
    QImage canvas = MakeCanvas(W, y0);
    if (canvas.isNull())
        return;  // no ceiling above a back wall that starts at the top edge

    CSprite sprite(RandomPrizePicture(), 0, 0, 0);
    // Rows start at the ceiling's bottom edge and climb in steps of 16 to 22 pixels, each drawn
    // over the one below.
    for (int y = y0; y + sprite.GetHeight() > 0; y -= ((Random() & 6) | 1) + 15) {
        for (int x = 0; x < W; x += PrizeStep()) {
            sprite.SetBitmap(RandomPrizePicture());
            sprite.SetPosition(x, y);
            BlitTransparent(canvas, sprite);
        }
    }

    // The corners belong to the side walls: black there lets the walls show through.
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 0), 3, Qt::SolidLine));
    painter.setBrush(QBrush(QColor(0, 0, 0)));
    painter.drawPolygon(QPolygon({QPoint(0, 0), QPoint(x0, y0), QPoint(0, y0)}));
    painter.drawPolygon(QPolygon({QPoint(W, 0), QPoint(W - x0, y0), QPoint(W, y0)}));
    painter.end();

    CompositeStrip(canvas, 0);
}

void CStage::PaintTopTrim()
{
    const SceneryGeometry g = ComputeSceneryGeometry(m_scenery.width(), m_scenery.height());
    PaintTrimStrip(0, g.nTopTrimHeight);
}

void CStage::PaintBottomTrim()
{
    const SceneryGeometry g = ComputeSceneryGeometry(m_scenery.width(), m_scenery.height());
    PaintTrimStrip(g.nBottomTrimTop, g.nBottomTrimHeight);
}

void CStage::PaintTrimStrip(int nTop, int nHeight)
{
    const int W = m_scenery.width();
    QImage canvas = MakeCanvas(W, nHeight);
    if (canvas.isNull())
        return;  // a client area too low for this strip
    CSprite tile(kBitmapTrimTile, 0, 0, 0);
    const int dx = std::max(tile.GetWidth(), 1);
    const int dy = std::max(tile.GetHeight(), 1);
    for (int y = 0; y <= nHeight; y += dy) {
        for (int x = 0; x <= W; x += dx) {
            tile.SetPosition(x, y);
            BlitTransparent(canvas, tile);
        }
    }
    CompositeStrip(canvas, nTop);
}

void CStage::CompositeStrip(const QImage& canvas, int nTop)
{
    BlitTransparent(m_scenery, canvas, 0, nTop);
}
