// The figures of a whole process: start-up to the first frame, and resident memory at 4K.
#include "BenchSupport.h"

#include <cstdio>

namespace {

// The game's start-up up to its first frame, against a minimal Qt window doing the same paint (a
// menu bar, a status bar and one picture of the same client size); each a fresh process.
void BM_StartUpToFirstFrame(benchmark::State& state)
{
    MeasureAgainstFloor(
        state, [] { RunChild("startup"); }, [] { RunChild("minimal"); });
}
BENCHMARK(BM_StartUpToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5)
    ->Repetitions(3)->ReportAggregatesOnly(true);

// Resident memory of the game with a 3840 x 2160 view after its first frame (memory is not
// noisy: one run).
void BM_Resident4K(benchmark::State& state)
{
    long nRss = 0, nPeak = 0;
    int w = 0, h = 0;
    for (auto _ : state) {
        const std::string out = RunChild("rss4k");
        std::sscanf(out.c_str(), "%ld %ld %d %d", &nRss, &nPeak, &w, &h);
    }
    state.counters["rss_MB"] = benchmark::Counter(static_cast<double>(nRss) / 1024.0);
    state.counters["peak_MB"] = benchmark::Counter(static_cast<double>(nPeak) / 1024.0);
    state.counters["view_w"] = w;
    state.counters["view_h"] = h;
}
BENCHMARK(BM_Resident4K)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
