// The scene resources read their bundles: a configuration bundle's one text
// asset, a navigation bundle's holder, the navigation data's destruction and
// the managers' cache times.

#include "HaldenEngine/Resource/NavMeshDataResourceManager.h"
#include "HaldenEngine/Resource/NavMeshResource.h"
#include "HaldenEngine/Resource/ResourceHolderKinds.h"
#include "HaldenEngine/Resource/SceneAnimationResourceManager.h"
#include "HaldenEngine/Resource/SceneCfgResource.h"
#include "HaldenEngine/Resource/SceneCfgResourceManager.h"
#include "HaldenEngine/Resource/TerrainResourceManager.h"
#include "HaldenEngine/Scene/DirectionLightData.h"
#include "HaldenEngine/Scene/NavMeshDataHolder.h"
#include "SceneTestSupport.h"
#include "Stage/nav/NavData.h"
#include "Stage/scene/NodeTemplate.h"
#include "tests/HaldenEngine/Resource/ResourceTestSupport.h"

namespace {

using restest::MakeZip;

// A bundle of tests/fixtures/scene_bundles.py (python3 zipfile).
std::vector<std::uint8_t> PythonBundle(const std::string& name) {
    // The script runs once for the whole test program, on the first call; later calls only read
    // files from the directory it filled.
    static const std::string dir = [] {
        const auto d = externaltool::TempPath("scene_bundles");
        const auto cfg = externaltool::TempPath("rich.bin");
        // The script is handed this configuration as its second argument, so the file must be on
        // disk before the command runs.
        externaltool::WriteFile(cfg, scenetest::Fixture("rich.bin"));
        const auto r = externaltool::RunCommand(externaltool::Python() + " " +
                                                externaltool::Fixture("scene_bundles.py") + " " + d.string() + " " +
                                                cfg.string());
        // EXPECT and not ASSERT, because an ASSERT returns without a value and this lambda returns
        // a string.
        EXPECT_EQ(r.status, 0);
        return d.string();
    }();
    return externaltool::ReadBytes(dir + "/" + name);
}

std::string NavBytes() {
    const std::vector<stage::Vector3> quad = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    const auto data = stage::NavData::Bake(quad, {0, 1, 2, 0, 2, 3});
    EXPECT_NE(data, nullptr);
    // A failed bake gives empty bytes instead of a null access; the expectation above has recorded
    // the failure already.
    const auto bytes = data ? data->ToBytes() : stage::NavData::Bytes{};
    return {bytes.begin(), bytes.end()};
}

// Packs two entries: a node description named after the bundle, and nav.bin with the baked mesh.
// The holder's entry setting refers to the second by name, so both names must match.
std::vector<std::uint8_t> NavBundle(const std::string& name) {
    return MakeZip({{name, R"({"format": "stage.nodes/1", "root": {"name": "NavMesh", "components": [
                         {"type": "NavMeshDataHolder", "settings": {"entry": "nav.bin"}}]}})"},
                    {"nav.bin", NavBytes()}});
}

class SceneResources : public restest::ResourceTest {
protected:
    // These registrations must come before any load: a resource's manager is looked up by its
    // type, and a navigation bundle needs its NavMeshDataHolder kind to be known.
    void SetUp() override {
        ResourceTest::SetUp();
        ResourceHolderKinds::Register();
        ResourceManagerFactory::RegManager(eRT_SceneCfg, std::make_shared<SceneCfgResourceManager>());
        ResourceManagerFactory::RegManager(eRT_NavMeshData, std::make_shared<NavMeshDataResourceManager>());
    }
    // Registers the block factories for as long as the fixture lives. It is constructed before
    // SetUp and destroyed after TearDown, so the parser finds them throughout a test.
    scenetest::SceneBlocks blocks;
};

TEST_F(SceneResources, AConfigurationBundleWithOneTextAssetParses) {
    slot->bundles["cfg_404"] = PythonBundle("cfg_404");
    auto res = std::dynamic_pointer_cast<SceneCfgResource>(
        ResourceManagerFactory::LoadResource(Info(404, "cfg_404", eRT_SceneCfg)));
    ASSERT_NE(res, nullptr);
    Frames(3);
    ASSERT_TRUE(res->IsLoaded());
    ASSERT_NE(res->GetSceneCfg(), nullptr);
    EXPECT_TRUE(res->GetSceneCfg()->IsGood());
    EXPECT_EQ(res->GetSceneCfg()->GetDirLightData()->m_fIntensity, 1.5f);
    EXPECT_FALSE(res->GetBytes().has_value()) << "the raw bytes are dropped once parsed";
    EXPECT_TRUE(res->LoadResourceWhenDownloaded()) << "parsed already";
    stage::LogCapture log;
    EXPECT_EQ(res->InterpolTerrainHeight(1, 1), 0.0f) << "a scene configuration holds no heights";
}

