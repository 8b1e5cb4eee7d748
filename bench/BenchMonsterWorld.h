#pragma once
// The monster manager of an exploration map for benchmarks: monsters of one
// row (a wolf of 100 HP), each with a name plate of the shipped template,
// the main role standing at (50, 50), and the manager's frame as the world
// runs it. Made and torn down around one benchmark.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "BenchLentScreen.h"
#include "AllocationCount.h"
#include "BenchStates.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/World.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Creatures/BiologyHUDLogic.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/ObjectState.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace benchmonsters {

// A monster's model with its scene object standing where the monster does.
class LoadedModel : public DynamicEntity {
public:
    LoadedModel(std::uint32_t handle, float x, float z) : DynamicEntity(handle, nullptr, eDynamicEntity, Info(x, z)) {
        stage::SceneNode* object = stage::World::GetInstance().CreateNode("model");
        object->GetPlacement().SetLocalPosition({x, 0.0f, z});
        m_Object = stage::NodeRef(object);
        OnInited();
    }

private:
    static std::shared_ptr<EntityBaseInfo> Info(float x, float z) {
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_vPos = {x, 0.0f, z};
        return info;
    }
};

// The client's two cameras of the world, found by GameData by name: the main
// one under a rig, looking down on the role, tagged as the main camera; the
// UI camera orthographic.
inline void PlaceCameras(stage::World& world) {
    stage::SceneNode* rig = world.CreateNode("CameraRig");
    rig->GetPlacement().SetLocalPosition({50.0f, 0.0f, 50.0f});
    stage::SceneNode* eye = world.CreateNode("GameMainCamera", rig);
    eye->SetTag(stage::CameraView::kMainCameraTag);
    eye->GetPlacement().SetLocalPosition({0.0f, 18.0f, -14.0f});
    eye->GetPlacement().LookAt(rig->GetPlacement().WorldPosition());
    eye->AddComponent<stage::CameraView>()->SetFieldOfView(40.0f);
    auto* ui = world.CreateNode("GameMainUICamera")->AddComponent<stage::CameraView>();
    ui->SetOrthographic(true);
    ui->SetOrthographicSize(3.6f);
    GameData::GetInstance().InitData();
}

// The monsters' grid two units apart around the role, 20 to a row.
inline float GridX(int i) { return 30.0f + 2.0f * static_cast<float>(i % 20); }
inline float GridZ(int i) { return 35.0f + 2.0f * static_cast<float>(i / 20); }

class MonsterWorld {
public:
    static constexpr std::int32_t kProbe = 7;
    static constexpr std::int32_t kMap = 9;

    MonsterWorld() {
        stage::LogSinkOptions quiet;
        quiet.quiet = true;
        stage::LogSink::Configure(quiet);
        ObjectState::ResetToDefaults();
        benchstates::RegisterStayStates({StateID_Born, StateID_Stand});
        stage::UiKinds::Register();
        GameKinds::Register();
        std::ifstream in(std::string(TERVALO_CONTENT_DIR) + "/ui/screens/ui_BiologyHUD.json");
        std::stringstream text;
        text << in.rdbuf();
        auto tmpl = stage::NodeDocumentLoader().Load(nlohmann::json::parse(text.str()), "plate");
        stage::World& world = stage::World::GetInstance();
        world.Instantiate(*tmpl, world.CreateNode("HUDParent"));
        plateTemplate_->InitLogic("BiologyHUD");
        benchscreens::LendScreen(eUI_BiologyHUD, plateTemplate_.get());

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
        GameState::GetInstance().SetCurMapID(kMap);
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role_ = GamePlayerMgr::GetInstance().CreateMaster(1001);
        role_->m_ent = benchstates::NotifiedModel(100000, 50.0f, 50.0f);
        GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(kProbe));
    }
    MonsterWorld(const MonsterWorld&) = delete;
    MonsterWorld& operator=(const MonsterWorld&) = delete;

    ~MonsterWorld() {
        GameMonsterMgr::GetInstance().CleanUp(false);
        GameMonsterMgr::ResetInstance();
        role_->Destroy();
        CreatureWorld::ResetToDefaults();
        GamePlayerMgr::ResetInstance();
        GameState::ResetInstance();
        plateTemplate_->UnInitLogic();
        BiologyHUDLogic::ResetStatics();
        benchscreens::ForgetScreens();
        CMonsterTable::ResetStatics();
        CWorldMapCfgTable::ResetStatics();
        ObjectState::ResetToDefaults();
    }

    // The i-th monster of the manager on the model.
    void Add(int i, std::shared_ptr<DynamicEntity> model) {
        auto m = GameMonsterMgr::GetInstance().Create(tEntity_Class_Monster, tEntity_Class_Monster,
                                                      static_cast<std::uint64_t>(20000 + i), false);
        m->MonsterID(1);
        m->m_ent = std::move(model);
        m->InitConfigureAndChangeModel();
    }

    // The manager's update, as the game's frame runs it (nothing in the
    // game drives its after-update).
    static void Frame() {
        stage::FrameClock& clock = stage::FrameClock::GetInstance();
        clock.Advance(1.0 / 30.0);
        GameMonsterMgr::GetInstance().Update(clock.Time(), clock.DeltaTime());
    }

    // A few frames to settle, then the measured ones: ns per monster (when
    // there are monsters) and the heap allocations per frame.
    static void Measure(benchmark::State& state, int monsters) { Measure(state, monsters, 3, [] { Frame(); }); }
    template <class F>
    static void Measure(benchmark::State& state, int monsters, int settle, F frame) {
        for (int f = 0; f < settle; ++f) frame();
        const std::uint64_t before = benchalloc::Count();
        for (auto _ : state) frame();
        const std::uint64_t allocations = benchalloc::Count() - before;
        if (monsters > 0) {
            state.counters["ns_per_monster"] =
                benchmark::Counter(static_cast<double>(state.iterations()) * monsters,
                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        }
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    }

private:
    std::shared_ptr<BiologyHUDLogic> plateTemplate_ = std::make_shared<BiologyHUDLogic>();
    std::shared_ptr<CMainRole> role_;
};

}  // namespace benchmonsters
