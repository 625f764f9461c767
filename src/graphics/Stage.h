// CStage: the scenery painted once per window size, the composed frame and the per-paint pipeline.
#pragma once

#include "graphics/DirtyRegion.h"
#include "platform/Rect.h"

#include <QImage>

#include <array>
#include <memory>
#include <vector>

class CGun;
class CSprite;
class QPainter;

// One of the scenery's prize pictures and where it hangs, in logical pixels.
struct PrizePlace {
    unsigned nBitmap = 0;
    int x = 0;
    int y = 0;
};

// The scenery's prize pictures in the order they are painted: the wall's, then the ceiling's.
struct SceneryPrizes {
    std::vector<PrizePlace> wall;
    std::vector<PrizePlace> ceiling;
};

class CStage {
public:
    // The game plays in width x height logical pixels (the client size); both pictures are that
    // at scale S, round(width S) x round(height S) device pixels, and every piece is drawn at
    // (round(x S), round(y S)). The back wall shows the practice picture when bPracticeWall,
    // else the game's: the caller reads the game's mode.
    CStage(int nWidth, int nHeight, bool bPracticeWall, double dScale = 1);
    ~CStage();

    CStage(const CStage&) = delete;
    CStage& operator=(const CStage&) = delete;

    // Brings the dirty region of the frame up to date, rectangle by rectangle, and copies it,
    // clipped to the frame, to the screen in one paint, device pixel for device pixel. With no
    // painter it only composes (tools, tests).
    void Present(QPainter* pScreen);

    // The steps of Present, in order.
    void MarkSprites();
    void RestoreBackground();
    void DrawSprites();
    void DrawOpaque(CSprite& sprite);
    void DrawTransparent(CSprite& sprite);

    double GetScale() const { return m_dScale; }
    // The logical size the stage was built for.
    Size GetSize() const { return Size{m_nWidth, m_nHeight}; }
    CGun* GetGun() { return m_pGun.get(); }
    const QImage& GetFrame() const { return m_frame; }
    const QImage& GetScenery() const { return m_scenery; }
    // What of the frame, in device pixels, the last Present copied to the screen (empty when it
    // copied nothing).
    const CDirtyRegion& GetLastCopy() const { return m_lastCopy; }

    // Draws one of the scenery's prize pictures (12 of the 16; the four widest never).
    static unsigned RandomPrizePicture();
    // Chooses the prize pictures of a stage of this size and scale and their places, drawing
    // exactly the random numbers building that stage draws, in the same order; paints nothing.
    static SceneryPrizes LayOutPrizes(int nWidth, int nHeight, double dScale = 1);
    // Stages made from now on paint their scenery every layer whole, the straightforward way,
    // when bWhole; else (as they do at first) they leave out what later layers paint over. The
    // pixels are the same either way: a test compares the two.
    static void PaintSceneryWhole(bool bWhole);

private:
    void PaintScenery(bool bPracticeWall);
    // Rows (device pixels) outside [nShownTop, nShownBottom) are covered whole by later layers.
    void PaintPrizeWall(const std::vector<PrizePlace>& places, int nShownTop, int nShownBottom);
    void PaintCeilingPrizes(const std::vector<PrizePlace>& places, int x0, int y0, int nShownTop);
    void PaintTopTrim();
    void PaintBottomTrim();
    void PaintTrimStrip(int nTop, int nHeight);
    void CompositeStrip(const QImage& canvas, int nTop);
    // A logical coordinate of the stage in device pixels.
    int Dev(int v) const;
    // A black picture of w x h logical pixels at the stage's scale, transparent at scales other
    // than 1; null when it has no area.
    QImage MakeCanvas(int nWidth, int nHeight) const;

    double m_dScale = 1;
    int m_nWidth = 0;   // logical size
    int m_nHeight = 0;
    // The dirty region in device pixels while a Present runs.
    CDirtyRegion m_device;
    std::unique_ptr<CGun> m_pGun;
    QImage m_frame;
    QImage m_scenery;
    CDirtyRegion m_lastCopy;
};

// Gallery origin, the top-left corner of the back wall, for a client size.
Point GalleryOrigin(int nWidth, int nHeight);

// Where the scenery's pieces go for a client size W x H.
struct SceneryGeometry {
    Point origin;             // top-left corner of the 375 x 220 back wall
    int nTopTrimHeight = 0;   // the top strip runs from y = 0; 0 or less: no strip
    int nBottomTrimTop = 0;   // the bottom strip's top is the counter's front edge
    int nBottomTrimHeight = 0;
    std::array<Point, 4> counter;  // the counter top: front-left, back-left, back-right, front-right
};
SceneryGeometry ComputeSceneryGeometry(int nWidth, int nHeight);
