// How long the per-paint pipeline, the scenery and the frame tick take at common window sizes.
#include "app/GameDoc.h"
#include "booths/Gallery.h"
#include "graphics/Blit.h"
#include "graphics/Globals.h"
#include "graphics/Gun.h"
#include "graphics/Stage.h"
#include "play/FrameTick.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

namespace {

// The process's resident memory in megabytes, from /proc; 0 where it cannot be read.
double ResidentMegabytes()
{
    long nPages = 0, nResident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr)
        return 0;
    const bool bRead = std::fscanf(f, "%ld %ld", &nPages, &nResident) == 2;
    std::fclose(f);
    return bRead ? double(nResident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

void BM_PaintScenery(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    CGameDoc world(1);
    for (auto _ : state) {
        CStage stage(w, h, true);
        benchmark::DoNotOptimize(stage.GetScenery().constBits());
    }
}
BENCHMARK(BM_PaintScenery)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_PresentWholeFrame(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    CGameDoc world(1);
    *g_pScreenSize = Size{w, h};
    BuildGallery(w, h);
    world.CreateStage(w, h, true);
    AimGun(*g_pStage->GetGun(), w / 2, h / 2);
    for (auto _ : state) {
        *g_pDirtyRect = Rect{0, 0, w, h};
        g_pStage->Present(nullptr);
    }
}
BENCHMARK(BM_PresentWholeFrame)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_GalleryTickAndPresent(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    CGameDoc world(1);
    *g_pScreenSize = Size{w, h};
    BuildGallery(w, h);
    world.CreateStage(w, h, true);
    for (auto _ : state) {
        FrameTick();
        g_pStage->Present(nullptr);
        *g_pDirtyRect = Rect{};
    }
}
BENCHMARK(BM_GalleryTickAndPresent)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// A 960 x 540 gallery at zoom Z (the argument, in quarters): 1920 x 1080 device pixels at 2,
// 3840 x 2160 at 4. The scenery is what a resize paints, the pictures of that scale already made.
void BM_ZoomedScenery(benchmark::State& state)
{
    const double dScale = static_cast<double>(state.range(0)) / 4;
    CGameDoc world(1);
    for (auto _ : state) {
        CStage stage(960, 540, true, dScale);
        benchmark::DoNotOptimize(stage.GetScenery().constBits());
    }
}
BENCHMARK(BM_ZoomedScenery)->Arg(8)->Arg(16)->Unit(benchmark::kMillisecond);

// A frame of play at zoom Z as above: one tick and the present of what it dirtied; rss_mb is the
// process's resident memory once it has played.
void BM_ZoomedTickAndPresent(benchmark::State& state)
{
    const double dScale = static_cast<double>(state.range(0)) / 4;
    constexpr int w = 960, h = 540;
    CGameDoc world(1);
    *g_pScreenSize = Size{w, h};
    BuildGallery(w, h);
    world.CreateStage(w, h, true, dScale);
    *g_pDirtyRect = Rect{0, 0, w, h};
    g_pStage->Present(nullptr);
    for (auto _ : state) {
        FrameTick();
        g_pStage->Present(nullptr);
        *g_pDirtyRect = Rect{};
    }
    state.counters["rss_mb"] = ResidentMegabytes();
}
BENCHMARK(BM_ZoomedTickAndPresent)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_BlitTransparent(benchmark::State& state)
{
    QImage dst(640, 480, QImage::Format_RGB32);
    dst.fill(Qt::white);
    QImage src(232, 190, QImage::Format_RGB32);
    src.fill(Qt::black);
    for (int y = 20; y < 170; ++y)
        for (int x = 20; x < 210; ++x)
            src.setPixel(x, y, qRgb(x, y, 90));
    for (auto _ : state) {
        BlitTransparent(dst, src, 100, 100);
        benchmark::DoNotOptimize(dst.constBits());
    }
}
BENCHMARK(BM_BlitTransparent);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
