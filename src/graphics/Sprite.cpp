// Sprites: a picture, its rectangle and its flags, and what is painted into it.
#include "graphics/Sprite.h"

#include "art/ArtSource.h"
#include "graphics/Blit.h"
#include "graphics/BitmapImage.h"
#include "graphics/Globals.h"
#include "graphics/ScaledPicture.h"
#include "graphics/StageLayout.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

constexpr bool IsFlag(unsigned nFlag)
{
    return nFlag == 1 || nFlag == 2 || nFlag == 4 || nFlag == 8 || nFlag == 16;
}

// A picture painted directly, enlarged pixel by pixel so black stays the transparent colour.
QImage EnlargeAsIs(const QImage& image, double dScale)
{
    if (image.isNull())
        return {};
    return image.scaled(ScaledArtSide(image.width(), dScale), ScaledArtSide(image.height(), dScale),
                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// The picture of an id with its remembered drawing, all at scale S, into picture. A drawing that
// starts with a transparent fill of the whole picture reuses the last composition's memory and
// clears only what that one drew; content learns what this one draws.
void ComposeScaled(QImage& picture, PaintedContent& content, unsigned nBitmapId,
                   const std::vector<SpritePaint>& paints, double dScale)
{
    const QImage base = ScaledPicture(nBitmapId, dScale);
    if (paints.empty() || base.isNull()) {
        picture = base;
        content.Forget();
        return;
    }
    auto device = [dScale](const Rect& r) {
        return Rect{ToDevice(r.left, dScale), ToDevice(r.top, dScale), ToDevice(r.right, dScale),
                    ToDevice(r.bottom, dScale)};
    };
    const Rect whole{0, 0, base.width(), base.height()};
    // A fill of the whole picture first (boards redrawn every tick) needs no copy of the source.
    const SpritePaint& first = paints.front();
    const bool bCovered = first.kind == SpritePaint::Kind::Fill
        && IntersectRect(device(first.rect), whole) == whole;
    const bool bCleared = bCovered && IsTransparentPixel(first.colour);
    auto paint = paints.begin();
    if (bCleared && content.IsClearedTo(0) && picture.size() == base.size()
        && picture.format() == QImage::Format_ARGB32_Premultiplied && picture.isDetached()) {
        for (const Rect& r : *content.Get())
            FillRect(picture, r, 0);
        ++paint;  // the picture is clear already
    } else {
        picture = bCovered ? QImage(base.size(), QImage::Format_ARGB32_Premultiplied)
                           : base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    content.Forget();
    if (bCleared)
        content.SetCleared(0);
    for (; paint != paints.end(); ++paint) {
        const SpritePaint& p = *paint;
        switch (p.kind) {
        case SpritePaint::Kind::Fill:
            FillRect(picture, device(p.rect), p.colour);
            if (!IsTransparentPixel(p.colour))
                content.Add(device(p.rect), picture.width(), picture.height());
            break;
        case SpritePaint::Kind::Sprite: {
            QImage src;
            if (!p.painted.isNull()) {
                src = EnlargeAsIs(p.painted, dScale);
            } else {
                PaintedContent unused;
                ComposeScaled(src, unused, p.nBitmapId, *p.pPaints, dScale);
            }
            const int x = ToDevice(p.at.x, dScale), y = ToDevice(p.at.y, dScale);
            BlitTransparent(picture, src, x, y);
            content.Add(Rect{x, y, x + src.width(), y + src.height()}, picture.width(), picture.height());
            break;
        }
        case SpritePaint::Kind::Text:
            DrawBoardText(picture, p.rect, p.strText, p.colour, p.layout, dScale);
            content.Forget();
            break;
        }
    }
}

// The drawing of a picture nothing was drawn into, shared by all such.
const std::shared_ptr<const std::vector<SpritePaint>>& NoPaints()
{
    static const auto s_pNone = std::make_shared<const std::vector<SpritePaint>>();
    return s_pNone;
}

}  // namespace

void PaintedContent::Forget()
{
    m_bKnown = false;
    m_rects.clear();
}

void PaintedContent::SetCleared(QRgb c)
{
    m_bKnown = true;
    m_clear = c;
    m_rects.clear();
}

void PaintedContent::Add(const Rect& rect, int w, int h)
{
    if (!m_bKnown)
        return;
    Rect r = IntersectRect(rect, Rect{0, 0, w, h});
    if (IsRectEmpty(r))
        return;
    // Kept disjoint: a pixel blended twice would come out darker.
    for (auto it = m_rects.begin(); it != m_rects.end();) {
        if (RectsMeet(*it, r)) {
            r = UnionRect(r, *it);
            m_rects.erase(it);
            it = m_rects.begin();
        } else {
            ++it;
        }
    }
    m_rects.push_back(r);
    if (m_rects.size() > kMaxRects) {
        Rect all = m_rects.front();
        for (const Rect& q : m_rects)
            all = UnionRect(all, q);
        m_rects.assign(1, all);
    }
}

CSprite::CSprite(unsigned nBitmapId, unsigned nFlags, int x, int y) : m_nFlags(nFlags)
{
    SetBitmap(nBitmapId);
    SetPosition(x, y);
}

void CSprite::SetBitmap(unsigned nBitmapId)
{
    m_nBitmapId = nBitmapId;
    // An id with no picture behind it leaves a consistent empty sprite: size 0, nothing drawn,
    // the rectangle as it was until the next SetPosition.
    // Its pixels are decoded when first asked for: at a zoom the stage draws the picture rendered
    // at its own scale, and most sprites never need them.
    m_bmih = ReadBitmapHeader(nBitmapId);
    m_image = QImage();
    m_nColors = (m_bmih.nBitCount > 0 && m_bmih.nBitCount <= 8) ? (1 << m_bmih.nBitCount) : 0;
    m_nFlags |= SPRITE_REDRAW;
    m_paints.clear();
    m_nApplied = 0;
    m_bPlain = false;
    m_bPaintedDirectly = false;
    m_content.Forget();
    m_imageContent.Forget();
    ++m_nGeneration;
}

QImage& CSprite::Pixels() const
{
    if (m_image.isNull())
        m_image = LoadBitmapImage(m_nBitmapId);
    return m_image;
}

QImage& CSprite::Image()
{
    ApplyPaints();
    m_content.Forget();
    m_imageContent.Forget();
    m_bPlain = false;
    m_bPaintedDirectly = true;
    ++m_nGeneration;
    return Pixels();
}

const QImage& CSprite::Image() const
{
    ApplyPaints();
    return Pixels();
}

void CSprite::ApplyPaints() const
{
    // Only a plain drawing waits: a clear of the whole picture, then plain pictures.
    for (; m_nApplied < m_paints.size(); ++m_nApplied) {
        const SpritePaint& p = m_paints[m_nApplied];
        if (p.kind == SpritePaint::Kind::Fill) {
            if (m_imageContent.IsClearedTo(p.colour)) {
                for (const Rect& r : *m_imageContent.Get())
                    FillRect(Pixels(), r, p.colour);
            } else {
                FillRect(Pixels(), Rect{0, 0, GetWidth(), GetHeight()}, p.colour);
            }
            m_imageContent.SetCleared(p.colour);
            continue;
        }
        const QImage picture = LoadBitmapImage(p.nBitmapId);
        BlitTransparent(Pixels(), picture, p.at.x, p.at.y);
        m_imageContent.Add(Rect{p.at.x, p.at.y, p.at.x + picture.width(), p.at.y + picture.height()},
                           GetWidth(), GetHeight());
    }
}

void CSprite::PaintFill(const Rect& rect, QRgb colour)
{
    const bool bWhole = rect.left <= 0 && rect.top <= 0 && rect.right >= GetWidth()
        && rect.bottom >= GetHeight();
    SpritePaint p;
    p.kind = SpritePaint::Kind::Fill;
    p.rect = rect;
    p.colour = colour;
    if (bWhole && IsTransparentPixel(colour)) {
        // Cleared again: the clear, and what is drawn after it, wait until the picture is asked
        // for; then only what was drawn since the last clear needs clearing. What still waits
        // from before is dropped: the picture holds what its content says.
        m_paints.clear();
        m_nApplied = 0;
        m_bPlain = !m_bPaintedDirectly;
        m_content.SetCleared(colour);
        m_paints.push_back(std::move(p));
        ++m_nGeneration;
        return;
    }
    ApplyPaints();
    FillRect(Pixels(), rect, colour);
    if (!IsTransparentPixel(colour)) {
        m_content.Add(rect, GetWidth(), GetHeight());
        m_imageContent.Add(rect, GetWidth(), GetHeight());
    }
    if (bWhole)
        m_paints.clear();
    m_bPlain = false;
    m_paints.push_back(std::move(p));
    m_nApplied = m_paints.size();
    ++m_nGeneration;
}

void CSprite::PaintSprite(const CSprite& sprite)
{
    const Rect at{sprite.GetLeft(), sprite.GetTop(), sprite.GetLeft() + sprite.GetWidth(),
                  sprite.GetTop() + sprite.GetHeight()};
    m_content.Add(at, GetWidth(), GetHeight());
    // A plain picture after a clear waits with it; anything else is drawn at once.
    const bool bWaits = m_bPlain && sprite.IsPlain();
    if (!bWaits) {
        ApplyPaints();
        BlitTransparent(Pixels(), sprite.Image(), sprite.GetLeft(), sprite.GetTop());
        m_imageContent.Add(at, GetWidth(), GetHeight());
        m_bPlain = false;
    }
    SpritePaint p;
    p.kind = SpritePaint::Kind::Sprite;
    p.nBitmapId = sprite.m_nBitmapId;
    p.at = Point{sprite.GetLeft(), sprite.GetTop()};
    if (sprite.m_bPaintedDirectly)
        p.painted = sprite.Pixels();
    else if (sprite.m_paints.empty())
        p.pPaints = NoPaints();  // a plain picture, as every balloon painted into its board
    else
        p.pPaints = std::make_shared<const std::vector<SpritePaint>>(sprite.m_paints);
    m_paints.push_back(std::move(p));
    if (!bWaits)
        m_nApplied = m_paints.size();
    ++m_nGeneration;
}

void CSprite::PaintText(const Rect& rect, const std::string& strText, QRgb colour, BoardTextLayout layout)
{
    ApplyPaints();
    DrawBoardText(Pixels(), rect, strText, colour, layout);
    m_content.Forget();  // lettering may reach past its rectangle
    m_imageContent.Forget();
    m_bPlain = false;
    SpritePaint p;
    p.kind = SpritePaint::Kind::Text;
    p.rect = rect;
    p.strText = strText;
    p.colour = colour;
    p.layout = layout;
    m_paints.push_back(std::move(p));
    m_nApplied = m_paints.size();
    ++m_nGeneration;
}

const QImage& CSprite::ScaledImage(double dScale) const
{
    if (dScale == 1.0)
        return Image();
    if (m_paints.empty() && !m_bPaintedDirectly)
        return ScaledPicture(m_nBitmapId, dScale);
    if (m_scaled.isNull() || m_dScaledAt != dScale || m_nScaledGeneration != m_nGeneration) {
        if (m_dScaledAt != dScale)
            m_scaledContent.Forget();  // the memory of another scale is no use
        if (m_bPaintedDirectly) {
            ApplyPaints();
            m_scaled = EnlargeAsIs(Pixels(), dScale);
            m_scaledContent.Forget();
        } else {
            ComposeScaled(m_scaled, m_scaledContent, m_nBitmapId, m_paints, dScale);
        }
        m_dScaledAt = dScale;
        m_nScaledGeneration = m_nGeneration;
    }
    return m_scaled;
}

const std::vector<Rect>* CSprite::ContentRects(double dScale) const
{
    if (dScale == 1.0)
        return m_content.Get();
    if ((m_paints.empty() && !m_bPaintedDirectly) || m_dScaledAt != dScale
        || m_nScaledGeneration != m_nGeneration)
        return nullptr;
    return m_scaledContent.Get();
}

void CSprite::SetPosition(int x, int y)
{
    m_rect = Rect{x, y, x + GetWidth(), y + GetHeight()};
    m_nFlags |= SPRITE_REDRAW;
}

void CSprite::MoveBy(int dx, int dy)
{
    m_rect = OffsetRect(m_rect, dx, dy);
    m_nFlags |= SPRITE_REDRAW;
}

bool CSprite::HitTest(const Rect& rect) const
{
    return RectsMeet(rect, m_rect);
}

void CSprite::SetFlag(unsigned nFlag)
{
    if (IsFlag(nFlag))
        m_nFlags |= nFlag;
}

void CSprite::ClearFlag(unsigned nFlag)
{
    if (IsFlag(nFlag))
        m_nFlags &= ~nFlag;
}

bool CSprite::TestFlag(unsigned nFlag) const
{
    return IsFlag(nFlag) && (m_nFlags & nFlag) != 0;
}

void CSprite::Invalidate() const
{
    g_pDirtyRect->Add(m_rect);
}
