// The ten sound effects as built: matched in loudness, sharp where they should hit at once, and the
// spinner long enough to be heard running down.
#include "play/SoundBank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

struct Pcm {
    int nRate = 0;
    std::vector<double> samples;  // -1 .. 1
};

std::uint32_t Read32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// A 16-bit mono PCM file, walked chunk by chunk; empty samples when it is anything else.
Pcm ReadWav(const std::string& strPath)
{
    std::ifstream file(strPath, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
    Pcm pcm;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return pcm;
    bool bFormatOk = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        const std::size_t nSize = Read32(chunk + 4);
        if (at + 8 + nSize > bytes.size())
            break;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && nSize >= 16) {
            const int nFormat = chunk[8] | chunk[9] << 8, nChannels = chunk[10] | chunk[11] << 8;
            const int nBits = chunk[22] | chunk[23] << 8;
            pcm.nRate = int(Read32(chunk + 12));
            bFormatOk = nFormat == 1 && nChannels == 1 && nBits == 16;
        } else if (std::memcmp(chunk, "data", 4) == 0 && bFormatOk) {
            for (std::size_t i = 0; i + 1 < nSize; i += 2)
                pcm.samples.push_back(std::int16_t(chunk[8 + i] | chunk[9 + i] << 8) / 32768.0);
        }
        at += 8 + nSize + (nSize & 1);
    }
    return pcm;
}

double RmsDb(const std::vector<double>& s, std::size_t nFrom, std::size_t nCount)
{
    double sum = 0.0;
    for (std::size_t i = nFrom; i < nFrom + nCount; ++i)
        sum += s[i] * s[i];
    return 10.0 * std::log10(std::max(sum / double(nCount), 1e-12));
}

// Start, in seconds, of the loudest 5 ms stretch of the sound.
double EnvelopePeak(const Pcm& pcm)
{
    const std::size_t nWindow = std::size_t(pcm.nRate / 200);
    double best = -1e9, at = 0.0;
    for (std::size_t i = 0; i + nWindow <= pcm.samples.size(); i += nWindow / 2) {
        const double db = RmsDb(pcm.samples, i, nWindow);
        if (db > best) {
            best = db;
            at = double(i) / pcm.nRate;
        }
    }
    return at;
}

class SoundFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i <= 11; ++i) {
            const char* pszFile = CSoundBank::FileName(i);
            if (!pszFile)
                continue;
            Pcm pcm = ReadWav(std::string(ZORBELO_SOUND_DIR) + "/" + pszFile);
            ASSERT_GT(pcm.nRate, 0) << pszFile << " is not a 16-bit mono PCM file";
            ASSERT_FALSE(pcm.samples.empty()) << pszFile;
            m_sounds[pszFile] = std::move(pcm);
        }
        ASSERT_EQ(m_sounds.size(), 10u);
    }

    std::map<std::string, Pcm> m_sounds;
};

}  // namespace

TEST_F(SoundFilesTest, AllTenAreMatchedInLoudnessWithinFourDecibels)
{
    // Matched by RMS over the whole file, not by peak: a click and a honk peaking alike differ
    // by many decibels in how loud they sound.
    double lo = 1e9, hi = -1e9;
    std::string strQuietest, strLoudest;
    for (const auto& [name, pcm] : m_sounds) {
        const double db = RmsDb(pcm.samples, 0, pcm.samples.size());
        if (db < lo)
            lo = db, strQuietest = name;
        if (db > hi)
            hi = db, strLoudest = name;
    }
    EXPECT_LE(hi - lo, 4.0) << strLoudest << " at " << hi << " dB, " << strQuietest << " at " << lo << " dB";
}

TEST_F(SoundFilesTest, TheShotAndTheRocketHitAtOnceAndTheSpinnerRunsDownForASecond)
{
    for (const char* pszSharp : {"SShoot.wav", "SRocket.wav"}) {
        SCOPED_TRACE(pszSharp);
        EXPECT_LT(EnvelopePeak(m_sounds.at(pszSharp)), 0.020) << "the loudest moment comes too late";
    }
    const Pcm& spinner = m_sounds.at("SSpinner.wav");
    EXPECT_GE(double(spinner.samples.size()) / spinner.nRate, 1.0);
}
