// CPlayer: settings, tallies, the game draw and the prizes.
#include "play/Player.h"

#include "booths/BoothTypes.h"
#include "booths/PrizeShow.h"
#include "platform/Random.h"

CPlayer::CPlayer(int nMarkerBitmap)
    : m_nMarkerBitmap(nMarkerBitmap), m_pPrizeShow(std::make_unique<CPrizeShow>())
{
}

// The show takes itself out of the booth list and its pictures out of the sprite list.
CPlayer::~CPlayer() = default;

bool CPlayer::*CPlayer::GameFlag(int nGame)
{
    switch (nGame) {
    case BOOTH_BALLOONS: return &CPlayer::m_bBallonFestival;
    case BOOTH_FLAGS: return &CPlayer::m_bFlagsOfTheWorld;
    case BOOTH_DUCK: return &CPlayer::m_bDuckPond;
    case BOOTH_BALLS: return &CPlayer::m_bBouncingBalls;
    case BOOTH_RACE: return &CPlayer::m_bGreatRace;
    case BOOTH_ROCKET: return &CPlayer::m_bRocketToTheStars;
    case BOOTH_LIGHT: return &CPlayer::m_bRedLightGreenLight;
    case BOOTH_CLOWNS: return &CPlayer::m_bClowningAround;
    default: return nullptr;
    }
}

bool CPlayer::IsGameInPlay(int nGame) const
{
    bool CPlayer::*pFlag = GameFlag(nGame);
    return pFlag != nullptr && this->*pFlag;
}

void CPlayer::SetGameInPlay(int nGame, bool b)
{
    if (bool CPlayer::*pFlag = GameFlag(nGame))
        this->*pFlag = b;
}

int CPlayer::GetGameSkill(int nGame) const
{
    if (nGame < kFirstGame || nGame > kLastGame)
        return SKILL_RANGE_ROOKIE;
    return m_nGameSkill[static_cast<std::size_t>(nGame - kFirstGame)];
}

void CPlayer::SetGameSkill(int nGame, int nSkill)
{
    if (nGame >= kFirstGame && nGame <= kLastGame)
        m_nGameSkill[static_cast<std::size_t>(nGame - kFirstGame)] = nSkill;
}

int CPlayer::ChooseGame() const
{
    // The settings dialog keeps one game in play; should none be, every game counts as in play
    // rather than drawing for ever.
    bool bAny = false;
    for (int nGame = kFirstGame; nGame <= kLastGame; ++nGame)
        bAny = bAny || IsGameInPlay(nGame);
    for (;;) {
        const int nGame = kFirstGame + (Random() & 7);
        if (!bAny || IsGameInPlay(nGame))
            return nGame;
    }
}

void CPlayer::AwardPrize()
{
    m_pPrizeShow->AddPrize(GetPrizeBitmap());
    ++m_nPrizesWon;
    if (++m_nPrizeIndex > kPrizeCount - 1)
        m_nPrizeIndex = 0;
}

unsigned CPlayer::GetPrizeBitmap() const
{
    if (m_nPrizeIndex >= 0 && m_nPrizeIndex < kPrizeCount - 1)
        return kFirstPrizeBitmap + static_cast<unsigned>(m_nPrizeIndex);
    return kLastPrizeBitmap;
}
