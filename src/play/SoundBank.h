// CSoundBank: the game's sound effects by index, and the sound on/off switch.
#pragma once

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

private:
    bool m_bEnabled;
};

extern CSoundBank* g_pSoundBank;
