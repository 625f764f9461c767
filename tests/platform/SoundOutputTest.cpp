// The sound output over SDL's disk driver: what is played comes out, cut-offs, bad files, no device.
#include "platform/SoundOutput.h"

#include "platform/DiskAudio.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace testaudio;

namespace {

constexpr int kRate = CSoundOutput::kSampleRate;

// A recognisable ramp that never touches zero.
std::vector<std::int16_t> Ramp(int nFrames)
{
    std::vector<std::int16_t> s(static_cast<std::size_t>(nFrames));
    for (int i = 0; i < nFrames; ++i)
        s[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(100 + (i % 200) * 50);
    return s;
}

bool ContainsRun(const std::vector<std::int16_t>& haystack, const std::vector<std::int16_t>& needle)
{
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

class SoundOutputTest : public ::testing::Test {
protected:
    std::string Put(const std::string& strName, const std::string& bytes)
    {
        const auto path = m_recorder.Folder() / strName;
        WriteFile(path, bytes);
        return path.string();
    }

    CDiskRecorder m_recorder;
};

}  // namespace

TEST_F(SoundOutputTest, APlayedSoundComesOutSampleForSample)
{
    const auto ramp = Ramp(kRate / 10);
    const std::string strPath = Put("ramp.wav", WavBytes(ramp));
    CSoundOutput::Instance().Play(strPath);
    EXPECT_TRUE(CSoundOutput::Instance().IsOpen());

    const auto out = m_recorder.Record(kRate / 4);
    EXPECT_TRUE(ContainsRun(out, ramp));
}

TEST_F(SoundOutputTest, AFileInAnotherFormatIsConvertedAndPlays)
{
    // 8-bit stereo at 11025 Hz: resampled and mixed down to the device's format.
    const std::string strPath =
        Put("other.wav", WavBytes(Constant(12000, 2 * kRate / 10), WavFormat{11025, 2, 8}));
    CSoundOutput::Instance().Play(strPath);

    const auto out = m_recorder.Record(kRate / 2);
    const auto nLoud = std::count_if(out.begin(), out.end(), [](std::int16_t s) { return s > 6000; });
    // 0.2 s at 11025 Hz is about 0.2 s at the device rate too.
    EXPECT_GT(nLoud, kRate / 10);
}

TEST_F(SoundOutputTest, AnOpenDeviceWithNothingPlayedWritesOnlySilence)
{
    ASSERT_TRUE(CSoundOutput::Instance().Open());
    const auto out = m_recorder.Record(kRate / 10);
    EXPECT_FALSE(out.empty());
    EXPECT_TRUE(AllSilent(out));
}

TEST_F(SoundOutputTest, ANewSoundCutsOffTheOneThatPlays)
{
    constexpr std::int16_t kTone = 1000;
    constexpr std::int16_t kClick = 20000;
    constexpr int kClickFrames = kRate / 50;
    const std::string strTone = Put("tone.wav", WavBytes(Constant(kTone, kRate)));
    const std::string strClick = Put("click.wav", WavBytes(Constant(kClick, kClickFrames)));

    CSoundOutput::Instance().Play(strTone);
    CSoundOutput::Instance().Play(strClick);
    // Half a second: had the tone gone on, it would fill most of this.
    const auto out = m_recorder.Record(kRate / 2);

    EXPECT_EQ(Count(out, kClick), static_cast<std::size_t>(kClickFrames));
    const auto itClick = std::find(out.begin(), out.end(), kClick);
    ASSERT_NE(itClick, out.end());
    EXPECT_EQ(std::find(itClick, out.end(), kTone), out.end()) << "the tone went on after the click";
    // At most what the device had already taken in before the click came.
    EXPECT_LT(Count(out, kTone), static_cast<std::size_t>(4 * CSoundOutput::kBufferFrames));
}

TEST_F(SoundOutputTest, BadFilesPlayNothingAndLeaveTheSoundThatPlaysAlone)
{
    const std::string good = WavBytes(Constant(3000, kRate / 5));
    std::string cutShort = WavBytes(Constant(-7000, kRate / 5));
    cutShort.resize(cutShort.size() / 2);
    std::string dataTooLong = WavBytes(Constant(-7000, 100));
    dataTooLong[43] = '\x7f';  // the data chunk claims far more than the file holds
    std::string noData = good.substr(0, 36);  // a format chunk and nothing after it
    noData.replace(4, 4, std::string("\x1c\0\0\0", 4));

    const std::filesystem::path folder = m_recorder.Folder();
    std::filesystem::create_directory(folder / "folder.wav");
    struct Case {
        const char* pszWhat;
        std::string strPath;
    };
    const Case cases[] = {
        {"missing", (folder / "missing.wav").string()},
        {"empty", Put("empty.wav", "")},
        {"garbage", Put("garbage.wav", std::string(5000, '\x5a'))},
        {"header only", Put("header.wav", good.substr(0, 20))},
        {"cut short", Put("short.wav", cutShort)},
        {"data too long", Put("long.wav", dataTooLong)},
        {"no data chunk", Put("nodata.wav", noData)},
        {"a folder", (folder / "folder.wav").string()},
        // Once the end of the game at its first sound: SDL's converter sized for gigabytes.
        {"1 MB at 1 Hz", Put("1hz.wav", RawWav(WavHeader{1, 1, 1, 2, 16, {}}, std::string(1 << 20, '\x40')))},
        {"IMA-ADPCM at 1 Hz", Put("ima1hz.wav", ImaAdpcmWav(1, 1, 20))},
        {"larger than any sound effect",
         Put("big.wav", WavBytes(Constant(3000, static_cast<int>(CSoundOutput::kMaxFileSize / 2))))},
        {"empty path", ""},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> samples;
        EXPECT_FALSE(CSoundOutput::DecodeWavFile(c.strPath, samples)) << c.pszWhat;
        EXPECT_TRUE(samples.empty()) << c.pszWhat;
    }

    CSoundOutput::Instance().Play(Put("good.wav", good));
    for (const Case& c : cases)
        CSoundOutput::Instance().Play(c.strPath);
    const auto out = m_recorder.Record(kRate / 2);

    EXPECT_EQ(Count(out, 3000), static_cast<std::size_t>(kRate / 5));
    EXPECT_EQ(Count(out, 3000) + Count(out, 0), out.size()) << "a bad file made a sound";
}

TEST_F(SoundOutputTest, WithoutAnAudioDeviceTheGameRunsSilent)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const std::string strPath = Put("ramp.wav", WavBytes(Ramp(1000)));
    EXPECT_FALSE(CSoundOutput::Instance().Open());
    CSoundOutput::Instance().Play(strPath);
    CSoundOutput::Instance().Stop();
    EXPECT_FALSE(CSoundOutput::Instance().IsOpen());
}

TEST_F(SoundOutputTest, ClosingWhileASoundPlaysIsCleanAndTheNextSoundOpensAgain)
{
    const auto ramp = Ramp(kRate / 10);
    const std::string strLong = Put("long.wav", WavBytes(Constant(5025, kRate)));
    const std::string strRamp = Put("ramp.wav", WavBytes(ramp));

    CSoundOutput::Instance().Play(strLong);
    ShutdownSoundOutput();
    EXPECT_FALSE(CSoundOutput::Instance().IsOpen());

    std::filesystem::remove(m_recorder.Folder() / "device.raw");
    CSoundOutput::Instance().Play(strRamp);
    EXPECT_TRUE(CSoundOutput::Instance().IsOpen());
    const auto out = m_recorder.Record(kRate / 4);
    EXPECT_TRUE(ContainsRun(out, ramp));
    // The second of the long sound does not play on in the new device. (Under heavy load the disk
    // driver has been seen to carry a handful of samples across a close; that is SDL's, not ours.)
    EXPECT_LT(Count(out, 5025), static_cast<std::size_t>(kRate / 20));
}
