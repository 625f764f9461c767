// CBooth: everything in the gallery that moves on its own (target booths, shots, prize shows),
// each answering the tick and a landed shot for itself.
#pragma once

#include "booths/BoothTypes.h"
#include "platform/Rect.h"

class IShotLanding;
class IShotReport;

class CBooth {
public:
    CBooth(int nType, int x, int y) : m_nType(nType), m_ptOrigin{x, y} {}
    virtual ~CBooth() = default;

    CBooth(const CBooth&) = delete;
    CBooth& operator=(const CBooth&) = delete;

    int GetType() const { return m_nType; }
    const Point& GetOrigin() const { return m_ptOrigin; }

    // One frame tick. False only from a shot that has arrived: the tick then takes it out of the
    // list and hands it to Land.
    virtual bool Animate() { return true; }
    // A piece that has arrived gives itself to the landing; nothing but a shot arrives.
    virtual void Land(IShotLanding& /*landing*/) {}
    // The answer to a landed shot's rectangle (client coordinates): the booth's hits, their sounds
    // and reports go through report. True when the shot is spent here and the walk stops; shots
    // and prize shows take no part and answer false.
    virtual bool AnswerShot(const Rect& /*rect*/, IShotReport& /*report*/) { return false; }

    // Free for the derived booth (the duck's wobble count, the rocket's popped flag).
    int m_nState = 0;

protected:
    // The answer of a booth whose test gives one value: it is reported (0 for a miss included),
    // and a hit plays the sound and spends the shot.
    bool AnswerWith(int nValue, IShotReport& report);

private:
    int m_nType;
    Point m_ptOrigin;
};
