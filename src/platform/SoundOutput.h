// CSoundOutput: plays WAV files on the program's one SDL audio device; a new sound cuts the last off.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CSoundOutput {
public:
    // The program's one output. Its destructor closes the device at exit.
    static CSoundOutput& Instance();

    ~CSoundOutput();

    CSoundOutput(const CSoundOutput&) = delete;
    CSoundOutput& operator=(const CSoundOutput&) = delete;

    // Starts the WAV file at this path, cutting off the sound that plays, and returns at once.
    // A file that cannot be played, or a machine without sound, changes nothing.
    void Play(const std::string& strPath);
    // Opens the device now rather than at the first sound; false when the machine has no sound
    // (the game then runs silent).
    bool Open() { return EnsureOpen(); }
    // Cuts off whatever plays.
    void Stop();
    // Closes the device, frees the cached sounds and lets go of SDL's audio. The next Play opens
    // it all again, with the audio driver the environment names by then.
    void Shutdown();
    bool IsOpen() const { return m_nDevice != 0; }

    // What every sound is converted to before it is queued.
    static constexpr int kSampleRate = 22050;
    static constexpr int kChannels = 1;
    // Sample frames per device buffer: short, so a new sound is heard at once.
    static constexpr int kBufferFrames = 512;
    // Larger files are not sound effects; they are refused rather than read.
    static constexpr std::uintmax_t kMaxFileSize = 16u * 1024u * 1024u;
    // What a WAV file may be: the game's sounds are mono at 22050 Hz, far inside these bounds.
    static constexpr std::uint32_t kMaxChannels = 2;
    static constexpr std::uint32_t kMinRate = 4000;
    static constexpr std::uint32_t kMaxRate = 192000;
    // The most a sound may take once converted (over six minutes at kSampleRate), and the most
    // SDL's in-place converter may ask for on the way there.
    static constexpr std::uint64_t kMaxSamplesSize = 16u * 1024u * 1024u;
    static constexpr std::uint64_t kMaxWorkSize = 4 * kMaxSamplesSize;

    // Reads and checks a WAV file and returns its samples as signed 16-bit native-endian PCM at
    // kSampleRate with kChannels; false (and no samples) for a file that is missing, not a WAV,
    // cut short, outside the bounds above, or too big to convert.
    static bool DecodeWavFile(const std::string& strPath, std::vector<std::uint8_t>& samples);
    // The same for the bytes of a file already in memory.
    static bool DecodeWav(const std::uint8_t* pBytes, std::size_t nSize, std::vector<std::uint8_t>& samples);

private:
    CSoundOutput() = default;

    // Opens SDL's audio and the device the first time; false (and silent for good, until the
    // next Shutdown) when there is no sound on this machine.
    bool EnsureOpen();
    const std::vector<std::uint8_t>* FindSamples(const std::string& strPath);

    std::uint32_t m_nDevice = 0;
    bool m_bUnavailable = false;
    bool m_bSubsystemUp = false;
    std::unordered_map<std::string, std::vector<std::uint8_t>> m_cache;
};

// Closes the sound output now (the game calls it on the way out, before the libraries unload).
void ShutdownSoundOutput();
