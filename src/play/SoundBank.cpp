// The sound table and the sound switch, over the platform's sound output.
#include "play/SoundBank.h"

#include "platform/DataFiles.h"
#include "platform/SoundOutput.h"

#include <array>
#include <string>

CSoundBank* g_pSoundBank = nullptr;

namespace {

// By index; null where the game has no sound.
constexpr std::array<const char*, CSoundBank::kSoundCount> kSoundFiles{{
    "SDuck.wav",     // 0 Duck Pond hit
    "SBall.wav",     // 1 Bouncing Balls, once per ball hit
    "SRace.wav",     // 2 The Great Race hit
    "SLight.wav",    // 3 Red Light Green Light hit
    "SSpinner.wav",  // 4 Flags Of The World hit
    "SClown.wav",    // 5 Clowning Around hit
    "SRocket.wav",   // 6 Rocket To The Stars hit
    "SBallon.wav",   // 7 Ballon Festival, once per balloon popped
    nullptr,         // 8
    "SShoot.wav",    // 9 every shot fired
    nullptr,         // 10
    "SCock.wav",     // 11 the gun is cocked
}};

}  // namespace

CSoundBank::CSoundBank(bool bEnabled) : m_bEnabled(bEnabled) {}

const char* CSoundBank::FileName(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(kSoundFiles.size()))
        return nullptr;
    return kSoundFiles[static_cast<std::size_t>(nIndex)];
}

void CSoundBank::Play(int nIndex)
{
    if (!m_bEnabled)
        return;
    const char* pszFile = FileName(nIndex);
    if (pszFile == nullptr)
        return;
    // Looked up beside the program, not only in the working folder: the game is often started
    // from elsewhere. Looked up once per sound: a sound not found stays silent.
    Resolved& r = m_paths[static_cast<std::size_t>(nIndex)];
    if (!r.bLookedUp) {
        r.strPath = FindDataFile(pszFile);
        r.bLookedUp = true;
    }
    if (!r.strPath.empty())
        CSoundOutput::Instance().Play(r.strPath);
}
