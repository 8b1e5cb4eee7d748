// Follow cameras: each draws its own target only, ends after its target,
// and stands where the main camera shows the target.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Stage/render/CameraView.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/RenderBuilders.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/PlayerCamera.h"
#include "Tervalo/GameState/GameData.h"

namespace {

// Which cameras drew the renderer of its node.
class DrawLog : public stage::NodeComponent {
public:
    void OnAboutToDraw(stage::CameraView& camera) override { seen.push_back(&camera); }
    bool Saw(const stage::CameraView* c) const { return std::find(seen.begin(), seen.end(), c) != seen.end(); }
    std::vector<stage::CameraView*> seen;
};

class FollowCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerCamera::ResetStatics();
        GameData::ResetInstance();
    }
    void TearDown() override {
        PlayerCamera::ResetStatics();
        GameData::ResetInstance();
    }
    // The template: a disabled camera drawing layer 21 only, after the main one.
    stage::SceneNode* Template() {
        stage::SceneNode* n = fx.GetWorld().CreateNode("FollowCameras");
        n->SetActive(false);  // switched off before they ever go live, as a document does
        auto* cam = n->AddComponent<stage::CameraView>();
        cam->SetCullingMask(1u << 21);
        cam->SetDepth(2.0f);
        cam->SetEnabled(false);
        n->AddComponent<PlayerCamera>()->SetEnabled(false);
        n->SetActive(true);
        return n;
    }
    stage::CameraView* OrthoCamera(const char* name, const stage::Vector3& pos) {
        stage::SceneNode* n = fx.GetWorld().CreateNode(name);
        n->GetPlacement().SetWorldPosition(pos);
        n->GetPlacement().SetEulerAngles({90.0f, 0.0f, 0.0f});  // looking down, screen up along +z
        auto* cam = n->AddComponent<stage::CameraView>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5.0f);  // 72 pixels a unit on 1280 x 720
        return cam;
    }
    stage::SceneNode* Pet(const char* name, const stage::Vector3& pos) {
        stage::SurfaceRenderer* r = stage::RenderBuilders::Box(fx.GetWorld(), name, pos, {1.0f, 1.0f, 1.0f}, 15);
        r->Node()->AddComponent<DrawLog>();
        return r->Node();
    }
    static stage::CameraView* CameraOf(PlayerCamera* p) { return p->Node()->GetComponent<stage::CameraView>(); }

    stage::WorldFixture fx;
};

TEST_F(FollowCameraTest, EachFollowCameraDrawsItsOwnTargetOnly) {
    stage::SceneNode* a = Pet("PetA", {0.0f, 0.0f, 5.0f});
    stage::SceneNode* b = Pet("PetB", {1.0f, 0.0f, 5.0f});
    EXPECT_EQ(PlayerCamera::CreatePlayerFollowCam(a, "_cam"), nullptr) << "no template";
    Template();
    stage::CameraView* main = stage::RenderBuilders::Camera(fx.GetWorld(), {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f},
                                                            true, "GameMainCamera");
    GameData::ResetInstance();  // looks the template up again
    PlayerCamera* followA = PlayerCamera::CreatePlayerFollowCam(a, "_cam");
    PlayerCamera* followB = PlayerCamera::CreatePlayerFollowCam(b, "_cam");
    ASSERT_NE(followA, nullptr);
    ASSERT_NE(followB, nullptr);
    EXPECT_EQ(followA->Node()->Name(), "PetA_cam");
    EXPECT_EQ(a->Layer(), 21) << "before any culling hook";
    EXPECT_EQ(b->Layer(), 21);
    EXPECT_EQ(PlayerCamera::PlayerCameras().size(), 2u);

    fx.Step();
    EXPECT_EQ(PlayerCamera::GetInstance(), followA);
    const DrawLog* logA = a->GetComponent<DrawLog>();
    const DrawLog* logB = b->GetComponent<DrawLog>();
    EXPECT_TRUE(logA->Saw(CameraOf(followA)));
    EXPECT_FALSE(logA->Saw(CameraOf(followB)));
    EXPECT_TRUE(logB->Saw(CameraOf(followB)));
    EXPECT_FALSE(logB->Saw(CameraOf(followA)));
    EXPECT_TRUE(logA->Saw(main));
    EXPECT_TRUE(logB->Saw(main));
    // The hook leaves the layers alone for a camera that follows nobody.
    a->SetLayer(3);
    stage::CameraView::NotifyBeforeCull(*main);
    EXPECT_EQ(a->Layer(), 3);

    // The target destroyed at the end of one frame, its camera at the end of the next.
    stage::NodeRef camA(followA->Node());
    fx.GetWorld().Destroy(a);
    fx.Step();
    EXPECT_TRUE(camA);
    fx.Step();
    EXPECT_FALSE(camA);
    EXPECT_EQ(PlayerCamera::PlayerCameras().size(), 1u);
    EXPECT_EQ(PlayerCamera::GetInstance(), nullptr);
}

TEST_F(FollowCameraTest, AFollowCameraStandsWhereTheMainCameraShowsItsTarget) {
    Template();
    stage::CameraView* role = OrthoCamera("GameMainCamera_Role", {0.0f, 10.0f, 0.0f});
    OrthoCamera("GameMainCamera", {2.0f, 10.0f, 1.0f});
    stage::SceneNode* pet = Pet("Pet", {3.0f, 0.0f, 4.0f});
    PlayerCamera* follow = PlayerCamera::CreatePlayerFollowCam(pet, "_cam");
    ASSERT_NE(follow, nullptr);
    fx.Step();
    // Role camera: the pet at (856, 648), one step right 360 pixels, one step up 360.
    // Main camera: the pet at (712, 576), so d = (-144, -72).
    // Right shift 1 x (-144 x 5 / 360) = -2 along x; up shift -0.5 x (-72 x 5 / 360) = 0.5 along z.
    const stage::Vector3 at = follow->Node()->GetPlacement().WorldPosition();
    EXPECT_NEAR(at.x, -2.0f, 1e-3f);
    EXPECT_NEAR(at.y, 10.0f, 1e-3f);
    EXPECT_NEAR(at.z, 0.5f, 1e-3f);
    EXPECT_EQ(CameraOf(follow)->OrthographicSize(), role->OrthographicSize());
}

TEST_F(FollowCameraTest, ATargetOnTheCameraAxisGivesAFinitePose) {
    Template();
    stage::RenderBuilders::Camera(fx.GetWorld(), {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, false, "GameMainCamera_Role");
    stage::RenderBuilders::Camera(fx.GetWorld(), {1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f}, true, "GameMainCamera");
    // The upward step runs along the view: it covers no pixels.
    stage::SceneNode* pet = Pet("Pet", {0.0f, 0.0f, 10.0f});
    PlayerCamera* follow = PlayerCamera::CreatePlayerFollowCam(pet, "_cam");
    ASSERT_NE(follow, nullptr);
    fx.Step();
    const stage::Vector3 at = follow->Node()->GetPlacement().WorldPosition();
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_NE(at.x, 0.0f) << "the sideways shift still applies";
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_EQ(at.z, 0.0f);
}

}  // namespace
