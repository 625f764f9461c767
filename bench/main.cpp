// zorbelo_bench: every figure of the game's frame cost, headless; also the child roles it runs
// itself as (--child=ROLE) for the figures of a whole process.
#include "BenchSupport.h"

#include "platform/FreeMemory.h"
#include "platform/SoundOutput.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char** argv)
{
    ShareOneHeap();  // as the game does, in this process and in every child role
    // Children inherit these, so every process of a run draws and plays the same way.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", "/dev/null");
    }
    const int nChild = RunChildRole(argc, argv);
    if (nChild >= 0)
        return nChild;

    QApplication app(argc, argv);
    KeepFewHelperThreads();  // as the game does at start-up
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ShutdownSoundOutput();
    return 0;
}
