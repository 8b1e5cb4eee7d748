// The scene configuration file against the python3 files of
// tests/fixtures/scene_cfg.py: the default and the rich file byte for byte
// both ways, wrong types, unknown and damaged blocks, and the Apply
// operations onto the stage's camera, light and scene look.

#include "HaldenEngine/Scene/CamBlendSkyBoxData.h"
#include "HaldenEngine/Scene/DirectionLightData.h"
#include "HaldenEngine/Scene/EntityInfoListData.h"
#include "HaldenEngine/Scene/MapPointData.h"
#include "HaldenEngine/Scene/RenderSettingData.h"
#include "HaldenEngine/Scene/ShadowData.h"
#include "SceneTestSupport.h"
#include "Stage/assets/BundleFile.h"
#include "Stage/assets/TextAsset.h"
#include "Stage/core/LogSink.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/SceneLook.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/TestPaths.h"

namespace {

using scenetest::Fixture;
using scenetest::Read;
using scenetest::Written;
using stage::Colour;
using stage::Vector3;
using stage::Vector4;

// The flags are read in the order static, light map, casts shadow, receives shadow, and the array
// must hold four. Size comes before centre, and both are plain vectors, so swapping them would go
// unnoticed by the compiler. The light-map fields keep their defaults for the caller to fill.
EntityBaseInfo Record(Vector3 pos, Vector3 scale, stage::Rotation rot, bool flags[4], std::uint32_t id, const char* name,
                      ResType type, int layer, Vector3 size, Vector3 centre) {
    EntityBaseInfo e;
    e.m_vPos = pos;
    e.m_vScale = scale;
    e.m_vRotate = rot;
    e.m_bStatic = flags[0];
    e.m_bLightMap = flags[1];
    e.m_bCastShadow = flags[2];
    e.m_bReceShadow = flags[3];
    e.m_nResID = id;
    e.m_strName = name;
    e.m_eResType = type;
    e.ilayer = layer;
    e.m_vSize = size;
    e.m_vCenter = centre;
    return e;
}

// The values of scene_cfg.py's rich file.
void FillRich(SceneCfg& cfg) {
    // The getters give pointers to the blocks inside the configuration, so the values are written
    // in place. They must agree with the python file field by field, because the result is
    // compared with it byte for byte.
    DirectionLightData& l = *cfg.GetDirLightData();
    l.m_Color = {0.5f, 0.25f, 0.75f, 1};
    l.m_fIntensity = 1.5f;
    l.m_uCookie = 7;
    l.m_uCookieSize = 20;
    l.m_uCullMask = -1;
    l.m_uLightMode = 1;
    // Not of unit length: 0.25 + 0.5625 = 0.8125. The file keeps the raw numbers, and they are
    // normalised only when the light is set.
    l.m_quat = Vector4(0, 0.5f, 0, 0.75f);
    ShadowData& s = *cfg.GetShadowData();
    s.m_uShadowMode = 2;
    s.m_fShadowStrength = 0.75f;
    s.m_fShadowBias = 0.125f;
    s.m_fSoftness = 2;
    s.m_fSoftnessFade = 0.5f;
    CamBlendSkyBoxData& c = *cfg.GetCamBlendSkyBoxData();
    c.m_fFov = 60;
    c.m_fFar = 200;
    c.m_fNear = 0.5f;
    c.m_nCullingMask = 0x7FFF;
    c.m_fBlurSepred = 2.5f;
    c.m_fUseAlphaMask = 0.25f;
    c.m_fBloomIntensity = 2;
    c.m_fBloomThreshhold = 0.75f;
    c.m_nBlurInterations = 3;
    c.m_bBlendMode = true;
    c.m_colBGColor = {0.25f, 0.5f, 0.75f, 1};
    c.MainColor = {1, 0.5f, 0.25f, 1};
    c.RimColor = {0.5f, 0.5f, 0.5f, 1};
    c.fPower = 3;
    c.ShadowColor = {0.125f, 0.25f, 0.375f, 1};
    c.HighLightColor = {1, 1, 0.5f, 1};
    c.fCutOff = 0.5f;
    // The two sets of flags are opposite in every position, so flags written in the wrong order
    // cannot pass by chance.
    bool tree[4] = {true, false, true, true};
    bool bridge[4] = {false, true, false, false};
    auto& list = cfg.GetEntityInfoListModel()->m_ListAllEntityBaseInfo;
    list.push_back(Record({1, 2, 3}, {2, 2, 2}, stage::Rotation(), tree, 1001, "tree_01", ResType(1),
                          8, {4, 4, 4}, {1, 2, 3}));
    // The name has two characters but six bytes in UTF-8, so a length counted in characters would
    // damage everything after it.
    EntityBaseInfo b = Record({-10.5f, 0.25f, 7}, {1, 1.5f, 1}, stage::Rotation(0, 0.5f, 0, 0.75f), bridge, 2002,
                              "石桥", ResType(2), 9, {8, 2, 3}, {-10.5f, 1, 7});
    // The count has to match the three lists below, which hold two entries each. The second entry
    // has no name and the index -1, the two values that stand for nothing.
    b.m_nLmCount = 2;
    b.m_strLmName = {"lm_a", stage::NullableString()};
    b.m_vLmScale = {Vector4(1, 1, 0, 0), Vector4(0.5f, 0.5f, 0.25f, 0.25f)};
    b.m_nLm = {3, -1};
    list.push_back(b);
    RenderSettingData& r = *cfg.GetRenderSettingBoxData();
    r.m_nTerrainLightIndex = 2;
    r.m_colorAmbientLight = {0.25f, 0.25f, 0.5f, 1};
    r.m_fFlareStrength = 0.5f;
    r.m_bFog = true;
    r.m_FogColor = {0.5f, 0.5f, 0.5f, 1};
    r.m_fFogDensity = 0.02f;
    r.m_fFogEndDistance = 150;
    r.m_fogMode = 1;
    r.m_fFogStartDistance = 10;
    r.m_fHaloStrength = 0.75f;
    // The last point holds edge values: type 255 must come back as 255 and not as a negative
    // number, and its last field is -1.
    cfg.GetMapPointDataBlock()->ListPoints = {{{10.5f, 20.25f}, 1, 100}, {{-5, 7.5f}, 2, 101}, {{0, 0}, 255, -1}};
}

class SceneCfgFile : public ::testing::Test {
protected:
    // As a member it exists before the test body creates a configuration and outlives it.
    scenetest::SceneBlocks blocks;
};

TEST_F(SceneCfgFile, TheDefaultFileIs387BytesAndReadsBackItsDefaults) {
    SceneCfg cfg;
    // The default file is checked three ways: its length, its bytes against python's, and its
    // bytes after being read and written again. The single values below then say which default is
    // wrong when the bytes differ.
    const auto bytes = Written(cfg);
    EXPECT_EQ(bytes.size(), 387u);
    EXPECT_EQ(bytes, Fixture("default.bin"));
    SceneCfg back;
    ASSERT_TRUE(Read(back, Fixture("default.bin")));
    EXPECT_TRUE(back.IsGood());
    EXPECT_EQ(Written(back), bytes);
    EXPECT_EQ(back.GetDirLightData()->m_uCookieSize, 10u);
    EXPECT_EQ(back.GetDirLightData()->m_uLightMode, 2u);
    EXPECT_EQ(back.GetShadowData()->m_uShadowMode, 1);
    // 0.3 has no exact binary form, hence the comparison with a tolerance; the numbers compared
    // exactly here can be represented exactly.
    EXPECT_FLOAT_EQ(back.GetShadowData()->m_fShadowStrength, 0.3f);
    EXPECT_EQ(back.GetCamBlendSkyBoxData()->m_fFar, 60.0f);
    EXPECT_EQ(back.GetCamBlendSkyBoxData()->m_colBGColor, Colour::Black());
    EXPECT_EQ(back.GetRenderSettingBoxData()->m_nTerrainLightIndex, -1);
    EXPECT_TRUE(back.GetEntityInfoListModel()->m_ListAllEntityBaseInfo.empty());
    EXPECT_TRUE(back.GetMapPointDataBlock()->ListPoints.empty());
    // These two parts are not created by reading a default file, so callers have to expect null.
    EXPECT_EQ(back.GetTerrainHeightData(), nullptr);
    EXPECT_EQ(back.GetBlockData(), nullptr);
}

TEST_F(SceneCfgFile, TheRichFileRoundTripsByteForByteBothWays) {
    SceneCfg cfg("scene_404", 256, 256);
    FillRich(cfg);
    // Comparing with python's file first matters: a field that both writer and reader left out
    // would still survive a plain round trip.
    EXPECT_EQ(Written(cfg), Fixture("rich.bin")) << "the writer makes python's file";

    // Built without a name, so the name checked below can only have come from the file.
    SceneCfg back;
    ASSERT_TRUE(Read(back, Fixture("rich.bin")));
    EXPECT_TRUE(back.IsGood());
    EXPECT_EQ(back.GetName(), "scene_404");
    EXPECT_EQ(Written(back), Fixture("rich.bin")) << "the reader takes every field";
    const auto& list = back.GetEntityInfoListModel()->m_ListAllEntityBaseInfo;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].m_strName.Value(), "石桥");
    ASSERT_EQ(list[1].m_nLmCount, 2);
    // The writer was given a null name, which the file holds as an empty one, and the reader turns
    // it back into null.
    EXPECT_TRUE(list[1].m_strLmName[1].IsNull()) << "an empty light-map name reads as none";
    EXPECT_EQ(list[1].m_nLm[1], -1);
    EXPECT_EQ(back.GetMapPointDataBlock()->ListPoints[2].type, 255);
    EXPECT_TRUE(back.GetCamBlendSkyBoxData()->m_bBlendMode);
}

