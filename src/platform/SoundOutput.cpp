// The sound output over SDL2's audio queue, and the checked loading of WAV files.
#include "platform/SoundOutput.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

std::uint32_t ReadUInt32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool ReadWholeFile(const std::string& strPath, std::vector<std::uint8_t>& bytes)
{
    std::error_code ec;
    const std::filesystem::path path(strPath);
    // Only regular files: a folder, a pipe or a device could block or never end.
    if (strPath.empty() || !std::filesystem::is_regular_file(path, ec))
        return false;
    const std::uintmax_t nSize = std::filesystem::file_size(path, ec);
    if (ec || nSize == 0 || nSize > CSoundOutput::kMaxFileSize)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.resize(static_cast<std::size_t>(nSize));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(nSize));
    return static_cast<std::uintmax_t>(in.gcount()) == nSize;
}

// The length of the RIFF form when every chunk up to its end, "fmt " and "data" among them, lies
// inside the file; 0 for anything else. SDL's loader would otherwise play what there is of a
// file cut short.
std::size_t CompleteWavLength(const std::vector<std::uint8_t>& bytes)
{
    const std::size_t nFile = bytes.size();
    if (nFile < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return 0;
    const std::uint64_t nEnd = std::uint64_t{ReadUInt32(bytes.data() + 4)} + 8;
    if (nEnd > nFile)
        return 0;

    bool bFormat = false;
    bool bData = false;
    std::uint64_t nPos = 12;
    while (nPos + 8 <= nEnd) {
        const std::uint8_t* pChunk = bytes.data() + nPos;
        const std::uint64_t nChunk = ReadUInt32(pChunk + 4);
        if (nPos + 8 + nChunk > nEnd)
            return 0;
        if (std::memcmp(pChunk, "fmt ", 4) == 0)
            bFormat = nChunk >= 16;
        else if (std::memcmp(pChunk, "data", 4) == 0)
            bData = bFormat;  // a data chunk before its format is not something we play
        nPos += 8 + nChunk + (nChunk & 1);
    }
    return bFormat && bData ? static_cast<std::size_t>(nEnd) : 0;
}

}  // namespace

CSoundOutput& CSoundOutput::Instance()
{
    static CSoundOutput s_output;
    return s_output;
}

CSoundOutput::~CSoundOutput()
{
    Shutdown();
}

bool CSoundOutput::DecodeWavFile(const std::string& strPath, std::vector<std::uint8_t>& samples)
{
    samples.clear();
    std::vector<std::uint8_t> bytes;
    if (!ReadWholeFile(strPath, bytes))
        return false;
    const std::size_t nLength = CompleteWavLength(bytes);
    if (nLength == 0)
        return false;

    // Belt and braces for whatever the check above lets through: SDL refuses short data too.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_SetHint(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force");

    SDL_RWops* pRw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(nLength));
    if (pRw == nullptr)
        return false;
    SDL_AudioSpec format{};
    Uint8* pWav = nullptr;
    Uint32 nWav = 0;
    if (SDL_LoadWAV_RW(pRw, 1, &format, &pWav, &nWav) == nullptr)
        return false;

    SDL_AudioCVT cvt{};
    const int nBuilt =
        SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, kChannels, kSampleRate);
    bool bOk = nBuilt >= 0;
    if (bOk && nWav > 0) {
        cvt.len = static_cast<int>(nWav);
        samples.resize(static_cast<std::size_t>(nWav) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(samples.data(), pWav, nWav);
        if (nBuilt > 0) {
            cvt.buf = samples.data();
            bOk = SDL_ConvertAudio(&cvt) == 0;
            samples.resize(bOk ? static_cast<std::size_t>(cvt.len_cvt) : 0);
        } else {
            samples.resize(nWav);
        }
    }
    SDL_FreeWAV(pWav);
    if (!bOk)
        samples.clear();
    // Whole frames only, so a later sound never starts on half a sample.
    samples.resize(samples.size() - samples.size() % (2 * kChannels));
    return bOk;
}

bool CSoundOutput::EnsureOpen()
{
    if (m_nDevice != 0)
        return true;
    if (m_bUnavailable)
        return false;

    // Before any SDL start-up: otherwise SDL installs its own SIGINT/SIGTERM handlers and the
    // program no longer ends on a plain kill.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_bUnavailable = true;
        return false;
    }
    m_bSubsystemUp = true;

    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = kChannels;
    want.samples = kBufferFrames;
    want.callback = nullptr;  // queued audio
    SDL_AudioSpec have{};
    // No format changes allowed: SDL converts to the hardware, so our samples stay as decoded.
    m_nDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_nDevice == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_bSubsystemUp = false;
        m_bUnavailable = true;
        return false;
    }
    SDL_PauseAudioDevice(m_nDevice, 0);
    return true;
}

const std::vector<std::uint8_t>* CSoundOutput::FindSamples(const std::string& strPath)
{
    const auto it = m_cache.find(strPath);
    if (it != m_cache.end())
        return &it->second;
    // Failures are not kept: a file put in place later plays then.
    std::vector<std::uint8_t> samples;
    if (!DecodeWavFile(strPath, samples))
        return nullptr;
    return &m_cache.emplace(strPath, std::move(samples)).first->second;
}

void CSoundOutput::Play(const std::string& strPath)
{
    if (!EnsureOpen())
        return;
    const std::vector<std::uint8_t>* pSamples = FindSamples(strPath);
    // An unplayable file leaves the sound that plays alone.
    if (pSamples == nullptr)
        return;
    SDL_ClearQueuedAudio(m_nDevice);
    if (!pSamples->empty())
        SDL_QueueAudio(m_nDevice, pSamples->data(), static_cast<Uint32>(pSamples->size()));
}

void CSoundOutput::Stop()
{
    if (m_nDevice != 0)
        SDL_ClearQueuedAudio(m_nDevice);
}

void CSoundOutput::Shutdown()
{
    // The device goes first: its thread must be gone before any buffer it could read is freed.
    if (m_nDevice != 0) {
        SDL_CloseAudioDevice(m_nDevice);
        m_nDevice = 0;
    }
    m_cache.clear();
    if (m_bSubsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_bSubsystemUp = false;
        if (SDL_WasInit(0) == 0)
            SDL_Quit();
    }
    m_bUnavailable = false;
}

void ShutdownSoundOutput()
{
    CSoundOutput::Instance().Shutdown();
}
