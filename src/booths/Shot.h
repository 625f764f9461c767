// CShot: one shot in flight, eight moves from the muzzle, then it lands.
#pragma once

#include "booths/Booth.h"

class CGun;
class CSprite;

class CShot : public CBooth {
public:
    static constexpr int kFlightSteps = 8;

    // A shot as the gun would fire it now: where it starts, its step per tick, its picture.
    struct Aim {
        Point ptStart;
        Point ptStep;
        unsigned nBitmapId = 0;
    };
    // For ammunition 0 Buckshot, 1 Corks, 2 BB's (anything else fires Corks).
    static Aim AimOf(const CGun& gun, int nAmmunition);
    // Where a shot so aimed lands: its impact picture's rectangle after the last step.
    static Rect LandingOf(const Aim& aim);

    // The sprite (transparent) is placed at the start point and linked into g_pSpriteList.
    CShot(int x, int y, int dx, int dy, unsigned nBitmapId);
    explicit CShot(const Aim& aim);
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
    Point m_ptStep;
};
