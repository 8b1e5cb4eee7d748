// The big minimap on its shipped document: InitWeightInfo over a map of 500
// points (elements and markers rebuilt), and 600 frames of the small form
// in which the player's marker moves and the map re-centres each frame;
// each against a plain reference that maps the same positions with the same
// arithmetic into a flat array. Reports the time per rebuild and per frame
// and the heap allocations per frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/UiKinds.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/GameFlow/GameKinds.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "TervaloUtil/Screens/ScreenBundleFolder.h"
#include "TervaloUtil/Screens/ScreenViews.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Stage/scene/ComponentFactory.h"

namespace {

// Times the real BigMinimapLogic beside plain loops that do the same coordinate arithmetic without
// a scene. Minimap's constructor builds the world, tables and main role, then initialises and
// shows the logic that BM_InitWeightInfo and BM_SmallFormFrames drive; BM_PlainMapPoints and
// BM_PlainFrames go through MapUnits instead. Both sides share the constants below, so a changed
// count or area applies to the pair. Much of the set-up lives in singletons and static table
// instances, and the benchmark library may call a function several times to settle its iteration
// count, so each call builds a new Minimap and its destructor resets managers and tables for the
// next.
constexpr int kPoints = 500;
constexpr int kFrames = 600;
// kMap keys the single map row and is set as the current map; kScene stands in that row and in
// every point row, which is what ties the points to the map.
constexpr std::int32_t kMap = 7;
constexpr std::int32_t kScene = 70;
// The square scene runs from -100 to 300 on both axes.
constexpr float kMin = -100.0f;
constexpr float kSize = 400.0f;

stage::WorldFixture::Options UiOptions() {
    stage::WorldFixture::Options o;
    o.ui = true;
    return o;
}

// The world, the screen, the tables and the main role of one run.
struct Minimap {
    // Declared first, so it is constructed before the role and the logic and destroyed after them.
    stage::WorldFixture fx{UiOptions()};
    std::shared_ptr<CMainRole> role;
    BigMinimapLogic logic;

