// Costs of the widget work screens do often: wrapping and measuring label
// texts, laying out a grid of cells, and hit-testing a screen full of
// widgets (which the router does for every pointer every frame).
#include "Stage/core/FrameClock.h"
#include "Stage/input/InputState.h"
#include "Stage/scene/World.h"
#include "Stage/ui/GridLayout.h"
#include "Stage/ui/PointerRouter.h"
#include "Stage/ui/TextLabel.h"
#include "Stage/ui/TextMeasure.h"
#include "Stage/ui/UiCamera.h"
#include "Stage/ui/UiCollider.h"
#include "Stage/ui/Widget.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string kParagraph =
    "[ffd700]Sword of the North[-] +12 attack, +4 defence. A blade forged in the snow fields, "
    "handed down from master to pupil for nine generations; 北境之剑，九代相传。";

void BM_WrapParagraph(benchmark::State& state) {
    stage::TextMeasure::Style st;
    st.fontSize = 20;
    const stage::TextMeasure m(st);
    for (auto _ : state) benchmark::DoNotOptimize(m.Wrap(kParagraph, 300.0f, 0.0f, 0));
}
BENCHMARK(BM_WrapParagraph);

void BM_ShrinkLabel(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World world(clock);
    auto* label = world.CreateNode("Label")->AddComponent<stage::TextLabel>();
    label->SetDimensions(300, 60);
    label->SetFontSize(24);
    int i = 0;
    for (auto _ : state) {
        label->SetText(kParagraph + std::to_string(++i));
        benchmark::DoNotOptimize(label->FinalFontSize());
    }
}
BENCHMARK(BM_ShrinkLabel);

void BM_GridReposition(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World world(clock);
    auto* g = world.CreateNode("Grid");
    for (int i = 0; i < state.range(0); ++i) world.CreateNode("cell" + std::to_string(i), g);
    auto* grid = g->AddComponent<stage::GridLayout>();
    grid->maxPerLine = 5;
    for (auto _ : state) grid->Reposition();
}
BENCHMARK(BM_GridReposition)->Arg(50)->Arg(500);

// A still pointer over a screen of widgets. Second argument: 0 casts anew
// each time (reuseHits off, what every frame paid before), 1 keeps the last
// cast's hits, 2 keeps them while a node that takes no hits moves every
// frame (an animation elsewhere on the screen).
void BM_RaycastScreen(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World world(clock);
    stage::InputState input;
    stage::PointerRouter router(world, input);
    router.reuseHits = state.range(1) != 0;
    world.CreateNode("Camera")->AddComponent<stage::UiCamera>()->SetOrthographicSize(360.0f);
    for (int i = 0; i < state.range(0); ++i) {
        auto* n = world.CreateNode("w" + std::to_string(i));
        n->GetPlacement().SetLocalPosition({static_cast<float>(i % 20) * 60.0f - 600.0f,
                                            static_cast<float>(i / 20) * 30.0f - 300.0f, 0.0f});
        n->AddComponent<stage::Widget>()->SetDimensions(50, 20);
        n->AddComponent<stage::UiCollider>();
    }
    stage::Placement& animated = world.CreateNode("Glow")->GetPlacement();
    const bool animate = state.range(1) == 2;
    float x = 0.0f;
    for (auto _ : state) {
        if (animate) animated.SetLocalPosition({x += 1.0f, 0.0f, 0.0f});
        benchmark::DoNotOptimize(router.Raycast({640.0f, 360.0f}));
    }
}
BENCHMARK(BM_RaycastScreen)->ArgsProduct({{100, 400}, {0, 1, 2}});

}  // namespace
BENCHMARK_MAIN();
