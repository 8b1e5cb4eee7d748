// The per-frame costs of the tween and timeline steps: 10,000 running value
// tweens advanced by one frame (with the heap allocations of that frame),
// and one frame of a 60 s sequence of 20 tracks.
#include "AllocationCount.h"

#include "Stage/core/FrameClock.h"
#include "Stage/scene/World.h"
#include "Stage/timeline/ControlTrack.h"
#include "Stage/timeline/SequencePlayer.h"
#include "Stage/timeline/TimelineKinds.h"
#include "Stage/tween/ValueTweener.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

// Times Advance with a fixed step of one thirtieth of a second, on many tweens and on one sequence
// player. Each benchmark builds its world first, reads the allocation count, runs the loop and
// reports the difference per pass. The tweens and the looping sequence are set up so that neither
// runs out during the measurement.
constexpr float kFrame = 1.0f / 30.0f;

void BM_TweenFrame(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World world(clock);
    std::vector<stage::ValueTweener*> tweeners;
    float sink = 0.0f;
    // Integer division: 10,000 gives 100 tweens per node, and a remainder would be dropped. The
    // "tweens" counter therefore reports nodes * perNode, not the argument.
    const int nodes = 100, perNode = static_cast<int>(state.range(0)) / nodes;
    for (int n = 0; n < nodes; ++n) {
        auto* node = world.CreateNode("n" + std::to_string(n));
        auto& t = stage::ValueTweener::For(*node);
        // A duration of 1e9 seconds keeps each tween running throughout. The ease cycles through 0
        // to 32, so with 100 tweens per node ease 0 occurs four times and the others three times.
        for (int i = 0; i < perNode; ++i)
            t.ValueTo(0.0f, 1.0f, {.name = "t" + std::to_string(i), .time = 1e9f, .ease = i % 33,
                                   .onUpdateCallback = [&sink](const stage::MethodArgument& v) {
                                       sink += std::get<float>(v);
                                   }});
        tweeners.push_back(&t);
    }
    // Must come before the count is read, or the cost of the first step would be spread over the
    // measured frames.
    for (auto* t : tweeners) t->Advance(kFrame, kFrame);  // every tween begun
    const auto before = benchalloc::Count();
    for (auto _ : state)
        for (auto* t : tweeners) t->Advance(kFrame, kFrame);
    // The right side of an assignment is evaluated first, so the count is read before the new
    // counter entry allocates.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - before), benchmark::Counter::kAvgIterations);
    state.counters["tweens"] = static_cast<double>(nodes * perNode);
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_TweenFrame)->Arg(10000);

void BM_SequenceFrame(benchmark::State& state) {
    stage::FrameClock clock;
    stage::World world(clock);
    stage::TimelineKinds::Register();
    auto* root = world.CreateNode("Cut");
    nlohmann::json tracks = nlohmann::json::array();
    for (int t = 0; t < 20; ++t) {
        world.CreateNode("obj" + std::to_string(t), root);
        nlohmann::json clips = nlohmann::json::array();
        // Clips fill 0 to 4 s, 5 to 9 s and so on up to 55 to 59 s, with a gap of one second after
        // each. All 20 tracks share these times, so their clips start and end in the same frames.
        for (int c = 0; c < 12; ++c)
            clips.push_back({{"start", c * 5.0}, {"duration", 4.0},
                             {"references", {{"sourceObject", "obj" + std::to_string(t)}}}});
        tracks.push_back({{"name", "track" + std::to_string(t)}, {"kind", stage::ControlTrack::kKind},
                          {"clips", clips}});
    }
    auto* player = root->AddComponent<stage::SequencePlayer>();
    player->SetSequence(stage::SequenceAsset::Load(
        nlohmann::json{{"format", "stage.sequence/1"}, {"duration", 60}, {"wrap", "loop"}, {"tracks", tracks}}, "b"));
    player->Play();
    const auto before = benchalloc::Count();
    // No frame is advanced before the count is read, so allocations of the first frame after Play
    // are part of the average. The 60 s loop takes 1800 passes.
    for (auto _ : state) player->Advance(kFrame);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(benchalloc::Count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SequenceFrame);

}  // namespace

BENCHMARK_MAIN();
