// The scene table from rows written with python3 csv, its composite cells,
// its save, and the quadtree strategy over a recording double.

#include "HaldenEngine/Resource/SceneCfgResource.h"
#include "HaldenEngine/Scene/ISceneQuadtree.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneStrategy.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Streams/MemoryByteStream.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> TableBytes() {
    // The fixture script writes the table to the temporary path it is given, so the bytes can be
    // read only after the command has returned.
    const auto path = externaltool::TempPath("scene_table");
    const auto r = externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("scene_table.py") +
                                            " " + path.string());
    // EXPECT and not ASSERT: gtest's fatal checks need a function returning void. A failed script
    // is therefore reported here and the read below still runs.
    EXPECT_EQ(r.status, 0);
    return externaltool::ReadBytes(path);
}

std::shared_ptr<SceneInfo> Loaded(const std::vector<std::uint8_t>& bytes) {
    auto table = std::make_shared<SceneInfo>();
    EXPECT_TRUE(table->Load(bytes, stage::TextEncoding::Utf8, "csv/Scene"));
    return table;
}

TEST(SceneInfo, RowsAndTheirCompositeCells) {
    // The capture has to stand before the load, because the errors checked at the end are logged
    // while row 405 is being parsed.
    stage::LogCapture log;
    const auto table = Loaded(TableBytes());
    ASSERT_EQ(table->m_lst.size(), 3u);
    const auto town = table->GetSceneData(404);
    ASSERT_NE(town, nullptr);
    EXPECT_EQ(town->strName, "青石镇");
    EXPECT_TRUE(town->m_bAutoGenerateMap) << "\"TRUE\" in any case";
    EXPECT_TRUE(town->m_bTSR);
    EXPECT_EQ(town->iSize_W, 256);
    EXPECT_EQ(town->iSize_D, 256);
    EXPECT_EQ(town->iSize_H, 40);
    // The four expected parts all differ (1, 0.5, 0.25, 0), so a reader that swapped two channels
    // would fail here.
    EXPECT_EQ(town->vGammaCorrection.a, 1.0f);
    EXPECT_EQ(town->vGammaCorrection.r, 0.5f);
    EXPECT_EQ(town->vGammaCorrection.g, 0.25f);
    EXPECT_EQ(town->vGammaCorrection.b, 0.0f);
    EXPECT_EQ(town->listSounds, (std::vector<std::uint32_t>{11, 12}));
    EXPECT_EQ(town->listRess, (std::vector<std::uint32_t>{1001, 1002}));
    // 1002 also stands in listRess: the dynamic list marks members of the resource list rather
    // than replacing them.
    EXPECT_EQ(town->listRessDyn, (std::set<std::uint32_t>{1002}));
    EXPECT_EQ(town->iSceneCfgResID, 9404);
    EXPECT_EQ(town->iNavMeshDataResID, 3504);
    EXPECT_EQ(town->iSkyBoxMaterialResID, -1);
    EXPECT_EQ(town->fVisiableR, 1.5f);
    EXPECT_EQ(town->m_strAutoSceneCfgName, "cave_a");
    EXPECT_TRUE(SceneInfo::Is2DMap(*town));

    // Row 405 holds a malformed size and gamma cell. Each leaves its default or partial value and
    // logs one of the errors below, while the row itself stays reachable by id.
    const auto bad = table->GetSceneData(405);
    ASSERT_NE(bad, nullptr) << "rows with invalid cells are kept";
    EXPECT_EQ(bad->iSize_W, 0);
    EXPECT_EQ(bad->vGammaCorrection.a, 1.0f) << "the parts that did read";
    EXPECT_EQ(bad->vGammaCorrection.b, 0.0f);
    EXPECT_EQ(bad->m_AutoGenMapType, eAutoGenMapType_3D) << "other texts keep 3D";
    EXPECT_FALSE(bad->m_bAutoGenerateMap);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "map size invalid"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "map GammaCorrection invalid"));
    EXPECT_EQ(table->GetSceneData(1), nullptr);
}

TEST(SceneInfo, ASavedTableLoadsBackTheSameRows) {
    const auto table = Loaded(TableBytes());
    // The round trip loses this kind on purpose: Save writes its name as text, the loader takes
    // texts it does not know as 3D, and so row 406 is expected back as 3D.
    table->m_lst[2]->m_AutoGenMapType = eAutoGenMapType_Max;
    auto memory = std::make_shared<MemoryByteStream>();
    StreamWrapper w(memory);
    ASSERT_TRUE(table->Save(w, stage::TextEncoding::Utf8));
    const auto data = memory->Data();
    const std::string text(data.begin(), data.end());
    EXPECT_NE(text.find(",eAutoGenMapType_Max"), std::string::npos) << "other kinds write their names";
    EXPECT_NE(text.find(",True,"), std::string::npos);
    const auto back = Loaded({data.begin(), data.end()});
    ASSERT_EQ(back->m_lst.size(), 3u);
    EXPECT_EQ(back->GetSceneData(404)->m_AutoGenMapType, eAutoGenMapType_2D) << "2D reads back as 2D";
    EXPECT_EQ(back->GetSceneData(404)->listRessDyn, (std::set<std::uint32_t>{1002}));
    EXPECT_EQ(back->GetSceneData(404)->fVisiableR, 1.5f);
    EXPECT_EQ(back->GetSceneData(406)->m_AutoGenMapType, eAutoGenMapType_3D);
    // Clear must empty the lookup by id along with the list, or GetSceneData would still hand out
    // old rows.
    table->Clear();
    EXPECT_TRUE(table->m_lst.empty());
    EXPECT_EQ(table->GetSceneData(404), nullptr);
}

