// CBooth: everything in the gallery that moves on its own (target booths, shots, prize shows).
#pragma once

#include "booths/BoothTypes.h"
#include "platform/Rect.h"

class CBooth {
public:
    CBooth(int nType, int x, int y) : m_nType(nType), m_ptOrigin{x, y} {}
    virtual ~CBooth() = default;

    CBooth(const CBooth&) = delete;
    CBooth& operator=(const CBooth&) = delete;

    int GetType() const { return m_nType; }
    const Point& GetOrigin() const { return m_ptOrigin; }

    // Free for the derived booth (the duck's wobble count, the rocket's popped flag).
    int m_nState = 0;

private:
    int m_nType;
    Point m_ptOrigin;
};
