// One town frame of the main town HUD once its buttons exist: 40 trigger
// volumes (20 buildings, 20 travel points) offer themselves (AddBuildName,
// AddFlyName), each placing its button through the UI camera, and the HUD's
// per-frame UpdateUI runs while its panel is hidden. The reference does the
// same 40 int-keyed lookups and the same world-to-screen-to-UI arithmetic on
// glm vectors. Time and heap allocations per frame.

#include <benchmark/benchmark.h>

#include "BenchLentScreen.h"
#include "AllocationCount.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "Stage/render/CameraView.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/World/BuildColliderCtrl.h"
#include "Tervalo/World/FlyColliderCtrl.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CBuildTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"

namespace {

constexpr int kBuildings = 20;
constexpr int kTravels = 20;

struct Town {
    stage::WorldFixture fx;
    GameMainLogic hud;
    std::vector<BuildColliderCtrl*> builds;
    std::vector<FlyColliderCtrl*> flies;

    Town() {
        stage::World& world = fx.GetWorld();
        world.CreateNode("GameMainCamera")->AddComponent<stage::CameraView>();
        world.CreateNode("GameMainUICamera")->AddComponent<stage::CameraView>()->SetOrthographic(true);
        GameData::GetInstance().InitData();
        // The view binds the nodes of its tag.
        stage::SceneNode* root = world.CreateNode("GameMain");
        for (const char* name : {"Panel_GameMain", "Panel_BuildBtn", "Button_Build"}) {
            stage::SceneNode* node = world.CreateNode(name, root);
            node->SetTag("UI/GameMain");
            if (std::string_view(name) == "Button_Build") node->AddComponent<stage::PushButton>();
        }
        root->SetTag("UI/GameMain");
        // Every screen known to the registry is the HUD here.
        benchscreens::LendScreen(eUI_GameMain, &hud);
        auto table = std::make_shared<CBuildTable>();
        for (int n = 1; n <= kBuildings; ++n) {
            auto row = std::make_shared<CBuildPair>();
            row->m_nID = n;
            row->m_nMapID = 1;
            row->m_strName = "build";
            row->m_eBuildType = eBuild_BuildType::eBuildType_Intensify;
            table->m_dic.Add(n, row);
            table->m_lst.push_back(row);
        }
        CBuildTable::m_instance = table;
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        GameMain::GetInstance().SetGameState(GameMain::eGame);
        GameState::GetInstance().SetCurMapID(1);
        hud.InitLogic("GameMain");
        hud.SetRootVisible(true);
        GameData::GetInstance().SetGameMainUI(root);
        for (int n = 1; n <= kBuildings; ++n) {
            auto* v = world.CreateNode("Build_" + std::to_string(n))->AddComponent<BuildColliderCtrl>();
            v->m_nBuildID = n;
            v->Node()->GetPlacement().SetLocalPosition({static_cast<float>(n), 0.0f, 3.0f});
            builds.push_back(v);
        }
        for (int n = 1; n <= kTravels; ++n) {
            auto* v = world.CreateNode("Fly_" + std::to_string(n))->AddComponent<FlyColliderCtrl>();
            v->m_FlyMapID = n;
            v->Node()->GetPlacement().SetLocalPosition({3.0f, 0.0f, static_cast<float>(n)});
            flies.push_back(v);
        }
        Frame();  // the buttons are made
        hud.SetGameMainVisable(false);
    }
    ~Town() {
        benchscreens::ForgetScreens();
        CBuildTable::m_instance = nullptr;
        GamePlayerMgr::ResetInstance();
    }
    [[gnu::noinline]] void Frame() {
        for (BuildColliderCtrl* v : builds) hud.AddBuildName(*v);
        for (FlyColliderCtrl* v : flies) hud.AddFlyName(*v);
        hud.UpdateUI(0.0f, 1.0f / 30.0f);
    }
};

void BM_TownFrame(benchmark::State& state) {
    Town town;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        town.Frame();
        allocations += benchalloc::Count() - before;
    }
    state.counters["volumes"] = kBuildings + kTravels;
    stage::SceneNode* panel = town.fx.GetWorld().Find("GameMain")->FindChild("Panel_BuildBtn");
    state.counters["buttons"] = panel ? static_cast<double>(panel->ChildCount()) : 0.0;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TownFrame)->Unit(benchmark::kMicrosecond);

// The town's whole frame run by the frame loop, the volumes offering
// themselves from their frame hooks as the game's do: at the game's own rate
// (30 frames a second, 1.67 fixed steps a frame) and unpaced (5,000 a
// second, a fixed step every hundredth frame). A fixed count of frames, so that
// an instruction count (callgrind --toggle-collect='*TownLoopFrame*') is
// the same whatever the machine's load.
[[gnu::noinline]] void TownLoopFrame(Town& town) { town.fx.Step(1); }

void BM_TownLoopFrame(benchmark::State& state) {
    Town town;
    town.fx.SetFrameDelta(state.range(0) != 0 ? 1.0 / 30.0 : 1.0 / 5000.0);
    for (int f = 0; f < 10; ++f) TownLoopFrame(town);
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) TownLoopFrame(town);
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(benchalloc::Count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TownLoopFrame)->ArgName("paced")->Arg(0)->Arg(1)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The same lookups in a hash map and the same projection on glm: world to
// the main camera's screen, then the screen point back through an
// orthographic UI camera, plus the name offset.
void BM_TownFrameReference(benchmark::State& state) {
    std::unordered_map<int, glm::vec3> buttons;
    std::vector<std::pair<int, glm::vec3>> volumes;
    for (int n = 1; n <= kBuildings + kTravels; ++n) {
        buttons[n] = glm::vec3(0.0f);
        volumes.emplace_back(n, glm::vec3(static_cast<float>(n), 0.0f, 3.0f));
    }
    const glm::mat4 viewProj(1.0f);
    const glm::mat4 uiInverse(1.0f);
    const glm::vec3 offset(0.0f, 50.0f, 0.0f);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = benchalloc::Count();
        for (const auto& [n, p] : volumes) {
            auto it = buttons.find(n);
            if (it == buttons.end()) continue;
            glm::vec4 clip = viewProj * glm::vec4(p, 1.0f);
            const glm::vec3 screen((clip.x / clip.w * 0.5f + 0.5f) * 1280.0f, (clip.y / clip.w * 0.5f + 0.5f) * 720.0f,
                                   clip.w);
            glm::vec4 ui = uiInverse * glm::vec4(screen.x / 1280.0f * 2.0f - 1.0f, screen.y / 720.0f * 2.0f - 1.0f, 0.0f, 1.0f);
            it->second = glm::vec3(ui.x, ui.y, 0.0f) + offset;
        }
        benchmark::DoNotOptimize(buttons);
        allocations += benchalloc::Count() - before;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TownFrameReference)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
