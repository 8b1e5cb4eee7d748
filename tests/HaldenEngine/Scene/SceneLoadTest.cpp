// Loading a scene: the step order, the weighted percentage, the loading
// condition, steps that can never complete, the minimum and maximum load
// times, the sky box, navigation and terrain steps, and unloading.

#include <gtest/gtest.h>

#include "HaldenEngine/Entity/TerrainEntity.h"
#include "HaldenEngine/Resource/ModelResourceManager.h"
#include "HaldenEngine/Scene/SkyBoxHelper.h"
#include "SceneLoadSupport.h"
#include "Stage/core/LogSink.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Stage/nav/NavData.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/render/Material.h"
#include "Stage/render/TerrainField.h"

namespace {

using scenetest::Scenery;

class SceneLoad : public scenetest::SceneLoadTest {
protected:
    // GoScene only records the request; the scene is created in the next update pass. The Tick
    // carries it out, so Cur() is the requested scene when Go returns, with its loading just
    // begun.
    void Go(std::uint32_t id, int lightmap = 0) {
        Mgr().GoScene(id, progress, lightmap);
        Tick();
    }
    bool Loaded() { return Cur() != nullptr && Cur()->IsLoaded(); }
};

TEST_F(SceneLoad, ARowOfNothingButItsConfigurationLoadsAfterTheFirstRegionBuild) {
    Row(5, 105);
    Cfg(105);
    Go(5);
    EXPECT_FALSE(Cur()->m_bSceneCfgLoaded);
    // After one pass two terms are full: 0.05 for the base and 0.15 for the necessary list, which
    // is empty and so counts as complete. The configuration's 0.25 still contributes 0, giving
    // 0.20.
    EXPECT_FLOAT_EQ(progress->fPercent, 0.05f + 0.25f * 0 + 0.15f) << "base and the empty necessary list";
    ASSERT_TRUE(TickUntil([&] { return Cur()->m_bSceneCfgLoaded; }));
    EXPECT_FALSE(Cur()->m_bCurRegionLoaded) << "the region waits for a visibility pass";
    EXPECT_FALSE(Loaded());
    Tick();
    EXPECT_FLOAT_EQ(progress->fPercent, 1.0f + 0.1f) << "every term: the weights add up to 1.1";
    EXPECT_TRUE(Loaded()) << "a configuration without scenery finishes its region after one pass";
    Tick();
    EXPECT_EQ(progress->fPercent, 1.0f) << "exactly 1 once loaded";
    // The table is shifted by one so that -1 lands on its first entry: step 4 reads entry 5 and
    // gets 0.25. The numbers just outside the valid range, -1 and 8, weigh 0; steps 0 to 7 sum to
    // 1.1.
    for (int s : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8})
        EXPECT_FLOAT_EQ(Scene::_GetResWeightByType(s),
                        (std::vector<float>{0, 0.05f, 0.15f, 0.15f, 0.15f, 0.25f, 0.15f, 0.1f, 0.1f, 0})[s + 1]);
}

// The width and depth of the row differ here, so no quadtree is built and its root stays null. The
// region step must complete without that tree, or the scene would never count as loaded.
TEST_F(SceneLoad, ANonSquareSceneWhoseTreeIsNotBuiltStillFinishesItsRegion) {
    auto row = Row(5, 105);
    row->iSize_D = 64;
    Cfg(105, {Scenery(1, "mdl_rock", {64, 0, 64}, {2, 2, 2})});
    Go(5);
    ASSERT_TRUE(TickUntil([&] { return Loaded(); }));
    EXPECT_EQ(Mgr().GetQuadtree().Root(), nullptr);
}