// The main city's configuration that tools/make_content.py writes into the
// bundled content: static models, the trigger volumes of the forge, the
// kitchen, the growing field, the library and the tower, each in a 2 m box
// at its place in the town, then the town square's block around them and
// the wine guest's building; the models appended after it (the town's
// trigger zones, in a box flat in x that holds no role, the travel point,
// the gate and the tea house) follow.
TEST_F(SceneCfgFile, TheBundledMainCityPlacesTheBuildingVolumesAndTheSquare) {
    // This is the real content from the source tree and not a fixture, so a change in how the town
    // is laid out shows up here.
    const auto bundle = stage::BundleFile::Open(std::filesystem::path(TERVALO_SOURCE_DIR) / "content/res/cfg_scene-001.bundle");
    ASSERT_NE(bundle, nullptr);
    const auto assets = bundle->LoadAllAssets();
    ASSERT_EQ(assets.size(), 1u);
    // The cast gives null when the bundle's asset is not a text asset, and the test stops before
    // it is used.
    const auto text = std::dynamic_pointer_cast<stage::TextAsset>(assets.front());
    ASSERT_NE(text, nullptr);
    SceneCfg cfg;
    ASSERT_TRUE(Read(cfg, text->Bytes()));
    EXPECT_TRUE(cfg.IsGood());
    EXPECT_EQ(cfg.GetName(), "cfg_scene-001");
    struct Volume {
        const char* name;
        std::uint32_t resId;
        Vector3 pos;
    };
    // The order counts: these six are compared by index with the start of the list, the square
    // must follow at index 6 and the guest's building at index 7.
    const Volume volumes[] = {{"mdl_build_forge", 207u, Vector3(2, 0, 1)},
                              {"mdl_build_kitchen", 210u, Vector3(4, 0, 1)},
                              {"1", 213u, Vector3(6, 0, 1)},  // named by its growing area
                              {"mdl_build_library", 217u, Vector3(8, 0, 1)},
                              {"mdl_build_tower", 254u, Vector3(10, 0, 1)},
                              {"mdl_build_petmap", 8003u, Vector3(18, 0, 1)}};
    // Volumes added later come after the square, at their height in the town.
    const Volume later[] = {{"mdl_fly_ferry", 1001u, Vector3(6, 10, 6)},
                            {"mdl_gate_east", 1002u, Vector3(16, 10, 8)},
                            {"mdl_build_teahouse", 1003u, Vector3(20, 0, 1)}};
    const auto& list = cfg.GetEntityInfoListModel()->m_ListAllEntityBaseInfo;
    // At least 6 + 2 + 3 = 11 models. More may be added at the end, but a shorter list has to stop
    // the test before the fixed indices are read.
    ASSERT_GE(list.size(), std::size(volumes) + 2 + std::size(later));
    for (const Volume& v : later) {
        // The search starts at index 7, just after the square, so a model placed among the first
        // volumes is not found. The order of the later ones among themselves is free.
        const auto it = std::find_if(list.begin() + std::size(volumes) + 1, list.end(),
                                     [&](const auto& e) { return e.m_strName.Value() == v.name; });
        ASSERT_NE(it, list.end()) << v.name;
        EXPECT_EQ(it->m_nResID, v.resId) << v.name;
        EXPECT_EQ(it->m_vPos, v.pos) << v.name;
        EXPECT_EQ(it->m_vSize, Vector3(2, 2, 2)) << v.name;
        EXPECT_TRUE(it->m_bStatic) << v.name;
    }
    for (std::size_t i = 0; i < std::size(volumes); ++i) {
        EXPECT_EQ(list[i].m_strName.Value(), volumes[i].name) << i;
        EXPECT_EQ(list[i].m_nResID, volumes[i].resId) << i;
        EXPECT_EQ(list[i].m_eResType, eRT_Model) << i;
        EXPECT_EQ(list[i].m_vPos, volumes[i].pos) << i;
        EXPECT_EQ(list[i].m_vCenter, volumes[i].pos) << i;
        EXPECT_EQ(list[i].m_vSize, Vector3(2, 2, 2)) << i;
        EXPECT_TRUE(list[i].m_bStatic) << i;
    }
    const auto& square = list[std::size(volumes)];
    EXPECT_EQ(square.m_strName.Value(), "mdl_town_square");
    EXPECT_EQ(square.m_nResID, 211u);
    EXPECT_EQ(square.m_vCenter, Vector3(0, 0, 0));
    // The box reaches 100 to either side of the origin in x and z and 20 up and down, so it
    // encloses the boxes of the volumes, which are 2 wide.
    EXPECT_EQ(square.m_vSize, Vector3(200, 40, 200));
    // After the square, the wine guest's building, where a visiting NPC is met.
    const auto& visit = list[std::size(volumes) + 1];
    EXPECT_EQ(visit.m_strName.Value(), "mdl_build_visit");
    EXPECT_EQ(visit.m_nResID, 7001u);
    EXPECT_EQ(visit.m_vPos, Vector3(12, 0, 1));
    EXPECT_EQ(visit.m_vSize, Vector3(2, 2, 2));
    // Found by name anywhere in the list, since its position is not fixed.
    const auto zones = std::find_if(list.begin(), list.end(),
                                    [](const auto& e) { return e.m_strName.Value() == "mdl_town_zones"; });
    ASSERT_NE(zones, list.end());
    EXPECT_EQ(zones->m_nResID, 6001u);
    EXPECT_EQ(zones->m_vSize.x, 0.0f);
    // The secret hall comes after the square, so the role standing in the
    // town is never counted inside it.
    const auto hall = std::find_if(list.begin(), list.end(),
                                   [](const auto& e) { return e.m_strName.Value() == "mdl_build_secret"; });
    ASSERT_NE(hall, list.end());
    EXPECT_EQ(hall->m_nResID, 5001u);
    EXPECT_EQ(hall->m_vPos, Vector3(16, 0, 1));
    EXPECT_EQ(hall->m_vSize, Vector3(2, 2, 2));
    EXPECT_GT(cfg.GetCamBlendSkyBoxData()->m_fFar, 100.0f) << "the main camera sees the town";
    EXPECT_FLOAT_EQ(cfg.GetDirLightData()->m_fIntensity, 1.0f);
}

