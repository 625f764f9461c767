// The stage: composition of the dirty rectangle and the one copy to the screen per paint.
#include "graphics/Stage.h"

#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"

#include <QPainter>

#include <algorithm>

namespace {

// The two pictures of the stage destroyed last, kept for the next stage if it has the same size:
// a rebuild then paints into memory already there instead of faulting in two fresh pictures.
struct SparePictures {
    QImage frame;
    QImage scenery;
};
SparePictures& Spare()
{
    static SparePictures s_spare;
    return s_spare;
}

// A client-sized picture: the spare one when it fits, else a new one (the spare is let go first,
// so a resize never holds both).
QImage TakePicture(QImage& spare, int w, int h)
{
    QImage picture;
    if (spare.width() == w && spare.height() == h && spare.format() == QImage::Format_RGB32)
        picture.swap(spare);
    spare = QImage();
    if (picture.isNull())
        picture = QImage(w, h, QImage::Format_RGB32);
    return picture;
}

}  // namespace

Point GalleryOrigin(int nWidth, int nHeight)
{
    return Point{nWidth / 2 - 188, (nHeight / 2 - 110) / 2};
}

CStage::CStage(int nWidth, int nHeight, bool bPracticeWall)
{
    const int w = std::max(nWidth, 0);
    const int h = std::max(nHeight, 0);
    if (w > 0 && h > 0) {
        // The frame's first content does not matter: the first paint restores all of it.
        m_frame = TakePicture(Spare().frame, w, h);
        m_scenery = TakePicture(Spare().scenery, w, h);
        m_scenery.fill(Qt::black);
    }
    PaintScenery(bPracticeWall);
    m_pGun = std::make_unique<CGun>();
}

CStage::~CStage()
{
    Spare().frame.swap(m_frame);
    Spare().scenery.swap(m_scenery);
}

void CStage::MarkSprites()
{
    if (!g_pSpriteList || !g_pDirtyRect)
        return;
    // Walk again while the region grows: a sprite early in the list that overlaps only the
    // area a later sprite added must be redrawn too, or the restore would erase it.
    bool bGrew = false;
    do {
        bGrew = false;
        for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext()) {
            if (g_pDirtyRect->Meets(p->GetRect())) {
                bGrew = g_pDirtyRect->Add(p->GetRect()) || bGrew;
                p->SetFlag(SPRITE_REDRAW);
            } else {
                p->ClearFlag(SPRITE_REDRAW);
            }
        }
    } while (bGrew);
}

void CStage::RestoreBackground()
{
    if (!g_pDirtyRect)
        return;
    for (const Rect& r : *g_pDirtyRect)
        BlitOpaque(m_frame, r.left, r.top, m_scenery, r);
}

void CStage::DrawSprites()
{
    if (!g_pSpriteList)
        return;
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
    m_lastCopy.Clear();
    MarkSprites();
    RestoreBackground();
    DrawSprites();
    if (!g_pDirtyRect || g_pDirtyRect->IsEmpty())
        return;
    m_pGun->Draw(m_frame, *g_pDirtyRect);
    // The region may reach past the client area (a fresh gun, shots beyond the edges).
    m_lastCopy = *g_pDirtyRect;
    m_lastCopy.ClipTo(Rect{0, 0, m_frame.width(), m_frame.height()});
    if (pScreen == nullptr)
        return;
    // Qt hands a blit of 96 rows or more to its thread pool, and waking the pool costs more than
    // copying a small rectangle: those go in bands of fewer rows. Big areas keep the pool.
    constexpr int kBandRows = 64;
    constexpr long long kPoolWorthIt = 512 * 1024;
    for (const Rect& c : m_lastCopy) {
        const long long nArea = static_cast<long long>(c.Width()) * c.Height();
        const int nBand = nArea >= kPoolWorthIt ? c.Height() : kBandRows;
        for (int top = c.top; top < c.bottom; top += nBand) {
            const QRect r(c.left, top, c.Width(), std::min(nBand, c.bottom - top));
            pScreen->drawImage(r, m_frame, r);
        }
    }
}
