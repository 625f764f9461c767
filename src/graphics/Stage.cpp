// The stage: composition of the dirty region and the one paint to the screen per Present.
#include "graphics/Stage.h"

#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/ScaledPicture.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "graphics/StageLayout.h"
#include "platform/FreeMemory.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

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

// Pages the scenery's painting has faulted in since the heap's free memory last went back to the
// system, and how much of that may stay with the C library for the next build.
long& FreshPagesSinceTrim()
{
    static long s_nPages = 0;
    return s_nPages;
}
constexpr long kKeptForNextBuild = 2 * 1024 * 1024;

// A client-sized picture: the spare one when it fits, else a new one (the spare is let go first,
// so a resize never holds both).
QImage TakePicture(QImage& spare, int w, int h)
{
    QImage picture;
    if (spare.width() == w && spare.height() == h && spare.format() == QImage::Format_RGB32)
        picture.swap(spare);
    spare = QImage();
    if (picture.isNull()) {
        picture = QImage(w, h, QImage::Format_RGB32);
        // The restore reads and writes these pictures a few hundred short rows apart; nothing has
        // touched the pixels yet.
        AskForLargePages(picture.bits(), static_cast<std::size_t>(picture.sizeInBytes()));
    }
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
        m_scenery = TakePicture(Spare().scenery, w, h);  // PaintScenery blacks out what it needs
    }
    // A frame left by the last stage is no use to a window; the tools make theirs again.
    Spare().frame = QImage();
    const long nFaultsBefore = PagesFaultedIn();
    PaintScenery(bPracticeWall);
    m_pGun = std::make_unique<CGun>();
    // The scenery's temporaries and what the last stage held are freed by now; the C library
    // keeps them for later allocations, resident for as long as this stage lives. A little of
    // that stays for the next build, which would otherwise fault the same pages in again one by
    // one (at 1080p about 1.7 MB, a quarter of the rebuild's time): as long as painting the
    // scenery has touched less than kKeptForNextBuild of fresh memory since the heap last went
    // back to the system. A first build at a scale (its renderings), a new size or a 4K window's
    // temporaries are more than that, and go back at once.
    FreshPagesSinceTrim() += PagesFaultedIn() - nFaultsBefore;
    if (FreshPagesSinceTrim() * PageBytes() >= kKeptForNextBuild) {
        ReturnFreeMemory();
        FreshPagesSinceTrim() = 0;
    }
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
    if (m_bWholeDue)
        m_device.Add(Rect{0, 0, m_scenery.width(), m_scenery.height()});
    m_bWholeDue = false;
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

namespace {

// A band of the region is restored and its sprites drawn into it before the next band: its pixels
// are still in the cache when the sprites land on them. About this many bytes a band.
constexpr int kBandBytes = 128 * 1024;
constexpr int kMinBandRows = 8;

}  // namespace

void CStage::CollectMarked()
{
    m_marked.clear();
    for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext()) {
        if (p->TestFlag(SPRITE_REDRAW))
            m_marked.push_back(Marked{p, DrawnRect(*p, m_dScale), p->TestFlag(SPRITE_TRANSPARENT)});
    }
}

void CStage::ComposeBand(QImage& target, Point origin, const Rect& area)
{
    BlitOpaque(target, area.left - origin.x, area.top - origin.y, m_scenery, area);
    // Every sprite to redraw lies inside the region, so drawing it band by band, in list order
    // in each, draws it whole.
    const Rect clip{area.left - origin.x, area.top - origin.y, area.right - origin.x, area.bottom - origin.y};
    for (const Marked& m : m_marked) {
        if (!RectsMeet(m.drawn, area))
            continue;
        if (m.bTransparent)
            DrawTransparentIn(*m.pSprite, target, origin, clip);
        else
            DrawOpaqueIn(*m.pSprite, target, origin, clip);
    }
}

