// The fog-of-war view and camera framing of a generated map, and the
// layout check area.

#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

#include "Stage/physics/BoxCollider.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"

namespace {

using namespace logiccommontest;

struct MapHost : RecordingHost {
    stage::SceneNode* MapGenerator() override { return generator; }
    CAdjustSceneInfo* CurAdjustSceneInfo() override { return hasAdjust ? &adjust : nullptr; }
    bool HasCurrentScene() override { return true; }
    CMapInfo* GetMapInfoByID(std::int32_t id) override { return id == 12 ? &mapInfo : nullptr; }
    std::int32_t CurMapID() override { return 12; }
    bool IsAutoGenMapScene() override { return autoGen; }
    bool IsAutoGenMap() override { return autoGen; }
    std::optional<stage::Vector3> RandomWalkableTilePos() override { return tile; }
    void PlaceMainRole(const stage::Vector3& pos, const std::string& tag) override {
        calls.push_back(tag + " " + std::to_string(int(pos.x)) + " " + std::to_string(int(pos.z)));
    }
    void FillSceneMapPointRandom_Server() override { calls.push_back("fill"); }
    void UpdateAutoGenMap() override { calls.push_back("update"); }
    CMapInfo mapInfo;
    bool autoGen = false;
    std::optional<stage::Vector3> tile;
    std::vector<std::string> calls;
    stage::SceneNode* generator = nullptr;
    CAdjustSceneInfo adjust;
    bool hasAdjust = true;
};

class LogicCommonMapTest : public LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        GameData::ResetInstance();
        map = std::make_shared<MapHost>();
        LogicCommon::SetHost(map);
        stage::World& world = stage::World::GetInstance();
        map->generator = world.CreateNode("Generator");
        // Layer0 spans x 10..90 and z 5..65: 80 wide, 60 deep.
        stage::SceneNode* layer = world.CreateNode("Layer0", map->generator);
        auto geometry = std::make_shared<stage::GeometryBuffer>();
        stage::Bounds bounds;
        bounds.SetMinMax({10.0f, 0.0f, 5.0f}, {90.0f, 2.0f, 65.0f});
        geometry->SetBounds(bounds);
        layer->AddComponent<stage::SurfaceRenderer>()->SetGeometry(geometry);
        camera = world.CreateNode("FogOfWarCamera", map->generator);
        camera->AddComponent<stage::CameraView>();
        camera->GetPlacement().SetLocalPosition({1.0f, 50.0f, 2.0f});
        camera->GetPlacement().SetLocalEulerAngles({90.0f, 30.0f, 0.0f});
        plane = world.CreateNode("FogOfWarPlane", map->generator);
    }
    void TearDown() override {
        GameData::ResetInstance();
        LogicCommonFixture::TearDown();
    }
    stage::WorldFixture fx;
    std::shared_ptr<MapHost> map;
    stage::SceneNode* camera = nullptr;
    stage::SceneNode* plane = nullptr;
};

TEST_F(LogicCommonMapTest, CameraAdjustmentMakesASquareOfTheLargerSide) {
    float width = 1024.0f;
    float height = 1024.0f;
    const auto pos = LogicCommon::Instance().GetCamAdjusPosition(*camera, width, height);
    ASSERT_TRUE(pos);
    EXPECT_FLOAT_EQ(width, 80.0f);
    EXPECT_FLOAT_EQ(height, 80.0f);
    EXPECT_EQ(map->adjust.m_vecSceneSize, (stage::Vector3{80.0f, 0.0f, 80.0f}));
    EXPECT_EQ(map->adjust.m_vecSceneMin, (stage::Vector3{10.0f, 1.0f, -5.0f}));
    EXPECT_EQ(*pos, (stage::Vector3{50.0f, 50.0f, 35.0f}));
}

