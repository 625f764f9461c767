// The sound bank: its table, the sound switch, and the files found and played for real.
#include "play/SoundBank.h"

#include "booths/Sounds.h"
#include "platform/DataFiles.h"
#include "platform/DiskAudio.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace testaudio;

namespace {

// Checks the sound bank's index table and what it really sends to the output. The fixture writes a
// tenth of a second of constant tone for each named sound and makes that folder the working
// folder, so the bank loads these files. Tests then play by index, record and count samples: the
// tone's value tells which sound played, and the count tells whether it played once and in full.
constexpr int kFrames = CSoundOutput::kSampleRate / 10;

// Every sound of the bank as a constant tone of its own, so the output tells which one played.
std::int16_t ToneOf(int nIndex)
{
    // Index 0 gives 1000 and index 11 gives 12000, so no tone equals silence (0) and all fit in 16
    // bits.
    return static_cast<std::int16_t>(1000 + 1000 * nIndex);
}

// The disk driver records; the sound files lie in the working folder, as the game's would when it
// is started from its own folder.
class SoundBankTest : public ::testing::Test {
protected:
    // The old folder is saved in the initialiser, before the body changes the working folder.
    SoundBankTest() : m_oldFolder(std::filesystem::current_path())
    {
        std::filesystem::current_path(m_recorder.Folder());
        for (int i = 0; i <= 11; ++i) {
            // Indexes without a file, such as 8 and 10, return null and are skipped.
            if (const char* pszFile = CSoundBank::FileName(i))
                WriteFile(m_recorder.Folder() / pszFile, WavBytes(Constant(ToneOf(i), kFrames)));
        }
    }
    // Runs before the members are destroyed, so the process has left the recorder's folder by the
    // time the recorder goes.
    ~SoundBankTest() override { std::filesystem::current_path(m_oldFolder); }

    void SetUp() override
    {
        // A file found elsewhere would not hold the expected tone, so the test stops here with a
        // clear reason.
        ASSERT_EQ(FindDataFile("SShoot.wav"), (m_recorder.Folder() / "SShoot.wav").string())
            << "another SShoot.wav is found first";
    }

    CDiskRecorder m_recorder;
    std::filesystem::path m_oldFolder;
};

}  // namespace

TEST(SoundBankTableTest, EachIndexNamesItsFileAndTheRestNone)
{
    const struct {
        int nIndex;
        const char* pszFile;
    } table[] = {
        {-1, nullptr},          {0, "SDuck.wav"},   {1, "SBall.wav"},    {2, "SRace.wav"},
        {3, "SLight.wav"},      {4, "SSpinner.wav"}, {5, "SClown.wav"},  {6, "SRocket.wav"},
        {7, "SBallon.wav"},     {8, nullptr},       {9, "SShoot.wav"},   {10, nullptr},
        {11, "SCock.wav"},      {12, nullptr},      {1000, nullptr},
    };
    for (const auto& row : table) {
        const char* pszFile = CSoundBank::FileName(row.nIndex);
        if (row.pszFile == nullptr)
            EXPECT_EQ(pszFile, nullptr) << row.nIndex;
        else
            EXPECT_STREQ(pszFile, row.pszFile) << row.nIndex;
    }
}

TEST_F(SoundBankTest, SoundOnPlaysTheFileOfTheIndex)
{
    CSoundBank bank(true);
    bank.Play(SOUND_SHOOT);
    const auto out = m_recorder.Record(3 * kFrames);
    EXPECT_EQ(Count(out, ToneOf(9)), static_cast<std::size_t>(kFrames));
    // Tone and silence together must make up the whole recording, so no other sound was mixed in.
    EXPECT_EQ(Count(out, ToneOf(9)) + Count(out, 0), out.size());
}

TEST_F(SoundBankTest, SoundOffPlaysNothingAndSwitchingOnAffectsOnlyLaterSounds)
{
    CSoundBank bank(false);
    // Opened by hand, so the output is already running while the bank is switched off.
    ASSERT_TRUE(CSoundOutput::Instance().Open());
    // Runs one past the table at both ends.
    for (int i = -1; i <= 12; ++i)
        bank.Play(i);
    EXPECT_FALSE(bank.IsEnabled());

    bank.Enable(true);
    EXPECT_TRUE(bank.IsEnabled());
    bank.Play(SOUND_DUCK);
    const auto out = m_recorder.Record(3 * kFrames);
    EXPECT_EQ(Count(out, ToneOf(0)), static_cast<std::size_t>(kFrames));
    EXPECT_EQ(Count(out, ToneOf(0)) + Count(out, 0), out.size()) << "a sound played while sound was off";
}

TEST_F(SoundBankTest, IndexesWithoutASoundNeitherPlayNorCutOffTheSoundThatPlays)
{
    CSoundBank bank(true);
    bank.Play(SOUND_SHOOT);
    for (int nIndex : {8, 10, 12, -1})
        bank.Play(nIndex);
    const auto out = m_recorder.Record(3 * kFrames);
    // A full count proves the shot was neither shortened nor restarted by the calls after it.
    EXPECT_EQ(Count(out, ToneOf(9)), static_cast<std::size_t>(kFrames));
    EXPECT_EQ(Count(out, ToneOf(9)) + Count(out, 0), out.size());
}