TEST_F(SceneLoad, StepsStartInTheirOrderAndTheMonsterConfigurationIsNeverAsked) {
    auto row = Row(5, 105);
    row->iLightMapResID = 200;
    row->iNavMeshDataResID = 201;
    row->iSkyBoxMaterialResID = 202;
    row->listRess = {203};
    row->iBigMiniMapResID = 204;
    Cfg(105);
    LightMap(200, "ltm_scene", 2);
    ResInfosResource::m_mapAllResinfo.Set(201, Info(201, "nav_5", eRT_NavMeshData));
    ResInfosResource::m_mapAllResinfo.Set(202, Info(202, "mat_sky", eRT_Material));
    ResInfosResource::m_mapAllResinfo.Set(203, Info(203, "mdl_need", eRT_Model));
    LightMap(204, "ltm_big", 1);
    row->iTerrainResID = 1;
    GlobleConfig::m_bLogOtherInfo = true;
    stage::LogCapture log;
    Go(5);
    TickUntil([&] { return progress->strCurInfo == "开始加载大地图"; });
    GlobleConfig::ResetToDefaults();
    std::vector<std::string> steps;
    // Messages form the outer loop, so steps holds the names in the order they were logged,
    // repeats included. Looping over the names first would sort them by the list and hide a wrong
    // order.
    for (const std::string& m : log.Messages())
        for (const char* s : {"开始加载地图配置!!!", "开始加载光照图!!!", "开始加载天空盒!!!", "开始加载地形!!!",
                              "Load BigMiniMap!!! ResId=204"})
            if (m.find(s) != std::string::npos) steps.push_back(s);
    // The light-map text is expected twice because the navigation step logs the same words. The
    // necessary step has no text in the list; its trace is the raised priority of resource 203,
    // checked next.
    EXPECT_EQ(steps, (std::vector<std::string>{"开始加载地图配置!!!", "开始加载光照图!!!", "开始加载光照图!!!",
                                               "开始加载天空盒!!!", "开始加载地形!!!", "Load BigMiniMap!!! ResId=204"}))
        << "configuration, light maps, navigation, sky box, terrain, (necessary), big minimap";
    EXPECT_EQ(ResInfosResource::GetResInfo(203)->resLoadPriority, eRLP_TimeCritical);
    EXPECT_EQ(std::count(slot->offers.begin(), slot->offers.end(), std::to_string(Scene::kMonsterCfgResID)), 0);
}

// Number 900 has no descriptor, so whichever step asks for it logs an error and can't ever load.
// The step has to count as completed all the same, otherwise the scene would wait on it for good.
TEST_F(SceneLoad, AStepWithoutADescriptorCompletesAsFailedAndLoadingEnds) {
    struct Case {
        const char* what;
        std::function<void(SceneData&)> set;
    };
    const Case cases[] = {
        {"configuration", [](SceneData& r) { r.iSceneCfgResID = 900; }},
        {"light map", [](SceneData& r) { r.iLightMapResID = 900; }},
        {"sky box", [](SceneData& r) { r.iSkyBoxMaterialResID = 900; }},
        {"terrain", [](SceneData& r) { r.iTerrainResID = 900; }},
        {"necessary, listed twice", [](SceneData& r) { r.listRess = {900, 1, 1}; }},
    };
    // Each case gets its own scene number, since the manager keeps the first row stored under a
    // number and a second row 10 would be ignored.
    std::uint32_t id = 10;
    for (const Case& c : cases) {
        auto row = Row(id, 105);
        c.set(*row);
        Cfg(105);
        stage::LogCapture log;
        Go(id++);
        EXPECT_TRUE(TickUntil([&] { return Loaded(); })) << c.what;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "not found in res ID : 900")) << c.what;
    }
}

TEST_F(SceneLoad, TheHeightsOfAConfigurationWithoutAHeightsBlockAre0) {
    Row(5, 105);
    Cfg(105);
    Go(5);
    ASSERT_TRUE(TickUntil([&] { return Loaded(); }));
    stage::LogCapture log;
    EXPECT_EQ(Cur()->GetTerrainHeight(3, 3), 0.0f);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u);
}