TEST_F(LogicCommonMapTest, FramingNeedsTheCameraTheLightAndAnAdjustmentRecord) {
    LogicCommon& logic = LogicCommon::Instance();
    logic.ShowAutoGenMapFogOfWar(false, true);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_TRUE(plane->ActiveSelf());

    logic.CreateAutoGenerateMapTex();  // no main light yet
    auto* view = camera->GetComponent<stage::CameraView>();
    EXPECT_FALSE(view->Orthographic());
    stage::SceneNode* light = stage::World::GetInstance().CreateNode("GameMainLight");
    light->AddComponent<stage::LightSource>();
    GameData::GetInstance().InitData();  // finds the persistent light by name
    ASSERT_NE(GameData::GetInstance().GetGameMainLight(), nullptr);
    map->hasAdjust = false;
    logic.CreateAutoGenerateMapTex();
    EXPECT_FALSE(view->Orthographic());

    map->hasAdjust = true;
    logic.CreateAutoGenerateMapTex();
    EXPECT_TRUE(view->Orthographic());
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 40.0f);
    EXPECT_EQ(camera->GetPlacement().LocalPosition(), (stage::Vector3{50.0f, 50.0f, 35.0f}));
    EXPECT_NEAR(camera->GetPlacement().LocalEulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(LogicCommonMapTest, ButtonsMoveBesideTheCheckArea) {
    LogicCommon& logic = LogicCommon::Instance();
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* button = world.CreateNode("Button");
    button->GetPlacement().SetLocalPosition({7.0f, 8.0f, 9.0f});
    logic.UpdatePlatShowPosX(button, true);  // no collider, no area yet
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{7.0f, 8.0f, 9.0f}));

    EXPECT_FALSE(logic.IsNeedCheckBtnPos());
    stage::SceneNode* ref = world.CreateNode("Ref");
    ref->GetPlacement().SetLocalPosition({0.0f, 3.0f, 4.0f});
    logic.SetBtnCheckPos({100.0f, 50.0f, 0.0f}, {30.0f, 40.0f}, ref);
    EXPECT_TRUE(logic.IsNeedCheckBtnPos());
    button->AddComponent<stage::BoxCollider>()->size = {20.0f, 10.0f, 1.0f};
    logic.UpdatePlatShowPosX(button, true);  // no UI camera yet
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{7.0f, 8.0f, 9.0f}));

    world.CreateNode("GameMainUICamera")->AddComponent<stage::CameraView>();
    GameData::GetInstance().InitData();
    logic.UpdatePlatShowPosX(button, true);
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{65.0f, 8.0f, 9.0f}));
    logic.UpdatePlatShowPosY(button, true, false);
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{65.0f, 15.0f, 9.0f}));
    // Beside the reference object: its helper child sits at -15 - 10 - 10
    // on x, at the reference's own y and z (local to the reference).
    logic.UpdatePlatShowPosX(button, false);
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{-35.0f, 15.0f, 0.0f}));
    logic.UpdatePlatShowPosY(button, false, true);
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{-35.0f, -32.0f, 0.0f}));
}

TEST_F(LogicCommonMapTest, MapKeysAndTheResetOfAGeneratedMap) {
    LogicCommon::CheckMapKey(12, 777, true);
    EXPECT_EQ(map->mapInfo.m_lMapKey, 777);
    EXPECT_TRUE(map->calls.empty());  // not a generated map

    map->autoGen = true;
    LogicCommon::CheckMapKey(12, 778, false);
    EXPECT_TRUE(map->calls.empty());
    LogicCommon::CheckMapKey(0, 5, true);  // no tile: the points still go anew
    map->tile = stage::Vector3{3.0f, 1.0f, 4.0f};
    LogicCommon::CheckMapKey(99, 5, true);
    EXPECT_EQ(map->mapInfo.m_lMapKey, 778);
    EXPECT_EQ(map->calls, (std::vector<std::string>{"fill", "update", "LogicCommonNet-CheckMapKey 3 4", "fill",
                                                    "update"}));

    map->mapInfo.SetDoneCount(4);
    map->autoGen = false;
    LogicCommon::CheckClearAutoGenMapByte();
    EXPECT_EQ(map->mapInfo.DoneCount(), 4);
    map->autoGen = true;
    LogicCommon::CheckClearAutoGenMapByte();
    EXPECT_EQ(map->mapInfo.DoneCount(), 0);
    EXPECT_EQ(map->mapInfo.m_lMapKey, 0);
}

}  // namespace
