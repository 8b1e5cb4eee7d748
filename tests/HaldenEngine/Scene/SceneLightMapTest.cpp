// Light maps by time of day: the set names, streaming sets with their
// blocks, the table's order, set changes, the transition kind, the
// scene-wide map and the light-map resource.

#include <gtest/gtest.h>

#include "HaldenEngine/Resource/LightMapResource.h"
#include "HaldenEngine/Scene/PrefabLightMapData.h"
#include "SceneLoadSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

using scenetest::Scenery;

// The set index counts from 0 and the name from 1, so index 1 gives "time2". The old form keeps
// the separator of the block's name, which is why the two forms differ only for dash blocks.
TEST(SceneLightMapNames, BothBlockPrefixesGiveTheUnderscoreNameAndTheOldDashNameStaysAFallback) {
    EXPECT_EQ(Scene::LightMapName("mdl_Scene_X", 0), "ltm_X_time1");
    EXPECT_EQ(Scene::LightMapName("mdl_Scene-X", 1), "ltm_X_time2");
    EXPECT_EQ(Scene::OldLightMapName("mdl_Scene-X", 1), "ltm-X_time2");
    EXPECT_EQ(Scene::OldLightMapName("mdl_Scene_X", 1), "ltm_X_time2");
}

// A scene of three blocks side by side along x, each 20 wide: A at 40,
// B at 64, C at 88; every block's day set is catalogued.
class SceneLightMaps : public scenetest::SceneLoadTest {
protected:
    void SetUp() override {
        SceneLoadTest::SetUp();
        auto row = Row(5, 105);
        // With no scene-wide map, the table entries in these tests come from the blocks' own sets.
        row->iLightMapResID = -1;
        Cfg(105, {Scenery(1, "mdl_Scene_A", {40, 0, 64}, {20, 8, 20}), Scenery(2, "mdl_Scene-B", {64, 0, 64}, {20, 8, 20}),
                  Scenery(3, "mdl_Scene_C", {88, 0, 64}, {20, 8, 20})});
        // Only index 0 is catalogued here; a test that changes the set adds the "time2" bundles
        // itself.
        LightMap(301, "ltm_A_time1", 2);
        LightMap(302, "ltm_B_time1", 2);
        LightMap(303, "ltm_C_time1", 2);
    }
    void Load() {
        Mgr().GoScene(5, progress, 0);
        // The scene counts as loaded apart from its light maps, so both flags are awaited. Cur()
        // is tested first because there may be no current scene yet.
        ASSERT_TRUE(TickUntil([&] { return Cur() && Cur()->IsLoaded() && Cur()->LightMapLoaded; }));
    }
    // Works only once the block's entity exists, since GetEntity() is dereferenced without a
    // check; call it after Load. An unknown name gives nullptr.
    stage::SceneNode* Block(const std::string& name) {
        for (const EntityMonoInfo& r : Mgr().GetQuadtree().GetmScenEntitiesObjs())
            if (r.info->m_strName.Value() == name) return r.GetEntity()->GetObject();
        return nullptr;
    }
    // Gives the block a transition component with one renderer record.
    PrefabLightMapData* Prefab(const std::string& name) {
        stage::SceneNode* obj = Block(name);
        auto* data = obj->AddComponent<PrefabLightMapData>();
        auto* r = obj->AddComponent<stage::SurfaceRenderer>();
        // 7 is a stale index, picked so that a test can see it replaced by the block's real place
        // in the table.
        data->m_RendererInfo.push_back({stage::ComponentRef<stage::SurfaceRenderer>(r), 7, {0.5f, 0.5f, 0, 0}, {}});
        return data;
    }
    // The baked sun the transitions move.
    static void Sun() {
        stage::SceneNode* sun = stage::World::GetInstance().CreateNode(GlobleConfig::BakeLightsForRender);
        sun->AddComponent<stage::LightSource>()->SetType(stage::LightType::Directional);
    }
    const std::vector<stage::LightMapEntry>& Table() { return stage::LightMapTable::GetInstance().Entries(); }
};

