// The settings tool's lookups and callbacks, and the capture of a light
// into a settings asset with its JSON round trip. The tool over real
// project files is checked by mapgentool_check.py.

#include "HaldenEngine/Scene/AutoSceneMapInfos.h"
#include "SceneScripts/MapGenerateCfg.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/PixelImage.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "tests/Utilites/ExternalTool.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// Checks how the settings tool finds list entries, scans a project folder through a load callback,
// and turns a scene light into an asset that survives JSON. The world is one shared instance, so
// it is reset before and after each test, and nodes from one test cannot reach the next. Tool()
// builds the tool on a node that already carries the AutoSceneMapInfos holder, and the scan test
// reads the loaded infos back through that holder. The light test needs no tool and works on nodes
// it creates itself.
class MapGenerateCfgTest : public ::testing::Test {
protected:
    void SetUp() override { stage::World::ResetInstance(); }
    void TearDown() override { stage::World::ResetInstance(); }

    MapGenerateCfg& Tool() {
        stage::SceneNode* node = stage::World::GetInstance().CreateNode("ProducalMapGenerator");
        holder = node->AddComponent<AutoSceneMapInfos>();
        return *node->AddComponent<MapGenerateCfg>();
    }

    AutoSceneMapInfos* holder = nullptr;
};

TEST_F(MapGenerateCfgTest, ModelIndexMatchesTheWholeNumber) {
    MapGenerateCfg& tool = Tool();
    tool.m_lstResInfo = {"112|mdl_a", "12|mdl_b"};
    EXPECT_EQ(tool.GetResIndex(12), 1) << "the first entry contains 12 but is 112";
    EXPECT_EQ(tool.GetResIndex(112), 0);
    // 1 is the start of both 112 and 12, so -1 shows that a leading match is not enough either.
    EXPECT_EQ(tool.GetResIndex(1), -1);
    EXPECT_EQ(tool.SaveSceneCfgPath, "Data/ProducalMapGenerator/AutoSceneCfg");
}

TEST_F(MapGenerateCfgTest, TheFirstLoadCallbackStaysAndScansOnce) {
    const auto project = externaltool::TempPath("mapgencfg");
    const auto folder = project / "Assets" / "Data" / "ProducalMapGenerator" / "AutoSceneCfg";
    std::filesystem::create_directories(folder / "deep");
    // The scan has to skip the .meta file and go down into the subfolder. The "{}" contents are
    // never parsed here, because the callback builds each info itself.
    for (const char* name : {"a.asset", "a.asset.meta", "deep/b.asset"}) std::ofstream(folder / name) << "{}";

    MapGenerateCfg& tool = Tool();
    // The folder has to be set first: setting the callback is what starts the scan, and no other
    // call comes before the list of asked paths is checked.
    tool.SetProjectFolder(project.string());
    std::vector<std::string> asked;
    tool.SetAutoGenMapInfoCallBack([&asked](const std::string& path) {
        asked.push_back(path);
        auto info = std::make_shared<AutoGenMapInfo>();
        // The asset takes its name from the file stem, so ".../deep/b.asset" becomes "b", the name
        // that UpdateScene is given below.
        info->name = std::filesystem::path(path).stem().string();
        info->m_autoSceneCfgInfo.emplace().m_lstResIDs = {7, 8};
        return info;
    });
    // The callback receives paths that start at Assets, not at the temporary project folder.
    const std::vector<std::string> scanned = {"Assets/Data/ProducalMapGenerator/AutoSceneCfg/a.asset",
                                              "Assets/Data/ProducalMapGenerator/AutoSceneCfg/deep/b.asset"};
    EXPECT_EQ(asked, scanned);
    EXPECT_EQ(tool.GetAutoSceneCfgs(), (std::vector<std::string>{"a", "b"}));
    tool.SetAutoGenMapInfoCallBack([](const std::string&) { return std::shared_ptr<AutoGenMapInfo>(); });
    EXPECT_EQ(asked.size(), 2u) << "the second setter is ignored and rescans nothing";
    ASSERT_EQ(holder->m_AutoGenMapInfo.size(), 2u);

    // While the game runs, a scene text that is not a number takes the
    // asset's border list and travels nowhere.
    std::vector<std::int32_t> travelled;
    tool.m_bGameRunning = true;
    tool.m_travelToScene = [&travelled](std::int32_t id) { travelled.push_back(id); };
    // "40x" begins with digits, so a conversion that stopped at the first bad character would
    // travel to 40.
    tool.UpdateScene("b", "40x");
    EXPECT_EQ(tool.m_lstResID, (std::vector<std::int32_t>{7, 8}));
    EXPECT_TRUE(travelled.empty());
    tool.UpdateScene("b", "404");
    EXPECT_EQ(travelled, std::vector<std::int32_t>{404});
    std::filesystem::remove_all(project);
}

