// The sound output over SDL2's audio queue, and the checked loading of WAV files.
#include "platform/SoundOutput.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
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

// What the header of a WAV file says, read before SDL sees any of it.
struct WavShape {
    std::size_t nLength = 0;  // of the RIFF form
    std::uint32_t nChannels = 0;
    std::uint32_t nRate = 0;
};

// The shape of a complete WAV file: every chunk up to the RIFF form's end, "fmt " and "data"
// among them, lies inside the file; false for anything else. SDL's loader would otherwise play
// what there is of a file cut short.
bool ReadWavShape(const std::uint8_t* pBytes, std::size_t nFile, WavShape& shape)
{
    if (nFile < 12 || std::memcmp(pBytes, "RIFF", 4) != 0 || std::memcmp(pBytes + 8, "WAVE", 4) != 0)
        return false;
    const std::uint64_t nEnd = std::uint64_t{ReadUInt32(pBytes + 4)} + 8;
    if (nEnd > nFile)
        return false;

    bool bFormat = false;
    bool bData = false;
    std::uint64_t nPos = 12;
    while (nPos + 8 <= nEnd) {
        const std::uint8_t* pChunk = pBytes + nPos;
        const std::uint64_t nChunk = ReadUInt32(pChunk + 4);
        if (nPos + 8 + nChunk > nEnd)
            return false;
        if (std::memcmp(pChunk, "fmt ", 4) == 0) {
            bFormat = nChunk >= 16;
            if (bFormat) {
                // The same two fields in every format, WAVE_FORMAT_EXTENSIBLE included.
                shape.nChannels = static_cast<std::uint32_t>(pChunk[10] | pChunk[11] << 8);
                shape.nRate = ReadUInt32(pChunk + 12);
            }
        } else if (std::memcmp(pChunk, "data", 4) == 0) {
            bData = bFormat;  // a data chunk before its format is not something we play
        }
        nPos += 8 + nChunk + (nChunk & 1);
    }
    shape.nLength = static_cast<std::size_t>(nEnd);
    return bFormat && bData;
}

// Bytes of the samples once converted to the output format, from what SDL decoded.
std::uint64_t ConvertedSize(const SDL_AudioSpec& format, std::uint32_t nDecoded)
{
    const std::uint64_t nFrameBytes = std::uint64_t{SDL_AUDIO_BITSIZE(format.format) / 8u} * format.channels;
    if (nFrameBytes == 0 || format.freq <= 0)
        return UINT64_MAX;
    const std::uint64_t nFrames = nDecoded / nFrameBytes;
    const std::uint64_t nOutFrames =
        (nFrames * CSoundOutput::kSampleRate + static_cast<std::uint64_t>(format.freq) - 1) /
        static_cast<std::uint64_t>(format.freq);
    return nOutFrames * 2u * CSoundOutput::kChannels;
}

// The SDL half of the decoding: the file is known to be whole and of a shape worth decoding.
bool DecodeCheckedWav(const std::uint8_t* pBytes, std::size_t nLength, std::vector<std::uint8_t>& samples)
{
    // Belt and braces for whatever the check above lets through: SDL refuses short data too.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_SetHint(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force");

    SDL_RWops* pRw = SDL_RWFromConstMem(pBytes, static_cast<int>(nLength));
    if (pRw == nullptr)
        return false;
    SDL_AudioSpec format{};
    Uint8* pWav = nullptr;
    Uint32 nWav = 0;
    if (SDL_LoadWAV_RW(pRw, 1, &format, &pWav, &nWav) == nullptr)
        return false;
    // SDL's own buffer is freed on every way out, exceptions included.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(pWav, &SDL_FreeWAV);

    if (ConvertedSize(format, nWav) > CSoundOutput::kMaxSamplesSize)
        return false;
    SDL_AudioCVT cvt{};
    const int nBuilt =
        SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS,
                          CSoundOutput::kChannels, CSoundOutput::kSampleRate);
    if (nBuilt < 0)
        return false;
    if (nWav == 0)
        return true;
    if (nBuilt == 0) {
        samples.assign(pWav, pWav + nWav);
        return true;
    }
    // SDL works out its lengths in int: the buffer it converts in place stays far below that.
    const std::uint64_t nWork = std::uint64_t{nWav} * static_cast<std::uint64_t>(std::max(cvt.len_mult, 1));
    if (nWork > CSoundOutput::kMaxWorkSize)
        return false;
    samples.resize(static_cast<std::size_t>(nWork));
    std::memcpy(samples.data(), pWav, nWav);
    cvt.len = static_cast<int>(nWav);
    cvt.buf = samples.data();
    if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt < 0 ||
        static_cast<std::uint64_t>(cvt.len_cvt) > CSoundOutput::kMaxSamplesSize)
        return false;
    samples.resize(static_cast<std::size_t>(cvt.len_cvt));
    samples.shrink_to_fit();
    return true;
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
    try {
        if (!ReadWholeFile(strPath, bytes))
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return DecodeWav(bytes.data(), bytes.size(), samples);
}

bool CSoundOutput::DecodeWav(const std::uint8_t* pBytes, std::size_t nSize, std::vector<std::uint8_t>& samples)
{
    samples.clear();
    WavShape shape;
    if (nSize > kMaxFileSize || !ReadWavShape(pBytes, nSize, shape))
        return false;
    // Refused before SDL decodes anything: at a rate of a few hertz the converter's buffers grow
    // to gigabytes, and SDL's int arithmetic over them overflows.
    if (shape.nChannels < 1 || shape.nChannels > kMaxChannels || shape.nRate < kMinRate || shape.nRate > kMaxRate)
        return false;
    bool bOk = false;
    try {
        bOk = DecodeCheckedWav(pBytes, shape.nLength, samples);
    } catch (const std::bad_alloc&) {
        bOk = false;
    }
    if (!bOk) {
        samples.clear();
        samples.shrink_to_fit();
        return false;
    }
    // Whole frames only, so a later sound never starts on half a sample.
    samples.resize(samples.size() - samples.size() % (2 * kChannels));
    return true;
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
    try {
        return &m_cache.emplace(strPath, std::move(samples)).first->second;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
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
