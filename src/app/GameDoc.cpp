// The shared world's creation and destruction.
#include "app/GameDoc.h"

#include "booths/BoothList.h"
#include "graphics/Globals.h"
#include "graphics/Palette.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "platform/Random.h"
#include "platform/SoundOutput.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"

#include <QTime>

#include <array>

namespace {
template <typename T>
void Free(T*& p)
{
    delete p;
    p = nullptr;
}
}  // namespace

std::uint32_t CGameDoc::SeedNow()
{
    const QTime now = QTime::currentTime();
    return SeedFromClock(now.hour(), now.minute(), now.second());
}

CGameDoc::CGameDoc(std::uint32_t nSeed)
{
    SeedRandom(nSeed);
    g_pGameState = new CGameState;
    g_pSpriteList = new CSpriteList;
    g_pBoothList = new CBoothList;
    g_pStage = nullptr;
    g_pScreenSize = new Size{};
    g_pDirtyRect = new Rect{};
    g_pPalette = nullptr;
    g_pPlayerList = new CPlayerList;
    for (int nMarker : CPlayer::kMarkerBitmaps) {
        auto* pPlayer = new CPlayer(nMarker);
        if (!g_pPlayerList->Add(pPlayer))
            delete pPlayer;
    }
    g_pSoundBank = new CSoundBank(true);
}

CGameDoc::~CGameDoc()
{
    Free(g_pSoundBank);
    ShutdownSoundOutput();  // the device closes before any sound it could still read is freed
    Free(g_pGameState);
    Free(g_pPlayerList);
    Free(g_pScreenSize);
    Free(g_pDirtyRect);
    Free(g_pPalette);
    Free(g_pStage);
    Free(g_pBoothList);
    Free(g_pSpriteList);
}
