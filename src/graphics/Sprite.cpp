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

// The picture of an id with its remembered drawing, all at scale S.
QImage ComposeScaled(unsigned nBitmapId, const std::vector<SpritePaint>& paints, double dScale)
{
    const QImage base = ScaledPicture(nBitmapId, dScale);
    if (paints.empty() || base.isNull())
        return base;
    auto device = [dScale](const Rect& r) {
        return Rect{ToDevice(r.left, dScale), ToDevice(r.top, dScale), ToDevice(r.right, dScale),
                    ToDevice(r.bottom, dScale)};
    };
    // A fill of the whole picture first (boards redrawn every tick) needs no copy of the source.
    const SpritePaint& first = paints.front();
    const bool bCovered = first.kind == SpritePaint::Kind::Fill
        && IntersectRect(device(first.rect), Rect{0, 0, base.width(), base.height()})
               == Rect{0, 0, base.width(), base.height()};
    QImage picture = bCovered ? QImage(base.size(), QImage::Format_ARGB32_Premultiplied)
                              : base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (const SpritePaint& p : paints) {
        switch (p.kind) {
        case SpritePaint::Kind::Fill:
            FillRect(picture, device(p.rect), p.colour);
            break;
        case SpritePaint::Kind::Sprite: {
            const QImage src = !p.painted.isNull() ? EnlargeAsIs(p.painted, dScale)
                                                   : ComposeScaled(p.nBitmapId, *p.pPaints, dScale);
            BlitTransparent(picture, src, ToDevice(p.at.x, dScale), ToDevice(p.at.y, dScale));
            break;
        }
        case SpritePaint::Kind::Text:
            DrawBoardText(picture, p.rect, p.strText, p.colour, p.layout, dScale);
            break;
        }
    }
    return picture;
}

}  // namespace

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
    m_image = LoadBitmapImage(nBitmapId, &m_bmih);
    m_nColors = (m_bmih.nBitCount > 0 && m_bmih.nBitCount <= 8) ? (1 << m_bmih.nBitCount) : 0;
    m_nFlags |= SPRITE_REDRAW;
    m_paints.clear();
    m_bPaintedDirectly = false;
    ++m_nGeneration;
}

QImage& CSprite::Image()
{
    m_bPaintedDirectly = true;
    ++m_nGeneration;
    return m_image;
}

void CSprite::PaintFill(const Rect& rect, QRgb colour)
{
    FillRect(m_image, rect, colour);
    if (rect.left <= 0 && rect.top <= 0 && rect.right >= m_image.width() && rect.bottom >= m_image.height())
        m_paints.clear();
    SpritePaint p;
    p.kind = SpritePaint::Kind::Fill;
    p.rect = rect;
    p.colour = colour;
    m_paints.push_back(std::move(p));
    ++m_nGeneration;
}

void CSprite::PaintSprite(const CSprite& sprite)
{
    BlitTransparent(m_image, sprite.Image(), sprite.GetLeft(), sprite.GetTop());
    SpritePaint p;
    p.kind = SpritePaint::Kind::Sprite;
    p.nBitmapId = sprite.m_nBitmapId;
    p.at = Point{sprite.GetLeft(), sprite.GetTop()};
    if (sprite.m_bPaintedDirectly)
        p.painted = sprite.m_image;
    else
        p.pPaints = std::make_shared<const std::vector<SpritePaint>>(sprite.m_paints);
    m_paints.push_back(std::move(p));
    ++m_nGeneration;
}

void CSprite::PaintText(const Rect& rect, const std::string& strText, QRgb colour, BoardTextLayout layout)
{
    DrawBoardText(m_image, rect, strText, colour, layout);
    SpritePaint p;
    p.kind = SpritePaint::Kind::Text;
    p.rect = rect;
    p.strText = strText;
    p.colour = colour;
    p.layout = layout;
    m_paints.push_back(std::move(p));
    ++m_nGeneration;
}

QImage CSprite::ScaledImage(double dScale) const
{
    if (dScale == 1.0)
        return m_image;
    if (m_paints.empty() && !m_bPaintedDirectly)
        return ScaledPicture(m_nBitmapId, dScale);
    if (m_scaled.isNull() || m_dScaledAt != dScale || m_nScaledGeneration != m_nGeneration) {
        m_scaled = m_bPaintedDirectly ? EnlargeAsIs(m_image, dScale)
                                      : ComposeScaled(m_nBitmapId, m_paints, dScale);
        m_dScaledAt = dScale;
        m_nScaledGeneration = m_nGeneration;
    }
    return m_scaled;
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
    *g_pDirtyRect = UnionRect(*g_pDirtyRect, m_rect);
}