TEST_F(SceneCfgFile, BoneRecordsGoToTheBoneList) {
    SceneCfg cfg;
    bool flags[4] = {false, false, false, false};
    auto& list = cfg.GetEntityInfoListModel()->m_ListAllEntityBaseInfo;
    // Both records are put into the main list before writing. The split happens on reading and
    // goes by the stored type, and the ids 1 and 2 show which record went where.
    list.push_back(Record({}, {1, 1, 1}, {}, flags, 1, "a", eRT_Bone, 0, {}, {}));
    list.push_back(Record({}, {1, 1, 1}, {}, flags, 2, "b", ResType(1), 0, {}, {}));
    SceneCfg back;
    ASSERT_TRUE(Read(back, Written(cfg)));
    ASSERT_EQ(back.GetEntityInfoListModel()->GetListBoneEntity().size(), 1u);
    EXPECT_EQ(back.GetEntityInfoListModel()->GetListBoneEntity()[0].m_nResID, 1u);
    ASSERT_EQ(back.GetEntityInfoListModel()->GetListEntity().size(), 1u);
    EXPECT_EQ(back.GetEntityInfoListModel()->GetListEntity()[0].m_nResID, 2u);
}

TEST_F(SceneCfgFile, BoneRecordsSurviveAReadAndAWrite) {
    SceneCfg cfg;
    // This file holds one bone record and two others, and reading sorts them into the two lists.
    ASSERT_TRUE(Read(cfg, Fixture("bones.bin")));
    ASSERT_EQ(cfg.GetEntityInfoListModel()->GetListBoneEntity().size(), 1u);
    ASSERT_EQ(cfg.GetEntityInfoListModel()->GetListEntity().size(), 2u);
    const std::vector<std::uint8_t> once = Written(cfg);
    EXPECT_EQ(once, Fixture("bones_written.bin")) << "the main list, then the bone list";

    // Once written in the order main list, then bones, the file has to be stable: a second read
    // and write must give the same bytes. The light-map fields of the bone are checked too, as
    // they belong to the record's variable part.
    SceneCfg back;
    ASSERT_TRUE(Read(back, once));
    const auto& bones = back.GetEntityInfoListModel()->GetListBoneEntity();
    ASSERT_EQ(bones.size(), 1u);
    EXPECT_EQ(bones[0].m_nResID, 3003u);
    EXPECT_EQ(bones[0].m_strName.Value(), "skeleton_01");
    ASSERT_EQ(bones[0].m_nLmCount, 1);
    EXPECT_EQ(bones[0].m_strLmName[0].Value(), "lm_b");
    EXPECT_EQ(back.GetEntityInfoListModel()->GetListEntity().size(), 2u);
    EXPECT_EQ(Written(back), once);
}

