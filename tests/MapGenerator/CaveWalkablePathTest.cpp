// The walkable path: band selection, clustering in creation order, merging
// by straight walkable lines, and what reaches the painted layer.

#include "CaveTestSupport.h"

#include "MapGenerator/TileMeshData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace {

using cavetest::CaveTest;
using Coords = std::vector<std::pair<int, int>>;

// One text per small-grid row y, one character per x: '#' walkable. Every
// tile of the (even-sized) rectangle exists, added per big tile in the
// build's order (top-left, top-right, bottom-left, bottom-right); tile k
// starts at vertex 4k.
// `extra` more tile records stay free for a test to fill.
std::shared_ptr<TileMeshData> Ground(const std::vector<std::string>& rows, int extra = 0) {
    const int h = static_cast<int>(rows.size() + rows.size() % 2);
    int w = 0;
    for (const auto& r : rows) w = std::max(w, static_cast<int>(r.size()));
    w += w % 2;
    Array2D<std::int32_t> configuration(w / 2, h / 2);
    for (auto& c : configuration.Data()) c = 15;
    auto data = std::make_shared<TileMeshData>(w * h + extra, configuration, 2.0f, 3);
    auto walkable = [&rows](int x, int y) {
        return y < static_cast<int>(rows.size()) && x < static_cast<int>(rows[y].size()) && rows[y][x] == '#';
    };
    int k = 0;
    for (int by = 0; by < h / 2; ++by) {
        for (int bx = 0; bx < w / 2; ++bx) {
            for (int q = 0; q < 4; ++q, ++k) {
                const int sx = q % 2;
                const int sy = 1 - q / 2;
                data->UpdateTileInfo(k, 4 * k, bx, by, {}, walkable(2 * bx + sx, 2 * by + sy), sx, sy);
            }
        }
    }
    return data;
}

Coords Of(const MeshGenerator::TileList& tiles) {
    Coords out;
    for (const auto& t : tiles) out.emplace_back(t->m_SmallGridX, t->m_SmallGridY);
    return out;
}

Coords Path(const TileMeshData& data) {
    MeshGenerator m;
    MeshGenerator::TileList tiles;
    m.WalkableFilter(data, tiles, 5, true);
    return Of(tiles);
}