TEST_F(SceneLightMaps, StreamedBlocksLoadTheCurrentSetAndTheCurrentBlockTakesEntry0) {
    Load();
    ASSERT_EQ(Cur()->LoadedLightMap.Count(), 3);
    // In plain byte order '-' sorts before '_', so a map sorted by name would list "mdl_Scene-B"
    // first. The expected A, B, C follows the order of the scenery records.
    std::vector<std::string> order;
    for (const auto& [name, s] : Cur()->LoadedLightMap) order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"mdl_Scene_A", "mdl_Scene-B", "mdl_Scene_C"}));

    PrefabLightMapData* b = Prefab("mdl_Scene-B");
    // The point is B's centre. Making B current before ChangeLightMap is what puts its set at
    // entry 0; the others follow, giving B, A, C.
    Cur()->UpdateCurSceneBlock({64, 0, 64});
    EXPECT_EQ(Cur()->GetCurBlockName(), "mdl_Scene-B");
    Cur()->ChangeLightMap();
    const auto& table = Table();
    ASSERT_EQ(table.size(), 3u);
    const auto* setB = Cur()->LoadedLightMap.Find("mdl_Scene-B");
    const auto* setA = Cur()->LoadedLightMap.Find("mdl_Scene_A");
    // In a set of two textures the first is the colour and the second the shadow mask, which
    // leaves direction null.
    EXPECT_EQ(table[0].colour, (*setB)->LightMapRes[0]->GetTex()[0]) << "the current block";
    EXPECT_EQ(table[0].shadowMask, (*setB)->LightMapRes[0]->GetTex()[1]);
    EXPECT_EQ(table[1].colour, (*setA)->LightMapRes[0]->GetTex()[0]) << "first of the others in map order";
    EXPECT_EQ(table[0].direction, nullptr);
    EXPECT_EQ(b->m_RendererInfo[0].renderer->LightMapIndex(), 0) << "the stored bake-time 7 is not used";
    EXPECT_EQ(b->m_RendererInfo[0].renderer->LightMapScaleOffset(), stage::Vector4(0.5f, 0.5f, 0, 0));
}

TEST_F(SceneLightMaps, ASetChangeAsksTheUnderscoreNameThenTheOldDashName) {
    Load();
    // These are catalogued after Load, so nothing could have asked for them earlier. For B the
    // first name asked is "ltm_B_time2", which is not there, and the request falls back to
    // "ltm-B_time2".
    LightMap(311, "ltm_A_time2", 2);
    LightMap(312, "ltm-B_time2", 2);  // only the old name is catalogued
    LightMap(313, "ltm_C_time2", 2);
    Sun();
    Prefab("mdl_Scene-B");
    Cur()->UpdateCurSceneBlock({64, 0, 64});
    Mgr().TranslateLightMap(0, 1, PrefabLightMapData::eTransType_TransAll, -1);
    // The index changes at once, while the table still shows the old set until the new textures
    // have arrived.
    EXPECT_EQ(Cur()->CurTimeLightMapIdx, 1);
    const auto* setB = Cur()->LoadedLightMap.Find("mdl_Scene-B");
    ASSERT_NE((*setB)->LightMapRes[1], nullptr);
    // Lower case, because the LightMap helper catalogues a bundle under its lower-cased name.
    EXPECT_EQ((*setB)->LightMapRes[1]->GetResInfo()->strName, "ltm-b_time2");
    // The switch comes with the last of the new sets.
    ASSERT_TRUE(TickUntil([&] {
        // HasTex has to come before GetTex()[0]: the resource exists as soon as it is requested,
        // but its textures come in later frames.
        return Table().size() == 3 && (*setB)->LightMapRes[1]->HasTex() &&
               Table()[0].colour == (*setB)->LightMapRes[1]->GetTex()[0];
    }));
    EXPECT_EQ(Cur()->CurTransType, PrefabLightMapData::eTransType_DirectSetLightMap) << "blend-all never reaches a block";
    EXPECT_EQ((*setB)->LightMapRes[0], nullptr) << "the other set is released once the current one is in";
}

TEST_F(SceneLightMaps, AChangeToTheSetInForceOrBeyondTheSetsChangesNothingButInstallsTheCallback) {
    Load();
    // 0 is the set in force, 4 and 7 lie beyond the sets. The call claims to come from set 1, yet
    // target 0 still changes nothing, so the comparison is with CurTimeLightMapIdx and not with
    // the first argument.
    for (int target : {0, 4, 7}) {
        // Cleared on every round, so a callback found afterwards was installed by this very call.
        PrefabLightMapData::ResetChangeLightMapCallBack();
        const std::size_t before = stage::LightMapTable::GetInstance().Replacements();
        Mgr().TranslateLightMap(1, target, 1, -1);
        EXPECT_TRUE(PrefabLightMapData::HasChangeLightMapCallBack()) << target;
        EXPECT_EQ(Cur()->CurTimeLightMapIdx, 0) << target;
        EXPECT_EQ(stage::LightMapTable::GetInstance().Replacements(), before) << target;
    }
}

