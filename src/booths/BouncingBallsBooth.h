// CBouncingBallsBooth: three balls bouncing inside their strip at random speeds.
#pragma once

#include "booths/Booth.h"

#include <array>

class CSprite;

class CBouncingBallsBooth : public CBooth {
public:
    static constexpr int kBallCount = 3;
    static constexpr int kStripWidth = 205;
    static constexpr int kStripHeight = 30;
    // A hit ball shoots off at this speed on both axes.
    static constexpr int kHitSpeed = 20;

    struct Ball {
        CSprite* pSprite = nullptr;
        int nDirX = 1;  // 1 right, 0 left
        int nDirY = 1;  // 1 down, 0 up
        int nSpeedX = 0;
        int nSpeedY = 0;
    };

    // The balls (transparent; green, blue, red) start at the origin moving right and down,
    // linked into g_pSpriteList.
    CBouncingBallsBooth(int x, int y);
    // The balls belong to g_pSpriteList and stay there.
    ~CBouncingBallsBooth() override = default;

    // One tick: every ball moves by its speeds and bounces off the strip's edges.
    bool Animate() override;
    bool AnswerShot(const Rect& rect, IShotReport& report) override;

    // Ball i against the shot: on a hit the ball turns on both axes, takes the hit speed and the
    // answer is its bitmap id; else 0 (also for an index that names no ball).
    int HitTest(int i, const Rect& rect);

    const Ball& GetBall(int i) const { return m_balls[static_cast<std::size_t>(i)]; }

private:
    std::array<Ball, kBallCount> m_balls;
};
