// The land change, the main role's shake points and a hit's shake with the
// real main camera: the fight camera and
// its field of view, the map's follow view, the hit freeze through the
// creatures' slot and the shake's strength by distance.

#include <cmath>
#include <memory>

#include "Stage/core/LogSink.h"
#include "Stage/tween/ValueTweener.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/AttackState.h"
#include "tests/Tervalo/GameFlow/LandChangeTestSupport.h"

namespace {

using landtest::Kind;
using landtest::LandFixture;

// The fixture puts a real GameMainCamera on the land fixture's main camera node and prepares a
// city map and a fight map, each with its own scene. The tests drive it through a land change, the
// role's shake points or a hit, then read the camera's statics and members. Values set at once are
// checked directly, while those that glide to their target are checked after RunTweens().
class LandChangeCameraTest : public LandFixture {
protected:
    void SetUp() override {
        LandFixture::SetUp();
        // The camera's statics outlive a test, so they are cleared before the new component is
        // added.
        GameMainCamera::ResetStatics();
        cam = mainCamera->Node()->AddComponent<GameMainCamera>();
        Map(1001, 1, Kind::City);
        Map(2001, 2, Kind::Fight);
        city = Scene(1, "city");
        Scene(2, "fight");
    }
    void TearDown() override {
        // A test may have pointed the static ent at its role's entity, so the statics go before
        // the base fixture is torn down.
        GameMainCamera::ResetStatics();
        LandFixture::TearDown();
    }
    bool Change(std::int32_t nMap, std::uint32_t uScene) {
        return Main().ChangeLand(uScene, 1.0f, 2.0f, 0.0f, 0, false, true, false, nMap, 0, 0.0f);
    }
    // Runs the camera object's tweens to their end.
    void RunTweens() {
        stage::ValueTweener& tweens = stage::ValueTweener::For(*cam->Node());
        // At most 200 steps of 0.05, or 10 seconds of tween time; the bound keeps a tween that
        // never ends from hanging the test.
        for (int i = 0; i < 200 && tweens.Count() > 0; ++i) tweens.Advance(0.05f, 0.05f);
    }

    GameMainCamera* cam = nullptr;
    std::shared_ptr<SceneData> city;
};

TEST_F(LandChangeCameraTest, AFightMapTakesTheFightCameraAndOtherMapsTheirFollowView) {
    const auto role = Role();
    ASSERT_EQ(&GameMainCamera::getSingleton(), cam);
    GameState::GetInstance().SetCurMapID(2001);
    Change(2001, 2);
    EXPECT_TRUE(GameMainCamera::FightCamera);
    EXPECT_EQ(mainCamera->FieldOfView(), 20.0f);
    RunTweens();
    EXPECT_EQ(mainCamera->FieldOfView(), 20.0f) << "the zoom leaves a fight's field of view alone";

    // The city: s = the UI camera's size (1 without one), the scene's distances and angles.
    city->fDistance = 10.0f;
    city->fAngleY = 30.0f;
    city->fViewAngle = 50.0f;
    city->fOffsetY = 1.5f;
    GameState::GetInstance().SetCurMapID(1001);
    Change(1001, 1);
    EXPECT_FALSE(GameMainCamera::FightCamera);
    EXPECT_EQ(cam->m_FreeDistMin, 4.0f);
    EXPECT_EQ(cam->m_FreeDistMax, 10.0f);
    // The lock range shrinks to the scene's single distance of 10, while the free range runs from
    // 4 up to it.
    EXPECT_EQ(cam->m_LockDistMin, 10.0f);
    EXPECT_EQ(cam->m_LockDistMax, 10.0f);
    EXPECT_EQ(cam->_ViewAngleXLock, 30.0f);
    EXPECT_EQ(cam->_ViewAngleYLock, 50.0f);
    EXPECT_EQ(cam->roleCentreOffsetYLock, 1.5f);
    EXPECT_EQ(cam->_targetDistance, 10.0f);
    RunTweens();
    EXPECT_EQ(cam->_CurDistance, 10.0f);
    EXPECT_FLOAT_EQ(mainCamera->FieldOfView(), 60.0f) << "the far end of the free range";

    // A tournament scene takes the tournament view.
    Map(3001, 3, Kind::City);
    // The scene record is shared, so its type can still be set here, as long as that happens
    // before the change reads it.
    Scene(3, "arena")->uType = 1;
    Change(3001, 3);
    EXPECT_EQ(cam->m_FreeDistMax, 8.0f);
    EXPECT_EQ(cam->_ViewAngleXLock, 15.7f);
}

TEST_F(LandChangeCameraTest, ShakePointsOfTheMainRoleFreezeTheCameraThroughTheSlot) {
    const auto role = Role();
    GameMainCamera::ent = role->GetEntity();
    const stage::Vector3 forward = role->GetForward();
    // A zero forward would make the expected offset zero too, and the distance checks below would
    // prove nothing.
    ASSERT_NEAR(stage::vec::Magnitude(forward), 1.0f, 1e-5f) << "the role's model faces somewhere";

    stage::LogCapture logs;
    role->ProcessOnShakeCameraFeedback(0.0f, 0.0f, "ShakePointStart|5");
    EXPECT_EQ(logs.Count(stage::LogLevel::Warning), 1u) << "two parts: the defaults";
    stage::ValueTweener& tweens = stage::ValueTweener::For(*cam->Node());
    EXPECT_TRUE(tweens.IsRunning(GameMainCamera::CAMERA_SHAKE));
    role->ProcessOnShakeCameraFeedback(0.0f, 0.0f, "ShakePointStart|5|2");
    EXPECT_EQ(tweens.Count(), 1u) << "a second freeze stops the first";
    RunTweens();
    // The offset is the role's unit forward times the text's last part, here 2.
    EXPECT_NEAR(stage::vec::Distance(cam->m_vShakePos, forward * 2.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(stage::vec::Distance(cam->GetPlayerPosition(), role->GetEntity()->GetPos() + forward * 2.0f), 0.0f,
                1e-5f)
        << "the offset moves the followed position";

    role->ProcessOnShakeCameraFeedback(0.0f, 0.0f, "ShakePointEnd|4");
    // The end glides the offset back, and the comparison is exact, so the tween has to land on
    // zero itself.
    RunTweens();
    EXPECT_EQ(cam->m_vShakePos, stage::vec::Zero);
}

TEST_F(LandChangeCameraTest, AHitShakesTheCameraWeakerFurtherFromTheRole) {
    AttackState::ShakeCamera(3.0f, 4.0f, 0.7f);
    EXPECT_EQ(GameMainCamera::shake, 0.0f) << "no main role: no shake";
    const auto role = Role(0.0f, 0.0f);
    struct Case {
        float x, z, dis;
    };
    // The factor is 1 / (sqrt(d) + 1), with d the distance to the role at the origin: the point
    // (3, 4) has d = 5 and gives about 0.309, and (-9, 0) has d = 9 and gives 1 / (3 + 1) = 0.25.
    const Case cases[] = {
        {0.0f, 0.0f, 1.0f},
        {3.0f, 4.0f, 1.0f / (std::sqrt(5.0f) + 1.0f)},
        {-9.0f, 0.0f, 0.25f},
    };
    for (const Case& c : cases) {
        AttackState::ShakeCamera(c.x, c.z, 0.7f);
        // The strength is stored as passed, whatever the distance; the weakening is kept apart in
        // shakeDis.
        EXPECT_EQ(GameMainCamera::shake, 0.7f);
        EXPECT_FLOAT_EQ(GameMainCamera::shakeDis, c.dis) << c.x << ", " << c.z;
    }
}

}  // namespace
