// The grid walk: 1,000 creatures in their move state, each walking a long
// straight path of cells on a stub model (made, never loaded), one pass of
// the state machine per creature and frame. Reports ns per creature per
// frame and the heap allocations per frame once the walks are under way.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/Creatures/States/MovementStates.h"

namespace {

class Walker : public CBiology {
public:
    using CBiology::CBiology;
    void _InitNameModule() override {}
    bool IsDied() override { return false; }
    bool IsNative() override { return true; }
    float CalcTimePerTile() override { return 0.4f; }
    std::shared_ptr<DynamicEntity> GetPhotoObject(std::int32_t, bool& bIsNew) override {
        bIsNew = false;
        return nullptr;
    }
    void ShowPhotoObject(std::int32_t) override {}
    void DestoryPhotoObject(std::int32_t) override {}
    float GetPhotoOffset(std::int32_t) override { return 0.0f; }
    float GetPhotoScale(std::int32_t) override { return 1.0f; }
    void OnSeeDamage(float, bool, bool) override {}
};

constexpr int kCreatures = 1000;
// 4,000 cells at 0.4 s a cell: far longer than any run of the bench.
constexpr int kCells = 4000;

void BM_MoveStateWalk(benchmark::State& state) {
    ObjectState::ResetToDefaults();
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    std::vector<std::shared_ptr<Walker>> creatures;
    for (int i = 0; i < kCreatures; ++i) {
        auto c = std::make_shared<Walker>(static_cast<std::uint64_t>(i + 1));
        c->m_classId = tEntity_Class_Monster;
        c->m_ent = std::make_shared<DynamicEntity>(static_cast<std::uint32_t>(i + 1), nullptr, eDynamicEntity,
                                                   std::make_shared<EntityBaseInfo>());
        c->findStyle = eFR_Block;
        for (int x = 0; x < kCells; ++x) c->movePaths.Append(SearchNode(static_cast<std::int16_t>(x), 2));
        c->movePaths.Last()->position = {static_cast<float>(kCells) * 0.5f, 1.25f};
        auto move = std::make_shared<MoveState>(c);
        c->CurStateSlot() = move;
        move->StartCommand(clock.Time(), StateID_Idle);
        creatures.push_back(std::move(c));
    }
    for (int f = 0; f < 3; ++f) {
        clock.Advance(1.0 / 30.0);
        for (auto& c : creatures) ObjectState::ProcessState(c, c->CurStateSlot(), clock.Time(), clock.DeltaTime());
    }
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        clock.Advance(1.0 / 30.0);
        for (auto& c : creatures) ObjectState::ProcessState(c, c->CurStateSlot(), clock.Time(), clock.DeltaTime());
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
BENCHMARK(BM_MoveStateWalk)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
