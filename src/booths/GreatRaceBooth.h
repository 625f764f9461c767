// CGreatRaceBooth: three racers on three lanes; the one the player shoots moves only when shot.
#pragma once

#include "booths/Booth.h"

#include <array>

class CSprite;

class CGreatRaceBooth : public CBooth {
public:
    static constexpr int kRacerCount = 3;
    static constexpr int kLaneLength = 205;
    static constexpr int kShotStep = 20;

    // What one shot did to the race, for its sound and report.
    struct ShotResult {
        bool bHit = false;    // a racer took the shot (the walk stops)
        bool bMoved = false;  // the player's racer was started or pushed: the hit sound plays
        bool bWon = false;    // this shot brought the player's racer home: report the win
    };

    CGreatRaceBooth(int x, int y);

    // One tick of the computer racers, only while a racer is chosen.
    bool Animate() override;
    bool AnswerShot(const Rect& rect, IShotReport& report) override;
    // Moves the chosen racer one step; true only on the step that reaches the finish.
    bool Advance();
    // All racers back to the start line, finished flags cleared, no racer chosen.
    void ResetRace();

    // The whole response to a shot rectangle in client coordinates: the first racer it meets, in
    // lane order, starts a race or, if it is the chosen one, advances it.
    ShotResult OnShot(const Rect& rect);

    CSprite* GetRacer(int i) const { return m_apRacer.at(static_cast<std::size_t>(i)); }
    CSprite* GetChosenRacer() const { return m_pChosen; }
    bool IsRacing() const { return m_pChosen != nullptr; }

    // Left edge of a racer standing on the finish line.
    int GetFinish(const CSprite& racer) const;

private:
    // Sprites of the global sprite list, which owns them.
    std::array<CSprite*, kRacerCount> m_apRacer{};
    CSprite* m_pChosen = nullptr;
};
