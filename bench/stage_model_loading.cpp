// The frame while models load, one a frame, into a world of N nodes: each
// frame copies one model (a root with a state animator, a mesh with a clip
// player, a sequence player, a name plate that takes pointer hits, a few
// bones) and runs a loop frame with what the client hangs on its loop (the
// world's hooks, the input, the pointer router over a screen of buttons,
// the animators, the fixed step, the timelines), then asks for the main
// camera as game code does. The players,
// the pointer's candidates and the camera lookup are what the frame pays for
// the tree; a frame should cost what changed, not what the tree holds.
// Reports the frame and the heap allocations per frame; 300 frames a run
// (300 models), so the runs compare at the same tree sizes.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCount.h"
#include "Stage/anim/AnimKinds.h"
#include "Stage/anim/ClipPlayer.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/physics/PhysicsStep.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiCollider.h"
#include "Stage/ui/Widget.h"

namespace {

constexpr int kModels = 300;
constexpr int kButtons = 40;

std::shared_ptr<stage::NodeTemplate> ModelTemplate() {
    stage::World scratch;
    stage::SceneNode* model = scratch.CreateNode("model");
    model->AddComponent<stage::StateAnimator>();
    stage::SceneNode* mesh = scratch.CreateNode("mesh", model);
    mesh->AddComponent<stage::ClipPlayer>();
    scratch.CreateNode("cut", model)->AddComponent<stage::SequencePlayer>();
    stage::SceneNode* plate = scratch.CreateNode("plate", model);
    plate->AddComponent<stage::Widget>()->SetDimensions(40, 10);
    plate->AddComponent<stage::UiCollider>();
    for (int b = 0; b < 4; ++b) scratch.CreateNode("bone" + std::to_string(b), mesh);
    return stage::NodeTemplate::FromNode(*model, "model");
}

// N plain nodes in roots of 100, the cameras and a screen of buttons.
void PlaceWorld(stage::World& world, int nodes) {
    for (int r = 0; r * 100 < nodes; ++r) {
        stage::SceneNode* root = world.CreateNode("scenery" + std::to_string(r));
        for (int i = 1; i < 100 && r * 100 + i < nodes; ++i) world.CreateNode("prop" + std::to_string(i), root);
    }
    stage::SceneNode* eye = world.CreateNode("GameMainCamera");
    eye->SetTag(stage::CameraView::kMainCameraTag);
    eye->AddComponent<stage::CameraView>();
    world.CreateNode("UICamera")->AddComponent<stage::UiCamera>()->SetOrthographicSize(360.0f);
    stage::SceneNode* screen = world.CreateNode("Screen");
    for (int i = 0; i < kButtons; ++i) {
        stage::SceneNode* n = world.CreateNode("button" + std::to_string(i), screen);
        n->GetPlacement().SetLocalPosition({static_cast<float>(i % 8) * 60.0f - 240.0f,
                                            static_cast<float>(i / 8) * 30.0f - 60.0f, 0.0f});
        n->AddComponent<stage::Widget>()->SetDimensions(50, 20);
        n->AddComponent<stage::UiCollider>();
    }
}

// Second argument: 1 loads a model each frame, 0 is the same world standing.
void BM_ModelLoadingFrame(benchmark::State& state) {
    const int nodes = static_cast<int>(state.range(0));
    const bool loading = state.range(1) != 0;
    // The fixture for its fresh shared instances; the frame is the client's.
    stage::WorldFixture fx;
    stage::FrameLoop loop(fx.Clock(), fx.Queue());
    stage::World& world = fx.GetWorld();
    world.Attach(loop);
    fx.Input().Attach(loop);
    fx.Script().Attach(loop);
    stage::PointerRouter::GetInstance().Attach(loop);
    stage::AnimKinds::Attach(loop);
    stage::PhysicsStep::Attach(loop);
    stage::TimelineKinds::Attach(loop);
    constexpr double kDelta = 1.0 / 30.0;
    const std::shared_ptr<stage::NodeTemplate> model = ModelTemplate();
    PlaceWorld(world, nodes);
    stage::SceneNode* models = world.CreateNode("Models");
    fx.Script().At(0).MoveMouse({400.0f, 300.0f});
    loop.StepFrames(2, kDelta);
    const std::uint64_t allocationsBefore = benchalloc::Count();
    for (auto _ : state) {
        if (loading) world.Instantiate(*model, models);
        loop.Step(kDelta);
        benchmark::DoNotOptimize(stage::CameraView::Main(world));
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(benchalloc::Count() - allocationsBefore) / frames;
    state.counters["nodes"] = static_cast<double>(nodes);
    stage::PointerRouter::GetInstance().Detach();
    world.Attach(fx.Loop());
}
BENCHMARK(BM_ModelLoadingFrame)
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Iterations(kModels)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