void CStage::ComposeRegion(QImage& target)
{
    // The sprites to redraw, once: a band meets only a few of them, and the list holds them all.
    CollectMarked();
    const Rect whole{0, 0, target.width(), target.height()};
    for (const Rect& d : m_device) {
        const Rect r = IntersectRect(d, whole);
        if (IsRectEmpty(r))
            continue;
        const int nRows = std::max(kMinBandRows, kBandBytes / (r.Width() * static_cast<int>(sizeof(QRgb))));
        for (int top = r.top; top < r.bottom; top += nRows)
            ComposeBand(target, Point{}, Rect{r.left, top, r.right, std::min(top + nRows, r.bottom)});
    }
    // An opaque sprite once drawn needs no redraw; a transparent one keeps the flag until the
    // next marking sets or clears it again.
    for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext()) {
        if (!p->TestFlag(SPRITE_TRANSPARENT))
            p->ClearFlag(SPRITE_REDRAW);
    }
}

void CStage::DrawOpaque(CSprite& sprite, QImage& target, Point origin)
{
    DrawOpaqueIn(sprite, target, origin, Rect{0, 0, target.width(), target.height()});
}

void CStage::DrawTransparent(CSprite& sprite, QImage& target, Point origin)
{
    DrawTransparentIn(sprite, target, origin, Rect{0, 0, target.width(), target.height()});
}

void CStage::DrawOpaqueIn(CSprite& sprite, QImage& target, Point origin, const Rect& clip)
{
    const QImage& picture = sprite.ScaledImage(m_dScale);
    const int x = Dev(sprite.GetLeft()) - origin.x, y = Dev(sprite.GetTop()) - origin.y;
    // The part of the picture inside the clip, in the picture's own pixels.
    const Rect part = IntersectRect(Rect{0, 0, picture.width(), picture.height()},
                                    Rect{clip.left - x, clip.top - y, clip.right - x, clip.bottom - y});
    if (!IsRectEmpty(part))
        BlitOpaque(target, x + part.left, y + part.top, picture, part);
}

void CStage::DrawTransparentIn(CSprite& sprite, QImage& target, Point origin, const Rect& clip)
{
    // Unlike the opaque copy this leaves SPRITE_REDRAW as it was; the next MarkSprites sets or
    // clears it again for every listed sprite.
    const int x = Dev(sprite.GetLeft()) - origin.x, y = Dev(sprite.GetTop()) - origin.y;
    // A board holding only plain pictures since its last clear is those pictures: they are drawn
    // straight into the target, each clipped to the board, and the board itself never is.
    if (const std::vector<SpritePaint>* pPaints = sprite.PlainPaints()) {
        const QSize board = ScaledPictureSize(sprite.GetBitmapId(), m_dScale);
        for (auto it = pPaints->begin() + 1; it != pPaints->end(); ++it) {
            const QImage& picture = ScaledPicture(it->nBitmapId, m_dScale);
            const int dx = Dev(it->at.x), dy = Dev(it->at.y);
            const Rect inBoard = IntersectRect(Rect{0, 0, picture.width(), picture.height()},
                                               Rect{-dx, -dy, board.width() - dx, board.height() - dy});
            if (!IsRectEmpty(inBoard))
                BlitTransparentPart(target, picture, x + dx, y + dy, inBoard, clip);
        }
        return;
    }
    const QImage& picture = sprite.ScaledImage(m_dScale);
    // A board cleared and drawn into every tick is transparent but for what was drawn.
    if (const std::vector<Rect>* pContent = sprite.ContentRects(m_dScale)) {
        for (const Rect& r : *pContent)
            BlitTransparentPart(target, picture, x, y, r, clip);
    } else {
        BlitTransparentPart(target, picture, x, y, Rect{0, 0, picture.width(), picture.height()}, clip);
    }
}

