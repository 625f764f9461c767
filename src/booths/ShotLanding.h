// IShotLanding: the frame tick's side of a landing. A piece whose tick says it has arrived hands
// itself over here; only a shot ever arrives.
#pragma once

class CShot;

class IShotLanding {
public:
    virtual ~IShotLanding() = default;
    // Resolves the landed shot against the gallery (it is already out of the booth list).
    virtual void Resolve(CShot& shot) = 0;
};