TEST_F(SceneCfgFile, AnotherFileTypeKeepsTheDefaultsAndIsNotGood) {
    SceneCfg cfg;
    // The file's kind is checked before any block is filled, so a refused file leaves nothing
    // behind. Writing the configuration out again tests every field at once against the default
    // file.
    const ReadResult read = Read(cfg, Fixture("wrong_type.bin"));
    EXPECT_EQ(read.Reason(), ReadRefusal::WrongKind);
    EXPECT_FALSE(cfg.IsGood());
    EXPECT_EQ(Written(cfg), Fixture("default.bin"));
}

TEST_F(SceneCfgFile, AnUnregisteredBlockNameEndsTheReadRefusedAndTheBlocksBeforeKeepTheirData) {
    SceneCfg cfg;
    // Holds the messages of this read; the test checks the result alone.
    stage::LogCapture quiet;
    const ReadResult read = Read(cfg, Fixture("unregistered.bin"));
    EXPECT_EQ(read.Reason(), ReadRefusal::UnknownPart);
    EXPECT_EQ(read.Field(), "bogus");
    // The read is not undone when it is refused: the light and shadow blocks before the unknown
    // one keep what the file gave them (intensity 1.5, mode 2 instead of the default 1), and the
    // camera block after it stays at its defaults. A caller has to look at the result, since a
    // refused configuration can be partly filled.
    EXPECT_EQ(cfg.GetDirLightData()->m_fIntensity, 1.5f);
    EXPECT_EQ(cfg.GetShadowData()->m_uShadowMode, 2);
    EXPECT_EQ(cfg.GetCamBlendSkyBoxData()->m_fFar, 60.0f) << "after the unknown block: defaults";
    EXPECT_TRUE(cfg.GetEntityInfoListModel()->m_ListAllEntityBaseInfo.empty());
}