namespace {

// The pixels the painter paints into, as a picture the size of the stage whose pixel (0, 0) is
// the stage's: a window's backing store is such a picture in memory, and composing straight into
// it saves a copy of every dirty pixel and a picture of the window's size. False (and nothing
// made) for anything else: a device that is no picture in memory, a format of other than 32-bit
// pixels, a transformation that is more than the screen's pixel ratio and a whole-pixel offset,
// or a picture that does not hold the whole stage.
bool ScreenPixels(QPainter& screen, QSize stage, QImage& view)
{
    QPaintEngine* pEngine = screen.paintEngine();
    QPaintDevice* pDevice = pEngine != nullptr ? pEngine->paintDevice() : nullptr;
    if (pDevice == nullptr || pDevice->devType() != QInternal::Image)
        return false;
    auto* pImage = static_cast<QImage*>(pDevice);
    const QImage::Format format = pImage->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    const qreal ratio = screen.device() != nullptr ? screen.device()->devicePixelRatioF() : 1;
    const QTransform t = screen.deviceTransform();
    const int dx = qRound(t.dx()), dy = qRound(t.dy());
    auto whole = [](qreal v, int n) { return std::abs(v - n) < 1e-6; };
    if (t.type() > QTransform::TxScale || !qFuzzyCompare(t.m11(), ratio) || !qFuzzyCompare(t.m22(), ratio)
        || !whole(t.dx(), dx) || !whole(t.dy(), dy) || dx < 0 || dy < 0
        || pImage->width() - dx < stage.width() || pImage->height() - dy < stage.height())
        return false;
    const qsizetype nStride = pImage->bytesPerLine();
    view = QImage(pImage->bits() + dy * nStride + dx * qsizetype(sizeof(QRgb)), stage.width(), stage.height(),
                  nStride, QImage::Format_RGB32);
    return true;
}

}  // namespace

void CStage::Present(QPainter* pScreen)
{
    m_lastCopy.Clear();
    if (pScreen == nullptr && m_frame.isNull() && !m_scenery.isNull()) {
        // Its first content does not matter: the whole stage is recomposed into it.
        m_frame = TakePicture(Spare().frame, m_scenery.width(), m_scenery.height());
        m_bWholeDue = true;
    }
    const bool bFrame = !m_frame.isNull();
    // Without a frame of its own the stage composes into the screen's pixels where it can reach
    // them, and else band by band through a small picture.
    QImage screen;
    const bool bDirect = !bFrame && pScreen != nullptr && !m_scenery.isNull()
        && ScreenPixels(*pScreen, m_scenery.size(), screen);
    QImage& target = bFrame ? m_frame : screen;
    MarkSprites();
    if (bFrame || bDirect)
        ComposeRegion(target);
    if (m_device.IsEmpty())
        return;
    if (bFrame || bDirect)
        m_pGun->Draw(target, m_device, m_dScale);
    // The region may reach past the client area (a fresh gun, shots beyond the edges).
    m_lastCopy = m_device;
    m_lastCopy.ClipTo(Rect{0, 0, m_scenery.width(), m_scenery.height()});
    m_device.Clear();
    if (pScreen == nullptr || bDirect)
        return;
    if (bFrame) {
        CopyFrame(*pScreen);
        return;
    }
    ComposeToScreen(*pScreen);
    // As the frame's opaque copies do, once they are drawn.
    for (CSprite* p = g_pSpriteList->GetFirst(); p != nullptr; p = g_pSpriteList->GetNext()) {
        if (!p->TestFlag(SPRITE_TRANSPARENT))
            p->ClearFlag(SPRITE_REDRAW);
    }
}

namespace {

// Qt hands a blit of 96 rows or more to its thread pool, and waking the pool costs more than
// copying a small rectangle: those go in bands of fewer rows. Big areas keep the pool.
constexpr int kCopyRows = 64;
constexpr long long kPoolWorthIt = 512 * 1024;
// The most pixels a band composed off screen holds (1 MB, a 32nd of a 4K frame): big enough that
// a band costs little more than its pixels, small enough to stay in the cache.
constexpr int kBandPixels = 256 * 1024;

// Draws the source rectangle (in the picture's pixels) at the same place of the screen, whose
// painter counts in its own units: one frame pixel is one device pixel of the screen.
void DrawToScreen(QPainter& screen, qreal ratio, const Rect& at, const QImage& picture, const QRect& source)
{
    if (ratio == 1.0)
        screen.drawImage(QRect(at.left, at.top, at.Width(), at.Height()), picture, source);
    else
        screen.drawImage(QRectF(at.left / ratio, at.top / ratio, at.Width() / ratio, at.Height() / ratio),
                         picture, QRectF(source));
}

qreal RatioOf(const QPainter& screen)
{
    return screen.device() != nullptr ? screen.device()->devicePixelRatioF() : 1;
}

}  // namespace

