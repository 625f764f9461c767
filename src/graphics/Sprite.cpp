// Sprites and the decoding of the embedded bitmaps.
#include "graphics/Sprite.h"

#include "art/ArtSource.h"
#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/ScaledPicture.h"
#include "graphics/StageLayout.h"
#include "platform/BitmapResource.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

constexpr std::size_t kHeaderSize = 40;

std::int32_t ReadInt32(const unsigned char* p)
{
    std::uint32_t v = 0;
    std::memcpy(&v, p, 4);
    return static_cast<std::int32_t>(v);  // stored little-endian, like the machines we run on
}

std::uint16_t ReadUInt16(const unsigned char* p)
{
    std::uint16_t v = 0;
    std::memcpy(&v, p, 2);
    return v;
}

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

QImage DecodePackedBitmap(const unsigned char* pData, std::size_t nSize, BitmapHeader* pHeader)
{
    if (pHeader)
        *pHeader = BitmapHeader{};
    if (pData == nullptr || nSize < kHeaderSize)
        return {};

    const std::int32_t nHeaderSize = ReadInt32(pData);
    const std::int32_t nWidth = ReadInt32(pData + 4);
    const std::int32_t nHeight = ReadInt32(pData + 8);
    const int nBitCount = ReadUInt16(pData + 14);
    const std::int32_t nCompression = ReadInt32(pData + 16);
    if (nHeaderSize < static_cast<std::int32_t>(kHeaderSize) ||
        static_cast<std::size_t>(nHeaderSize) > nSize || nWidth <= 0 || nWidth > 16384 ||
        nHeight == 0 || nHeight > 16384 || nHeight < -16384 || nCompression != 0)
        return {};
    if (nBitCount != 1 && nBitCount != 4 && nBitCount != 8 && nBitCount != 24 && nBitCount != 32)
        return {};

    const bool bBottomUp = nHeight > 0;
    const int nRows = bBottomUp ? nHeight : -nHeight;
    const std::size_t nColors = nBitCount <= 8 ? (std::size_t{1} << nBitCount) : 0;
    const std::size_t nStride = ((static_cast<std::size_t>(nWidth) * nBitCount + 31) / 32) * 4;
    const std::size_t nPixelsAt = static_cast<std::size_t>(nHeaderSize) + 4 * nColors;
    if (nPixelsAt > nSize || nStride * static_cast<std::size_t>(nRows) > nSize - nPixelsAt)
        return {};

    QRgb table[256] = {};
    for (std::size_t i = 0; i < nColors; ++i) {
        const unsigned char* e = pData + nHeaderSize + 4 * i;
        table[i] = qRgb(e[2], e[1], e[0]);
    }

    QImage image(nWidth, nRows, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const unsigned char* pPixels = pData + nPixelsAt;
    for (int y = 0; y < nRows; ++y) {
        const unsigned char* src = pPixels + nStride * static_cast<std::size_t>(bBottomUp ? nRows - 1 - y : y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        switch (nBitCount) {
        case 8:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = table[src[x]];
            break;
        case 4:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = table[(src[x / 2] >> ((x & 1) ? 0 : 4)) & 0x0f];
            break;
        case 1:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = table[(src[x / 8] >> (7 - (x & 7))) & 1];
            break;
        case 24:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            break;
        default:
            for (int x = 0; x < nWidth; ++x)
                dst[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
            break;
        }
    }
    if (pHeader)
        *pHeader = BitmapHeader{nWidth, nRows, nBitCount};
    return image;
}

QImage LoadBitmapImage(unsigned nBitmapId, BitmapHeader* pHeader)
{
    // Decoded once per id; QImage shares the pixels until a board paints into its copy, so
    // loading an id again always gives the resource picture back.
    struct Decoded {
        QImage image;
        BitmapHeader header;
    };
    static std::unordered_map<unsigned, Decoded> s_cache;

    auto it = s_cache.find(nBitmapId);
    if (it == s_cache.end()) {
        Decoded d;
        const BitmapResource res = FindBitmapResource(nBitmapId);
        if (res)
            d.image = DecodePackedBitmap(res.pData, res.nSize, &d.header);
        it = s_cache.emplace(nBitmapId, std::move(d)).first;
    }
    if (pHeader)
        *pHeader = it->second.header;
    return it->second.image;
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
    BlitTransparent(m_image, sprite);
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
    if (g_pDirtyRect)
        *g_pDirtyRect = UnionRect(*g_pDirtyRect, m_rect);
}
