// The reveal of the map points around the role: one pass of
// CheckMapPointIsMask over a map of 1,000 points (a grid 2 units apart, the
// role's reach 1 without a main role, so one point stays in reach and is
// already masked after the first pass), against a plain loop of the same
// squared planar distances over an array. Reports ns per point and the heap
// allocations per pass.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"

namespace {

constexpr int kPoints = 1000;
constexpr std::int32_t kMap = 7;
constexpr std::int32_t kScene = 70;

struct Point2 {
    float x, z;
};

std::vector<Point2> Grid() {
    std::vector<Point2> grid;
    for (int i = 0; i < kPoints; ++i) grid.push_back({2.0f * static_cast<float>(i % 40), 2.0f * static_cast<float>(i / 40)});
    return grid;
}

void BM_CheckMapPointIsMask(benchmark::State& state) {
    auto maps = std::make_shared<CWorldMapCfgTable>();
    auto map = std::make_shared<CWorldMapCfgPair>();
    map->m_nMapId = kMap;
    map->m_nSceneID = kScene;
    maps->m_dic.Set(kMap, map);
    maps->m_lst.push_back(map);
    CWorldMapCfgTable::m_instance = maps;
    auto table = std::make_shared<CMapPointTable>();
    const std::vector<Point2> grid = Grid();
    for (int i = 0; i < kPoints; ++i) {
        auto row = std::make_shared<CMapPointPair>();
        row->m_nID = 40000 + i;
        row->m_nSceneID = kScene;
        row->m_strMatchType = i % 2 ? "Monster" : "NPC";
        row->m_fX = grid[static_cast<std::size_t>(i)].x;
        row->m_fY = grid[static_cast<std::size_t>(i)].z;
        table->m_dic.Set(row->m_nID, row);
        table->m_lst.push_back(row);
    }
    CMapPointTable::m_instance = table;
    CMapInfo record;
    record.MapID(kMap);
    const stage::Vector3 pos{20.0f, 0.0f, 20.0f};
    TableCommonWorld::CheckMapPointIsMask(&record, pos);
    const std::uint64_t before = benchalloc::Count();
    for (auto _ : state) {
        TableCommonWorld::CheckMapPointIsMask(&record, pos);
        benchmark::ClobberMemory();
    }
    const std::uint64_t allocations = benchalloc::Count() - before;
    state.counters["ns_per_point"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPoints,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_pass"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    CMapPointTable::ResetStatics();
    CWorldMapCfgTable::ResetStatics();
}
BENCHMARK(BM_CheckMapPointIsMask)->Unit(benchmark::kMicrosecond);

void BM_PlainSquaredDistances(benchmark::State& state) {
    const std::vector<Point2> grid = Grid();
    const float x = 20.0f;
    const float z = 20.0f;
    for (auto _ : state) {
        int near = 0;
        for (const Point2& p : grid) {
            const float dx = p.x - x;
            const float dz = p.z - z;
            near += dx * dx + dz * dz <= 1.0f ? 1 : 0;
        }
        benchmark::DoNotOptimize(near);
    }
    state.counters["ns_per_point"] = benchmark::Counter(static_cast<double>(state.iterations()) * kPoints,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainSquaredDistances)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
