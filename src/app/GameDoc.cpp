// The shared world's creation; its destruction is the members' order.
#include "app/GameDoc.h"

#include "booths/BoothList.h"
#include "graphics/Globals.h"
#include "graphics/Palette.h"
#include "graphics/SpriteList.h"
#include "graphics/Stage.h"
#include "platform/BitmapIds.h"
#include "platform/Random.h"
#include "platform/SoundOutput.h"
#include "play/GameState.h"
#include "play/Player.h"
#include "play/PlayerList.h"
#include "play/SoundBank.h"

#include <QTime>

namespace {

// Hands the object to the document's member and points its g_p observer at it.
template <typename T>
void Own(WorldPtr<T>& member, T*& pObserver, std::unique_ptr<T> pObject)
{
    member = WorldPtr<T>(pObject.release(), ClearObserver<T>{&pObserver});
    pObserver = member.get();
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
    Own(m_pGameState, g_pGameState, std::make_unique<CGameState>());
    Own(m_pSpriteList, g_pSpriteList, std::make_unique<CSpriteList>());
    Own(m_pBoothList, g_pBoothList, std::make_unique<CBoothList>());
    Own(m_pScreenSize, g_pScreenSize, std::make_unique<Size>());
    Own(m_pDirtyRect, g_pDirtyRect, std::make_unique<Rect>());
    Own(m_pPalette, g_pPalette, LoadGamePalette(kBitmapPalette));
    Own(m_pPlayerList, g_pPlayerList, std::make_unique<CPlayerList>());
    for (int nMarker : CPlayer::kMarkerBitmaps) {
        auto* pPlayer = new CPlayer(nMarker);
        if (!g_pPlayerList->Add(pPlayer))
            delete pPlayer;
    }
    Own(m_pSoundBank, g_pSoundBank, std::make_unique<CSoundBank>(true));
}

CGameDoc::~CGameDoc() = default;

CGameDoc::SoundDevice::~SoundDevice()
{
    ShutdownSoundOutput();
}

CStage& CGameDoc::CreateStage(int nWidth, int nHeight, bool bPracticeWall, double dScale)
{
    m_pStage.reset();
    Own(m_pStage, g_pStage, std::make_unique<CStage>(nWidth, nHeight, bPracticeWall, dScale));
    return *m_pStage;
}
