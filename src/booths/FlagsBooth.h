// CFlagsBooth: the wheel of four flags turning an eighth at a time; a hit reverses and spins it.
#pragma once

#include "booths/Booth.h"
#include "platform/BitmapIds.h"

class CSprite;

class CFlagsBooth : public CBooth {
public:
    // The wheel's eight positions, 65 x 65 each, 45 degrees clockwise apart.
    // The eight positions of the wheel are consecutive ids, each an eighth on from the last.
    static constexpr unsigned kFirstWheel = kBitmapWheel0;
    static constexpr unsigned kLastWheel = kBitmapWheel315;
    // The wheel rests this many ticks between steps at normal speed.
    static constexpr int kRestTicks = 4;

    // The wheel (transparent, first position) is linked into g_pSpriteList at the origin, turning
    // forward.
    CFlagsBooth(int x, int y);
    // The wheel belongs to g_pSpriteList and stays there.
    ~CFlagsBooth() override = default;

    // One tick: a step on every fifth tick, or on every tick while a spin boost lasts.
    bool Animate() override;
    bool AnswerShot(const Rect& rect, IShotReport& report) override;

    // The code of the flag the shot hit (131 to 134; codes only, no picture has these ids), or 0
    // when it met no flag. A hit reverses the wheel and gives it 8 to 39 fast steps.
    int HitTest(const Rect& rect);

    // The flag found in region i (0 to 3, in test order) of a wheel position; 0 for anything else.
    static int FlagAt(unsigned nWheelBitmap, int nRegion);
    // Region i of a wheel position in wheel coordinates; empty for anything else.
    static Rect RegionAt(unsigned nWheelBitmap, int nRegion);

    CSprite* GetWheel() const { return m_pWheel; }
    int GetTickCount() const { return m_nTickCount; }
    // 1 forward (clockwise), 0 backward.
    int GetDirection() const { return m_nDirection; }
    int GetSpinBoost() const { return m_nSpinBoost; }

private:
    CSprite* m_pWheel = nullptr;
    int m_nTickCount = 0;
    int m_nDirection = 1;
    int m_nSpinBoost = 0;
};
