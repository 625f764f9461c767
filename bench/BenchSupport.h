// What every figure's benchmark shares: timing a figure against its floor in the same run, a real
// game view with its world, and measuring a fresh process of this program.
#pragma once

#include "platform/Rect.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

class CGameDoc;
class CGameView;

// Runs the figure and its floor alternately, nBatch times each per iteration, so both meet the
// same load of a busy machine. The figure's time is the iteration time; the floor's time and the
// ratio figure / floor are counters (their medians over repetitions are what the table quotes).
template <class Figure, class Floor>
void MeasureAgainstFloor(benchmark::State& state, Figure&& figure, Floor&& floor, int nBatch = 1)
{
    using Clock = std::chrono::steady_clock;
    double dFigure = 0.0, dFloor = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < nBatch; ++i)
            figure();
        const auto t1 = Clock::now();
        for (int i = 0; i < nBatch; ++i)
            floor();
        const auto t2 = Clock::now();
        const double f = std::chrono::duration<double>(t1 - t0).count() / nBatch;
        dFigure += f;
        dFloor += std::chrono::duration<double>(t2 - t1).count() / nBatch;
        state.SetIterationTime(f);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["floor_us"] = benchmark::Counter(dFloor / n * 1e6);
    state.counters["ratio"] = benchmark::Counter(dFloor > 0.0 ? dFigure / dFloor : 0.0);
}

// The game's world and a real, shown view of the given client size after both start-up passes
// (the splash closed at once), on a clock the benchmark moves. Every repaint goes through the
// view's paint into its backing store.
class ViewWorld {
public:
    ViewWorld(int nWidth, int nHeight, unsigned nSeed = 1);
    ~ViewWorld();

    CGameView& View() { return *m_pView; }
    // One period of the frame timer goes by, ending in its tick and repaint.
    void Tick();
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // Pixels the last paint copied to the window.
    long long LastCopyArea() const;

private:
    int m_nWidth;
    int m_nHeight;
    std::int64_t m_nNowMs = 0;  // the view's clock: the benchmark moves it
    std::unique_ptr<CGameDoc> m_pDoc;
    std::unique_ptr<CGameView> m_pView;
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

// Runs this program again as a child with the given role (see RunChildRole) and returns its
// standard output; the wall time from start to exit goes to *pSeconds.
std::string RunChild(const std::string& strRole, double* pSeconds = nullptr);

// In a child: plays the role named on the command line (--child=ROLE) and returns the exit code;
// -1 when the command line names no role.
int RunChildRole(int argc, char** argv);
