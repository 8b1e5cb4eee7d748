// Entering a generated cave scene of width 50 and of width 100: from the
// load request (map built anew, no layer textures) until every border
// model is measured and the border records are built, with border models
// that arrive in the entity pass after their request. Reports the frames
// the load took beside the time.

#include <benchmark/benchmark.h>

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Entity/EntityParentSingleton.h"
#include "HaldenEngine/Entity/StaticEntity.h"
#include "HaldenEngine/Scene/AutoSceneMapInfos.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "MapGenerator/CustomTerrain.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <memory>

namespace {

// A border model whose object arrives on its second update: the first runs
// within the request, as a real entity asks for its resource there.
class ArrivingEntity : public StaticEntity {
public:
    ArrivingEntity(std::uint32_t h, EntityInitNotify n, std::shared_ptr<EntityBaseInfo> info)
        : StaticEntity(h, std::move(n), eStaticEntity, std::move(info)) {
        m_bNeedLoadResource = false;
    }
    bool Update(float, float) override {
        if (!m_Object && ++updates_ >= 2) {
            m_Object = stage::NodeRef(stage::World::GetInstance().CreateNode("border_model"));
            OnInited();
        }
        return true;
    }

private:
    int updates_ = 0;
};

class ArrivingFactory : public EntityManager {
public:
    ArrivingFactory() : EntityManager(eStaticEntity, false, false) {}
    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override {
        if (!info || uHandle == 0) return nullptr;
        return std::make_shared<ArrivingEntity>(uHandle, std::move(notify), std::move(info));
    }
};

class BenchScene : public IGeneratedScene {
public:
    const SceneData* Row() const override { return &row; }
    void SetLightMapLoaded(bool) override {}
    void CompleteGeneratedSteps() override { completed = true; }
    SceneData row;
    bool completed = false;
};

MeshGenerator* MakeGeneratorObject(std::int32_t width) {
    MapGenerator& cave = MapGenerator::CreateGeneratorObject();
    stage::SceneNode* node = cave.Node();
    auto* holder = node->AddComponent<AutoSceneMapInfos>();
    auto asset = std::make_shared<AutoGenMapInfo>();
    asset->name = "cave";
    AutoSceneCfgInfo& cfg = asset->m_autoSceneCfgInfo.emplace();
    cfg.m_iWidth = width;
    cfg.m_fSquareWidth = 3.0f;
    cfg.m_lstResIDs = {1, 2, 3};
    cfg.GroundResIDs = {4};
    holder->m_AutoGenMapInfo.push_back(asset);
    return node->GetComponent<MeshGenerator>();
}

void BM_EnterGeneratedCave(benchmark::State& state) {
    // The bench's layers are off (no layer textures): each unpainted tile
    // is logged, and the log is not what is measured.
    stage::LogSinkOptions quiet;
    quiet.toStandardError = false;
    stage::LogSink::Configure(quiet);
    stage::World::ResetInstance();
    CustomTerrain::ResetInstance();
    EntityParentSingleton::ResetInstance();
    EntityManager::ResetToDefaults();
    EntityManager::AddFactory(std::make_shared<ArrivingFactory>());
    MeshGenerator* mesh = MakeGeneratorObject(static_cast<std::int32_t>(state.range(0)));
    GeneratedMapHost host;
    BenchScene scene;
    scene.row.m_bAutoGenerateMap = true;
    scene.row.m_strAutoSceneCfgName = "cave";
    int frames = 0;
    for (auto _ : state) {
        MapGenerator::ResetStatics();
        mesh->m_lstBorderObjects.clear();
        scene.completed = false;
        host.m_bReCreateMap = true;
        host.LoadGeneratedScene(scene);
        frames = 0;
        if (host.WillLoadBorderResIDs.size() != 4) state.SkipWithError("the border models were known already");
        while (!host.IsAllBorderResLoaded() && frames < 100) {
            EntityManager::SingletonBeforeUpdate(0.0f, 0.033f);
            EntityManager::SingletonUpdate(0.0f, 0.033f);
            EntityManager::SingletonAfterUpdate(0.0f, 0.033f);
            ++frames;
        }
        benchmark::DoNotOptimize(mesh->m_lstBorderObjects.size());
    }
    state.counters["frames"] = frames;
    state.counters["records"] = static_cast<double>(mesh->m_lstBorderObjects.size());
    EntityManager::ResetToDefaults();
    stage::World::ResetInstance();
    CustomTerrain::ResetInstance();
    MapGenerator::ResetStatics();
}
BENCHMARK(BM_EnterGeneratedCave)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
