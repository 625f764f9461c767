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

    // Brings the dirty region up to date, rectangle by rectangle, and shows it on the screen in
    // one paint, device pixel for device pixel. With a painter and no frame the region is composed
    // straight into the screen's pixels when the painter paints into a picture in memory (a
    // window's backing store), else band by band in a small scratch picture, each band drawn to
    // the screen as soon as it is done: a window holds no second picture of its size. With no painter it composes into the
    // frame instead (tools, tests), which it makes at the first such call with the whole stage
    // due; once there the frame is kept up to date and the screen copies from it.
    void Present(QPainter* pScreen);

    // The steps of Present, in order.
    void MarkSprites();
    // Restores the dirty region from the scenery and draws the sprites marked for redraw over it,
    // in list order, a band of rows at a time.
    void ComposeRegion(QImage& target);
    // Draw a sprite's picture into a target whose pixel (0, 0) is the frame's pixel origin;
    // only what falls inside the target is drawn.
    void DrawOpaque(CSprite& sprite, QImage& target, Point origin = {});
    void DrawTransparent(CSprite& sprite, QImage& target, Point origin = {});

    double GetScale() const { return m_dScale; }
    // The logical size the stage was built for.
    Size GetSize() const { return Size{m_nWidth, m_nHeight}; }
    CGun* GetGun() { return m_pGun.get(); }
    // The frame's size in device pixels (the scenery's), whether a frame is held or not.
    QSize GetDeviceSize() const { return m_scenery.size(); }
    // The composed frame: null until the first Present without a painter.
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
    // Rows (device pixels) outside [nShownTop, nShownBottom) are covered whole by later layers,
    // and so are the opaque rectangles (device pixels) of covers.
    void PaintPrizeWall(const std::vector<PrizePlace>& places, int nShownTop, int nShownBottom,
                        const std::vector<Rect>& covers);
    // The scenery's rows from nScratchTop down hold nothing of the layers painted so far, and a
    // later layer paints them whole: they may hold a canvas meanwhile.
    void PaintCeilingPrizes(const std::vector<PrizePlace>& places, int x0, int y0, int nShownTop,
                            const std::vector<Rect>& covers, int nScratchTop);
    void PaintTopTrim();
    void PaintBottomTrim();
    void PaintTrimStrip(int nTop, int nHeight);
    void CopyFrame(QPainter& screen);
    void ComposeToScreen(QPainter& screen);
    // Composes a rectangle of the region that the gun does not meet, a band of rows at a time,
    // and draws each band to the screen.
    void ComposeInBands(QPainter& screen, qreal ratio, const Rect& area);
    // Draws an area of a picture whose pixel (0, 0) is the frame's pixel origin to the screen.
    static void CopyToScreen(QPainter& screen, qreal ratio, const Rect& area, const QImage& picture, Point origin);
    // A w x h picture over the kept scratch pixels (valid until the next call).
    QImage Scratch(int w, int h);
    // A logical coordinate of the stage in device pixels.
    int Dev(int v) const;

    double m_dScale = 1;
    int m_nWidth = 0;   // logical size
    int m_nHeight = 0;
    // The dirty region in device pixels while a Present runs.
    CDirtyRegion m_device;
    std::unique_ptr<CGun> m_pGun;
    QImage m_frame;
    QImage m_scenery;
    // The next MarkSprites recomposes the whole stage (a frame just made).
    bool m_bWholeDue = false;
    // The sprites marked for redraw, in list order, with where they are drawn: gathered once a
    // Present for all its bands.
    struct Marked {
        CSprite* pSprite;
        Rect drawn;
        bool bTransparent;
    };
    void CollectMarked();
    // Restores one area of the region into a target whose pixel (0, 0) is the frame's pixel
    // origin, and draws the sprites CollectMarked gathered that meet it, in list order, nothing
    // outside the area.
    void ComposeBand(QImage& target, Point origin, const Rect& area);
    // DrawOpaque and DrawTransparent drawing only inside the clip rectangle of the target.
    void DrawOpaqueIn(CSprite& sprite, QImage& target, Point origin, const Rect& clip);
    void DrawTransparentIn(CSprite& sprite, QImage& target, Point origin, const Rect& clip);
    std::vector<Marked> m_marked;
    // The pixels of the band or gun picture, kept from one Present to the next.
    std::vector<QRgb> m_scratch;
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
