// The gun: seven filled faces between the muzzle and the butt.
#include "graphics/Gun.h"

#include "graphics/DirtyRegion.h"
#include "graphics/ScaledPicture.h"
#include "graphics/Sprite.h"
#include "graphics/StageLayout.h"

#include <QBrush>
#include <QPainter>
#include <QPen>
#include <QRegion>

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

Rect CGun::Bounds() const
{
    // The corners of the faces, without building them: across, the muzzle's, the middle's and
    // the butt's x, 5 either side; down, the muzzle's and the middle's y 5 either side and the
    // butt's from 15 above to 20 below. The middle lies between the two ends.
    const int X1 = m_ptMuzzle.x, Y1 = m_ptMuzzle.y;
    const int X2 = m_ptButt.x, Y2 = m_ptButt.y;
    const int left = std::min(X1, X2) - 5, right = std::max(X1, X2) + 5;
    const int top = std::min(Y1 - 5, Y2 - 15), bottom = std::max(Y1 + 5, Y2 + 20);
    // A corner at x covers the pixel from x to x + 1, and the one-pixel outline may reach a pixel
    // past the corner points.
    return Rect{left - 1, top - 1, right + 2, bottom + 2};
}

void CGun::Draw(QImage& frame, double dScale) const
{
    DrawClipped(frame, Point{}, dScale, nullptr);
}

Rect CGun::DeviceBounds(double dScale) const
{
    // At scales other than 1 the outline is S pixels wide and the corners are rounded: a margin
    // of S + 1 device pixels holds all of it.
    Rect gun = ToDeviceCover(Bounds(), dScale);
    if (dScale != 1.0) {
        const int m = static_cast<int>(dScale) + 1;
        gun = Rect{gun.left - m, gun.top - m, gun.right + m, gun.bottom + m};
    }
    return gun;
}

void CGun::Draw(QImage& target, const CDirtyRegion& clip, double dScale, Point origin) const
{
    const Rect gun = DeviceBounds(dScale);
    QRegion region;
    for (const Rect& r : clip) {
        const Rect part = IntersectRect(r, gun);
        if (!IsRectEmpty(part))
            region += QRect(part.left - origin.x, part.top - origin.y, part.Width(), part.Height());
    }
    if (!region.isEmpty())
        DrawClipped(target, origin, dScale, &region);
}

void CGun::DrawClipped(QImage& target, Point origin, double dScale, const QRegion* pClip) const
{
    if (target.isNull())
        return;
    // Pattern brushes line up with the frame's origin, as fill patterns always have.
    auto brushOf = [dScale](const CSprite& s, QColor fallback) {
        const QImage pattern = s.ScaledImage(dScale);
        return pattern.isNull() ? QBrush(fallback) : QBrush(pattern);
    };
    const QBrush barrel = brushOf(*m_pBarrelSprite, QColor(96, 96, 96));
    const QBrush stock = brushOf(*m_pStockSprite, QColor(128, 64, 0));

    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(0, 0, 0), 1 * dScale, Qt::SolidLine));
    // The points move by whole pixels and the painter keeps no transform, so the faces, the
    // outline and the patterns fall on the same pixels as in the frame. (A one-pixel outline is
    // drawn from where the target's edges cut it: the target must have the frame's edges
    // wherever the gun crosses them.)
    painter.setBrushOrigin(-origin.x, -origin.y);
    if (pClip != nullptr)
        painter.setClipRegion(*pClip);
    for (const Face& face : Faces()) {
        painter.setBrush(face.bBarrel ? barrel : stock);
        QPolygon polygon = face.polygon;
        for (QPoint& p : polygon)
            p = QPoint(ToDevice(p.x(), dScale) - origin.x, ToDevice(p.y(), dScale) - origin.y);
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
