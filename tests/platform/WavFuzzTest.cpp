// The WAV decoder against hostile files: a table made here, and seeded mutations of the game's sounds.
#include "platform/SoundOutput.h"

#include "platform/DiskAudio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

using namespace testaudio;

namespace {

// Far above what any decode here needs (well under a millisecond for the game's sounds); only a
// decoder that does unbounded work comes near it, as the 1 Hz IMA-ADPCM file once did (6.8 s).
constexpr auto kCaseBudget = std::chrono::seconds(5);

std::string Pcm16(int nFrames, int nChannels = 1)
{
    return std::string(static_cast<std::size_t>(nFrames * nChannels * 2), '\x21');
}

struct Decoded {
    bool bOk = false;
    std::size_t nSize = 0;
    std::chrono::steady_clock::duration elapsed{};
};

Decoded Decode(const std::string& bytes)
{
    std::vector<std::uint8_t> samples;
    const auto start = std::chrono::steady_clock::now();
    Decoded d;
    d.bOk = CSoundOutput::DecodeWav(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), samples);
    d.elapsed = std::chrono::steady_clock::now() - start;
    d.nSize = samples.size();
    return d;
}

// What every decode must give, accepted or not: whole frames within the cap, and nothing at all
// for a refused file.
testing::AssertionResult WithinBounds(const Decoded& d)
{
    if (d.elapsed > kCaseBudget)
        return testing::AssertionFailure() << "took " << std::chrono::duration<double>(d.elapsed).count() << " s";
    if (d.nSize > CSoundOutput::kMaxSamplesSize)
        return testing::AssertionFailure() << d.nSize << " bytes of samples";
    if (d.nSize % (2 * CSoundOutput::kChannels) != 0)
        return testing::AssertionFailure() << "half a frame: " << d.nSize << " bytes";
    if (!d.bOk && d.nSize != 0)
        return testing::AssertionFailure() << "refused, yet " << d.nSize << " bytes of samples";
    return testing::AssertionSuccess();
}

std::string Pcm(std::uint32_t nRate, std::uint32_t nChannels, std::size_t nDataBytes, std::uint32_t nBits = 16)
{
    const std::uint32_t nAlign = nChannels * ((nBits + 7) / 8);
    return RawWav(WavHeader{1, nChannels, nRate, nAlign, nBits, {}}, std::string(nDataBytes, '\x21'));
}

