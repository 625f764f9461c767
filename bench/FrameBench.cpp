// The figures of a frame: a frame of play, a prize show at game over and the rebuild, each beside
// its floor measured in the same run.
#include "BenchSupport.h"

#include "app/GameView.h"
#include "booths/PrizeShow.h"
#include "graphics/Globals.h"

#include <QApplication>
#include <QImage>

namespace {

// Ticks before timing starts, so the booths and a prize show are well under way.
constexpr int kWarmTicks = 200;

// One frame of play (the tick, the paint, Present, the copy to the window's backing store),
// against a memcpy of the area that frame copied.
void BM_FrameOfPlay(benchmark::State& state)
{
    ViewWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < kWarmTicks; ++i)
        world.Tick();
    MemcpyFloor copy(static_cast<std::size_t>(world.Width()) * world.Height() * 4);
    long long nArea = 0, nAreaSum = 0;
    MeasureAgainstFloor(
        state,
        [&] {
            world.Tick();
            nArea = world.LastCopyArea();
            nAreaSum += nArea;
        },
        [&] { copy.Copy(static_cast<std::size_t>(nArea) * 4); });
    state.counters["copied_px"] = benchmark::Counter(static_cast<double>(nAreaSum) /
                                                     static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameOfPlay)->Args({1920, 1080})->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)->ReportAggregatesOnly(true);

// A frame of the prize show at game over, 64 pictures bouncing over a 4K window, against a full
// repaint of that window.
void BM_PrizeShowFrame(benchmark::State& state)
{
    ViewWorld world(3840, 2160);
    CPrizeShow show;  // leaves the lists before the world goes
    for (unsigned i = 0; i < 64; ++i)
        show.AddPrize(209 + i % 16);
    show.Start();
    for (int i = 0; i < kWarmTicks; ++i)
        world.Tick();
    long long nAreaSum = 0;
    MeasureAgainstFloor(
        state,
        [&] {
            world.Tick();
            nAreaSum += world.LastCopyArea();
        },
        [&] {
            *g_pDirtyRect = Rect{0, 0, world.Width(), world.Height()};
            world.View().repaint();
        });
    state.counters["copied_px"] = benchmark::Counter(static_cast<double>(nAreaSum) /
                                                     static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PrizeShowFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The rebuild, SetUpGallery, against filling the stage's two client-sized pictures once. The
// pictures are made beforehand: how fresh memory is mapped varies too much from run to run.
void BM_Rebuild(benchmark::State& state)
{
    ViewWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    QImage frame(world.Width(), world.Height(), QImage::Format_RGB32);
    QImage scenery(world.Width(), world.Height(), QImage::Format_RGB32);
    MeasureAgainstFloor(
        state, [&] { world.View().SetUpGallery(); },
        [&] {
            frame.fill(Qt::black);
            scenery.fill(Qt::black);
            benchmark::DoNotOptimize(frame.constBits());
            benchmark::DoNotOptimize(scenery.constBits());
        });
}
BENCHMARK(BM_Rebuild)->Args({1920, 1080})->Args({3840, 2160})->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
