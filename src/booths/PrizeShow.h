// CPrizeShow: a player's won prize pictures, collected during a game and bounced over the gallery
// when that player's game is over.
#pragma once

#include "booths/Booth.h"

#include <memory>

class CSpriteList;

class CPrizeShow : public CBooth {
public:
    CPrizeShow();
    // Takes itself out of the booth list and its pictures out of the sprite list, then deletes them.
    ~CPrizeShow() override;

    // Collects one picture (CPlayer's prize bitmaps); not shown until the show starts.
    void AddPrize(unsigned nBitmapId);
    // Running, and shown from the middle of the window.
    void Start();
    // 1 pauses (out of the booth and sprite lists), 0 resumes (back in, from the middle again).
    void Pause(bool bPause);
    // Out of the lists, not running, and empty again.
    void Stop();
    bool IsRunning() const { return m_bRunning; }
    // One tick of bouncing inside the client area; an empty show takes itself out of the list.
    bool Animate() override;

    int GetPrizeCount() const;
    CSpriteList& GetPictures() { return *m_pPictures; }

private:
    bool m_bRunning = false;
    std::unique_ptr<CSpriteList> m_pPictures;
};