TEST_F(SceneLightMaps, ASetOfThreeTexturesAbortsTheRebuild) {
    // Replaces the two-texture bundle that SetUp stored under the same key, so it must happen
    // before the scene is entered.
    LightMap(302, "ltm_B_time1", 3);
    Mgr().GoScene(5, progress, 0);
    ASSERT_TRUE(TickUntil([&] { return Cur() && Cur()->LoadedLightMap.Count() == 3 && Cur()->AllLightMapLoaded(); }));
    // One more tick lets the scene's own pass run with every set in, so the count and the log
    // below cover just the explicit call.
    Tick();
    const std::size_t before = stage::LightMapTable::GetInstance().Replacements();
    stage::LogCapture log;
    Cur()->ChangeLightMap();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "failed to change lightmap"));
    EXPECT_EQ(stage::LightMapTable::GetInstance().Replacements(), before);
    // The abort leaves the old table in place but still counts as loaded.
    EXPECT_TRUE(Cur()->LightMapLoaded);
}

TEST_F(SceneLightMaps, TheTransitionKindFollowsRoomsAndBlocks) {
    Load();
    Prefab("mdl_Scene_A");
    Prefab("mdl_Scene-B");
    Sun();
    // There is no earlier block at this point, so this is an entry from outside.
    Cur()->UpdateCurSceneBlock({40, 0, 64});
    EXPECT_EQ(Cur()->CurTransType, PrefabLightMapData::eTransType_TransLight) << "walked in from outside";
    Cur()->UpdateCurSceneBlock({64, 0, 64});
    EXPECT_EQ(Cur()->CurTransType, PrefabLightMapData::eTransType_TransLight) << "block to block outdoors";
    // Moving on hands the transition over: the component of the block left behind is switched off
    // and that of the new one switched on.
    EXPECT_FALSE(Block("mdl_Scene_A")->GetComponent<PrefabLightMapData>()->Enabled());
    EXPECT_TRUE(Block("mdl_Scene-B")->GetComponent<PrefabLightMapData>()->Enabled());

    Mgr().SetIsInRoom(true);
    // Written directly, without TranslateLightMap, so that DoTranslateLightMap is the only thing
    // acting. The index is 1, yet the block is sent to set 0 because the role is in a room.
    Cur()->CurTimeLightMapIdx = 1;
    Cur()->DoTranslateLightMap(true);
    EXPECT_EQ(Cur()->CurTransType, PrefabLightMapData::eTransType_DirectSetLightMap);
    EXPECT_EQ(Block("mdl_Scene-B")->GetComponent<PrefabLightMapData>()->ToLightMapIdx, 0) << "set 0 in a room";
    // Cleared before the move, so the next block change counts as leaving a room. The switch is
    // then direct even between outdoor blocks, and the target is CurTimeLightMapIdx, 1, again.
    Mgr().SetIsInRoom(false);
    Cur()->UpdateCurSceneBlock({40, 0, 64});
    EXPECT_EQ(Cur()->CurTransType, PrefabLightMapData::eTransType_DirectSetLightMap) << "stepping out of a room";
    EXPECT_EQ(Block("mdl_Scene_A")->GetComponent<PrefabLightMapData>()->ToLightMapIdx, 1);
}

TEST_F(SceneLightMaps, TheBlockBoundsAreStrict) {
    Load();
    // A covers x 30 to 50 and B x 54 to 74, both with z 54 to 74. So 35 is inside A, 50 is A's
    // edge and belongs to no block, and (60, 74) is within B in x but on its edge in z, while 73.9
    // is inside.
    EXPECT_EQ(Cur()->UpdateCurSceneBlock({35, 0, 64}), "mdl_Scene_A");
    EXPECT_EQ(Cur()->UpdateCurSceneBlock({50, 0, 64}), "mdl_Scene_A") << "on A's x edge: no match, the name stays";
    EXPECT_EQ(Cur()->UpdateCurSceneBlock({60, 0, 74}), "mdl_Scene_A") << "on B's z edge";
    EXPECT_EQ(Cur()->UpdateCurSceneBlock({60, 0, 73.9f}), "mdl_Scene-B");
    stage::LogCapture log;
    const auto* setA = Cur()->LoadedLightMap.Find("mdl_Scene_A");
    // Index 4 is out of range and logs an error. Index 1 below is in range, but its set was never
    // requested.
    Cur()->GetLerpLightMap(**setA, 0, 4);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "out bound blend lightmap"));
    const Scene::LerpTextures t = Cur()->GetLerpLightMap(**setA, 1, 0);
    EXPECT_EQ(t.src, nullptr) << "an empty slot leaves them unset";
}

