// Border decoration records: placements along a wall line, the group
// choice, the floor scatter, and when a list is kept or replaced.

#include "CaveTestSupport.h"

#include "Stage/core/LogSink.h"

#include <algorithm>

namespace {

using cavetest::CaveTest;
using Records = MeshGenerator::BorderObjects;

constexpr float kSquare = 4.0f;  // h = 2

// Fills in by hand what SortBorderRes would otherwise work out. The last argument is an index and
// not a resource ID: Group({7, 8}, 1.0f, 1) makes 8 the largest.
BorderRes Group(std::vector<std::int32_t> ids, float maxSize, std::int32_t largest) {
    BorderRes g;
    g.ResIDs = ids;
    for (std::int32_t id : ids) g.ResBoundInfos.push_back(BoundInfo{id, {}, 1.0f});
    g.MaxSize = maxSize;
    g.MaxBorderResIndx = largest;
    return g;
}

std::vector<float> Along(const Records& records) {
    std::vector<float> out;
    for (const auto& r : records) out.push_back(r->m_vPos.x);
    return out;
}

// The size check comes first because a failed ASSERT leaves this helper, which keeps the loop from
// reading past the shorter list. The calling test goes on.
void ExpectNear(const std::vector<float>& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << i;
}

TEST_F(CaveTest, WallLinesAreDecoratedByGroupOrGeneralList) {
    const float h = kSquare / 2;
    const BorderRes group = Group({7, 8}, 1.0f, 1);
    struct Case {
        float length;
        const BorderRes* selected;
        std::vector<float> at;
        std::vector<std::int32_t> ids;
    };
    // With h = 2 the general list puts a model every 2 units from the start, end point included: a
    // line of 7 gives 0, 2, 4, 6 and one of 4 gives 0, 2, 4. The group line is 8 long: resource 8
    // stands at 4, then resource 7 at 1 and 3 and at 7 and 9, the last one beyond the line's end.
    const std::vector<Case> cases = {
        {3.5f * h, nullptr, {0, h, 2 * h, 3 * h}, {5, 5, 5, 5}},
        // Exactly one square long: not longer than a square, so general.
        {2 * h, &group, {0, h, 2 * h}, {5, 5, 5}},
        // Largest in the middle first, then the two filler runs.
        {4 * h, &group, {2 * h, 0.5f * h, 1.5f * h, 3.5f * h, 4.5f * h}, {8, 7, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        // A fresh generator per case starts with an empty list, so each record's m_iIndex can be
        // compared with its place in the list.
        MeshGenerator m;
        m.squareSize = kSquare;
        stage::NodeRef folder(stage::World::GetInstance().CreateNode("BorderObjectsFolder"));
        MeshGenerator::WallLine line;
        line.vStart = {0, 0, 0};
        line.vEnd = {c.length, 0, 0};
        line.SelectedRes = c.selected;
        m.AddSimpleBorderLine(folder, line, {5});
        ExpectNear(Along(m.m_lstBorderObjects), c.at);
        std::vector<std::int32_t> ids;
        for (std::size_t i = 0; i < m.m_lstBorderObjects.size(); ++i) {
            const auto& r = *m.m_lstBorderObjects[i];
            ids.push_back(r.m_iResID);
            EXPECT_EQ(r.m_iIndex, static_cast<std::int32_t>(i));
            EXPECT_EQ(r.parent, folder.Get());
            EXPECT_EQ(r.m_GameObjType, MeshGenerator::BorderObjType_Wall);
        }
        EXPECT_EQ(ids, c.ids) << c.length;
    }

    // A line along +x faces -x: from its end toward its start.
    const stage::Rotation r = MeshGenerator::CalDirection(0, 0, 10, 0);
    const stage::Vector3 forward = r * stage::vec::Forward;
    EXPECT_NEAR(forward.x, -1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    MeshGenerator none;
    // A default NodeRef points to no node, which stands for a missing folder.
    stage::NodeRef gone;
    none.AddSimpleBorderLine(gone, MeshGenerator::WallLine{{0, 0, 0}, {9, 0, 0}, nullptr}, {5});
    EXPECT_TRUE(none.m_lstBorderObjects.empty()) << "no folder, no records";
}

// The queued draw sets how many times a group is to be placed. The group needs 5 units, so only
// the line of 6 can take it. The first placement gets that line, and each further one finds it
// taken on all ten tries and logs each of them: draws of 1, 2 and 3 give 0, 10 and 20 messages.
TEST_F(CaveTest, GroupChoiceRetriesTakenLinesTenTimes) {
    AutoSceneCfgInfo cfg;
    cfg.BorderGroupResIDs = {Group({7}, 5.0f, 0)};
    for (int c = 1; c <= 3; ++c) {
        MeshGenerator m;
        m.squareSize = kSquare;
        m.m_lstSimpledWallLines = {{{0, 0, 0}, {2, 0, 0}, nullptr}, {{0, 0, 0}, {6, 0, 0}, nullptr}};
        stage::ChanceSource::GetInstance().QueueDraws({c});
        stage::LogCapture log;
        m.UpdateBoaderObjects(nullptr, &cfg, nullptr);
        EXPECT_EQ(m.m_lstSimpledWallLines[0].SelectedRes, nullptr) << "shorter than the group";
        // The line stores a pointer into the config's vector, not a copy, so the config must
        // outlive the lines and the vector must not be resized while they are in use.
        EXPECT_EQ(m.m_lstSimpledWallLines[1].SelectedRes, &cfg.BorderGroupResIDs[0]);
        const auto messages = log.Messages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "SelectedRes!=null"), 10 * (c - 1)) << c;
    }
}

TEST_F(CaveTest, ListsAreKeptRestoredOrLeftAloneIn2D) {
    stage::World& world = stage::World::GetInstance();
    AutoSceneCfgInfo cfg;
    cfg.m_lstResIDs = {5};
    MeshGenerator m;
    m.squareSize = kSquare;
    m.m_lstSimpledWallLines = {{{0, 0, 0}, {4, 0, 0}, nullptr}};
    m.UpdateBoaderObjects(nullptr, &cfg, nullptr);
    // Copying the list copies pointers, so the comparisons below ask for the very same records,
    // not just equal ones.
    const Records first = m.m_lstBorderObjects;
    // The line is 4 long and the step is 2, so records stand at 0, 2 and 4.
    ASSERT_EQ(first.size(), 3u);
    stage::SceneNode* folder = world.Find("BorderObjectsFolder");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(first[0]->parent, folder);

    // The list is not empty, so nothing is generated: records and folder both stay.
    m.UpdateBoaderObjects(nullptr, &cfg, nullptr);
    EXPECT_EQ(m.m_lstBorderObjects, first);
    EXPECT_EQ(world.Find("BorderObjectsFolder"), folder);

    // A stored list comes back as the same records under a new folder.
    Records stored = first;
    m.m_lstBorderObjects.clear();
    m.UpdateBoaderObjects(nullptr, &cfg, &stored);
    EXPECT_EQ(m.m_lstBorderObjects, first);
    EXPECT_NE(first[0]->parent, nullptr);
    EXPECT_EQ(first[0]->parent, world.Find("BorderObjectsFolder"));

    AutoSceneCfgInfo dungeon = cfg;
    dungeon.Is2DDungeon = true;
    // In 2D the folder node is removed from the world, but the list is neither cleared nor
    // refilled from the stored one.
    m.UpdateBoaderObjects(nullptr, &dungeon, &stored);
    EXPECT_EQ(world.Find("BorderObjectsFolder"), nullptr);
    EXPECT_EQ(m.m_lstBorderObjects, first);
}

// w big tiles, each of four walkable small tiles.
std::shared_ptr<TileMeshData> WalkableBigTiles(int w) {
    Array2D<std::int32_t> configuration(w, 1);
    for (auto& c : configuration.Data()) c = 15;
    auto data = std::make_shared<TileMeshData>(4 * w, configuration, kSquare, 3);
    for (int b = 0; b < w; ++b) {
        for (int k = 0; k < 4; ++k) {
            // All four corners of a tile are the same point, so its centre is exactly (b, 0, 0)
            // and can be compared without a tolerance. The indices run on across big tiles: for b
            // = 2 and k = 2 they are 10 and 40.
            const stage::Vector3 p{static_cast<float>(b), 0, 0};
            data->UpdateTileInfo(4 * b + k, 16 * b + 4 * k, b, 0, {p, p, p, p}, true, k % 2, k / 2);
        }
    }
    return data;
}

TEST_F(CaveTest, FloorModelsNeedTwentyWalkableBigTiles) {
    AutoSceneCfgInfo cfg;
    cfg.GroundResIDs = {9};
    // Tries both sides of the limit: 19 big tiles give no floor model, 20 give one. There are no
    // wall lines, so a floor model is the only record that can appear.
    for (int w : {19, 20}) {
        MeshGenerator m;
        const auto data = WalkableBigTiles(w);
        m.UpdateBoaderObjects(data.get(), &cfg, nullptr);
        ASSERT_EQ(m.m_lstBorderObjects.size(), w == 20 ? 1u : 0u) << w;
        if (w == 20) {
            const auto& r = *m.m_lstBorderObjects[0];
            EXPECT_EQ(r.m_GameObjType, MeshGenerator::BorderObjType_Ground);
            EXPECT_EQ(r.m_iResID, 9);
            EXPECT_EQ(r.m_Rot, stage::Vector4(0, 0, 0, 0));
            // Which tile gets the model is left to chance, so any walkable tile's centre is
            // accepted.
            EXPECT_TRUE(std::any_of(data->m_walkableTiles.begin(), data->m_walkableTiles.end(),
                                    [&r](const auto& t) { return t->m_layerTile.vCenter == r.m_vPos; }));
        }
    }
}

}  // namespace
