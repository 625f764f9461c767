// CDuckPondBooth: one duck swimming to and fro along its lane; a hit makes it wobble.
#pragma once

#include "booths/Booth.h"

class CSprite;

class CDuckPondBooth : public CBooth {
public:
    static constexpr int kLaneWidth = 205;
    static constexpr int kWobbleTicks = 5;

    // The duck (transparent) starts at the origin swimming right, linked into g_pSpriteList.
    CDuckPondBooth(int x, int y);
    // The duck belongs to g_pSpriteList and stays there.
    ~CDuckPondBooth() override = default;

    // One tick: the wobble frame, then one step along the lane.
    bool Animate() override;
    bool AnswerShot(const Rect& rect, IShotReport& report) override;

    // The shot test of this booth: when the duck meets the shot it shows the first wobble frame
    // and the answer is 1, else 0. A hit during a wobble does not restart the wobble count.
    int HitTest(const Rect& rect);

    CSprite* GetDuck() const { return m_pDuck; }
    // 1 swimming right, 0 swimming left.
    int GetDirection() const { return m_nDirection; }
    int GetWobbleCount() const { return m_nState; }

private:
    CSprite* m_pDuck = nullptr;
    int m_nDirection = 1;
};
