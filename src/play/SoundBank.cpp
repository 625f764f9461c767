// The sound table and the sound switch, over the platform's sound output.
#include "play/SoundBank.h"

#include "booths/Sounds.h"
#include "platform/DataFiles.h"
#include "platform/SoundOutput.h"

#include <array>
#include <string>

CSoundBank* g_pSoundBank = nullptr;

namespace {

// By id; null where the game has no sound.
constexpr std::array<const char*, SOUND_COCK + 1> kSoundFiles = [] {
    std::array<const char*, SOUND_COCK + 1> files{};
    files[SOUND_DUCK] = "SDuck.wav";
    files[SOUND_BALL] = "SBall.wav";  // once per ball hit
    files[SOUND_RACE] = "SRace.wav";
    files[SOUND_LIGHT] = "SLight.wav";
    files[SOUND_SPINNER] = "SSpinner.wav";
    files[SOUND_CLOWN] = "SClown.wav";
    files[SOUND_ROCKET] = "SRocket.wav";
    files[SOUND_BALLOON] = "SBallon.wav";  // once per balloon popped
    files[SOUND_SHOOT] = "SShoot.wav";     // every shot fired
    files[SOUND_COCK] = "SCock.wav";       // the gun is cocked
    return files;
}();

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
    // from elsewhere. A sound not found is silent.
    const std::string strPath = FindDataFile(pszFile);
    if (!strPath.empty())
        CSoundOutput::Instance().Play(strPath);
}