TEST_F(SceneLoad, TheDoneFlagWaitsForTheMinimumTimeAndTheBlockLightMaps) {
    auto row = Row(5, 105);
    row->fMinLoadTime = 3.0f;
    Cfg(105, {Scenery(1, "mdl_Scene_A", {64, 0, 64}, {8, 8, 8})});
    LightMap(300, "ltm_A_time1", 2);
    Go(5);
    ASSERT_TRUE(TickUntil([&] { return Loaded(); }));
    float waited = 0.0f;
    // Counts only the time after the scene is loaded, in steps of 0.5 that add up exactly: done on
    // the sixth step gives 3.0, the earliest that passes. The 20 s limit ends the loop when the
    // flag never comes.
    while (!progress->m_bDone && waited < 20.0f) {
        Tick(0.5f);
        waited += 0.5f;
    }
    EXPECT_TRUE(progress->m_bDone);
    EXPECT_TRUE(Cur()->LightMapLoaded);
    EXPECT_GE(waited, 3.0f);
}

TEST_F(SceneLoad, ASceneWithoutLightMappedBlocksFinishesLoading) {
    Row(5, 105);
    // The name tree_A doesn't mark a light-mapped block, so there is no block map to wait for;
    // LightMapLoaded has to become true even so, or the done flag would never be set.
    Cfg(105, {Scenery(1, "tree_A", {64, 0, 64}, {8, 8, 8})});
    Go(5);
    ASSERT_TRUE(TickUntil([&] { return Loaded(); }));
    EXPECT_TRUE(TickUntil([&] { return progress->m_bDone; }));
    EXPECT_TRUE(Cur()->LightMapLoaded);
}

TEST_F(SceneLoad, ANecessaryResourceHeldOnlyByTheSceneHoldsTheDoneFlagUntilTheMaximum) {
    auto row = Row(5, 105);
    // Resource 3 is in the necessary list but no scenery uses it (the one object uses 2), so the
    // scene is its only holder. Such a resource keeps the done flag back until fMaxLoadTime has
    // passed.
    row->listRess = {3};
    row->fMaxLoadTime = 4.0f;
    Cfg(105, {Scenery(2, "mdl_Scene_A", {64, 0, 64}, {8, 8, 8})});
    LightMap(300, "ltm_A_time1", 2);
    Go(5);
    ASSERT_TRUE(TickUntil([&] { return Loaded(); }));
    Tick(1.0f);
    Tick(1.0f);
    EXPECT_FALSE(progress->m_bDone) << "2 s of 4";
    EXPECT_TRUE(TickUntil([&] { return progress->m_bDone; }, 10));
    EXPECT_GE(Cur()->m_fLoadTime, 4.0f);
}

