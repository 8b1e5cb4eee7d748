// The world frame's creature work with N monsters on an exploration map: the
// monster manager's frame (each monster's update with its name plate placed
// through the main camera and the UI camera, as the running client does) for
// 0, 1, 10, 100 and 300 monsters, each set up from its row with a plate of
// the shipped template on a model whose scene object is there from the
// start (nothing is loaded). The cameras stand as the client's do: the main
// one under a rig, looking down on the role, tagged as the main camera; the
// UI camera orthographic. Reports the frame and ns per monster; the cost of
// a monster above the empty frame is the difference of two cases over
// their monster counts.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchMonsterWorld.h"
#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/World.h"
#include "Tervalo/GameState/GameData.h"

namespace {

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

// The client's two cameras of the world, found by GameData by name.
void PlaceCameras(stage::World& world) {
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

void BM_WorldCreatureFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    stage::World::ResetInstance();
    {
        benchmonsters::MonsterWorld world;
        PlaceCameras(stage::World::GetInstance());
        for (int i = 0; i < count; ++i) {
            // A grid two units apart around the role, 20 to a row.
            world.Add(i, std::make_shared<LoadedModel>(static_cast<std::uint32_t>(i + 1),
                                                       30.0f + 2.0f * static_cast<float>(i % 20),
                                                       35.0f + 2.0f * static_cast<float>(i / 20)));
        }
        benchmonsters::MonsterWorld::Measure(state, count);
    }
    GameData::ResetInstance();
    stage::World::ResetInstance();
}
BENCHMARK(BM_WorldCreatureFrame)->Arg(0)->Arg(1)->Arg(10)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
