// CShot: one shot in flight, eight moves from the muzzle, then it lands.
#pragma once

#include "booths/Booth.h"

class CSprite;

class CShot : public CBooth {
public:
    // The sprite (flags 20) is placed at the start point and linked into g_pSpriteList.
    CShot(int x, int y, int dx, int dy, unsigned nBitmapId);
    // Unlinks the sprite from g_pSpriteList and deletes it.
    ~CShot() override;

    // The most shots in flight at once: a click beyond it fires nothing, so a flood of clicks can
    // neither pile up work for the tick nor spend a turn's shots unseen.
    static constexpr int kMaxInFlight = 16;
    // Shots that exist now, from construction to destruction.
    static int InFlight() { return s_nInFlight; }

    // One tick; false once the shot has arrived (on the ninth tick, without moving).
    bool Animate() override;
    // The arrived shot hands itself to the landing to be resolved.
    void Land(IShotLanding& landing) override;

    CSprite* GetSprite() const { return m_pSprite; }
    // The rectangle the booths test when the shot lands.
    const Rect& GetRect() const;

    // Set when it is fired: the turn the shot belongs to, and whether it used up one of
    // that turn's shots. The referee counts a landing only for the turn it was fired in.
    unsigned m_nTurn = 0;
    bool m_bPaid = false;

private:
    static inline int s_nInFlight = 0;

    CSprite* m_pSprite = nullptr;
    Point m_ptStart;
    Point m_ptStep;
};