    Minimap() {
        stage::UiKinds::Register();
        GameKinds::Register();
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        auto bundle = stage::BundleFile::Open(std::filesystem::path(kScreenBundleFolder) / "ui_bigminimap.bundle");
        auto tmpl = bundle ? bundle->LoadAsset<stage::NodeTemplate>("ui_BigMinimap") : nullptr;
        if (tmpl) stage::World::GetInstance().Instantiate(*tmpl);
        auto maps = std::make_shared<CWorldMapCfgTable>();
        auto map = std::make_shared<CWorldMapCfgPair>();
        map->m_nMapId = kMap;
        map->m_nSceneID = kScene;
        maps->m_dic.Set(kMap, map);
        maps->m_lst.push_back(map);
        CWorldMapCfgTable::m_instance = maps;
        auto points = std::make_shared<CMapPointTable>();
        for (int i = 0; i < kPoints; ++i) {
            auto row = std::make_shared<CMapPointPair>();
            row->m_nID = 40000 + i;
            row->m_nSceneID = kScene;
            row->m_strMatchType = i % 2 ? "Monster" : "NPC";
            // A grid of 25 columns and 20 rows that stays inside the scene: the last point, i =
            // 499, has column 24 and row 19, giving x = -100 + 384 = 284 and y = -100 + 380 = 280.
            // The integer division by 25 picks the row.
            row->m_fX = kMin + static_cast<float>(i % 25) * 16.0f;
            row->m_fY = kMin + static_cast<float>(i / 25) * 20.0f;
            points->m_dic.Set(row->m_nID, row);
            points->m_lst.push_back(row);
        }
        CMapPointTable::m_instance = points;
        GameLogicManager::GetInstance();  // the hub stands, as in the game
        GameState::GetInstance().SetCurMapID(kMap);
        CAdjustSceneInfo::Current().m_vecSceneMin = stage::Vector3{kMin, 0.0f, kMin};
        CAdjustSceneInfo::Current().m_vecSceneSize = stage::Vector3{kSize, 0.0f, kSize};
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        logic.InitLogic("BigMinimap");
        // The picture's 2048 by 2048 size has to agree with the 2048 and 1024 in MapUnits, or the
        // reference no longer maps to the same units.
        if (BigMinimapUI* ui = logic.GetUI())
            if (stage::ImageSprite* picture = ui->GetSprite_BigMinimapObject()) picture->SetDimensions(2048, 2048);
        logic.SetVisible(true);
    }
    ~Minimap() {
        GamePlayerMgr::ResetInstance();
        CMapPointTable::ResetStatics();
        CWorldMapCfgTable::ResetStatics();
        GameLogicManager::ResetInstance();
    }
};

struct Mapped {
    float x, y;
};

// Scales a scene position to a picture centred on zero: -100 gives -1024, 0 gives -512, 100 gives
// 0 and 300 gives 1024. Positions outside the scene are clamped to the edge.
inline Mapped MapUnits(float x, float z) {
    const float mx = (x - kMin) / kSize * 2048.0f - 1024.0f;
    const float my = (z - kMin) / kSize * 2048.0f - 1024.0f;
    return {std::clamp(mx, -1024.0f, 1024.0f), std::clamp(my, -1024.0f, 1024.0f)};
}

void BM_InitWeightInfo(benchmark::State& state) {
    Minimap m;
    for (auto _ : state) {
        m.logic.InitWeightInfo();
        benchmark::ClobberMemory();
    }
    // Read after the loop, so it costs no measured time.
    state.counters["elements"] = static_cast<double>(m.logic.Elements().size());
}
BENCHMARK(BM_InitWeightInfo)->Unit(benchmark::kMicrosecond);

void BM_PlainMapPoints(benchmark::State& state) {
    // One slot more than the points; the last holds the position (0, 0), mapped in each pass as
    // well.
    std::vector<Mapped> flat(kPoints + 1);
    for (auto _ : state) {
        for (int i = 0; i < kPoints; ++i)
            flat[static_cast<std::size_t>(i)] =
                MapUnits(kMin + static_cast<float>(i % 25) * 16.0f, kMin + static_cast<float>(i / 25) * 20.0f);
        flat[kPoints] = MapUnits(0.0f, 0.0f);
        benchmark::DoNotOptimize(flat.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainMapPoints)->Unit(benchmark::kMicrosecond);

// 600 frames of the small form: the player's marker moved along a line and
// the map re-centred on it every frame.
void BM_SmallFormFrames(benchmark::State& state) {
    Minimap m;
    const std::uint64_t uid = m.role ? m.role->GetUid() : 0;
    // One update before the allocation count is read keeps the cost of the first call out of the
    // per-frame figure.
    m.logic.UpdateMainRoleGameObject(uid, 0.0f, 0.0f, 0.0f);
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            // Each step moves the marker 0.5 scene units, or 2.56 map units, on both axes, so no
            // two successive frames have the same position. A pass runs from -100 to 199.5, and
            // the next one jumps back to the start.
            const float t = static_cast<float>(f) * 0.5f;
            m.logic.UpdateMainRoleGameObject(uid, kMin + t, 0.0f, kMin + t);
        }
        benchmark::ClobberMemory();
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    // An inverted rate is time divided by frames, held in seconds: 50 ns is stored as 5e-8.
    state.counters["ns_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(benchalloc::Count() - before) / frames;
}
BENCHMARK(BM_SmallFormFrames)->Unit(benchmark::kMicrosecond);

void BM_PlainFrames(benchmark::State& state) {
    Mapped marker{};
    Mapped clip{};
    // Largest offset of the re-centred map: (1024 - 300) * 0.5 = 362.
    const float h = (0.5f * 2048.0f - 300.0f) * 0.5f;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            const float t = static_cast<float>(f) * 0.5f;
            marker = MapUnits(kMin + t, kMin + t);
            // Half the marker's position, limited to h either way. Frame 0 gives -512, held at
            // -362; the limit stops acting at frame 118, where t = 59 gives a marker of -721.92
            // and an offset of -360.96.
            clip = {std::max(std::min(0.5f * marker.x, h), -h), std::max(std::min(0.5f * marker.y, h), -h)};
            // Inside the inner loop, because each frame overwrites clip and the compiler could
            // otherwise drop all but the last.
            benchmark::DoNotOptimize(clip);
        }
    }
    const double frames = static_cast<double>(state.iterations()) * kFrames;
    state.counters["ns_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
