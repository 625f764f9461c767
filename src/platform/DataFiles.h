// Finding the game's data files (the sounds) beside the program, whatever the working folder.
#pragma once

#include <string>
#include <vector>

// The folders a data file is looked for in, in order: the program's own folder, the installed
// data folder next to it (../share/zorbelo), the data folder of the configured install prefix,
// then the working folder.
std::vector<std::string> DataFolders();

// The full path of the first regular file of this plain name in the given folders; empty when
// there is none or the name is not a plain file name.
std::string FindDataFileIn(const std::string& strName, const std::vector<std::string>& folders);

// FindDataFileIn over DataFolders().
std::string FindDataFile(const std::string& strName);

// True for a name without a path separator and without "..": the only names looked up.
bool IsPlainFileName(const std::string& strName);
