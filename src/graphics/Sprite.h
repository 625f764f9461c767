// CSprite: a picture from a bitmap resource with the rectangle it covers and a few flags.
#pragma once

#include "platform/Rect.h"

#include <QImage>

enum SpriteFlag : unsigned {
    SPRITE_REDRAW = 1,
    SPRITE_TRANSPARENT = 4,
    SPRITE_GALLERY = 16,  // carried by the gallery's own sprites; nothing reads it
};

// The flags of every booth, shot and board sprite.
constexpr unsigned kGallerySpriteFlags = SPRITE_TRANSPARENT | SPRITE_GALLERY;

// Fields of the packed bitmap header that the game looks at.
struct BitmapHeader {
    int nWidth = 0;
    int nHeight = 0;
    int nBitCount = 0;
};

class CSprite {
public:
    CSprite(unsigned nBitmapId, unsigned nFlags, int x, int y);
    ~CSprite() = default;

    CSprite(const CSprite&) = delete;
    CSprite& operator=(const CSprite&) = delete;

    // Loads the picture of this id; the rectangle keeps its size until the next SetPosition.
    // An id that names no bitmap leaves an empty picture: width and height 0, draws nothing.
    void SetBitmap(unsigned nBitmapId);
    unsigned GetBitmapId() const { return m_nBitmapId; }

    void SetPosition(int x, int y);
    void MoveBy(int dx, int dy);

    int GetLeft() const { return m_rect.left; }
    int GetTop() const { return m_rect.top; }
    int GetRight() const { return m_rect.right; }
    int GetBottom() const { return m_rect.bottom; }
    // Size of the current picture, even before the rectangle was refreshed.
    int GetWidth() const { return m_bmih.nWidth; }
    int GetHeight() const { return m_bmih.nHeight; }
    const Rect& GetRect() const { return m_rect; }
    int GetColorCount() const { return m_nColors; }

    bool HitTest(const Rect& rect) const;

    // Only the single values 1, 2, 4, 8 and 16 are flags; anything else is ignored.
    void SetFlag(unsigned nFlag);
    void ClearFlag(unsigned nFlag);
    bool TestFlag(unsigned nFlag) const;

    // Adds the sprite's rectangle to the dirty rectangle (before and after every change).
    void Invalidate() const;

    // The picture itself; owners may paint into it (boards), SetBitmap restores the resource picture.
    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

    // Free for the sprite's owner: counters, states, direction flags.
    int m_nState = 0;
    Point m_ptDirection;

private:
    Rect m_rect;
    QImage m_image;
    BitmapHeader m_bmih;
    int m_nColors = 0;
    unsigned m_nBitmapId = 0;
    unsigned m_nFlags = 0;
};

// Decodes a packed 8-bit (or 1/4/24/32-bit) bitmap into an RGB32 picture; a null image for anything
// malformed or truncated. Decoded pictures are kept per id and shared until someone paints into one.
QImage LoadBitmapImage(unsigned nBitmapId, BitmapHeader* pHeader = nullptr);

// Decodes a packed bitmap from raw bytes (what LoadBitmapImage does for one resource).
QImage DecodePackedBitmap(const unsigned char* pData, std::size_t nSize, BitmapHeader* pHeader);
