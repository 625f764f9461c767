// CClownBooth: six clowns on a board; a shot knocks down every clown it touches.
#pragma once

#include "booths/Booth.h"
#include "graphics/SpriteList.h"

class CSprite;

class CClownBooth : public CBooth {
public:
    static constexpr int kClownCount = 6;

    // The board (transparent) is linked into g_pSpriteList at the origin; six standing clowns are
    // painted on it.
    CClownBooth(int x, int y);
    // Deletes the clowns; the board belongs to g_pSpriteList.
    ~CClownBooth() override;

    // Replaces whatever clowns there are with six standing ones (the board is not repainted).
    void RebuildClowns();
    // Paints the clowns into the board's picture and marks the board for redrawing.
    void RedrawBoard();

    // One tick: stands up a new row once all are gone, and clears the knocked-down clowns two
    // ticks after the last hit.
    bool Animate() override;
    bool AnswerShot(const Rect& rect, IShotReport& report) override;

    // Knocks down every standing clown the shot touches and answers how many.
    int HitTest(const Rect& rect);

    CSprite* GetBoard() const { return m_pBoard; }
    // The clowns in board coordinates, in painting order.
    CSpriteList& GetClowns() { return m_clowns; }
    // 0 nothing to clear, 1 set by a hit, 2 one tick later.
    int GetKnockDownTimer() const { return m_nKnockDown; }

private:
    CSprite* m_pBoard = nullptr;
    CSpriteList m_clowns;
    int m_nKnockDown = 0;
};
