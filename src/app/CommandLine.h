// The program's command line: --help and --version; any other argument is refused.
#pragma once

#include <string>

struct CommandLineResult {
    bool bRun = true;       // false: the program ends at once with nExitCode
    int nExitCode = 0;
    std::string strOut;     // for standard output
    std::string strError;   // one line for standard error
};

// Reads the arguments after argv[0]. Qt's own options are not among those it knows, so "-reverse"
// or "-style" are refused like any other. Needs the application name and version set beforehand.
CommandLineResult ParseCommandLine(int argc, const char* const* argv);
