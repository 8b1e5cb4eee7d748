// The monster manager's frame: 500 map monsters on an exploration map, each
// set up from its row with a plate of the shipped template on a stub model
// (made and notified, never loaded), the main role standing among them so
// that the proximity trigger measures every monster each frame (a few are
// in range and have triggered). Reports ns per monster per frame and the
// heap allocations per frame in steady state.

#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "AllocationCount.h"
#include "BenchStates.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/UI/GameUIKinds.h"
#include "Tervalo/UI/LogicHost.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

using benchstates::NotifiedModel;

constexpr int kMonsters = 500;
constexpr std::int32_t kProbe = 7;
constexpr std::int32_t kMap = 9;

struct PlateHost : LogicHost {
    Logic* FindLogicModule(eAllUIs uiType) override { return uiType == eUI_BiologyHUD ? plate : nullptr; }
    Logic* plate = nullptr;
};

struct MapHost : MainRoleHost {
    std::int32_t CurMapID() override { return kMap; }
};

void BM_MonsterManagerFrame(benchmark::State& state) {
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
    ObjectState::ResetToDefaults();
    benchstates::RegisterStayStates({StateID_Born, StateID_Stand});
    stage::UiKinds::Register();
    GameUIKinds::Register();
    std::ifstream in(std::string(TERVALO_CONTENT_DIR) + "/ui/screens/ui_BiologyHUD.json");
    std::stringstream text;
    text << in.rdbuf();
    auto tmpl = stage::NodeDocumentLoader().Load(nlohmann::json::parse(text.str()), "plate");
    stage::World::GetInstance().Instantiate(*tmpl, stage::World::GetInstance().CreateNode("HUDParent"));
    auto plateTemplate = std::make_shared<BiologyHUDLogic>();
    plateTemplate->InitLogic("BiologyHUD");
    auto plateHost = std::make_shared<PlateHost>();
    plateHost->plate = plateTemplate.get();
    Logic::SetHost(plateHost);
    LogicInstanceCaches::ResetCaches();

    auto monsters = std::make_shared<CMonsterTable>();
    auto row = std::make_shared<CMonsterPair>();
    row->m_nID = 1;
    row->m_strName = "Wolf";
    row->m_nHP = 100;
    monsters->m_dic.Add(1, row);
    CMonsterTable::m_instance = monsters;
    auto maps = std::make_shared<CWorldMapCfgTable>();
    auto map = std::make_shared<CWorldMapCfgPair>();
    map->m_nMapId = kMap;
    map->m_nFightBack = -2;
    maps->m_dic.Add(kMap, map);
    CWorldMapCfgTable::m_instance = maps;
    CMainRole::SetHost(std::make_shared<MapHost>());
    DataBlockFactoryManager::ResetInstance();
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    auto role = std::make_shared<CMainRole>(1001);
    role->m_ent = NotifiedModel(100000, 50.0f, 50.0f);
    CreatureWorld::Slots().findMainRole = [role] { return role; };
    CreatureWorld::Slots().gameState = [] { return kProbe; };

    GameMonsterMgr& mgr = GameMonsterMgr::GetInstance();
    for (int i = 0; i < kMonsters; ++i) {
        const auto uid = static_cast<std::uint64_t>(20000 + i);
        auto m = mgr.Create(tEntity_Class_Monster, tEntity_Class_Monster, uid, false);
        m->MonsterID(1);
        // A 25 x 20 grid two units apart around the role.
        m->m_ent = NotifiedModel(static_cast<std::uint32_t>(i + 1), 25.0f + 2.0f * static_cast<float>(i % 25),
                                 30.0f + 2.0f * static_cast<float>(i / 25));
        m->InitConfigureAndChangeModel();
    }
    stage::FrameClock& clock = stage::FrameClock::GetInstance();
    for (int f = 0; f < 3; ++f) {
        clock.Advance(1.0 / 30.0);
        mgr.Update(clock.Time(), clock.DeltaTime());
        mgr.UpdateAfter(clock.Time(), clock.DeltaTime());
    }
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        clock.Advance(1.0 / 30.0);
        mgr.Update(clock.Time(), clock.DeltaTime());
        mgr.UpdateAfter(clock.Time(), clock.DeltaTime());
    }
    const std::uint64_t allocations = benchalloc::Count() - before;
    state.counters["ns_per_monster"] = benchmark::Counter(static_cast<double>(state.iterations()) * kMonsters,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));

    mgr.CleanUp(false);
    GameMonsterMgr::ResetInstance();
    role->Destroy();
    CreatureWorld::ResetToDefaults();
    CMainRole::SetHost(nullptr);
    plateTemplate->UnInitLogic();
    BiologyHUDLogic::ResetStatics();
    Logic::SetHost(nullptr);
    CMonsterTable::ResetStatics();
    CWorldMapCfgTable::ResetStatics();
    ObjectState::ResetToDefaults();
}
BENCHMARK(BM_MonsterManagerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
