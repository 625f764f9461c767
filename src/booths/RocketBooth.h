// CRocketBooth: a rocket pushed up its column by hits, sinking back, popping at the top.
#pragma once

#include "booths/Booth.h"

class CSprite;

class CRocketBooth : public CBooth {
public:
    static constexpr int kColumnHeight = 210;
    static constexpr int kPush = 50;
    static constexpr int kSink = 3;

    CRocketBooth(int x, int y);

    bool Animate() override;
    bool AnswerShot(const Rect& rect, IShotReport& report) override;
    // True when the shot rectangle (client coordinates) meets the middle strip of the rocket.
    // Its shot answer asks only while the rocket is whole.
    bool HitTest(const Rect& rect) const;
    // Pushes the rocket up, or pops it when the push would leave the column; true on a pop.
    bool OnHit();

    // The base's state word is the popped flag.
    bool IsPopped() const { return m_nState != 0; }
    CSprite* GetRocket() const { return m_pRocket; }

private:
    // A sprite of the global sprite list, which owns it.
    CSprite* m_pRocket = nullptr;
};
