// The figures of a frame: a frame of play (at zoom 1, 2 and 4), a prize show at game over, the
// rebuild and the rebuild at a new zoom, each beside its floor measured in the same run.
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

#include <chrono>
#include <iterator>

namespace {

// Ticks before timing starts, so the booths and a prize show are well under way.
constexpr int kWarmTicks = 200;

// The world with its gallery on a stage of w x h logical pixels at scale S, without a window: the
// real view chooses its own zoom for its size, so the figures at a given zoom are taken here. The
// frame goes through a painter into a picture of the window's size, as into a backing store.
class StageWorld {
public:
    StageWorld(int w, int h, double dScale) : m_doc(1)
    {
        *g_pScreenSize = Size{w, h};
        BuildGallery(w, h);
        m_doc.CreateStage(w, h, true, dScale);
        m_window = QImage(g_pStage->GetDeviceSize(), QImage::Format_RGB32);
        Repaint();
    }
    int Width() const { return g_pScreenSize->width; }
    int Height() const { return g_pScreenSize->height; }
    std::size_t WindowBytes() const { return static_cast<std::size_t>(m_window.sizeInBytes()); }
    // The whole window, as after an expose.
    void Repaint()
    {
        *g_pDirtyRect = Rect{0, 0, Width(), Height()};
        Present();
    }
    // One tick and the paint of what it dirtied.
    void Tick()
    {
        FrameTick();
        Present();
    }
    long long LastCopyArea() const { return g_pStage->GetLastCopy().Area(); }

private:
    void Present()
    {
        QPainter painter(&m_window);
        g_pStage->Present(&painter);
        g_pDirtyRect->Clear();
    }

    CGameDoc m_doc;
    QImage m_window;
};

// A frame of play (the tick, Present, the copy to the window) against a memcpy of the area that
// frame copied, on w x h logical pixels at scale S (the third argument, in quarters).
void BM_FrameOfPlay(benchmark::State& state)
{
    StageWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                     static_cast<double>(state.range(2)) / 4);
    for (int i = 0; i < kWarmTicks; ++i)
        world.Tick();
    MemcpyFloor copy(world.WindowBytes());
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
// 1920 x 1080 at Z = 1; 960 x 540 at Z = 2 (1920 x 1080 device pixels) and at Z = 4 (3840 x 2160).
BENCHMARK(BM_FrameOfPlay)->Args({1920, 1080, 4})->Args({960, 540, 8})->Args({960, 540, 16})
    ->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(3)->ReportAggregatesOnly(true);

// A frame of the prize show at game over, 64 pictures bouncing over a 3840 x 2160 window at Z = 1,
// against a full repaint of that window. The pictures start in the middle and spread over the
// window: the first argument is how many ticks of the show go by before timing, 200 (still
// bunched together, as the figure was first taken) or 3000 (spread out, as the show goes on). The
// number of frames timed is fixed, so a faster frame does not move the timing later into the show.
void BM_PrizeShowFrame(benchmark::State& state)
{
    StageWorld world(3840, 2160, 1);
    CPrizeShow show;  // leaves the lists before the world goes
    for (unsigned i = 0; i < 64; ++i)
        show.AddPrize(209 + i % 16);
    show.Start();
    for (int i = 0; i < state.range(0); ++i)
        world.Tick();
    long long nAreaSum = 0;
    MeasureAgainstFloor(
        state,
        [&] {
            world.Tick();
            nAreaSum += world.LastCopyArea();
        },
        [&] { world.Repaint(); });
    state.counters["copied_px"] = benchmark::Counter(static_cast<double>(nAreaSum) /
                                                     static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PrizeShowFrame)->Arg(200)->Arg(3000)->Iterations(400)->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// The rebuild, SetUpGallery, of a real window of that size (at the zoom the game chooses for it:
// 2.25 at 1920 x 1080, 4.5 at 3840 x 2160), against filling two pictures of the stage's size once:
// what a rebuild writes at the least, the scenery and the window's pixels. The pictures are made
// beforehand: how fresh memory is mapped varies too much from run to run.
void BM_Rebuild(benchmark::State& state)
{
    ViewWorld world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QSize device = g_pStage->GetDeviceSize();
    QImage window(device, QImage::Format_RGB32);
    QImage scenery(device, QImage::Format_RGB32);
    MeasureAgainstFloor(
        state, [&] { world.View().SetUpGallery(); },
        [&] {
            window.fill(Qt::black);
            scenery.fill(Qt::black);
            benchmark::DoNotOptimize(window.constBits());
            benchmark::DoNotOptimize(scenery.constBits());
        });
}
BENCHMARK(BM_Rebuild)->Args({1920, 1080})->Args({3840, 2160})->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// A resize to a window of another zoom, which draws every picture of the gallery anew at that
// zoom, against the rebuild at the zoom already drawn. The window goes round three sizes near
// w x h whose zooms differ by a quarter each (2.25, 2 and 1.75 around 1920 x 1080): the pictures
// are kept for the two scales last used, so every step renders. Rendering runs on Qt's helper
// threads while the game's thread waits, so the wall time the player waits is a counter too.
void BM_RebuildAtNewZoom(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    const QSize sizes[] = {{w, h}, {w * 8 / 9, h * 8 / 9}, {w * 7 / 9, h * 7 / 9}};
    ViewWorld world(w, h);
    std::size_t nNext = 1;
    double dWallMs = 0;
    MeasureAgainstFloor(
        state,
        [&] {
            const auto t0 = std::chrono::steady_clock::now();
            world.ResizeView(sizes[nNext].width(), sizes[nNext].height());
            dWallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            nNext = (nNext + 1) % std::size(sizes);
        },
        [&] { world.View().SetUpGallery(); });
    state.counters["wall_ms"] = benchmark::Counter(dWallMs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RebuildAtNewZoom)->Args({1920, 1080})->Args({3840, 2160})->UseManualTime()
    ->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
