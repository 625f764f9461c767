// CGun: the player's gun, drawn over every frame in place of the mouse pointer.
#pragma once

#include "platform/BitmapIds.h"
#include "platform/Rect.h"

#include <QImage>
#include <QPolygon>

#include <array>
#include <memory>

class CDirtyRegion;
class CSprite;
class QRegion;

class CGun {
public:
    static constexpr int kBarrelBitmap = kBitmapGunBarrel;
    static constexpr int kPracticeStockBitmap = kBitmapGunStockPractice;

    CGun();
    ~CGun();

    void SetStockBitmap(int nBitmapId);
    int GetStockBitmap() const { return m_nStockBitmap; }

    void SetMuzzle(int x, int y) { m_ptMuzzle = {x, y}; }
    void SetButt(int x, int y) { m_ptButt = {x, y}; }
    int GetMuzzleX() const { return m_ptMuzzle.x; }
    int GetMuzzleY() const { return m_ptMuzzle.y; }
    int GetButtX() const { return m_ptButt.x; }
    int GetButtY() const { return m_ptButt.y; }
    void SetMuzzleX(int x) { m_ptMuzzle.x = x; }
    void SetMuzzleY(int y) { m_ptMuzzle.y = y; }
    void SetButtX(int x) { m_ptButt.x = x; }
    void SetButtY(int y) { m_ptButt.y = y; }

    // The seven faces in drawing order with the brush each uses (true: barrel, false: stock).
    struct Face {
        QPolygon polygon;
        bool bBarrel = true;
    };
    std::array<Face, 7> Faces() const;

    // Draws the gun into the frame, whose pixels are S to a logical pixel: the same faces, pen
    // and patterns at that scale.
    void Draw(QImage& frame, double dScale = 1) const;
    // The same, only inside the region (in the frame's pixels), and nothing at all when the gun
    // lies outside it; the target's pixel (0, 0) is the frame's pixel origin.
    void Draw(QImage& target, const CDirtyRegion& clip, double dScale = 1, Point origin = {}) const;
    // The logical pixels the gun's faces and their outlines can touch.
    Rect Bounds() const;
    // The device pixels the gun can touch at scale S.
    Rect DeviceBounds(double dScale) const;

private:
    void DrawClipped(QImage& target, Point origin, double dScale, const QRegion* pClip) const;

    int m_nStockBitmap = kPracticeStockBitmap;
    Point m_ptMuzzle;
    Point m_ptButt;
    std::unique_ptr<CSprite> m_pBarrelSprite;
    std::unique_ptr<CSprite> m_pStockSprite;
};

// Moves the gun by a mouse motion (dx, dy): the muzzle follows one for one, the butt swings the
// other way until it is 100 pixels from the muzzle on that axis and then trails it at exactly 100.
// Returns the area of the old and the new gun, each grown by 25 pixels, for the dirty rectangle.
Rect AimGun(CGun& gun, int dx, int dy);
