// The frame tick: booths animate, shots land and are resolved on the shared walk cursor, the
// turn is evaluated and ended.
#include "play/FrameTick.h"

#include "booths/Booth.h"
#include "booths/BoothList.h"
#include "booths/BoothTypes.h"
#include "booths/Shot.h"
#include "booths/ShotLanding.h"
#include "booths/ShotReport.h"
#include "graphics/Globals.h"
#include "play/GameState.h"
#include "play/SoundBank.h"

namespace {

// One landed shot's reports: only the booth of the turn's game counts, and only for a shot of
// the turn being played (the referee checks the turn).
class CShotWalkReport : public IShotReport {
public:
    explicit CShotWalkReport(unsigned nTurn) : m_nTurn(nTurn) {}

    int Report(const CBooth& booth, int nValue) override
    {
        if (g_pGameState->GetGame() != booth.GetType())
            return 1;
        return g_pGameState->ReportHit(nValue, m_nTurn);
    }

    void PlayHitSound(const CBooth& booth) override
    {
        const BoothInfo* pInfo = FindBoothInfo(booth.GetType());
        if (pInfo != nullptr)
            g_pSoundBank->Play(pInfo->nHitSound);
    }

private:
    unsigned m_nTurn;
};

// The shot walk: from the head, every booth answers the shot's rectangle until one takes it.
// It moves the list's one cursor, so the tick's walk goes on from wherever this one stopped:
// after the booth that took the shot (the rest of the list steps once more this tick), or at the
// end when none did.
class CShotWalk : public IShotLanding {
public:
    void Resolve(CShot& shot) override
    {
        CShotWalkReport report(shot.m_nTurn);
        for (CBooth* p = g_pBoothList->GetFirst(); p != nullptr; p = g_pBoothList->GetNext()) {
            if (p->AnswerShot(shot.GetRect(), report))
                return;  // spent on the first booth it hits, in walk order
        }
    }
};

void MarkClientDirty()
{
    *g_pDirtyRect = Rect{0, 0, g_pScreenSize->width, g_pScreenSize->height};
}

}  // namespace

bool FrameTick()
{
    bool bTurnEnded = false;
    CShotWalk walk;
    CBooth* p = g_pBoothList->GetFirst();
    while (p != nullptr) {
        // Animate: every piece moves once (a shot one step of its flight).
        if (p->Animate()) {
            p = g_pBoothList->GetNext();
            continue;
        }
        // Land and resolve: the arrived shot leaves the list, is resolved, and is deleted.
        g_pBoothList->RemoveBooth(p);
        p->Land(walk);
        delete p;
        // Evaluate and end: outside practice every landing asks for the verdict; a decided turn
        // ends at once and the walk starts over from the head.
        if (g_pGameState->GetMode() != ModePractice) {
            const int nVerdict = g_pGameState->Evaluate();
            if (nVerdict == ModeLost || nVerdict == ModeWon) {
                g_pGameState->EndTurn();
                MarkClientDirty();
                bTurnEnded = true;
                p = g_pBoothList->GetFirst();
                continue;
            }
        }
        p = g_pBoothList->GetNext();
    }
    return bTurnEnded;
}
