// IShotReport: what a booth hands on about a shot that reached it, the referee's count and the
// hit sound; the frame tick implements it for one landed shot.
#pragma once

class CBooth;

class IShotReport {
public:
    virtual ~IShotReport() = default;
    // A value of this shot for the referee, counted only when the booth is the game of the turn
    // and the shot was fired in this turn. The answer is 0 when this very report lost the turn,
    // else 1 (also when nothing was counted).
    virtual int Report(const CBooth& booth, int nValue) = 0;
    // The booth's own hit sound.
    virtual void PlayHitSound(const CBooth& booth) = 0;
};
