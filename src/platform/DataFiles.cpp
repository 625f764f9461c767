// Data-file lookup: the program's folder, the installed data folders, then the working folder.
#include "platform/DataFiles.h"

#include <QCoreApplication>

#include <filesystem>

namespace {

// A plain name is joined to each candidate folder in turn and the first regular file wins, so
// folder order is precedence. FindDataFile builds the list afresh on each call, so a changed
// working folder counts at once. Failures travel as empty values: an empty program folder drops
// its two entries, and an empty result means nothing was found.
std::filesystem::path ProgramFolder()
{
    if (QCoreApplication::instance() != nullptr)
        return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    // No application object (a tool, an early call): the kernel knows where we were started from.
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}

}  // namespace

bool IsPlainFileName(const std::string& strName)
{
    // The explicit length 3 keeps the NUL in the set, where a plain C string would end. Any ".."
    // is refused, so "a..b" fails too.
    return !strName.empty() && strName.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
           strName.find("..") == std::string::npos && strName != ".";
}

std::vector<std::string> DataFolders()
{
    std::vector<std::string> folders;
    const std::filesystem::path program = ProgramFolder();
    if (!program.empty()) {
        folders.push_back(program.string());
        // A program in /opt/bin gives /opt/share/zorbelo, worked out on the text alone without
        // reading the disk.
        folders.push_back((program / ".." / "share" / "zorbelo").lexically_normal().string());
    }
    folders.emplace_back(ZORBELO_DATA_DIR);
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    if (!ec)
        folders.push_back(cwd.string());
    return folders;
}

std::string FindDataFileIn(const std::string& strName, const std::vector<std::string>& folders)
{
    if (!IsPlainFileName(strName))
        return {};
    for (const std::string& strFolder : folders) {
        if (strFolder.empty())
            continue;
        const std::filesystem::path candidate = std::filesystem::path(strFolder) / strName;
        std::error_code ec;
        // With ec, a folder that cannot be read counts as no match instead of throwing.
        if (std::filesystem::is_regular_file(candidate, ec))
            return candidate.string();
    }
    return {};
}

std::string FindDataFile(const std::string& strName)
{
    if (!IsPlainFileName(strName))
        return {};
    return FindDataFileIn(strName, DataFolders());
}
