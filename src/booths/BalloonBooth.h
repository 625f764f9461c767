// CBalloonBooth: balloons rising up a board, painted into the board's own picture every tick.
#pragma once

#include "booths/Booth.h"
#include "graphics/SpriteList.h"

#include <functional>

class CSprite;

class CBalloonBooth : public CBooth {
public:
    static constexpr int kBoardHeight = 210;
    static constexpr int kMaxBalloons = 4;

    // Balloon sprite states.
    enum : int {
        BALLOON_WHOLE = 0,
        BALLOON_POPPED = 1,  // popped, not yet painted as popped
        BALLOON_SHOWN = 2,   // painted once as popped, removed on the next tick
    };

    CBalloonBooth(int x, int y);
    ~CBalloonBooth() override;

    bool Animate() override;
    bool AnswerShot(const Rect& rect, IShotReport& report) override;
    // Pops one whole balloon of the list and returns its colour id (its whole bitmap id).
    // A balloon already popped stays as it is and gives 0.
    int Pop(CSprite* pBalloon);

    // Pops, in list order, every whole balloon the shot rectangle (client coordinates) meets.
    // fnOnPop gets each popped balloon's colour id and answers whether to go on testing the
    // rest. Returns how many balloons were popped.
    int PopBalloonsAt(const Rect& rect, const std::function<bool(int nColour)>& fnOnPop);

    CSprite* GetBoard() const { return m_pBoard; }
    // In board coordinates: (0, 0) is the board's top-left corner.
    CSpriteList& GetBalloons() { return m_balloons; }
    CSprite* GetString() const { return m_pString; }

private:
    void AddBalloon();
    void PaintIntoBoard(const CSprite& sprite);

    // A sprite of the global sprite list, which owns it.
    CSprite* m_pBoard = nullptr;
    // Owned here and never listed anywhere: painted once under every balloon.
    CSprite* m_pString = nullptr;
    // Owned here; its destructor deletes what is left.
    CSpriteList m_balloons;
};
