// Data-file lookup: the order of the folders, the first match winning, and only plain names.
#include "platform/DataFiles.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& path)
{
    std::ofstream(path) << "x";
}

// A temporary folder with sub-folders a, b and c, removed afterwards.
class DataFilesTest : public ::testing::Test {
protected:
    DataFilesTest()
    {
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable buffer; afterwards the
        // string holds the real folder name.
        std::string strTemplate = (fs::temp_directory_path() / "zorbelo-data-XXXXXX").string();
        if (::mkdtemp(strTemplate.data()) != nullptr)
            m_root = strTemplate;
        for (const char* psz : {"a", "b", "c"})
            fs::create_directory(m_root / psz);
    }
    ~DataFilesTest() override
    {
        // The error_code overload reports a failed removal through ec, since an exception must not
        // leave a destructor.
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }

    std::vector<std::string> Folders() const
    {
        // The order is the search priority: the tests rely on a being tried before b, and b before
        // c.
        return {(m_root / "a").string(), (m_root / "b").string(), (m_root / "c").string()};
    }

    fs::path m_root;
};

// Runs a block with the working folder changed, putting it back afterwards.
class WorkingFolder {
public:
    explicit WorkingFolder(const fs::path& path) : m_old(fs::current_path()) { fs::current_path(path); }
    ~WorkingFolder() { fs::current_path(m_old); }

private:
    fs::path m_old;
};

}  // namespace

TEST_F(DataFilesTest, FoldersGoProgramThenInstalledDataThenWorkingFolder)
{
    const fs::path program = QCoreApplication::applicationDirPath().toStdString();
    const auto folders = DataFolders();
    // An assertion rather than an expectation, because the lines below index up to folders[3].
    ASSERT_EQ(folders.size(), 4u);
    EXPECT_EQ(folders[0], program.string());
    // A program in /x/bin gives /x/share/zorbelo: the data folder sits beside the program's own
    // folder.
    EXPECT_EQ(folders[1], (program.parent_path() / "share" / "zorbelo").string());
    EXPECT_TRUE(fs::path(folders[2]).is_absolute());
    EXPECT_TRUE(folders[2].ends_with("share/zorbelo")) << folders[2];
    EXPECT_EQ(folders[3], fs::current_path().string());
}

TEST_F(DataFilesTest, TheFirstFolderHoldingTheFileWinsAndFoldersOfThatNameAreSkipped)
{
    // Files are added from the last folder towards the first, so each new one must displace the
    // previous answer: first c, then b.
    Touch(m_root / "c" / "SDuck.wav");
    EXPECT_EQ(FindDataFileIn("SDuck.wav", Folders()), (m_root / "c" / "SDuck.wav").string());

    Touch(m_root / "b" / "SDuck.wav");
    EXPECT_EQ(FindDataFileIn("SDuck.wav", Folders()), (m_root / "b" / "SDuck.wav").string());

    // Folder a is searched first, but its SDuck.wav is a directory, so the answer stays with b.
    fs::create_directory(m_root / "a" / "SDuck.wav");
    EXPECT_EQ(FindDataFileIn("SDuck.wav", Folders()), (m_root / "b" / "SDuck.wav").string());

    EXPECT_EQ(FindDataFileIn("SBall.wav", Folders()), "");
}

TEST_F(DataFilesTest, OnlyPlainFileNamesAreLookedUp)
{
    // Every one of these names an existing file from folder a.
    Touch(m_root / "secret.wav");
    fs::create_directory(m_root / "a" / "sub");
    Touch(m_root / "a" / "sub" / "inner.wav");
    // This file really exists in folder a, so an empty result below comes from the name being
    // refused, not from a failed search.
    Touch(m_root / "a" / "odd..name.wav");
    const std::string strAbsolute = (m_root / "secret.wav").string();
    // The explicit length 12 keeps the embedded null: ten characters of secret.wav, the null and
    // the x. Without it the string would end at secret.wav.
    for (const std::string& strName :
         {std::string("../secret.wav"), std::string("sub/inner.wav"), std::string("sub\\inner.wav"), strAbsolute,
          std::string(".."), std::string("."), std::string(""), std::string("odd..name.wav"),
          std::string("secret.wav\0x", 12)}) {
        EXPECT_FALSE(IsPlainFileName(strName)) << strName;
        EXPECT_EQ(FindDataFileIn(strName, Folders()), "") << strName;
        EXPECT_EQ(FindDataFile(strName), "") << strName;
    }
    EXPECT_TRUE(IsPlainFileName("SShoot.wav"));
}

TEST_F(DataFilesTest, AFileBesideTheProgramBeatsOneInTheWorkingFolder)
{
    // The program's folder is shared between runs, so the process id keeps concurrent runs from
    // using the same name.
    const std::string strName = "zorbelo-lookup-" + std::to_string(::getpid()) + ".wav";
    const fs::path beside = fs::path(QCoreApplication::applicationDirPath().toStdString()) / strName;
    // Being a local, this restores the old working folder before the fixture's destructor removes
    // m_root.
    const WorkingFolder cwd(m_root / "c");
    Touch(m_root / "c" / strName);
    // Nothing lies beside the program yet, so the search gets as far as the working folder, the
    // last in the list.
    EXPECT_EQ(FindDataFile(strName), (m_root / "c" / strName).string());

    Touch(beside);
    EXPECT_EQ(FindDataFile(strName), beside.string());
    // This file is outside m_root, so the fixture's clean-up would not reach it.
    fs::remove(beside);
}
