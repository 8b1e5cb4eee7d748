// The floating fight numbers of a busy fight: 200 creatures with a following
// display each; every frame 50 of them take a new number (a critical hit of
// four digits or a normal one of three) and every display animates and
// follows its creature. Reports the time per frame and the heap allocations
// per frame in steady state, when every display recycles its one entry; and
// the same while creatures come and go, their first numbers on kept displays.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "Stage/core/FrameClock.h"
#include "Stage/render/CameraView.h"
#include "Stage/scene/World.h"
#include "Stage/ui/SpriteAtlas.h"
#include "Stage/ui/UiCamera.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/Creatures/HUD/GameHUDMgr.h"
#include "Tervalo/GameState/GameData.h"

namespace {

// A monster that stands where it is put, found through the monster manager.
class PlacedMonster : public CMonster {
public:
    explicit PlacedMonster(std::uint64_t uid) : CMonster(tEntity_Class_Monster, tEntity_Class_Monster, uid, false) {}
    stage::Vector3 GetPos() override { return pos; }
    stage::Vector3 pos{0.0f};
};

constexpr int kCreatures = 200;
constexpr int kHitsPerFrame = 50;

std::shared_ptr<stage::SpriteAtlas> NumberAtlas() {
    auto atlas = std::make_shared<stage::SpriteAtlas>("BenchHUD");
    int x = 0;
    auto add = [&](const std::string& name, int w) {
        stage::SpriteAtlas::Sprite s;
        s.name = name;
        s.x = x;
        s.width = w;
        s.height = 32;
        x += w;
        atlas->AddSprite(s);
    };
    add("player_vs_critical", 64);
    for (char d = '0'; d <= '9'; ++d) {
        add(std::string("player_vs_monster") + d, 30);
        add(std::string("player_vs_monster0") + d, 24);
    }
    return atlas;
}

// The cameras, the manager with its configuration and the creatures, each
// found through the monster manager; gone with the bench.
class HudScene {
public:
    HudScene() {
        stage::World::ResetInstance();
        stage::FrameClock::ResetInstance();
        GameData::ResetInstance();
        GameMonsterMgr::ResetInstance();
        stage::World& world = stage::World::GetInstance();
        stage::SceneNode* cam = world.CreateNode("GameMainCamera");
        cam->SetTag(stage::CameraView::kMainCameraTag);
        cam->GetPlacement().SetWorldPosition({0.0f, 10.0f, -30.0f});
        cam->AddComponent<stage::CameraView>();
        world.CreateNode("GameMainUICamera")->AddComponent<stage::UiCamera>();
        GameData::GetInstance().InitData();

        stage::SceneNode* root = world.CreateNode("GameHUD");
        auto* config = root->AddComponent<UIHUDConfig>();
        config->SetAtlas(NumberAtlas());
        mgr = root->AddComponent<GameHUDMgr>();
        mgr->m_defaultConfig = stage::ComponentRef(config);
        for (int i = 0; i < kCreatures; ++i) {
            auto c = std::make_shared<PlacedMonster>(static_cast<std::uint64_t>(i + 1));
            c->pos = {static_cast<float>(i % 20) - 10.0f, 0.0f, static_cast<float>(i / 20)};
            GameMonsterMgr::GetInstance().Register(c);
            creatures.push_back(c);
        }
    }
    ~HudScene() {
        for (auto& c : creatures) c->Destroy();
        GameMonsterMgr::ResetInstance();
        GameData::ResetInstance();
        stage::World::ResetInstance();
    }
    HudScene(const HudScene&) = delete;
    HudScene& operator=(const HudScene&) = delete;

    // The numbers of the frame, then the frame; warmed up, then measured
    // with its allocations a frame.
    template <class Numbers>
    void Run(benchmark::State& state, int warmFrames, Numbers&& numbers) {
        stage::World& world = stage::World::GetInstance();
        stage::FrameClock& clock = stage::FrameClock::GetInstance();
        auto frame = [&] {
            numbers();
            clock.Advance(1.0 / 30.0);
            world.RunFrame();
            world.RunLateFrame();
            world.FlushDestroys();
        };
        for (int f = 0; f < warmFrames; ++f) frame();
        const std::uint64_t before = benchalloc::Count();
        for (auto _ : state) frame();
        const std::uint64_t allocations = benchalloc::Count() - before;
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    }

    GameHUDMgr* mgr = nullptr;
    std::vector<std::shared_ptr<PlacedMonster>> creatures;
};

void BM_HudNumbersPerFrame(benchmark::State& state) {
    HudScene scene;
    int next = 0;
    // Warm up: every creature has its display and its entry.
    scene.Run(state, 2 * kCreatures / kHitsPerFrame, [&] {
        for (int h = 0; h < kHitsPerFrame; ++h) {
            const std::uint64_t id = static_cast<std::uint64_t>(next++ % kCreatures) + 1;
            const bool crit = next % 4 == 0;
            scene.mgr->ShowFightNumber(id, 0, crit ? FNT_Crit : FNT_NormalAttack, crit ? 4321 : 987,
                                       stage::Colour::White());
        }
    });
}
BENCHMARK(BM_HudNumbersPerFrame)->Unit(benchmark::kMicrosecond);

// Creatures coming and going: every frame the displays of 10 creatures are
// deleted (as a creature's end does) and 10 others take their first number,
// on displays the manager kept.
void BM_HudFirstNumbersPerFrame(benchmark::State& state) {
    constexpr int kTurnover = 10;
    HudScene scene;
    int next = 0;
    // Warm up: half the creatures have a display.
    scene.Run(state, kCreatures / kTurnover, [&] {
        for (int h = 0; h < kTurnover; ++h, ++next) {
            scene.mgr->DeleteHUDEffect(static_cast<std::uint64_t>(next % kCreatures) + 1);
            const std::uint64_t id = static_cast<std::uint64_t>((next + kCreatures / 2) % kCreatures) + 1;
            scene.mgr->ShowFightNumber(id, 0, FNT_NormalAttack, 987, stage::Colour::White());
        }
    });
}
BENCHMARK(BM_HudFirstNumbersPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