TEST_F(SceneCfgFile, ADamagedBlockEndsTheReadWithOneErrorNamingIt) {
    const struct {
        const char* file;
        const char* block;
    } cases[] = {
        {"damaged_count.bin", "entityList"},
        {"damaged_lightmaps.bin", "entityList"},
        {"damaged_points.bin", "mapPoint"},
    };
    for (const auto& c : cases) {
        // A new capture for each file, so the count of exactly one error belongs to that file
        // alone.
        stage::LogCapture log;
        SceneCfg cfg;
        const ReadResult read = Read(cfg, Fixture(c.file));
        EXPECT_EQ(read.Reason(), ReadRefusal::BadValue) << c.file;
        EXPECT_EQ(read.Field(), c.block) << c.file;
        EXPECT_FALSE(cfg.IsGood()) << c.file;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << c.file;
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, c.block)) << c.file;
        EXPECT_EQ(cfg.GetDirLightData()->m_fIntensity, 1.5f) << c.file << ": the blocks before keep their data";
        // The entity list has to be empty only when it is the damaged block. With
        // damaged_points.bin the second half is true, and the list may hold what was read before
        // the points.
        EXPECT_TRUE(cfg.GetEntityInfoListModel()->m_ListAllEntityBaseInfo.empty() ||
                    std::string(c.block) != "entityList")
            << c.file << ": the damaged block keeps its defaults";
        // Empty in all three cases: the points are either the damaged block or not filled because
        // the read ended earlier.
        EXPECT_TRUE(cfg.GetMapPointDataBlock()->ListPoints.empty()) << c.file;
    }
}