// Stands in for the real tree and keeps the arguments of the last call. The starting values are
// ones the tests do not expect from a call: levels -1 means Init never ran, and built 99 tells
// "never built" from "built with 0 entities".
struct RecordingQuadtree : ISceneQuadtree {
    void Init(const stage::Vector3& c, const stage::Vector3& e, int l) override {
        centre = c;
        extent = e;
        levels = l;
    }
    void Build(const std::vector<EntityBaseInfo>& entities) override { built = entities.size(); }
    void ProcessVisible(float fElsp) override { processed = fElsp; }
    void Shutdown() override { shut = true; }
    int MaxLOD() const override { return maxLod; }
    stage::Vector3 centre{}, extent{};
    int levels = -1;
    int maxLod = 4;
    std::size_t built = 99;
    float processed = 0;
    bool shut = false;
};

// MakeSize parses strSize, so the text must be set first. "256x256x40" gives 256 for width and
// depth and 40 for height.
std::shared_ptr<SceneData> Sized(const char* size, float visible = 1.1f) {
    auto d = std::make_shared<SceneData>();
    d->strSize = size;
    d->MakeSize();
    d->fVisiableR = visible;
    return d;
}

TEST(SceneStrategy, BuildsTheQuadtreeOfASquareScene) {
    RecordingQuadtree tree;
    // The strategy is handed the tree's address, so the tree is declared first and outlives it.
    SceneStrategy strategy(eSST_Quadtree, 5.0f, Sized("256x256x40", 1.5f), &tree);
    auto res = std::make_shared<SceneCfgResource>(std::make_shared<ResInfo>());
    ASSERT_TRUE(strategy.BuildFromSceneCfg(res));
    // The centre is half the size on each axis. The extent is the full size, not the half, times
    // fVisiableR: 256 × 1.5 = 384 and 40 × 1.5 = 60.
    EXPECT_EQ(tree.centre, stage::Vector3(128, 20, 128));
    EXPECT_EQ(tree.extent, stage::Vector3(256, 40, 256) * 1.5f);
    EXPECT_EQ(tree.levels, 4);
    EXPECT_EQ(tree.built, 0u) << "an unparsed configuration builds an empty tree";
    EXPECT_EQ(strategy.m_Res, res);
    EXPECT_TRUE(strategy.RebuildSceneEntity(0.25f));
    EXPECT_EQ(tree.processed, 0.25f);
    // Destroy both shuts the tree down and drops the row and the resource.
    strategy.Destroy();
    EXPECT_TRUE(tree.shut);
    EXPECT_EQ(strategy.m_sceneData, nullptr);
    EXPECT_EQ(strategy.m_Res, nullptr);
}

TEST(SceneStrategy, LevelsAndRefusals) {
    // The cases fit halving the width until it is 16 or less, capped at maxLod + 1. 256 takes four
    // halvings, 17 takes one, 16 none; 4096 would take eight, but is held to 5 with maxLod 4 and
    // to 3 with maxLod 2.
    const struct {
        std::int32_t width;
        int maxLod;
        int levels;
    } cases[] = {{256, 4, 4}, {128, 4, 3}, {16, 4, 0}, {17, 4, 1}, {4096, 4, 5}, {4096, 2, 3}};
    for (const auto& c : cases) EXPECT_EQ(SceneStrategy::LevelCount(c.width, c.maxLod), c.levels) << c.width;

    // One tree serves all three refusals, so its untouched levels at the end cover each of them: a
    // width unlike the depth, a null resource and a null row.
    RecordingQuadtree tree;
    stage::LogCapture log;
    SceneStrategy wide(eSST_Quadtree, 0, Sized("200x100x30"), &tree);
    EXPECT_FALSE(wide.BuildFromSceneCfg(std::make_shared<SceneCfgResource>(std::make_shared<ResInfo>())));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "无法划分场景，目前支持正方地图"));
    SceneStrategy none(eSST_Quadtree, 0, Sized("64x64x8"), &tree);
    EXPECT_FALSE(none.BuildFromSceneCfg(nullptr));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "无法划分场景，资源为null"));
    SceneStrategy noRow(eSST_Quadtree, 0, nullptr, &tree);
    EXPECT_FALSE(noRow.BuildFromSceneCfg(std::make_shared<SceneCfgResource>(std::make_shared<ResInfo>())));
    EXPECT_EQ(tree.levels, -1) << "nothing was built";
}

}  // namespace