// Both passes keep what they last read and skip while it stands; each
// thing they read, changed alone, must bring the pass back.
TEST_F(SceneLightMaps, TheBlockSearchSeesTheRoleMoveAndANameSetByAnother) {
    Load();
    // Repeated so that the later calls meet the remembered state and must still return the same
    // name.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cur()->UpdateCurSceneBlock({40, 0, 64}), "mdl_Scene_A");
    EXPECT_EQ(Cur()->UpdateCurSceneBlock({64, 0, 64}), "mdl_Scene-B") << "the role moved";
    EXPECT_EQ(Cur()->UpdateCurSceneBlock({64, 0, 64}), "mdl_Scene-B");
    // The position is unchanged here, so only the altered name can make the search run again; the
    // same goes for the model reset below.
    Cur()->CurSceneBlockName = "elsewhere";
    EXPECT_EQ(Cur()->UpdateCurSceneBlock({64, 0, 64}), "mdl_Scene-B") << "a name written by another is searched again";
    Cur()->CurSceneModel = nullptr;
    Cur()->UpdateCurSceneBlock({64, 0, 64});
    ASSERT_NE(Cur()->CurSceneModel, nullptr) << "and a model";
    EXPECT_EQ(Cur()->CurSceneModel->GetObject(), Block("mdl_Scene-B"));
}

TEST_F(SceneLightMaps, ABlockThatLosesItsObjectLetsGoOfItsSetWhileTheRestStands) {
    Load();
    // Two passes bring the update to the state where it would skip, so that the destroyed object
    // alone has to wake it.
    Cur()->UpdateLightMaps();
    Cur()->UpdateLightMaps();
    ASSERT_EQ(Cur()->LoadedLightMap.Count(), 3);
    // Destroyed at once rather than at the end of a frame, so the very next pass finds the block
    // without its object.
    stage::World::GetInstance().DestroyImmediate(Block("mdl_Scene-B"));
    Cur()->UpdateLightMaps();
    EXPECT_EQ(Cur()->LoadedLightMap.Count(), 2);
    EXPECT_EQ(Cur()->LoadedLightMap.Find("mdl_Scene-B"), nullptr);

    // The set is unloaded before its entry is removed, as the reference passed in comes from that
    // entry. The block itself has not changed, so the pass must notice the lost entry.
    Cur()->UnLoadLightMaps(**Cur()->LoadedLightMap.Find("mdl_Scene_C"));
    Cur()->LoadedLightMap.Remove("mdl_Scene_C");
    Cur()->UpdateLightMaps();
    EXPECT_NE(Cur()->LoadedLightMap.Find("mdl_Scene_C"), nullptr) << "a set let go by another is asked again";
}

// Has no scenery of its own, so the map named by the scene's row is the one that fills the table.
class SceneWideLightMap : public scenetest::SceneLoadTest {};

TEST_F(SceneWideLightMap, TheTextureCountChoosesTheEntriesAndTheMode) {
    struct Case {
        int textures;
        std::size_t entries;
        stage::LightMapMode mode;
        bool directions;
    };
    std::uint32_t id = 5;
    // Four textures make two entries of two textures each, with directions. Two or three textures
    // make one entry each, without directions.
    for (const Case& c : {Case{4, 2, stage::LightMapMode::CombinedDirectional, true},
                          Case{2, 2, stage::LightMapMode::NonDirectional, false},
                          Case{3, 3, stage::LightMapMode::NonDirectional, false}}) {
        auto row = Row(id, 105);
        row->iLightMapResID = static_cast<std::int32_t>(200 + id);
        Cfg(105);
        LightMap(200 + id, "ltm_scene" + std::to_string(id), c.textures);
        // The id is raised only after its last use in the round, so the rounds enter scenes 5, 6
        // and 7 with light maps 205, 206 and 207.
        Mgr().GoScene(id++, progress, 0);
        // From the second round on, the previous scene is already loaded and could satisfy the
        // wait at once; this tick gives the change of scene time to begin.
        Tick();
        ASSERT_TRUE(TickUntil([&] { return Cur() && Cur()->IsLoaded(); }));
        const auto& table = stage::LightMapTable::GetInstance();
        ASSERT_EQ(table.Entries().size(), c.entries) << c.textures;
        EXPECT_EQ(table.Mode(), c.mode) << c.textures;
        EXPECT_EQ(table.Entries()[1].direction != nullptr, c.directions) << c.textures;
    }
    auto res = std::make_shared<LightMapResource>(Info(9, "x", eRT_LightMap));
    EXPECT_FALSE(res->IsValildResource());
    EXPECT_EQ(ResourceManagerFactory::GetManager(eRT_LightMap)->GetCacheTimeSetting(), 15.0f);
}

}  // namespace
