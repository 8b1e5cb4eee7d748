// The creature frame update: 1,000 creatures in a state that schedules no
// transitions, each on a stub model (made, never loaded), updated as their
// manager does once per frame. Reports ns per creature per frame and the
// heap allocations per frame in steady state.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "BenchCreature.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/ObjectState.h"

namespace {

// Stays where it is; its check fires its (already fired) time events.
class StayState : public ObjectState {
public:
    using ObjectState::ObjectState;
    StateID m_StateID() const override { return StateID_Stand; }
};

constexpr int kCreatures = 1000;

void BM_CreatureUpdate(benchmark::State& state) {
    ObjectState::ResetToDefaults();
    ObjectState::RegisterStateFunc(StateID_Stand, [](const std::shared_ptr<CBiology>& c) {
        auto s = std::make_shared<StayState>(c);
        s->m_aimStateID = StateID_Stand;
        return s;
    });
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    std::vector<std::shared_ptr<BenchCreature>> creatures;
    for (int i = 0; i < kCreatures; ++i) {
        auto c = std::make_shared<BenchCreature>(static_cast<std::uint64_t>(i + 1));
        c->m_classId = tEntity_Class_Monster;
        c->m_ent = std::make_shared<DynamicEntity>(static_cast<std::uint32_t>(i + 1), nullptr, eDynamicEntity,
                                                   std::make_shared<EntityBaseInfo>());
        clock.Advance(1.0 / 30.0);
        c->PushCommand(StateID_Stand);
        creatures.push_back(std::move(c));
    }
    // Warm up: the first passes settle every creature in its state.
    for (int f = 0; f < 3; ++f) {
        clock.Advance(1.0 / 30.0);
        for (auto& c : creatures) c->Update(clock.Time(), clock.DeltaTime());
    }
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        clock.Advance(1.0 / 30.0);
        for (auto& c : creatures) c->Update(clock.Time(), clock.DeltaTime());
    }
    const std::uint64_t allocations = benchalloc::Count() - before;
    state.counters["ns_per_creature"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kCreatures,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    for (auto& c : creatures) {
        c->m_ent.reset();
        c->Destroy();
    }
    ObjectState::ResetToDefaults();
}
BENCHMARK(BM_CreatureUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
