// CSprite: a picture from a bitmap resource with the rectangle it covers and a few flags.
#pragma once

#include "graphics/BitmapImage.h"
#include "graphics/BoardText.h"
#include "platform/Rect.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

enum SpriteFlag : unsigned {
    SPRITE_REDRAW = 1,
    SPRITE_TRANSPARENT = 4,
    SPRITE_GALLERY = 16,  // carried by the gallery's own sprites; nothing reads it
};

// The flags of every booth, shot and board sprite.
constexpr unsigned kGallerySpriteFlags = SPRITE_TRANSPARENT | SPRITE_GALLERY;

struct SpritePaint;

// What of a picture its drawing has touched since it was last cleared to transparent black: a few
// disjoint rectangles, so that clearing it again, or drawing it, can leave the rest alone.
class PaintedContent {
public:
    // Nothing known: the whole picture may hold anything.
    void Forget();
    // All of the picture is the transparent colour c.
    void SetCleared(QRgb c);
    // True when all of the picture outside the rectangles is c.
    bool IsClearedTo(QRgb c) const { return m_bKnown && m_clear == c; }
    // Something was drawn inside rect (clipped to the picture, w x h).
    void Add(const Rect& rect, int w, int h);
    // The rectangles, or null when nothing is known.
    const std::vector<Rect>* Get() const { return m_bKnown ? &m_rects : nullptr; }

private:
    static constexpr std::size_t kMaxRects = 16;
    bool m_bKnown = false;
    QRgb m_clear = 0;
    std::vector<Rect> m_rects;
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

    // Drawing into the picture (boards). Each is done at once and remembered, so that the stage
    // can draw the same at its own scale; a fill of the whole picture forgets what came before.
    // SetBitmap restores the resource picture.
    void PaintFill(const Rect& rect, QRgb colour);
    // That sprite's picture at its position, black transparent.
    void PaintSprite(const CSprite& sprite);
    void PaintText(const Rect& rect, const std::string& strText, QRgb colour, BoardTextLayout layout);

    // The picture itself. Painting into it directly works too, but the stage can then only
    // enlarge the result pixel by pixel.
    QImage& Image();
    const QImage& Image() const;

    // The picture at scale S: the picture itself at 1; at any other scale the source rendered at
    // S with the remembered drawing repeated at S (kept until the picture changes).
    // The reference holds until the sprite changes or a third scale is asked for.
    const QImage& ScaledImage(double dScale) const;
    // Where the picture at scale S (as ScaledImage last gave it) can differ from transparent
    // black: disjoint rectangles in its own pixels, known after the drawing began with a black
    // fill of the whole picture (boards redrawn every tick). Null when not known: the whole picture.
    const std::vector<Rect>* ContentRects(double dScale) const;
    // The drawing since the picture was last cleared whole to transparent black, when it holds
    // nothing but plain pictures (a board of balloons): the picture is then those pictures at
    // their places, and drawing them straight where the picture goes draws the picture. Null
    // for any other drawing.
    const std::vector<SpritePaint>* PlainPaints() const { return m_bPlain ? &m_paints : nullptr; }

    // Free for the sprite's owner: counters, states, direction flags.
    int m_nState = 0;
    Point m_ptDirection;

private:
    // A plain picture painted in is put into the picture only when the picture is asked for:
    // the first m_nApplied paints are in it, and m_imageContent is what of it is not clear.
    void ApplyPaints() const;
    bool IsPlain() const { return m_paints.empty() && !m_bPaintedDirectly; }
    // The picture's pixels at 1, decoded from the bitmap on first use (null until then).
    QImage& Pixels() const;

    Rect m_rect;
    mutable QImage m_image;
    mutable std::size_t m_nApplied = 0;
    mutable PaintedContent m_imageContent;
    bool m_bPlain = false;
    BitmapHeader m_bmih;
    int m_nColors = 0;
    unsigned m_nBitmapId = 0;
    unsigned m_nFlags = 0;

    std::vector<SpritePaint> m_paints;
    bool m_bPaintedDirectly = false;
    unsigned m_nGeneration = 0;  // grows with every change of the picture
    // The picture, its paints all applied, is transparent black outside these rectangles.
    PaintedContent m_content;
    mutable QImage m_scaled;
    mutable PaintedContent m_scaledContent;
    mutable double m_dScaledAt = 0;
    mutable unsigned m_nScaledGeneration = 0;
};

// One drawing remembered by a sprite.
struct SpritePaint {
    enum class Kind { Fill, Sprite, Text };
    Kind kind = Kind::Fill;
    Rect rect;                   // Fill, Text
    QRgb colour = 0;             // Fill, Text
    std::string strText;         // Text
    BoardTextLayout layout = BoardTextLayout::SingleLine;
    unsigned nBitmapId = 0;      // Sprite: the picture as it was then, at its position
    Point at;
    std::shared_ptr<const std::vector<SpritePaint>> pPaints;
    QImage painted;              // Sprite: set when that picture had been painted directly
};