// Two assets in the bundle make the load fail: no configuration is parsed, and a further
// LoadResourceWhenDownloaded has no bytes to parse and returns false.
TEST_F(SceneResources, AConfigurationBundleWithTwoAssetsKeepsNoBytesAndFails) {
    slot->bundles["cfg_2"] = PythonBundle("cfg_2");
    auto res = std::dynamic_pointer_cast<SceneCfgResource>(
        ResourceManagerFactory::LoadResource(Info(2, "cfg_2", eRT_SceneCfg)));
    ASSERT_NE(res, nullptr);
    Frames(3);
    EXPECT_TRUE(res->IsFailed());
    EXPECT_EQ(res->GetSceneCfg(), nullptr);
    EXPECT_FALSE(res->LoadResourceWhenDownloaded());
}

TEST_F(SceneResources, ANavigationBundleHandsOutItsHoldersDataAndDestroysIt) {
    slot->bundles["nav_404"] = NavBundle("nav_404");
    // The bundle is found by its name, nav_404; the number 405 plays no part in that.
    auto res = std::dynamic_pointer_cast<NavMeshResource>(
        ResourceManagerFactory::LoadResource(Info(405, "nav_404", eRT_NavMeshData)));
    ASSERT_NE(res, nullptr);
    Frames(3);
    ASSERT_TRUE(res->IsLoaded());
    EXPECT_TRUE(res->IsValildResource());
    ASSERT_NE(res->GetNavMeshData(), nullptr);
    EXPECT_GT(res->GetNavMeshData()->TileCount(), 0u);
    // A weak pointer watches the data without keeping it alive. A shared one would stop it from
    // expiring and the last check would fail.
    std::weak_ptr<stage::NavData> data = res->GetNavMeshData();
    res->DestroyResource();
    EXPECT_FALSE(res->IsValildResource());
    EXPECT_TRUE(data.expired()) << "destroyed, not only forgotten";
}

// Data loaded from a local project object belongs to that object. Destroying the resource drops
// its own reference only, while project still holds the asset, so the weak pointer stays valid.
TEST_F(SceneResources, OnLocalResourcesTheNavigationDataIsKept) {
    auto bundle = stage::BundleFile::FromBytes(NavBundle("nav_local"), "nav_local");
    ASSERT_NE(bundle, nullptr);
    std::shared_ptr<stage::Asset> project = bundle->LoadAsset("nav_local");
    ASSERT_NE(project, nullptr);
    std::string asked;
    Resource::SetReadSetLocalResourceCallBack([&](const std::string& path, Resource::AssetType) {
        asked = path;
        return project;
    });
    GlobleConfig::SetLoadRawResource(true);
    NavMeshResource res(Info(406, "nav_local", eRT_NavMeshData, "scene/nav_local.bundle"));
    res.ReadSetResourceLocalRaw();
    // rfind with position 0 tests for a prefix: it gives 0 only if the path starts with Assets/.
    EXPECT_EQ(asked.rfind("Assets/", 0), 0u) << asked;
    ASSERT_TRUE(res.IsValildResource());
    EXPECT_TRUE(res.LoadResourceWhenDownloaded());
    std::weak_ptr<stage::NavData> data = res.GetNavMeshData();
    res.DestroyResource();
    EXPECT_FALSE(res.IsValildResource());
    EXPECT_FALSE(data.expired()) << "the project's object keeps its data";

    // Now the callback finds nothing: the read logs an error and leaves the resource without data,
    // so the later load step returns false.
    Resource::SetReadSetLocalResourceCallBack([](const std::string&, Resource::AssetType) {
        return std::shared_ptr<stage::Asset>();
    });
    NavMeshResource missing(Info(407, "nav_missing", eRT_NavMeshData));
    stage::LogCapture log;
    missing.ReadSetResourceLocalRaw();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "failed to load Assets/"));
    EXPECT_FALSE(missing.LoadResourceWhenDownloaded());
}

TEST(SceneResourceManagers, CacheTimes) {
    EXPECT_EQ(NavMeshDataResourceManager().GetCacheTimeSetting(), 1.0f);
    EXPECT_EQ(SceneCfgResourceManager().GetCacheTimeSetting(), 180.0f);
    EXPECT_EQ(TerrainResourceManager().GetCacheTimeSetting(), 180.0f);
    EXPECT_TRUE(NavMeshDataResourceManager().CanUnload());
    EXPECT_FALSE(SceneAnimationResourceManager().CanUnload()) << "scene animations stay loaded";
}

}  // namespace