TEST_F(SceneLoad, SkyBoxNavigationAndTerrainSteps) {
    stage::PhysicsKinds::Register();
    auto row = Row(5, 105);
    row->iSkyBoxMaterialResID = 202;
    row->iNavMeshDataResID = 201;
    row->iTerrainResID = 5;
    // The 3 comes back below as the terrain's light-map index.
    Cfg(105, {}, 3);
    slot->bundles["mat_sky"] = restest::MakeZip({{"mat_sky", R"({"format": "stage.nodes/1", "root": {"name": "Sky",
        "components": [{"type": "MaterialHolder", "settings": {"arrMaterials": [
            {"name": "SkyA", "shader": "Skybox/6 Sided"}, {"name": "SkyB", "shader": "Skybox/6 Sided"}]}}]}})"}});
    ResInfosResource::m_mapAllResinfo.Set(202, Info(202, "mat_sky", eRT_Material));
    ResInfosResource::m_mapAllResinfo.Set(201, Info(201, "nav_5", eRT_NavMeshData));  // no bundle: fails
    Model(5, R"("components": [{"type": "render.terrain"}])");
    ResInfosResource::m_mapAllResinfo.Get(5)->iType = eRT_Terrain;
    EntityManager::Init();
    stage::NavigationService& nav = stage::NavigationService::GetInstance();
    const std::vector<stage::Vector3> quad = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    // NavInstance is shared by all scenes, so it can stand for what a previous scene left. The
    // mesh is a 10 by 10 square cut into two triangles along its diagonal. The navigation step
    // must remove it even though its own data fails to load.
    Scene::NavInstance = nav.Add(stage::NavData::Bake(quad, {0, 1, 2, 0, 2, 3}));
    Go(5);
    ASSERT_TRUE(TickUntil([&] { return Loaded() && Cur()->m_bNavMeshDataLoaded; }));
    ASSERT_NE(stage::SceneLook::GetInstance().skybox, nullptr);
    EXPECT_EQ(stage::SceneLook::GetInstance().skybox->Name(), "SkyA");
    EXPECT_EQ(nav.InstanceCount(), 0u) << "the previous instance removed; the failed one adds none";
    EXPECT_FALSE(Scene::NavInstance.Valid());
    TerrainEntity* terrain = nullptr;
    for (const auto& [h, e] : EntityManager::_GetEntityMap(true))
        if (auto* t = dynamic_cast<TerrainEntity*>(e.get())) terrain = t;
    ASSERT_NE(terrain, nullptr);
    ASSERT_NE(terrain->GetTerrain(), nullptr);
    EXPECT_EQ(terrain->GetTerrain()->lightMapIndex, 3);

    // The sky helper reaches 1000 while drawn and gives the distance back.
    camera->SetFarClip(300);
    auto* sky = stage::World::GetInstance().CreateNode("Sky")->AddComponent<SkyBoxHelper>();
    sky->OnAboutToDraw(*camera);
    EXPECT_EQ(camera->FarClip(), 1000.0f);
    sky->OnFrame();
    EXPECT_EQ(camera->FarClip(), 300.0f);
    sky->OnAboutToDraw(*camera);
    camera->SetFarClip(500);
    // The helper gives back its saved 300 only while the far clip is still the 1000 it set. Here
    // it finds 500, so a change made between draw and frame survives.
    sky->OnFrame();
    EXPECT_EQ(camera->FarClip(), 500.0f) << "changed meanwhile: kept";
}

TEST_F(SceneLoad, UnloadingReleasesEverythingAndLeavesTheSceneInert) {
    auto row = Row(5, 105);
    row->iLightMapResID = 200;
    row->listRess = {1};
    Cfg(105, {Scenery(2, "mdl_Scene_A", {64, 0, 64}, {8, 8, 8})});
    LightMap(200, "ltm_scene", 2);
    LightMap(300, "ltm_A_time1", 2);
    Go(5);
    ASSERT_TRUE(TickUntil([&] { return Loaded() && Cur()->LoadedLightMap.Count() == 1; }));
    stage::NavigationService& nav = stage::NavigationService::GetInstance();
    const std::vector<stage::Vector3> quad = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
    // Added by hand since the row names no navigation data; UnloadScene must remove it as well.
    Scene::NavInstance = nav.Add(stage::NavData::Bake(quad, {0, 1, 2, 0, 2, 3}));
    Scene* scene = Cur();
    EXPECT_TRUE(scene->UnloadScene());
    EXPECT_FALSE(scene->IsLoaded());
    EXPECT_EQ(scene->LoadedLightMap.Count(), 0);
    EXPECT_TRUE(stage::LightMapTable::GetInstance().Entries().empty());
    EXPECT_EQ(nav.InstanceCount(), 0u);
    EXPECT_EQ(Mgr().GetQuadtree().Root(), nullptr);
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(ResInfosResource::GetResInfo(105)), 0);
    EXPECT_EQ(ResourceManagerFactory::GetRefCount(ResInfosResource::GetResInfo(1)), 0);
    EXPECT_EQ(progress->fPercent, 0.0f);
    scene->Update(0, 0.5f);
    EXPECT_EQ(progress->fPercent, 0.0f) << "Update does nothing";
}

}  // namespace
