// The stage: composition of the dirty rectangle and the one copy to the screen per paint.
#include "graphics/Stage.h"

#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"

#include <QPainter>

#include <algorithm>

Point GalleryOrigin(int nWidth, int nHeight)
{
    return Point{nWidth / 2 - 188, (nHeight / 2 - 110) / 2};
}

CStage::CStage(int nWidth, int nHeight, bool bPracticeWall)
{
    const int w = std::max(nWidth, 0);
    const int h = std::max(nHeight, 0);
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

void CStage::MarkSprites()
{
    // Walk again while the rectangle grows: a sprite early in the list that overlaps only the
    // area a later sprite added must be redrawn too, or the restore would erase it.
    Rect before;
    do {
        before = *g_pDirtyRect;
        for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext()) {
            if (RectsMeet(p->GetRect(), *g_pDirtyRect)) {
                *g_pDirtyRect = UnionRect(*g_pDirtyRect, p->GetRect());
                p->SetFlag(SPRITE_REDRAW);
            } else {
                p->ClearFlag(SPRITE_REDRAW);
            }
        }
    } while (!(before == *g_pDirtyRect));
}

void CStage::RestoreBackground()
{
    if (IsRectEmpty(*g_pDirtyRect))
        return;
    const Rect& r = *g_pDirtyRect;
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
    BlitOpaque(m_frame, sprite);
    sprite.ClearFlag(SPRITE_REDRAW);
}

void CStage::DrawTransparent(CSprite& sprite)
{
    // Unlike the opaque copy this leaves SPRITE_REDRAW as it was; the next MarkSprites sets or
    // clears it again for every listed sprite.
    BlitTransparent(m_frame, sprite);
}

void CStage::Present(QPainter* pScreen)
{
    m_rectLastCopy = Rect{};
    MarkSprites();
    RestoreBackground();
    DrawSprites();
    if (IsRectEmpty(*g_pDirtyRect))
        return;
    m_pGun->Draw(m_frame);
    // The dirty rectangle may reach past the client area (a fresh gun, shots beyond the edges).
    m_rectLastCopy = IntersectRect(*g_pDirtyRect, Rect{0, 0, m_frame.width(), m_frame.height()});
    if (pScreen && !IsRectEmpty(m_rectLastCopy)) {
        const QRect r(m_rectLastCopy.left, m_rectLastCopy.top, m_rectLastCopy.Width(),
                      m_rectLastCopy.Height());
        pScreen->drawImage(r, m_frame, r);
    }
}
