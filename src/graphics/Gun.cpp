// The gun: seven filled faces between the muzzle and the butt.
#include "graphics/Gun.h"

#include "graphics/ScaledPicture.h"
#include "graphics/Sprite.h"
#include "graphics/StageLayout.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

#include <algorithm>

CGun::CGun()
    : m_pBarrelSprite(std::make_unique<CSprite>(kBarrelBitmap, 0, 0, 0)),
      m_pStockSprite(std::make_unique<CSprite>(kPracticeStockBitmap, 0, 0, 0))
{
}

CGun::~CGun() = default;

void CGun::SetStockBitmap(int nBitmapId)
{
    m_nStockBitmap = nBitmapId;
    m_pStockSprite->SetBitmap(static_cast<unsigned>(nBitmapId));
}

std::array<CGun::Face, 7> CGun::Faces() const
{
    const int X1 = m_ptMuzzle.x, Y1 = m_ptMuzzle.y;
    const int X2 = m_ptButt.x, Y2 = m_ptButt.y;
    // The middle rounds toward the muzzle: the half distance is truncated.
    const int MX = X1 > X2 ? X1 - (X1 - X2) / 2 : X1 + (X2 - X1) / 2;
    const int MY = Y1 > Y2 ? Y1 - (Y1 - Y2) / 2 : Y1 + (Y2 - Y1) / 2;
    const int d = X1 > X2 ? -5 : 5;
    const bool bTop = Y1 < Y2;

    auto quad = [](int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy) {
        return QPolygon({QPoint(ax, ay), QPoint(bx, by), QPoint(cx, cy), QPoint(dx, dy)});
    };

    std::array<Face, 7> f;
    f[0] = {quad(MX + d, MY - 5, X1 + d, Y1 - 5, X1 + d, Y1 + 5, MX + d, MY + 5), true};
    f[1] = {quad(MX + d, MY - 5, X2 + d, Y2 - 10, X2 + d, Y2 + 15, MX + d, MY + 5), false};
    f[2] = bTop ? Face{quad(MX + 5, MY - 5, X1 + 5, Y1 - 5, X1 - 5, Y1 - 5, MX - 5, MY - 5), true}
                : Face{quad(MX + 5, MY + 5, X1 + 5, Y1 + 5, X1 - 5, Y1 + 5, MX - 5, MY + 5), true};
    f[3] = bTop ? Face{quad(MX - 5, MY - 5, X2 - 5, Y2 - 10, X2 + 5, Y2 - 10, MX + 5, MY - 5), false}
                : Face{quad(MX - 5, MY + 5, X2 - 5, Y2 + 15, X2 + 5, Y2 + 15, MX + 5, MY + 5), false};
    f[4] = {quad(MX - d, MY - 5, X1 - d, Y1 - 5, X1 - d, Y1 + 5, MX - d, MY + 5), true};
    f[5] = {quad(MX - d, MY - 5, X2 - d, Y2 - 10, X2 - d, Y2 + 15, MX - d, MY + 5), false};
    f[6] = {QPolygon({QPoint(X2 - 5, Y2 - 10), QPoint(X2, Y2 - 15), QPoint(X2 + 5, Y2 - 10),
                      QPoint(X2 + 5, Y2 + 15), QPoint(X2, Y2 + 20), QPoint(X2 - 5, Y2 + 15)}),
            false};
    return f;
}

void CGun::Draw(QImage& frame, double dScale) const
{
    if (frame.isNull())
        return;
    // Pattern brushes line up with the picture's origin, as fill patterns always have.
    auto brushOf = [dScale](const CSprite& s, QColor fallback) {
        const QImage pattern = s.ScaledImage(dScale);
        return pattern.isNull() ? QBrush(fallback) : QBrush(pattern);
    };
    const QBrush barrel = brushOf(*m_pBarrelSprite, QColor(96, 96, 96));
    const QBrush stock = brushOf(*m_pStockSprite, QColor(128, 64, 0));

    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 0), 1 * dScale, Qt::SolidLine));
    for (const Face& face : Faces()) {
        painter.setBrush(face.bBarrel ? barrel : stock);
        QPolygon polygon = face.polygon;
        if (dScale != 1.0) {
            for (QPoint& p : polygon)
                p = QPoint(ToDevice(p.x(), dScale), ToDevice(p.y(), dScale));
        }
        painter.drawPolygon(polygon);
    }
}

namespace {

constexpr int kGunSpread = 100;
constexpr int kGunMargin = 25;

// One axis of the aim: m is the muzzle, b the butt, d the mouse motion on that axis.
// The butt swings against the muzzle, and trails it by at most the spread on the side it swings
// to (a motion of 0 counts as backward).
void AimAxis(int& m, int& b, int d)
{
    m += d;
    b -= d;
    b = d > 0 ? std::max(b, m - kGunSpread) : std::min(b, m + kGunSpread);
}

}  // namespace

Rect AimGun(CGun& gun, int dx, int dy)
{
    const Rect before = SpanRect(Point{gun.GetMuzzleX(), gun.GetMuzzleY()},
                                 Point{gun.GetButtX(), gun.GetButtY()}, kGunMargin);
    int mx = gun.GetMuzzleX(), bx = gun.GetButtX();
    int my = gun.GetMuzzleY(), by = gun.GetButtY();
    AimAxis(mx, bx, dx);
    AimAxis(my, by, dy);
    gun.SetMuzzle(mx, my);
    gun.SetButt(bx, by);
    return UnionRect(before, SpanRect(Point{mx, my}, Point{bx, by}, kGunMargin));
}
