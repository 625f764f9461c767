// CSoundBank: the game's sound effects by index, and the sound on/off switch.
#pragma once

#include <array>
#include <string>

class CSoundBank {
public:
    explicit CSoundBank(bool bEnabled);
    ~CSoundBank() = default;

    // Starts the sound of this id (a SoundId), cutting off the one playing; returns at once.
    // Other numbers and sound off play nothing.
    void Play(int nIndex);
    bool IsEnabled() const { return m_bEnabled; }
    void Enable(bool bEnabled) { m_bEnabled = bEnabled; }

    // The file of an index, or null for an index without a sound.
    static const char* FileName(int nIndex);

    static constexpr int kSoundCount = 12;

private:
    // Where the file of each index was found (empty: nowhere), looked up at its first Play.
    struct Resolved {
        bool bLookedUp = false;
        std::string strPath;
    };

    bool m_bEnabled;
    std::array<Resolved, kSoundCount> m_paths;
};

extern CSoundBank* g_pSoundBank;
