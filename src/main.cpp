// Zorbelo: the program's entry point: the command line, then the game.
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "platform/FreeMemory.h"
#include "platform/Translations.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    ShareOneHeap();
    CGameApp::SetUpIdentity();
    const CommandLineResult cmd = ParseCommandLine(argc, argv);
    std::fputs(cmd.strOut.c_str(), stdout);
    if (!cmd.strError.empty())
        std::fprintf(stderr, "%s\n", cmd.strError.c_str());
    if (!cmd.bRun)
        return cmd.nExitCode;

    // Qt is shown the program's name only, so none of its own options can reach it; environment
    // variables such as QT_QPA_PLATFORM still work.
    int nQtArgc = 1;
    QApplication app(nQtArgc, argv);
    KeepFewHelperThreads();
    LoadTranslations();
    CGameApp game;
    if (!game.InitInstance())
        return 1;
    return QApplication::exec();
}
