// The items on the ground in a frame: 1,000 pickable items, each on a stub
// model (made, never loaded), updated by their manager with the main role
// standing away from all of them, so every item runs its pick check and
// hands nothing on. Reports ns per item per frame and the heap allocations
// per frame in steady state.

#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCount.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/core/FrameClock.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/ObjectState.h"

namespace {

class StayState : public ObjectState {
public:
    using ObjectState::ObjectState;
    StateID m_StateID() const override { return StateID_Stand; }
};

constexpr int kItems = 1000;

std::shared_ptr<DynamicEntity> StubModel(std::uint32_t handle, float x, float z) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_vPos = {x, 0.0f, z};
    return std::make_shared<DynamicEntity>(handle, nullptr, eDynamicEntity, info);
}

void BM_GroundItemsUpdate(benchmark::State& state) {
    ObjectState::ResetToDefaults();
    ObjectState::RegisterStateFunc(StateID_Stand, [](const std::shared_ptr<CBiology>& c) {
        auto s = std::make_shared<StayState>(c);
        s->m_aimStateID = StateID_Stand;
        return s;
    });
    auto role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    role->m_ent = StubModel(1, 500.0f, 500.0f);
    GameItemMgr& items = GameItemMgr::GetInstance();
    for (int i = 0; i < kItems; ++i) {
        auto item = GameDropItemMgr::GetInstance().AddDropItem(static_cast<std::uint64_t>(i + 10), 40, 1, 0.0f, 0.0f,
                                                               0, false, -1.0f, 1, 1);
        item->m_ent = StubModel(static_cast<std::uint32_t>(i + 10), static_cast<float>(i % 40),
                                static_cast<float>(i / 40));
        item->AutoExecuteAI(StateID_Null, 0.0f, 0.0f);
    }
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    for (int f = 0; f < 3; ++f) {
        clock.Advance(1.0 / 30.0);
        items.Update(clock.Time(), clock.DeltaTime());
    }
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        clock.Advance(1.0 / 30.0);
        items.Update(clock.Time(), clock.DeltaTime());
    }
    const std::uint64_t allocations = benchalloc::Count() - before;
    state.counters["ns_per_item"] = benchmark::Counter(static_cast<double>(state.iterations()) * kItems,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // The stub models are no manager's: they go before the items' clean-up.
    for (int i = 0; i < kItems; ++i) items.Get(static_cast<std::uint64_t>(i + 10))->m_ent.reset();
    items.CleanUp(false);
    GameDropItemMgr::GetInstance().CleanUp(true);
    role->m_ent.reset();
    role->Destroy();
    GamePlayerMgr::ResetInstance();
    CreatureWorld::ResetToDefaults();
    ObjectState::ResetToDefaults();
}
BENCHMARK(BM_GroundItemsUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