TEST_F(MapGenerateCfgTest, CapturedLightsRoundTripThroughTheAssetDocument) {
    stage::World& world = stage::World::GetInstance();
    auto* sun = world.CreateNode("Sun")->AddComponent<stage::LightSource>();
    sun->SetType(stage::LightType::Directional);
    sun->SetColour({1.0f, 0.5f, 0.25f, 1.0f});
    sun->SetIntensity(1.25f);
    sun->SetCullingMask(0x0000FF00u);
    sun->SetRenderMode(stage::LightRenderMode::ForcePixel);
    sun->SetShadows(stage::ShadowKind::Hard);
    sun->SetShadowStrength(0.6f);
    sun->SetShadowBias(0.1f);
    sun->Node()->GetPlacement().SetLocalRotation(stage::Rotation::Euler(40, 10, 0));
    LightInfo info;
    ASSERT_TRUE(info.SaveLight(*sun));
    EXPECT_EQ(info.lightData.m_uCookieSize, 0u) << "no cookie";
    EXPECT_EQ(info.lightData.m_uCullMask, 0xFF00);
    EXPECT_EQ(info.lightData.m_uLightMode, 1u);
    EXPECT_FLOAT_EQ(info.shadowData.m_fShadowStrength, 0.6f);
    EXPECT_EQ(info.shadowData.m_uShadowMode, 1u);
    // The test sets neither softness value, so 4 and 1 are what a capture gives for a light where
    // they were left alone.
    EXPECT_FLOAT_EQ(info.shadowData.m_fSoftness, 4.0f);
    EXPECT_FLOAT_EQ(info.shadowData.m_fSoftnessFade, 1.0f);
    const stage::Rotation r = stage::Rotation::Euler(40, 10, 0);
    EXPECT_NEAR(info.lightData.m_quat.w, r.w(), 1e-6f);
    // The cookie size is the integer part of the texel width, 1/width.
    sun->SetCookie(std::make_shared<stage::PixelImage>(1, 1));
    ASSERT_TRUE(info.SaveLight(*sun));
    EXPECT_EQ(info.lightData.m_uCookieSize, 1u);
    // 1/64 is about 0.016, whose integer part is 0, so this cookie reads the same as no cookie,
    // while the 1 pixel one gives 1/1 = 1.
    sun->SetCookie(std::make_shared<stage::PixelImage>(64, 64));
    ASSERT_TRUE(info.SaveLight(*sun));
    EXPECT_EQ(info.lightData.m_uCookieSize, 0u);

    // The lamp's type is never set, unlike the sun's. A refused capture must also leave the info
    // as it was, hence the intensity still at 0.
    auto* lamp = world.CreateNode("Lamp")->AddComponent<stage::LightSource>();
    LightInfo untouched;
    EXPECT_FALSE(untouched.SaveLight(*lamp));
    EXPECT_FLOAT_EQ(untouched.lightData.m_fIntensity, 0.0f);

    AutoGenMapInfo asset;
    asset.name = "cave_a";
    asset.m_lightData = {info};
    asset.m_RenderInfo.emplace().m_bFog = true;
    AutoSceneCfgInfo& cfg = asset.m_autoSceneCfgInfo.emplace();
    cfg.BorderGroupResIDs.resize(1);
    cfg.BorderGroupResIDs[0].ResIDs = {3, 4};
    cfg.MapSize = {12, 9};
    // Going through dump and parse tests the written text as well as the JSON object in memory.
    const auto back = AutoGenMapInfo::FromJson(nlohmann::json::parse(asset.ToJson().dump()), "test");
    ASSERT_TRUE(back && back->m_autoSceneCfgInfo && back->m_RenderInfo);
    EXPECT_EQ(back->ToJson(), asset.ToJson());
    // Comparing two documents cannot reveal a field that ToJson leaves out of both, so the map
    // size is also read from the object.
    EXPECT_EQ(back->m_autoSceneCfgInfo->MapSize, stage::Vector2Int(12, 9));

    stage::LogCapture log;
    EXPECT_FALSE(AutoGenMapInfo::FromJson(nlohmann::json::array(), "bad"));
    // A document that is not an object gives null, but a single field of the wrong kind still
    // gives an info, with that field at -1. Together the two must log at least two errors.
    const auto wrongKind = AutoGenMapInfo::FromJson(nlohmann::json{{"m_iLayerTextureResID", "x"}}, "bad");
    ASSERT_TRUE(wrongKind);
    EXPECT_EQ(wrongKind->m_iLayerTextureResID, -1);
    EXPECT_GE(log.Count(stage::LogLevel::Error), 2u);
}

}  // namespace
