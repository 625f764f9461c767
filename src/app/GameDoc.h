// CGameDoc: owns the shared world; the g_p pointers observe what it holds.
#pragma once

#include <cstdint>
#include <memory>

class CBoothList;
class CGameState;
class CPalette;
class CPlayerList;
class CSoundBank;
class CSpriteList;
class CStage;
struct Rect;
struct Size;

// A piece of the world held by the document; when it is freed, the g_p pointer that observed it is
// cleared (after the object's destructor ran, which may still use it).
template <typename T>
struct ClearObserver {
    T** ppObserver = nullptr;
    void operator()(T* p) const
    {
        delete p;
        *ppObserver = nullptr;
    }
};
template <typename T>
using WorldPtr = std::unique_ptr<T, ClearObserver<T>>;

class CGameDoc {
public:
    // Builds the world; the generator is seeded with nSeed (the game passes hour + minute + second).
    explicit CGameDoc(std::uint32_t nSeed);
    ~CGameDoc();

    CGameDoc(const CGameDoc&) = delete;
    CGameDoc& operator=(const CGameDoc&) = delete;

    // A new stage for this client size (logical pixels) at scale S in place of the old one, which
    // goes first.
    CStage& CreateStage(int nWidth, int nHeight, bool bPracticeWall, double dScale = 1);

    // The seed of the clock now.
    static std::uint32_t SeedNow();

private:
    // Freed from the bottom up, so that every destructor can take its sprites and pieces out of
    // lists that still exist: the sound device closes before the bank of sounds it may still be
    // reading goes; the game state hides the board through the player list; the players delete
    // their prize shows, which leave the booth list; the booths unlink their sprites.
    struct SoundDevice {
        ~SoundDevice();
    };
    WorldPtr<CSpriteList> m_pSpriteList;
    WorldPtr<CBoothList> m_pBoothList;
    WorldPtr<CStage> m_pStage;
    WorldPtr<CPalette> m_pPalette;
    WorldPtr<Rect> m_pDirtyRect;
    WorldPtr<Size> m_pScreenSize;
    WorldPtr<CPlayerList> m_pPlayerList;
    WorldPtr<CGameState> m_pGameState;
    SoundDevice m_soundDevice;
    WorldPtr<CSoundBank> m_pSoundBank;
};
