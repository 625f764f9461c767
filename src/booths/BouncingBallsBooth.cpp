// The Bouncing Balls booth: the balls' bounces and their shot test.
#include "booths/BouncingBallsBooth.h"

#include "booths/ShotReport.h"
#include "graphics/Globals.h"
#include "graphics/Sprite.h"
#include "graphics/SpriteList.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"

namespace {

constexpr unsigned kBallBitmaps[CBouncingBallsBooth::kBallCount] = {
    kBitmapBallGreen, kBitmapBallBlue, kBitmapBallRed};

// An odd speed from 1 to 15.
int NewSpeed()
{
    return (Random() & 14) | 1;
}

// One axis of a bounce: the new low edge for a ball [nLow, nLow + nExtent) moving by nSpeed
// inside [nMin, nMax); at an edge the ball stops there, turns and draws a new speed.
int Bounce(int nLow, int nExtent, int nMin, int nMax, int& nDir, int& nSpeed)
{
    if (nDir == 1) {
        if (nLow + nExtent + nSpeed > nMax) {
            nDir = 0;
            nSpeed = NewSpeed();
            return nMax - nExtent;
        }
        return nLow + nSpeed;
    }
    if (nLow - nSpeed < nMin) {
        nDir = 1;
        nSpeed = NewSpeed();
        return nMin;
    }
    return nLow - nSpeed;
}

}  // namespace

CBouncingBallsBooth::CBouncingBallsBooth(int x, int y) : CBooth(BOOTH_BALLS, x, y)
{
    // The draws go horizontal then vertical, ball by ball: the order fixes which ball gets which.
    for (std::size_t i = 0; i < m_balls.size(); ++i) {
        Ball& ball = m_balls[i];
        ball.pSprite = new CSprite(kBallBitmaps[i], kGallerySpriteFlags, x, y);
        g_pSpriteList->AddSprite(ball.pSprite);
        ball.nSpeedX = NewSpeed();
        ball.nSpeedY = NewSpeed();
    }
}

bool CBouncingBallsBooth::Animate()
{
    const Point& origin = GetOrigin();
    for (Ball& ball : m_balls) {
        CSprite& sprite = *ball.pSprite;
        sprite.Invalidate();
        // The horizontal bounce draws its new speed before the vertical one.
        const int nLeft = Bounce(sprite.GetLeft(), sprite.GetWidth(), origin.x,
                                 origin.x + kStripWidth, ball.nDirX, ball.nSpeedX);
        const int nTop = Bounce(sprite.GetTop(), sprite.GetHeight(), origin.y,
                                origin.y + kStripHeight, ball.nDirY, ball.nSpeedY);
        sprite.SetPosition(nLeft, nTop);
        sprite.Invalidate();
    }
    return true;
}

int CBouncingBallsBooth::HitTest(int i, const Rect& rect)
{
    if (i < 0 || i >= kBallCount)
        return 0;
    Ball& ball = m_balls[static_cast<std::size_t>(i)];
    if (!ball.pSprite->HitTest(rect))
        return 0;
    ball.nSpeedX = kHitSpeed;
    ball.nSpeedY = kHitSpeed;
    ball.nDirX = ball.nDirX == 1 ? 0 : 1;
    ball.nDirY = ball.nDirY == 0 ? 1 : 0;
    return static_cast<int>(ball.pSprite->GetBitmapId());
}

bool CBouncingBallsBooth::AnswerShot(const Rect& rect, IShotReport& report)
{
    // Every ball is tested and reported, hit or not.
    bool bAny = false;
    for (int i = 0; i < kBallCount; ++i) {
        const int nColour = HitTest(i, rect);
        report.Report(*this, nColour);
        if (nColour != 0) {
            report.PlayHitSound(*this);
            bAny = true;
        }
    }
    return bAny;
}
