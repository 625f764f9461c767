// The stage: composition of the dirty region and the one paint to the screen per Present.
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
        // The frame's first content does not matter: the first paint restores all of it.
        m_frame = TakePicture(Spare().frame, w, h);
        m_scenery = TakePicture(Spare().scenery, w, h);  // PaintScenery blacks out what it needs
    }
    PaintScenery(bPracticeWall);
    m_pGun = std::make_unique<CGun>();
}

CStage::~CStage()
{
    Spare().frame.swap(m_frame);
    Spare().scenery.swap(m_scenery);
}

int CStage::Dev(int v) const
{
    return ToDevice(v, m_dScale);
}

void CStage::MarkSprites()
{
    m_device.Clear();
    if (!g_pSpriteList || !g_pDirtyRect)
        return;
    m_device = CDirtyRegion(g_pDirtyRect->GetLimit());
    // The marking is done on device pixels: at scales other than 1 a picture may reach a pixel
    // past its logical rectangle. Walk again while the region grows: a sprite early in the list
    // that overlaps only the area a later sprite added must be redrawn too, or the restore would
    // erase it.
    for (const Rect& r : *g_pDirtyRect)
        m_device.Add(ToDeviceCover(r, m_dScale));
    bool bGrew = false;
    do {
        bGrew = false;
        for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext()) {
            const Rect drawn = DrawnRect(*p, m_dScale);
            if (m_device.Meets(drawn)) {
                g_pDirtyRect->Add(p->GetRect());
                bGrew = m_device.Add(drawn) || bGrew;
                p->SetFlag(SPRITE_REDRAW);
            } else {
                p->ClearFlag(SPRITE_REDRAW);
            }
        }
    } while (bGrew);
}

void CStage::RestoreBackground()
{
    for (const Rect& r : m_device)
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
    const QImage picture = sprite.ScaledImage(m_dScale);
    const int x = Dev(sprite.GetLeft()), y = Dev(sprite.GetTop());
    // A board cleared and drawn into every tick is transparent but for what was drawn.
    if (const std::vector<Rect>* pContent = sprite.ContentRects(m_dScale)) {
        for (const Rect& r : *pContent)
            BlitTransparentPart(m_frame, picture, x, y, r);
    } else {
        BlitTransparent(m_frame, picture, x, y);
    }
}

void CStage::Present(QPainter* pScreen)
{
    m_lastCopy.Clear();
    MarkSprites();
    RestoreBackground();
    DrawSprites();
    if (m_device.IsEmpty())
        return;
    m_pGun->Draw(m_frame, m_device, m_dScale);
    // The region may reach past the client area (a fresh gun, shots beyond the edges).
    m_lastCopy = m_device;
    m_lastCopy.ClipTo(Rect{0, 0, m_frame.width(), m_frame.height()});
    m_device.Clear();
    if (pScreen == nullptr)
        return;
    // The screen's painter counts in its own units; one frame pixel is one of its pixels.
    const qreal ratio = pScreen->device() != nullptr ? pScreen->device()->devicePixelRatioF() : 1;
    // Qt hands a blit of 96 rows or more to its thread pool, and waking the pool costs more than
    // copying a small rectangle: those go in bands of fewer rows. Big areas keep the pool.
    constexpr int kBandRows = 64;
    constexpr long long kPoolWorthIt = 512 * 1024;
    for (const Rect& c : m_lastCopy) {
        const long long nArea = static_cast<long long>(c.Width()) * c.Height();
        const int nBand = nArea >= kPoolWorthIt ? c.Height() : kBandRows;
        for (int top = c.top; top < c.bottom; top += nBand) {
            const QRect source(c.left, top, c.Width(), std::min(nBand, c.bottom - top));
            if (ratio == 1.0)
                pScreen->drawImage(source, m_frame, source);
            else
                pScreen->drawImage(QRectF(source.x() / ratio, source.y() / ratio,
                                          source.width() / ratio, source.height() / ratio),
                                   m_frame, QRectF(source));
        }
    }
}