std::vector<std::string> GameSounds()
{
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(ZORBELO_SOUND_DIR, ec)) {
        if (entry.path().extension() == ".wav") {
            std::ifstream in(entry.path(), std::ios::binary);
            files.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

}  // namespace

TEST(WavFuzzTest, HostileFilesAreRefusedQuicklyAndTheSoundFilesOfAnyFairShapeStillDecode)
{
    // An extensible format header with its channel mask and sub-format GUID (PCM).
    std::string extensible;
    PutLE(extensible, 16, 2);
    PutLE(extensible, 0x3f, 4);
    extensible += std::string("\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 16);
    std::string cutShort = Pcm(22050, 1, 20000);
    cutShort.resize(cutShort.size() - 1000);
    std::string hugeData = Pcm(22050, 1, 4000);
    hugeData.replace(40, 4, std::string("\xff\xff\xff\xff", 4));
    std::string hugeRiff = Pcm(22050, 1, 4000);
    hugeRiff.replace(4, 4, std::string("\xff\xff\xff\x7f", 4));

    struct Case {
        const char* pszWhat;
        std::string bytes;
        bool bAccepted;
    };
    const Case cases[] = {
        // The 1 Hz family: the converter's buffers grew to gigabytes and SDL's int lengths wrapped.
        {"1 MB at 1 Hz", Pcm(1, 1, 1 << 20), false},
        {"65 KB at 1 Hz", Pcm(1, 1, 65 << 10), false},
        {"stereo at 2 Hz", Pcm(2, 2, 64 << 10), false},
        {"5 Hz", Pcm(5, 1, 64 << 10), false},
        {"0 Hz", Pcm(0, 1, 4096), false},
        {"3999 Hz", Pcm(3999, 1, 4096), false},
        {"192001 Hz", Pcm(192001, 1, 4096), false},
        {"4 GHz", Pcm(0xffffffffu, 1, 4096), false},
        {"IMA-ADPCM at 1 Hz", ImaAdpcmWav(1, 1, 20), false},
        {"IMA-ADPCM stereo at 3 Hz", ImaAdpcmWav(3, 2, 10), false},
        // Odd channel counts.
        {"no channels", Pcm(22050, 0, 4096), false},
        {"3 channels", Pcm(22050, 3, 6000), false},
        {"6 channels", Pcm(44100, 6, 12000), false},
        {"65535 channels", Pcm(22050, 65535, 4096), false},
        {"extensible, 6 channels", RawWav(WavHeader{0xfffe, 6, 48000, 12, 16, extensible}, Pcm16(500, 6)), false},
        // Converted to more than the cap: 3 MB at 4000 Hz grows fivefold.
        {"oversized once resampled", Pcm(4000, 1, 3u << 20), false},
        {"over six minutes at full rate", Pcm(22050, 1, CSoundOutput::kMaxSamplesSize + 2), false},
        {"truncated", cutShort, false},
        {"data chunk of 4 GB", hugeData, false},
        {"RIFF form of 2 GB", hugeRiff, false},
        {"no bits per sample", RawWav(WavHeader{1, 1, 22050, 2, 0, {}}, Pcm16(100)), false},
        {"64-bit integers", RawWav(WavHeader{1, 1, 22050, 8, 64, {}}, Pcm16(400)), false},
        {"block align 0", RawWav(WavHeader{1, 1, 22050, 0, 16, {}}, Pcm16(100)), false},
        {"unknown format tag", RawWav(WavHeader{0x1234, 1, 22050, 2, 16, {}}, Pcm16(100)), false},
        // Fair shapes at the edges of what is allowed still play.
        {"4000 Hz", Pcm(4000, 1, 8000), true},
        {"192000 Hz stereo", Pcm(192000, 2, 76800), true},
        {"8-bit stereo at 11025 Hz", Pcm(11025, 2, 4410, 8), true},
        {"32-bit float", RawWav(WavHeader{3, 1, 44100, 4, 32, {}}, std::string(4000, '\0')), true},
        {"IMA-ADPCM at 22050 Hz", ImaAdpcmWav(22050, 1, 4), true},
        {"extensible stereo PCM", RawWav(WavHeader{0xfffe, 2, 48000, 4, 16, extensible}, Pcm16(480, 2)), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const Decoded d = Decode(c.bytes);
        EXPECT_TRUE(WithinBounds(d));
        EXPECT_EQ(d.bOk, c.bAccepted);
        if (c.bAccepted) {
            EXPECT_GT(d.nSize, 0u);
        }
    }
}

TEST(WavFuzzTest, SeededMutationsOfEveryGameSoundStayWithinBounds)
{
    const std::vector<std::string> sounds = GameSounds();
    ASSERT_GE(sounds.size(), 10u) << "the game's sounds in " << ZORBELO_SOUND_DIR;
    constexpr int kCasesPerSound = 2000;
    // Values that sit on the edges of sizes, rates and counts.
    constexpr std::uint32_t kEdges[] = {0,     1,      2,          3,          4,          0x7f,       0x80,
                                        0xff,  0x100,  0x7fff,     0x8000,     0xffff,     3999,       4000,
                                        22050, 192000, 192001,     0x7fffffff, 0x80000000, 0xfffffffe, 0xffffffff};

    int nAccepted = 0;
    for (std::size_t nSound = 0; nSound < sounds.size(); ++nSound) {
        const std::string& original = sounds[nSound];
        std::mt19937 random(static_cast<std::uint32_t>(20261220 + nSound));
        for (int nCase = 0; nCase < kCasesPerSound; ++nCase) {
            std::string bytes = original;
            auto Below = [&random](std::size_t n) {
                return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
            };
            const int nSteps = 1 + static_cast<int>(Below(4));
            for (int nStep = 0; nStep < nSteps && !bytes.empty(); ++nStep) {
                switch (Below(6)) {
                case 0:  // one byte anywhere
                    bytes[Below(bytes.size())] = static_cast<char>(Below(256));
                    break;
                case 1: {  // a header field (the first 44 bytes) set to an edge value
                    const std::size_t nAt = 4 + 2 * Below(20);
                    std::string field;
                    PutLE(field, kEdges[Below(std::size(kEdges))], Below(2) == 0 ? 2 : 4);
                    if (nAt + field.size() <= bytes.size())
                        bytes.replace(nAt, field.size(), field);
                    break;
                }
                case 2:  // cut short
                    bytes.resize(Below(bytes.size()));
                    break;
                case 3: {  // a 32-bit word anywhere set to an edge value
                    std::string field;
                    PutLE(field, kEdges[Below(std::size(kEdges))], 4);
                    const std::size_t nAt = Below(bytes.size());
                    if (nAt + 4 <= bytes.size())
                        bytes.replace(nAt, 4, field);
                    break;
                }
                case 4:  // junk inserted
                    bytes.insert(Below(bytes.size()), std::string(1 + Below(64), static_cast<char>(Below(256))));
                    break;
                default: {  // a stretch repeated, as a chunk given twice
                    const std::size_t nFrom = Below(bytes.size());
                    const std::size_t nLength = std::min<std::size_t>(1 + Below(512), bytes.size() - nFrom);
                    bytes.insert(Below(bytes.size()), bytes.substr(nFrom, nLength));
                    break;
                }
                }
            }
            const Decoded d = Decode(bytes);
            nAccepted += d.bOk ? 1 : 0;
            ASSERT_TRUE(WithinBounds(d)) << "sound " << nSound << ", case " << nCase;
        }
        // The untouched sound decodes, and unconverted: it is already in the output format.
        const Decoded d = Decode(original);
        EXPECT_TRUE(d.bOk) << "sound " << nSound;
        EXPECT_EQ(d.nSize + 44, original.size()) << "sound " << nSound;
    }
    // Enough of the mutants get past the header checks to exercise SDL's decoders and converter.
    EXPECT_GT(nAccepted, static_cast<int>(sounds.size()) * kCasesPerSound / 10);
    std::cout << nAccepted << " of " << sounds.size() * kCasesPerSound << " mutants decoded\n";
}
