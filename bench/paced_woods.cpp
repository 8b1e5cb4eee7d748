// The whole frame of an exploration map with N monsters, run by the frame
// loop as the client runs it: at the game's own rate (30 frames a second,
// so 1.67 fixed physics steps a frame at 50 a second) beside the unpaced
// frame (5,000 a second, a fixed step every hundredth frame, as frames run back
// to back). Each monster stands on a model with a capsule and a name plate
// of the shipped template; the main role is a kinematic body with a capsule
// among ten trigger zones, the ground a box. The frame is the loop's frame
// (input, fixed steps with their bodies and trigger pairs, hooks, tweens,
// animators, cameras, destroys) and the monster manager's update, as the
// game's frame driver runs it. Reports the frame, ns per monster and the
// heap allocations per frame; the cost of a monster above the empty frame is
// the difference of two cases over their monster counts.
//
// A fixed count of frames each, so that an instruction count
// (valgrind --tool=callgrind --toggle-collect='*PacedWoods::Frame*') is the
// same whatever the machine's load.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "BenchMonsterWorld.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/CapsuleCollider.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/GameState/GameData.h"

namespace {

constexpr int kFrames = 300;
constexpr int kZones = 10;

// The map around the monsters: the ground, the role's body and the zones.
void PlaceMap(stage::World& world) {
    auto* ground = world.CreateNode("Ground")->AddComponent<stage::BoxCollider>();
    ground->SetSize({200.0f, 1.0f, 200.0f});
    ground->SetCenter({50.0f, -0.5f, 50.0f});
    stage::SceneNode* role = world.CreateNode("MainRole");
    role->GetPlacement().SetLocalPosition({50.0f, 0.0f, 50.0f});
    role->AddComponent<stage::PhysicsBody>()->SetKinematic(true);
    role->AddComponent<stage::CapsuleCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
    for (int z = 0; z < kZones; ++z) {
        stage::SceneNode* node = world.CreateNode("Zone_" + std::to_string(z));
        node->GetPlacement().SetLocalPosition({10.0f * static_cast<float>(z), 0.0f, 80.0f});
        auto* box = node->AddComponent<stage::BoxCollider>();
        box->SetTrigger(true);
        box->SetSize({4.0f, 4.0f, 4.0f});
    }
}

struct PacedWoods {
    [[gnu::noinline]] static void Frame(stage::WorldFixture& fx) {
        fx.Step(1);
        stage::FrameClock& clock = fx.Clock();
        GameMonsterMgr::GetInstance().Update(clock.Time(), clock.DeltaTime());
    }
};

void BM_WoodsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool paced = state.range(1) != 0;
    stage::WorldFixture::Options options;
    options.frameDelta = paced ? 1.0 / 30.0 : 1.0 / 5000.0;
    {
        stage::WorldFixture fx(options);
        benchmonsters::MonsterWorld world;
        benchmonsters::PlaceCameras(fx.GetWorld());
        PlaceMap(fx.GetWorld());
        for (int i = 0; i < count; ++i) {
            auto model = std::make_shared<benchmonsters::LoadedModel>(static_cast<std::uint32_t>(i + 1),
                                                                      benchmonsters::GridX(i), benchmonsters::GridZ(i));
            model->GetObject()->AddComponent<stage::CapsuleCollider>()->SetCenter({0.0f, 1.0f, 0.0f});
            world.Add(i, std::move(model));
        }
        benchmonsters::MonsterWorld::Measure(state, count, 10, [&fx] { PacedWoods::Frame(fx); });
    }
    GameData::ResetInstance();
}
BENCHMARK(BM_WoodsFrame)
    ->ArgNames({"monsters", "paced"})
    ->ArgsProduct({{0, 1, 10, 100, 300}, {0, 1}})
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
