// CStage: the scenery painted once per window size, the composed frame and the per-paint pipeline.
#pragma once

#include "platform/Rect.h"

#include <QImage>

#include <memory>

class CGun;
class CSprite;
class QPainter;

class CStage {
public:
    // Both pictures are width x height (the client size). The back wall shows the practice
    // picture 200 when bPracticeWall, else 199: the caller reads the game's mode.
    CStage(int nWidth, int nHeight, bool bPracticeWall);
    virtual ~CStage();

    CStage(const CStage&) = delete;
    CStage& operator=(const CStage&) = delete;

    // Brings the dirty rectangle of the frame up to date and copies it, clipped to the frame, to
    // the screen in one copy. With no painter it only composes (tools, tests).
    void Present(QPainter* pScreen);

    // The steps of Present, in order.
    void MarkSprites();
    void RestoreBackground();
    void DrawSprites();
    void DrawOpaque(CSprite& sprite);
    void DrawTransparent(CSprite& sprite);

    CGun* GetGun() { return m_pGun.get(); }
    const QImage& GetFrame() const { return m_frame; }
    const QImage& GetScenery() const { return m_scenery; }
    // The rectangle the last Present copied to the screen (empty when it copied nothing).
    const Rect& GetLastCopy() const { return m_rectLastCopy; }

    // Draws one of the scenery's prize pictures (12 of the 16; the four widest never).
    static unsigned RandomPrizePicture();

private:
    void PaintScenery(bool bPracticeWall);
    void PaintPrizeWall();
    void PaintCeilingPrizes(int x0, int y0);
    void PaintTopTrim(int x0, int y0);
    void PaintBottomTrim(int x0, int y0);
    void PaintTrimStrip(int nTop, int nHeight);
    void CompositeStrip(const QImage& canvas, int nTop);

    std::unique_ptr<CGun> m_pGun;
    QImage m_frame;
    QImage m_scenery;
    Rect m_rectLastCopy;
};

// Gallery origin, the top-left corner of the back wall, for a client size.
Point GalleryOrigin(int nWidth, int nHeight);