void CStage::CopyFrame(QPainter& screen)
{
    const qreal ratio = RatioOf(screen);
    for (const Rect& c : m_lastCopy)
        CopyToScreen(screen, ratio, c, m_frame, Point{});
}

QImage CStage::Scratch(int w, int h)
{
    const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (m_scratch.size() < n)
        m_scratch.resize(n);
    return QImage(reinterpret_cast<uchar*>(m_scratch.data()), w, h, static_cast<qsizetype>(w) * sizeof(QRgb),
                  QImage::Format_RGB32);
}

void CStage::ComposeToScreen(QPainter& screen)
{
    const qreal ratio = RatioOf(screen);
    CollectMarked();
    // The gun's part of the region is composed on its own, in a picture that covers the gun
    // where it lies in the frame: Qt draws a one-pixel outline from where the picture's edges cut
    // it, so those edges must be the frame's. The rest goes in bands, where the gun is not.
    const Rect gun = IntersectRect(m_pGun->DeviceBounds(m_dScale), Rect{0, 0, m_scenery.width(), m_scenery.height()});
    std::array<Rect, CDirtyRegion::kMaxRects> gunParts;
    int nGunParts = 0;
    for (const Rect& c : m_lastCopy) {
        const Rect inner = IntersectRect(c, gun);
        if (IsRectEmpty(inner)) {
            ComposeInBands(screen, ratio, c);
            continue;
        }
        gunParts[nGunParts++] = inner;
        // Above and below the gun, then beside it.
        ComposeInBands(screen, ratio, Rect{c.left, c.top, c.right, inner.top});
        ComposeInBands(screen, ratio, Rect{c.left, inner.bottom, c.right, c.bottom});
        ComposeInBands(screen, ratio, Rect{c.left, inner.top, inner.left, inner.bottom});
        ComposeInBands(screen, ratio, Rect{inner.right, inner.top, c.right, inner.bottom});
    }
    if (nGunParts == 0)
        return;
    const Point origin{gun.left, gun.top};
    QImage picture = Scratch(gun.Width(), gun.Height());
    for (int i = 0; i < nGunParts; ++i)
        BlitOpaque(picture, gunParts[i].left - origin.x, gunParts[i].top - origin.y, m_scenery, gunParts[i]);
    for (const Marked& m : m_marked) {
        if (std::none_of(gunParts.begin(), gunParts.begin() + nGunParts,
                         [&](const Rect& r) { return RectsMeet(r, m.drawn); }))
            continue;
        if (m.bTransparent)
            DrawTransparent(*m.pSprite, picture, origin);
        else
            DrawOpaque(*m.pSprite, picture, origin);
    }
    m_pGun->Draw(picture, m_lastCopy, m_dScale, origin);
    for (int i = 0; i < nGunParts; ++i)
        CopyToScreen(screen, ratio, gunParts[i], picture, origin);
}

void CStage::ComposeInBands(QPainter& screen, qreal ratio, const Rect& c)
{
    if (IsRectEmpty(c))
        return;
    const int nRows = std::clamp(kBandPixels / c.Width(), 1, c.Height());
    for (int top = c.top; top < c.bottom; top += nRows) {
        const Rect area{c.left, top, c.right, std::min(top + nRows, c.bottom)};
        const Point origin{area.left, area.top};
        QImage band = Scratch(area.Width(), area.Height());
        ComposeBand(band, origin, area);
        CopyToScreen(screen, ratio, area, band, origin);
    }
}

void CStage::CopyToScreen(QPainter& screen, qreal ratio, const Rect& area, const QImage& picture, Point origin)
{
    // Small areas go in bands of rows too few for Qt's thread pool, as from the frame.
    const long long nArea = static_cast<long long>(area.Width()) * area.Height();
    const int nRows = nArea >= kPoolWorthIt ? area.Height() : kCopyRows;
    for (int top = area.top; top < area.bottom; top += nRows) {
        const Rect part{area.left, top, area.right, std::min(top + nRows, area.bottom)};
        DrawToScreen(screen, ratio, part, picture,
                     QRect(part.left - origin.x, part.top - origin.y, part.Width(), part.Height()));
    }
}
