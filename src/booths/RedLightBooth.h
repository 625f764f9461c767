// CRedLightBooth: a traffic light drifting in its box; only the lit lamp can be hit.
#pragma once

#include "booths/Booth.h"

class CSprite;

class CRedLightBooth : public CBooth {
public:
    static constexpr int kBoxSize = 65;

    CRedLightBooth(int x, int y);

    bool Animate() override;
    bool AnswerShot(const Rect& rect, IShotReport& report) override;
    // The bitmap id of the lit lamp the shot rectangle (client coordinates) meets (red, yellow
    // or green), or 0.
    // A hit starts the flicker.
    int HitTest(const Rect& rect);

    CSprite* GetLight() const { return m_pLight; }
    int GetCountdown() const { return m_nCountdown; }
    int GetFlicker() const { return m_nFlicker; }
    bool IsMovingRight() const { return m_bRight; }
    bool IsMovingDown() const { return m_bDown; }

private:
    void ChangeLamp();

    // A sprite of the global sprite list, which owns it.
    CSprite* m_pLight = nullptr;
    int m_nCountdown = 0;
    int m_nFlicker = 0;
    bool m_bRight = false;
    bool m_bDown = false;
};