// Adds a world with a camera tagged as the main one and a light, which stand in for the stage the
// configuration is applied to. The world and the scene look are singletons, so both are reset
// before and after each test; the node and component pointers belong to the world and are of no
// use after that.
class SceneCfgApply : public SceneCfgFile {
protected:
    void SetUp() override {
        stage::World::ResetInstance();
        stage::SceneLook::ResetInstance();
        auto& world = stage::World::GetInstance();
        cameraNode = world.CreateNode("Main Camera");
        cameraNode->SetTag(stage::CameraView::kMainCameraTag);
        camera = cameraNode->AddComponent<stage::CameraView>();
        lightNode = world.CreateNode("GameMainLight");
        light = lightNode->AddComponent<stage::LightSource>();
    }
    void TearDown() override {
        stage::World::ResetInstance();
        stage::SceneLook::ResetInstance();
    }
    stage::SceneNode* cameraNode = nullptr;
    stage::SceneNode* lightNode = nullptr;
    stage::CameraView* camera = nullptr;
    stage::LightSource* light = nullptr;
};

TEST_F(SceneCfgApply, ApplyDataSetsTheCameraAndTheLight) {
    SceneCfg cfg;
    ASSERT_TRUE(Read(cfg, Fixture("rich.bin")));
    // Applying copies values onto the given components, which are passed in rather than looked up.
    cfg.ApplyData(camera, light);
    EXPECT_EQ(camera->NearClip(), 0.5f);
    EXPECT_EQ(camera->FarClip(), 200.0f);
    // The file's background colour is (0.25, 0.5, 0.75), so black shows that the saved one is not
    // applied.
    EXPECT_EQ(camera->Background(), Colour::Black());
    EXPECT_EQ(light->CullingMask(), 0xE008BF11u) << "the saved mask is not used";
    EXPECT_EQ(light->Intensity(), 1.5f);
    EXPECT_EQ(light->GetColour(), (Colour{0.5f, 0.25f, 0.75f, 1}));
    // The file's light mode 1 becomes per-pixel rendering, and its shadow mode 2 becomes soft
    // shadows.
    EXPECT_EQ(light->RenderMode(), stage::LightRenderMode::ForcePixel);
    EXPECT_EQ(light->Shadows(), stage::ShadowKind::Soft);
    EXPECT_EQ(light->ShadowStrength(), 0.75f);
    EXPECT_EQ(light->ShadowBias(), 0.125f);
    // The saved (0, 0.5, 0, 0.75) has length about 0.901 and becomes about (0, 0.555, 0, 0.832). A
    // dot product of 1 between unit rotations means they are the same, and the small tolerance
    // takes up rounding.
    const stage::Rotation expected = stage::Rotation(0, 0.5f, 0, 0.75f).Normalized();
    EXPECT_NEAR(stage::Rotation::Dot(lightNode->GetPlacement().LocalRotation(), expected), 1.0f, 1e-6f);
}

