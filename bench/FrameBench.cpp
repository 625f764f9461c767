// The figures of a frame: a frame of play (also zoomed), a prize show at game over and the
// rebuild, each beside its floor measured in the same run.
#include "BenchSupport.h"

#include "app/GameDoc.h"
#include "app/GameView.h"
#include "booths/Gallery.h"
#include "booths/PrizeShow.h"
#include "graphics/Globals.h"
#include "graphics/Stage.h"
#include "play/FrameTick.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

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

// A frame of play at zoom: a 960 x 540 gallery composed at scale S (the argument, in quarters):
// 1920 x 1080 device pixels at 2, 3840 x 2160 at 4. The tick and Present into a picture of the
// window's size, against a memcpy of the device pixels that frame copied.
void BM_ZoomedFrameOfPlay(benchmark::State& state)
{
    const double dScale = static_cast<double>(state.range(0)) / 4;
    constexpr int w = 960, h = 540;
    CGameDoc world(1);
    *g_pScreenSize = Size{w, h};
    BuildGallery(w, h);
    g_pStage = new CStage(w, h, true, dScale);
    QImage window(g_pStage->GetFrame().size(), QImage::Format_RGB32);
    auto present = [&] {
        QPainter painter(&window);
        g_pStage->Present(&painter);
        g_pDirtyRect->Clear();
    };
    *g_pDirtyRect = Rect{0, 0, w, h};
    present();
    for (int i = 0; i < kWarmTicks; ++i) {
        FrameTick();
        present();
    }
    MemcpyFloor copy(static_cast<std::size_t>(window.sizeInBytes()));
    long long nArea = 0, nAreaSum = 0;
    MeasureAgainstFloor(
        state,
        [&] {
            FrameTick();
            present();
            nArea = g_pStage->GetLastCopy().Area();
            nAreaSum += nArea;
        },
        [&] { copy.Copy(static_cast<std::size_t>(nArea) * 4); });
    state.counters["copied_px"] = benchmark::Counter(static_cast<double>(nAreaSum) /
                                                     static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ZoomedFrameOfPlay)->Arg(8)->Arg(16)->UseManualTime()->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)->ReportAggregatesOnly(true);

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
