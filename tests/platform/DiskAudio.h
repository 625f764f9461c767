// Sound test helpers: WAV files written by hand, and SDL's disk driver recording what was played.
#pragma once

#include "platform/SoundOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testaudio {

struct WavFormat {
    int nRate = CSoundOutput::kSampleRate;
    int nChannels = 1;
    int nBits = 16;  // 16 signed, or 8 unsigned
};

inline void PutLE(std::string& out, std::uint32_t v, int nBytes)
{
    for (int i = 0; i < nBytes; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A complete PCM WAV file holding these samples (interleaved when there are several channels).
inline std::string WavBytes(const std::vector<std::int16_t>& samples, WavFormat fmt = {})
{
    const int nBytesPerSample = fmt.nBits / 8;
    const auto nData = static_cast<std::uint32_t>(samples.size() * static_cast<std::size_t>(nBytesPerSample));
    std::string out = "RIFF";
    PutLE(out, 36 + nData, 4);
    out += "WAVEfmt ";
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, static_cast<std::uint32_t>(fmt.nChannels), 2);
    PutLE(out, static_cast<std::uint32_t>(fmt.nRate), 4);
    PutLE(out, static_cast<std::uint32_t>(fmt.nRate * fmt.nChannels * nBytesPerSample), 4);
    PutLE(out, static_cast<std::uint32_t>(fmt.nChannels * nBytesPerSample), 2);
    PutLE(out, static_cast<std::uint32_t>(fmt.nBits), 2);
    out += "data";
    PutLE(out, nData, 4);
    for (std::int16_t s : samples) {
        if (nBytesPerSample == 1)
            out.push_back(static_cast<char>((s >> 8) + 128));
        else
            PutLE(out, static_cast<std::uint16_t>(s), 2);
    }
    return out;
}

// The fields of a "fmt " chunk as they stand in the file, whatever they say.
struct WavHeader {
    std::uint32_t nTag = 1;  // 1 PCM, 3 float, 0x11 IMA-ADPCM, 0xfffe extensible
    std::uint32_t nChannels = 1;
    std::uint32_t nRate = CSoundOutput::kSampleRate;
    std::uint32_t nBlockAlign = 2;
    std::uint32_t nBits = 16;
    std::string strExtra;  // the format's extension, after a size field of its own when not empty
};

// A whole WAV file with this header and these data bytes, every chunk size consistent.
inline std::string RawWav(const WavHeader& h, const std::string& data)
{
    std::string fmt;
    PutLE(fmt, h.nTag, 2);
    PutLE(fmt, h.nChannels, 2);
    PutLE(fmt, h.nRate, 4);
    PutLE(fmt, h.nRate * h.nBlockAlign, 4);
    PutLE(fmt, h.nBlockAlign, 2);
    PutLE(fmt, h.nBits, 2);
    if (!h.strExtra.empty()) {
        PutLE(fmt, static_cast<std::uint32_t>(h.strExtra.size()), 2);
        fmt += h.strExtra;
    }
    std::string body = "WAVEfmt ";
    PutLE(body, static_cast<std::uint32_t>(fmt.size()), 4);
    body += fmt;
    if (fmt.size() % 2 != 0)
        body.push_back('\0');
    body += "data";
    PutLE(body, static_cast<std::uint32_t>(data.size()), 4);
    body += data;
    if (data.size() % 2 != 0)
        body.push_back('\0');
    std::string out = "RIFF";
    PutLE(out, static_cast<std::uint32_t>(body.size()), 4);
    return out + body;
}

// An IMA-ADPCM file of nBlocks blocks of 256 bytes per channel, at any rate.
inline std::string ImaAdpcmWav(std::uint32_t nRate, std::uint32_t nChannels, int nBlocks)
{
    const std::uint32_t nAlign = 256 * nChannels;
    WavHeader h{0x11, nChannels, nRate, nAlign, 4, {}};
    // Samples per block: one in each channel's 4-byte preamble, two per byte after it.
    PutLE(h.strExtra, (nAlign - 4 * nChannels) * 2 / nChannels + 1, 2);
    std::string data;
    for (int b = 0; b < nBlocks; ++b) {
        std::string block(nAlign, '\x37');
        for (std::uint32_t c = 0; c < nChannels; ++c)
            block.replace(4 * c, 4, std::string("\0\0\x10\0", 4));  // predictor 0, step index 16
        data += block;
    }
    return RawWav(h, data);
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::int16_t> Constant(std::int16_t nValue, int nFrames)
{
    return std::vector<std::int16_t>(static_cast<std::size_t>(nFrames), nValue);
}

inline std::size_t Count(const std::vector<std::int16_t>& samples, std::int16_t nValue)
{
    return static_cast<std::size_t>(std::count(samples.begin(), samples.end(), nValue));
}

inline bool AllSilent(const std::vector<std::int16_t>& samples)
{
    return std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; });
}

// A fresh temporary folder and SDL's disk driver writing the device's output to a file in it.
// The sound output is shut down on both ends, so each recorder gets a device of its own; the
// audio driver the suite runs with is put back afterwards.
class CDiskRecorder {
public:
    CDiskRecorder()
    {
        ShutdownSoundOutput();
        std::string strTemplate = (std::filesystem::temp_directory_path() / "zorbelo-audio-XXXXXX").string();
        if (::mkdtemp(strTemplate.data()) != nullptr)
            m_folder = strTemplate;
        m_output = m_folder / "device.raw";
        if (const char* psz = std::getenv("SDL_AUDIODRIVER"))
            m_strOldDriver = psz;
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", m_output.c_str(), 1);
    }

    ~CDiskRecorder()
    {
        ShutdownSoundOutput();
        if (m_strOldDriver)
            ::setenv("SDL_AUDIODRIVER", m_strOldDriver->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ec;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ec);
    }

    CDiskRecorder(const CDiskRecorder&) = delete;
    CDiskRecorder& operator=(const CDiskRecorder&) = delete;

    const std::filesystem::path& Folder() const { return m_folder; }

    // Waits until the device has written at least nFrames (the disk driver runs in real time; two
    // seconds at most), closes the output and returns everything it wrote.
    std::vector<std::int16_t> Record(int nFrames)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        const auto nWanted = static_cast<std::uintmax_t>(nFrames) * 2;
        while (std::chrono::steady_clock::now() < deadline) {
            std::error_code ec;
            const std::uintmax_t nSize = std::filesystem::file_size(m_output, ec);
            if (!ec && nSize >= nWanted)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ShutdownSoundOutput();

        std::vector<std::int16_t> samples;
        std::ifstream in(m_output, std::ios::binary);
        if (!in)
            return samples;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        samples.resize(bytes.size() / 2);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                   static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
        return samples;
    }

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_output;
    std::optional<std::string> m_strOldDriver;
};

}  // namespace testaudio
