// Costs of the render module: the render step over many renderers and two
// cameras (time and heap allocations per frame, which must be zero), the
// projection of many points, and PNG and JPEG encoding and decoding.

#include "Stage/core/FrameLoop.h"
#include "Stage/input/ScreenInfo.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/ImageCodec.h"
#include "Stage/render/RenderStep.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/RenderBuilders.h"
#include "Stage/ui/UiCamera.h"

#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

// Counts the draws, as game components that note the frame they were seen in.
struct SeenCounter : stage::NodeComponent {
    std::uint64_t seen = 0;
    // A heap allocation made here during Render() would be counted against the render step and
    // make BM_RenderStep fail.
    void OnAboutToDraw(stage::CameraView&) override { ++seen; }
};

// Renderers on a grid in front of the camera and around it (some outside the
// view), on layers 0, 8 and 9; a perspective camera that sees 0 and 8 and a
// UI camera.
struct Scene {
    stage::FrameClock clock;
    stage::World world{clock};
    explicit Scene(int renderers) {
        // The screen size is held by a singleton, not by this world. BM_ScreenPointToRay relies on
        // it: its sweep ends near x = 1280 and its y of 360 is half the height.
        stage::ScreenInfo::GetInstance().SetSize(1280, 720);
        stage::RenderBuilders::Camera(world, {0, 20, -40}, {0, 0, 0})->SetCullingMask((1u << 0) | (1u << 8));
        stage::SceneNode* ui = world.CreateNode("UICamera");
        ui->SetLayer(5);
        // No box is put on layer 5, so this mask matches none of them; the second camera adds its
        // own pass over the scene but no boxes.
        ui->AddComponent<stage::UiCamera>()->SetCullingMask(1u << 5);
        std::mt19937 gen(5);
        std::uniform_real_distribution<float> spread(-120.0f, 120.0f);
        // Layers are dealt in turn. Of 1000 renderers 334 land on layer 0, 333 on layer 8 and 333
        // on layer 9, so the main camera's mask lets through 667 before the view is considered.
        const int layers[] = {0, 8, 9};
        for (int i = 0; i < renderers; ++i) {
            auto* r = stage::RenderBuilders::Box(world, "r" + std::to_string(i), {spread(gen), 0, spread(gen)},
                                                 {1, 2, 1}, layers[i % 3]);
            r->Node()->AddComponent<SeenCounter>();
        }
    }
};

void BM_RenderStep(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    stage::RenderStep& step = stage::RenderStep::Of(scene.world);
    step.Render();  // first frame: the step's lists reach their size
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) step.Render();
    // Read before any counter is stored, since adding an entry to state.counters allocates memory
    // itself.
    const std::uint64_t allocations = benchalloc::Count() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Items are renderers, not frames, and include those that the mask or the view leaves out.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Tests the total, not the average: one allocation in 10,000 frames would show as 0.0001 but
    // still fails the benchmark.
    if (allocations != 0) state.SkipWithError("the render step allocated");
}
BENCHMARK(BM_RenderStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WorldToScreen(benchmark::State& state) {
    // Zero renderers still gives both cameras and the screen size, which is all the projection
    // needs. The scene must outlive cam, which points into its world.
    Scene scene(0);
    stage::CameraView* cam = stage::CameraView::Main(scene.world);
    std::vector<stage::Vector3> points;
    std::mt19937 gen(9);
    std::uniform_real_distribution<float> spread(-50.0f, 50.0f);
    for (int i = 0; i < 4096; ++i) points.emplace_back(spread(gen), spread(gen), spread(gen));
    for (auto _ : state) {
        for (const auto& p : points) benchmark::DoNotOptimize(cam->WorldToScreenPoint(p));
    }
    // One pass projects all 4096 points, so the rate is per point and can be set beside
    // BM_ScreenPointToRay, which makes one ray per pass.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}
BENCHMARK(BM_WorldToScreen);

void BM_ScreenPointToRay(benchmark::State& state) {
    Scene scene(0);
    stage::CameraView* cam = stage::CameraView::Main(scene.world);
    float x = 0.0f;
    for (auto _ : state) {
        // The test looks at the previous value, so x runs 1.5, 3 and so on to 1279.5 and 1281, one
        // unit past the edge, and then returns to 0.
        x = x > 1280.0f ? 0.0f : x + 1.5f;
        benchmark::DoNotOptimize(cam->ScreenPointToRay({x, 360.0f, 0.0f}));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScreenPointToRay);

// A picture with gradients and noise, as fog and light maps are.
stage::PixelGrid Picture(int side) {
    stage::PixelGrid grid(side, side);
    std::mt19937 gen(3);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Keeps the low four bits, 0 to 15. One draw serves two channels: blue lies in 128 to
            // 143 and alpha in 240 to 255.
            const auto noise = static_cast<std::uint8_t>(gen() & 15);
            // Integer division keeps the gradient just under full: at side 256 the last column
            // gives 255 * 255 / 256 = 254.
            grid.At(x, y) = {static_cast<std::uint8_t>(x * 255 / side), static_cast<std::uint8_t>(y * 255 / side),
                             static_cast<std::uint8_t>(128 + noise), static_cast<std::uint8_t>(255 - noise)};
        }
    }
    return grid;
}

void BM_PngEncode(benchmark::State& state) {
    const stage::PixelGrid grid = Picture(static_cast<int>(state.range(0)));
    std::size_t size = 0;
    for (auto _ : state) size = stage::ImageCodec::EncodePng(grid).size();
    state.counters["bytes"] = static_cast<double>(size);
    // Throughput is counted in raw pixels of four bytes, not in encoded output: a side of 256
    // gives 262,144 bytes per pass.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(grid.Data().size() * 4));
}
BENCHMARK(BM_PngEncode)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_PngDecode(benchmark::State& state) {
    // Encoded once ahead of the loop, so only decoding is timed.
    const auto png = stage::ImageCodec::EncodePng(Picture(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(stage::ImageCodec::Decode(png));
    state.SetBytesProcessed(state.iterations() * state.range(0) * state.range(0) * 4);
}
BENCHMARK(BM_PngDecode)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_JpegEncodeDecode(benchmark::State& state) {
    const stage::PixelGrid grid = Picture(static_cast<int>(state.range(0)));
    // One figure covers both directions, while the byte count below takes the picture only once
    // per pass.
    for (auto _ : state) benchmark::DoNotOptimize(stage::ImageCodec::Decode(stage::ImageCodec::EncodeJpeg(grid)));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(grid.Data().size() * 4));
}
BENCHMARK(BM_JpegEncodeDecode)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
