// What every figure's benchmark shares: timing a figure against its floor in the same run, a real
// game view with its world, and measuring a fresh process of this program.
#pragma once

#include "platform/Rect.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

class CGameDoc;
class CGameView;
class CMainFrame;

// CPU seconds of this process, all its threads (Qt's paint helpers included), plus those of its
// children that have ended. On a machine shared with other builds CPU time stays put where wall
// time doubles.
double CpuSeconds();

// What reading CpuSeconds itself adds to an interval between two readings: the median of many
// empty intervals. Reading the CPU time of a whole process is a system call that walks its
// threads (about 3 us here): beside a frame of 20 us and a floor of 6 us it is no rounding error.
double ClockCost();

// Runs the figure and its floor alternately, nBatch times each per iteration, so both meet the
// same load of a busy machine. The figure's CPU time is the iteration time; the floor's time and
// the ratio figure / floor are counters (their medians over repetitions are what the table
// quotes). The clock's own cost, measured in the same run, is taken off both.
template <class Figure, class Floor>
void MeasureAgainstFloor(benchmark::State& state, Figure&& figure, Floor&& floor, int nBatch = 1)
{
    const double dClock = ClockCost();
    double dFigure = 0.0, dFloor = 0.0;
    for (auto _ : state) {
        const double t0 = CpuSeconds();
        for (int i = 0; i < nBatch; ++i)
            figure();
        const double t1 = CpuSeconds();
        for (int i = 0; i < nBatch; ++i)
            floor();
        const double t2 = CpuSeconds();
        const double f = std::max(t1 - t0 - dClock, 1e-9) / nBatch;
        dFigure += f;
        dFloor += std::max(t2 - t1 - dClock, 1e-9) / nBatch;
        state.SetIterationTime(f);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_us"] = benchmark::Counter(dFloor / n * 1e6);
    state.counters["clock_us"] = benchmark::Counter(dClock * 1e6);
    state.counters["ratio"] = benchmark::Counter(dFloor > 0.0 ? dFigure / dFloor : 0.0);
}

// The game's world and a real, shown main frame whose view has the given client size, after both
// start-up passes
// (the splash closed at once), on a clock the benchmark moves. Every repaint goes through the
// view's paint into its backing store.
class ViewWorld {
public:
    ViewWorld(int nWidth, int nHeight, unsigned nSeed = 1);
    ~ViewWorld();

    CGameView& View();
    // Gives the view this client size, as a window manager would, and lets the view rebuild.
    void ResizeView(int nWidth, int nHeight);

private:
    std::int64_t m_nNowMs = 0;  // the view's clock: the benchmark moves it
    std::unique_ptr<CGameDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;  // holds the view: the game needs its status bar
};

// Copies n bytes between two buffers of at least nCapacity bytes: the floor of every copy.
class MemcpyFloor {
public:
    explicit MemcpyFloor(std::size_t nCapacity);
    void Copy(std::size_t nBytes);

private:
    std::unique_ptr<unsigned char[]> m_src;
    std::unique_ptr<unsigned char[]> m_dst;
    std::size_t m_nCapacity;
};

// Runs this program again as a child with the given role (see RunChildRole), waits for it and
// returns its standard output; its CPU time then counts in CpuSeconds.
std::string RunChild(const std::string& strRole);

// In a child: plays the role named on the command line (--child=ROLE) and returns the exit code;
// -1 when the command line names no role.
int RunChildRole(int argc, char** argv);