TEST_F(CaveTest, BandSitsNearTheMiddleOfEveryRun) {
    struct Case {
        std::vector<std::string> rows;
        Coords path;
    };
    const std::vector<Case> cases = {
        {{"##########"}, {{2, 0}, {3, 0}}},
        {{"####"}, {{0, 0}}},
        {{"#"}, {}},
        {{"...."}, {}},
        // A run of two (x 2..3) holds no band tile but carries the joining
        // line, whose last tile is already in the list: painted twice.
        {{"##########", "..##......", "##########"}, {{2, 0}, {3, 0}, {2, 2}, {3, 2}, {2, 1}, {2, 2}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Path(*Ground(c.rows)), c.path) << c.rows[0];
}

// Places spread far wider than a cave's are ordered another way; the band
// must not change with it. A lone tile far along a line is a run of one,
// which holds no band tile.
TEST_F(CaveTest, AFarLoneTileLeavesTheBandAsItWas) {
    const std::vector<std::string> rows{"##########", "..##......", "##########", "#.#.#.####"};
    const auto data = Ground(rows, 1);
    const int last = data->TileCount() - 1;
    data->UpdateTileInfo(last, 4 * last, 3000, 0, {}, true, 0, 1);
    ASSERT_EQ(data->m_walkableTiles.back()->m_SmallGridX, 6000);
    EXPECT_EQ(Path(*data), Path(*Ground(rows)));
}

TEST_F(CaveTest, ClustersKeepCreationOrderAndJoinOnlyByMerging) {
    const auto data = Ground({"####"});
    MeshGenerator m;
    auto at = [&](int x) { return data->GetTileInfo(x, 0); };
    // The third tile touches both earlier clusters and goes to the first;
    // the two clusters stay apart until the merge joins them by the nearest
    // pair, whose line ends on a tile already in the list.
    MeshGenerator::TileList tiles{at(0), at(2), at(1), at(3)};
    m.FormSegments(*data, tiles);
    EXPECT_EQ(Of(tiles), (Coords{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}}));

    // A slanted line steps by the unit vector with truncated coordinates:
    // from (0, 0) toward (1, 2) it visits (0, 0) and (0, 1) only.
    const auto slant = Ground({"#.", "#.", ".#"});
    MeshGenerator::TileList pair{slant->GetTileInfo(0, 0), slant->GetTileInfo(1, 2)};
    m.FormSegments(*slant, pair);
    EXPECT_EQ(Of(pair), (Coords{{0, 0}, {1, 2}, {0, 0}, {0, 1}}));

    MeshGenerator::TileList none;
    m.FormSegments(*slant, none);
    EXPECT_TRUE(none.empty());
}

// The clustering and the merge written as the plain walk: each tile goes to
// the first cluster holding a neighbour, the largest cluster is the main one,
// and each round looks at every pair (cluster, main tile, cluster tile) in
// order, keeping the first with the least squared distance whose line, one
// unit step at a time with truncated coordinates, stays on walkable tiles.
MeshGenerator::TileList PlainClustersJoined(const TileMeshData& data, const MeshGenerator::TileList& tiles) {
    using Tiles = MeshGenerator::TileList;
    std::vector<Tiles> clusters;
    for (const auto& t : tiles) {
        std::size_t home = clusters.size();
        for (std::size_t c = 0; c < clusters.size() && home == clusters.size(); ++c) {
            for (const auto& o : clusters[c]) {
                if (o != t && std::abs(o->m_SmallGridX - t->m_SmallGridX) <= 1 &&
                    std::abs(o->m_SmallGridY - t->m_SmallGridY) <= 1) {
                    home = c;
                    break;
                }
            }
        }
        if (home == clusters.size()) clusters.emplace_back();
        clusters[home].push_back(t);
    }
    if (clusters.empty()) return {};
    const auto largest = std::max_element(clusters.begin(), clusters.end(),
                                          [](const Tiles& a, const Tiles& b) { return a.size() < b.size(); });
    Tiles main = *largest;
    clusters.erase(largest);
    const auto step = [](int from, float u, int i) {
        return static_cast<int>(static_cast<float>(from) + u * static_cast<float>(i));
    };
    while (!clusters.empty()) {
        float best = std::numeric_limits<float>::max();
        std::size_t bs = 0, bm = 0;
        float bux = 0.0f, buy = 0.0f;
        int bn = 0;
        for (std::size_t s = 0; s < clusters.size(); ++s) {
            for (std::size_t mi = 0; mi < main.size(); ++mi) {
                for (std::size_t ti = 0; ti < clusters[s].size(); ++ti) {
                    const int fx = main[mi]->m_SmallGridX;
                    const int fy = main[mi]->m_SmallGridY;
                    const auto dx = static_cast<float>(clusters[s][ti]->m_SmallGridX - fx);
                    const auto dy = static_cast<float>(clusters[s][ti]->m_SmallGridY - fy);
                    const float d = dx * dx + dy * dy;
                    if (d >= best) continue;
                    const float len = std::sqrt(d);
                    float ux = 0.0f, uy = 0.0f;
                    int n = 0;
                    if (len > 1e-5f) {
                        ux = dx / len;
                        uy = dy / len;
                        n = static_cast<int>(std::sqrt(d) / std::sqrt(ux * ux + uy * uy));
                    }
                    bool walkable = true;
                    for (int i = 1; i <= n && walkable; ++i) walkable = data.GetTileInfo(step(fx, ux, i), step(fy, uy, i)) != nullptr;
                    if (!walkable) continue;
                    best = d;
                    bs = s, bm = mi, bux = ux, buy = uy, bn = n;
                }
            }
        }
        if (best == std::numeric_limits<float>::max()) break;
        const int fx = main[bm]->m_SmallGridX;
        const int fy = main[bm]->m_SmallGridY;
        main.insert(main.end(), clusters[bs].begin(), clusters[bs].end());
        for (int i = 1; i <= bn; ++i) main.push_back(data.GetTileInfo(step(fx, bux, i), step(fy, buy, i)));
        clusters.erase(clusters.begin() + static_cast<std::ptrdiff_t>(bs));
    }
    return main;
}

TEST_F(CaveTest, MergeJoinsAsThePlainWalkOverEveryPair) {
    struct Case {
        const char* seed;
        int width;
        int fill;
        int every;  // one walkable tile in this many starts the list
    };
    const std::vector<Case> cases = {
        {"cave-bench", 40, 45, 7}, {"many-rooms", 40, 50, 5}, {"narrow", 36, 52, 3},
        {"cave-bench", 30, 48, 2}, {"walls", 34, 55, 11},
    };
    for (const Case& c : cases) {
        MakeCave(c.seed, c.width, c.fill);
        const TileMeshData& data = *mesh->meshdata;
        MeshGenerator::TileList picked;
        for (const auto& t : data.m_walkableTiles) {
            if ((t->m_SmallGridX * 7 + t->m_SmallGridY * 13) % c.every == 0) picked.push_back(t);
        }
        MeshGenerator::TileList merged = picked;
        mesh->FormSegments(data, merged);
        ASSERT_GT(picked.size(), 20u) << c.seed;
        EXPECT_EQ(Of(merged), Of(PlainClustersJoined(data, picked))) << c.seed << " " << c.width;
    }
}

TEST_F(CaveTest, OnlyTheMainClusterIsPainted) {
    const auto data = Ground({"##########", "..........", "##########"});
    EXPECT_EQ(Path(*data), (Coords{{2, 0}, {3, 0}})) << "the wall row keeps the second piece apart";

    CustomTerrain& t = CustomTerrain::GetInstance();
    for (int i = 0; i < 4; ++i) t.setMaterial(i, std::make_shared<stage::PixelImage>(8, 8));
    t.InitTexCoord();
    t.InitTileLayerBase(0, data);
    MeshGenerator m;
    m.CalcWalkablePath(*data, 3);
    ASSERT_TRUE(data->m_AllMultiLayerMesh.contains(3));
    std::set<int> rows;
    for (const auto& quad : data->m_AllMultiLayerMesh[3].Quads()) rows.insert(data->m_tileInfos[quad.first / 4]->m_SmallGridY);
    EXPECT_EQ(rows, std::set<int>{0});

    const auto empty = Ground({"....", "...."});
    t.InitTileLayerBase(0, empty);
    m.CalcWalkablePath(*empty, 3);
    EXPECT_FALSE(empty->m_AllMultiLayerMesh.contains(3));
}

}  // namespace
