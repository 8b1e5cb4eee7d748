// The fog-of-war view and camera framing of a generated map, and the
// layout check area.

#include <gtest/gtest.h>

#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/PlayerData/CAdjustSceneInfo.h"
#include "tests/HaldenEngine/Scene/SceneLoadSupport.h"

namespace {

// The generator object of the scene manager's generated map, with its
// Layer0, fog-of-war camera and plane; the hub's scene-fitting record.
class LogicCommonMapTest : public scenetest::SceneLoadTest {
protected:
    // The singletons and the scene-fitting record outlive a test, so SetUp and TearDown both put
    // them back to their defaults. No test here then reads another's scene size or check area.
    void SetUp() override {
        SceneLoadTest::SetUp();
        GameData::ResetInstance();
        LogicCommon::ResetInstance();
        CAdjustSceneInfo::Current() = CAdjustSceneInfo{};
        stage::World& world = stage::World::GetInstance();
        generator = world.CreateNode("Generator");
        SceneManager::GetInstance().GenMap().m_ProducalMapGenerator = stage::NodeRef(generator);
        // Layer0 spans x 10..90 and z 5..65: 80 wide, 60 deep.
        stage::SceneNode* layer = world.CreateNode("Layer0", generator);
        auto geometry = std::make_shared<stage::GeometryBuffer>();
        stage::Bounds bounds;
        bounds.SetMinMax({10.0f, 0.0f, 5.0f}, {90.0f, 2.0f, 65.0f});
        geometry->SetBounds(bounds);
        layer->AddComponent<stage::SurfaceRenderer>()->SetGeometry(geometry);
        camera = world.CreateNode("FogOfWarCamera", generator);
        camera->AddComponent<stage::CameraView>();
        // Framing must keep the height of 50 and the yaw of 30; the x of 1 and z of 2 are there to
        // be replaced by the centre of Layer0.
        camera->GetPlacement().SetLocalPosition({1.0f, 50.0f, 2.0f});
        camera->GetPlacement().SetLocalEulerAngles({90.0f, 30.0f, 0.0f});
        plane = world.CreateNode("FogOfWarPlane", generator);
    }
    void TearDown() override {
        GameData::ResetInstance();
        LogicCommon::ResetInstance();
        CAdjustSceneInfo::Current() = CAdjustSceneInfo{};
        SceneLoadTest::TearDown();
    }
    // A loaded current scene with one block.
    void LoadScene() {
        Row(5, 105)->iLightMapResID = -1;
        Cfg(105, {scenetest::Scenery(1, "mdl_Scene_A", {40, 0, 64}, {20, 8, 20})});
        Mgr().GoScene(5, progress, 0);
        ASSERT_TRUE(TickUntil([&] { return Mgr().IsLoaded(); }));
        SceneManager::GetInstance().GenMap().m_ProducalMapGenerator = stage::NodeRef(generator);
    }
    stage::SceneNode* generator = nullptr;
    stage::SceneNode* camera = nullptr;
    stage::SceneNode* plane = nullptr;
};

// Width and height go in by reference and come back as the side of the square: the larger of 80
// and 60, so both become 80. Their start value of 1024 differs from that, which shows that the
// call writes them.
TEST_F(LogicCommonMapTest, CameraAdjustmentMakesASquareOfTheLargerSide) {
    float width = 1024.0f;
    float height = 1024.0f;
    const auto pos = LogicCommon::Instance().GetCamAdjusPosition(*camera, width, height);
    ASSERT_TRUE(pos);
    EXPECT_FLOAT_EQ(width, 80.0f);
    EXPECT_FLOAT_EQ(height, 80.0f);
    EXPECT_EQ(CAdjustSceneInfo::Current().m_vecSceneSize, (stage::Vector3{80.0f, 0.0f, 80.0f}));
    // The square is centred on Layer0, whose middle is (50, 1, 35): x starts at 50 - 40 = 10 and z
    // at 35 - 40 = -5, outside the layer's own 5..65. The position below takes x and z from that
    // middle and y from the camera.
    EXPECT_EQ(CAdjustSceneInfo::Current().m_vecSceneMin, (stage::Vector3{10.0f, 1.0f, -5.0f}));
    EXPECT_EQ(*pos, (stage::Vector3{50.0f, 50.0f, 35.0f}));
}

// The conditions are met one after another, and the camera's orthographic flag tells whether
// framing ran. It stays false until the camera has been found, a scene is loaded and the main
// light is known.
TEST_F(LogicCommonMapTest, FramingNeedsTheSceneTheCameraAndTheLight) {
    LogicCommon& logic = LogicCommon::Instance();
    auto* view = camera->GetComponent<stage::CameraView>();
    logic.CreateAutoGenerateMapTex();  // the camera not found yet
    // The first flag switches the camera node, the second the plane. The call also makes the
    // camera known to the helper, so it has to come before any framing.
    logic.ShowAutoGenMapFogOfWar(false, true);
    EXPECT_FALSE(camera->ActiveSelf());
    EXPECT_TRUE(plane->ActiveSelf());
    logic.CreateAutoGenerateMapTex();  // no current scene
    EXPECT_FALSE(view->Orthographic());

    LoadScene();
    logic.CreateAutoGenerateMapTex();  // no main light
    EXPECT_FALSE(view->Orthographic());
    stage::SceneNode* light = stage::World::GetInstance().CreateNode("GameMainLight");
    light->AddComponent<stage::LightSource>();
    GameData::GetInstance().InitData();  // finds the persistent light by name
    ASSERT_NE(GameData::GetInstance().GetGameMainLight(), nullptr);
    logic.CreateAutoGenerateMapTex();
    EXPECT_TRUE(view->Orthographic());
    // An orthographic size is half the height of the view, so the square of 80 needs 40.
    EXPECT_FLOAT_EQ(view->OrthographicSize(), 40.0f);
    EXPECT_EQ(camera->GetPlacement().LocalPosition(), (stage::Vector3{50.0f, 50.0f, 35.0f}));
    EXPECT_NEAR(camera->GetPlacement().LocalEulerAngles().y, 30.0f, 1e-3f);
}

// The button stays at (7, 8, 9) until it has a collider, an area is set and the UI camera is
// known.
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
    button->AddComponent<stage::BoxCollider>()->SetSize({20.0f, 10.0f, 1.0f});
    logic.UpdatePlatShowPosX(button, true);  // no UI camera yet
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{7.0f, 8.0f, 9.0f}));

    world.CreateNode("GameMainUICamera")->AddComponent<stage::CameraView>();
    GameData::GetInstance().InitData();
    // The button goes to the low side of the area: 100 less half the area's width (15), half the
    // button's width (10) and a further 10 gives 65. On y the same sum is 50 - 20 - 5 - 10 = 15.
    // Each of these two calls changes its own axis only.
    logic.UpdatePlatShowPosX(button, true);
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{65.0f, 8.0f, 9.0f}));
    logic.UpdatePlatShowPosY(button, true, false);
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{65.0f, 15.0f, 9.0f}));
    // Beside the reference object: its helper child sits at -15 - 10 - 10
    // on x, at the reference's own y and z (local to the reference).
    logic.UpdatePlatShowPosX(button, false);
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{-35.0f, 15.0f, 0.0f}));
    // The reference's y takes the place of the area's: 3 - 20 - 5 - 10 = -32. The x from the call
    // before stays.
    logic.UpdatePlatShowPosY(button, false, true);
    EXPECT_EQ(button->GetPlacement().LocalPosition(), (stage::Vector3{-35.0f, -32.0f, 0.0f}));
}

// The owner is a callback in the shared hub. A key sent before it is set is dropped, not kept for
// later, so three calls leave two entries.
TEST_F(LogicCommonMapTest, TheMapKeyGoesToItsOwnerWhenThereIsOne) {
    LogicCommon::CheckMapKey(12, 777, true);  // no owner: nothing
    std::vector<std::string> keys;
    LogicCommonRows::Hub().mapKey = [&keys](std::int32_t nMapID, std::int64_t lMapKey, bool bReset) {
        keys.push_back(std::to_string(nMapID) + " " + std::to_string(lMapKey) + (bReset ? " reset" : ""));
    };
    LogicCommon::CheckMapKey(12, 777, true);
    LogicCommon::CheckMapKey(3, 5, false);
    EXPECT_EQ(keys, (std::vector<std::string>{"12 777 reset", "3 5"}));
}

}  // namespace
