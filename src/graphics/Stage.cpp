// The stage: composition of the dirty rectangle and the one copy to the screen per paint.
#include "graphics/Stage.h"

#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/StageLayout.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>

Point GalleryOrigin(int nWidth, int nHeight)
{
    return Point{nWidth / 2 - 188, (nHeight / 2 - 110) / 2};
}

namespace {

// Where a sprite's picture lands in the frame at scale S: its rectangle widened to whole device
// pixels, and the picture itself should its size differ from the rectangle's.
Rect DrawnRect(const CSprite& sprite, double dScale)
{
    if (dScale == 1.0)
        return sprite.GetRect();
    const int x = ToDevice(sprite.GetLeft(), dScale), y = ToDevice(sprite.GetTop(), dScale);
    return UnionRect(ToDeviceCover(sprite.GetRect(), dScale),
                     Rect{x, y, x + ToDevice(sprite.GetWidth(), dScale) + 1,
                          y + ToDevice(sprite.GetHeight(), dScale) + 1});
}

}  // namespace

CStage::CStage(int nWidth, int nHeight, bool bPracticeWall, double dScale)
    : m_dScale(dScale > 0 ? dScale : 1), m_nWidth(std::max(nWidth, 0)), m_nHeight(std::max(nHeight, 0))
{
    const int w = Dev(std::max(nWidth, 0));
    const int h = Dev(std::max(nHeight, 0));
    if (w > 0 && h > 0) {
        m_frame = QImage(w, h, QImage::Format_RGB32);
        m_frame.fill(Qt::black);
        m_scenery = QImage(w, h, QImage::Format_RGB32);
        m_scenery.fill(Qt::black);
    }
    PaintScenery(bPracticeWall);
    m_pGun = std::make_unique<CGun>();
}

CStage::~CStage() = default;

int CStage::Dev(int v) const
{
    return ToDevice(v, m_dScale);
}

Rect CStage::DeviceDirty() const
{
    if (m_dScale == 1.0)
        return *g_pDirtyRect;
    return UnionRect(m_rectDevice, ToDeviceCover(*g_pDirtyRect, m_dScale));
}

void CStage::MarkSprites()
{
    // The marking is done on device pixels: at scales other than 1 a picture may reach a pixel
    // past its logical rectangle. Walk again while the rectangle grows: a sprite early in the
    // list that overlaps only the area a later sprite added must be redrawn too, or the restore
    // would erase it.
    m_rectDevice = ToDeviceCover(*g_pDirtyRect, m_dScale);
    Rect before;
    do {
        before = m_rectDevice;
        for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext()) {
            const Rect drawn = DrawnRect(*p, m_dScale);
            if (RectsMeet(drawn, m_rectDevice)) {
                *g_pDirtyRect = UnionRect(*g_pDirtyRect, p->GetRect());
                m_rectDevice = UnionRect(m_rectDevice, drawn);
                p->SetFlag(SPRITE_REDRAW);
            } else {
                p->ClearFlag(SPRITE_REDRAW);
            }
        }
    } while (!(before == m_rectDevice));
}

void CStage::RestoreBackground()
{
    const Rect r = DeviceDirty();
    if (IsRectEmpty(r))
        return;
    BlitOpaque(m_frame, r.left, r.top, m_scenery, r);
}

void CStage::DrawSprites()
{
    for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext()) {
        if (!p->TestFlag(SPRITE_REDRAW))
            continue;
        if (p->TestFlag(SPRITE_TRANSPARENT))
            DrawTransparent(*p);
        else
            DrawOpaque(*p);
    }
}

void CStage::DrawOpaque(CSprite& sprite)
{
    const QImage picture = sprite.ScaledImage(m_dScale);
    BlitOpaque(m_frame, Dev(sprite.GetLeft()), Dev(sprite.GetTop()), picture,
               Rect{0, 0, picture.width(), picture.height()});
    sprite.ClearFlag(SPRITE_REDRAW);
}

void CStage::DrawTransparent(CSprite& sprite)
{
    // Unlike the opaque copy this leaves SPRITE_REDRAW as it was; the next MarkSprites sets or
    // clears it again for every listed sprite.
    BlitTransparent(m_frame, sprite.ScaledImage(m_dScale), Dev(sprite.GetLeft()), Dev(sprite.GetTop()));
}

void CStage::Present(QPainter* pScreen)
{
    m_rectLastCopy = Rect{};
    MarkSprites();
    RestoreBackground();
    DrawSprites();
    const Rect dirty = DeviceDirty();
    m_rectDevice = Rect{};
    if (IsRectEmpty(dirty))
        return;
    m_pGun->Draw(m_frame, m_dScale);
    // The dirty rectangle may reach past the client area (a fresh gun, shots beyond the edges).
    m_rectLastCopy = IntersectRect(dirty, Rect{0, 0, m_frame.width(), m_frame.height()});
    if (pScreen && !IsRectEmpty(m_rectLastCopy)) {
        const QRect source(m_rectLastCopy.left, m_rectLastCopy.top, m_rectLastCopy.Width(),
                           m_rectLastCopy.Height());
        // The screen's painter counts in its own units; one frame pixel is one of its pixels.
        const qreal ratio = pScreen->device() != nullptr ? pScreen->device()->devicePixelRatioF() : 1;
        if (ratio == 1.0)
            pScreen->drawImage(source, m_frame, source);
        else
            pScreen->drawImage(QRectF(source.x() / ratio, source.y() / ratio, source.width() / ratio,
                                      source.height() / ratio),
                               m_frame, QRectF(source));
    }
}