TEST_F(SceneCfgApply, ANarrowClipRangeIsLoggedAndStillApplied) {
    SceneCfg cfg;
    cfg.GetCamBlendSkyBoxData()->m_fNear = 1.0f;
    // The range is 1.05 - 1.0 = 0.05, below the limit of 0.1. The error is only a warning to
    // whoever set up the scene: the camera still gets both values.
    cfg.GetCamBlendSkyBoxData()->m_fFar = 1.05f;
    stage::LogCapture log;
    cfg.ApplyData(camera, light);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Camera Far - Near < 0.1f"));
    EXPECT_EQ(camera->NearClip(), 1.0f);
    EXPECT_EQ(camera->FarClip(), 1.05f);
    stage::LogCapture none;
    // The range is still too narrow, so the empty log shows that a missing camera ends the call
    // before the range is even checked.
    cfg.ApplyData(nullptr, light);
    EXPECT_EQ(none.Count(), 0u) << "nothing without a camera";
}

TEST_F(SceneCfgApply, ApplyRenderSettingAndMapPoints) {
    SceneCfg cfg;
    ASSERT_TRUE(Read(cfg, Fixture("rich.bin")));
    // Takes no target, because the values go to the global scene look that the fixture has reset.
    cfg.ApplyRenderSetting();
    const stage::SceneLook& look = stage::SceneLook::GetInstance();
    EXPECT_TRUE(look.fog);
    EXPECT_EQ(look.ambientLight, (Colour{0.25f, 0.25f, 0.5f, 1}));
    EXPECT_EQ(look.fogColour, (Colour{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(look.fogDensity, 0.02f);
    EXPECT_EQ(look.fogEnd, 150.0f);
    EXPECT_EQ(look.fogStart, 10.0f);
    EXPECT_EQ(look.flareStrength, 0.5f);
    EXPECT_EQ(look.haloStrength, 0.75f);
    // The saved fog mode 1 is the linear one, which works with the start and end distances checked
    // above.
    EXPECT_EQ(look.fogMode, stage::FogMode::Linear);
    std::vector<MapPoint>* points = nullptr;
    // The pointer is set to the block's own list and nothing is copied. It is valid only as long
    // as the configuration lives, and changes made through it change the configuration.
    cfg.ApplyMapPoint(points);
    ASSERT_EQ(points, &cfg.GetMapPointDataBlock()->ListPoints) << "the block's own list";
    EXPECT_EQ(points->size(), 3u);
}

}  // namespace
