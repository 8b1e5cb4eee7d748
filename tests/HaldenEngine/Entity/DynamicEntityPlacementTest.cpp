// Placement of dynamic entities: held back until the scene counts as loaded,
// put on the terrain or the floor found under them, turned and scaled from
// the record.

#include <gtest/gtest.h>

#include "DynamicEntityTestSupport.h"
#include "Stage/core/LogSink.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/physics/WalkerController.h"

namespace {

using enttest::DynamicEntityTest;

// Reads the scene object and not the record. The two can differ while a placement is pending or
// refused, so the cases choose deliberately which one they check. The model has to be loaded,
// since the object is used without a null check.
stage::Vector3 WorldPos(DynamicEntity* e) { return e->GetObject()->GetPlacement().WorldPosition(); }

TEST_F(DynamicEntityTest, APositionSetBeforeTheSceneLoadsIsAppliedOnTheFirstUpdateAfter) {
    DynModel(10, "[]");
    loaded = false;
    DynamicEntity* e = Make(10);
    ASSERT_TRUE(e->IsInited());
    // The terrain is raised after the entity was made, so the expected 2.0 + 0.3 = 2.3 can only
    // come from asking for the height at placement time.
    terrain = 2.0f;
    // This overload takes x, then z, then the least height, so the object goes to x 4 and z 6.
    e->SetPos(4.0f, 6.0f, 0.0f);
    Frame();
    EXPECT_EQ(WorldPos(e).x, 4.0f) << "x and z reach the object at once";
    EXPECT_NE(WorldPos(e).y, 2.3f) << "the height waits for the scene";
    SceneLoads();
    Frame();
    EXPECT_FLOAT_EQ(WorldPos(e).y, 2.3f);
    EXPECT_FLOAT_EQ(e->GetEntityBaseInfo()->m_vPos.y, 2.3f);
}

// Placement by terrain alone would give 9.3; the walker has to come down from there to the floor
// at 4, and the record has to take the height it reached.
TEST_F(DynamicEntityTest, ACharacterControllerFallsOnceToDecideTheHeight) {
    DynModel(11, R"([{"type": "phys.walker", "settings": {"center": [0, 1, 0], "radius": 0.4, "height": 2}}])");
    Floor(4.0f, 8);
    terrain = 9.0f;
    loaded = false;
    DynamicEntity* e = Make(11);
    e->SetPos(1.0f, 3.0f, 0.0f);
    SceneLoads();
    Frame();
    // The tolerance leaves room for how the walker comes to rest, and is far smaller than the 5.3
    // between the floor and the terrain height.
    EXPECT_NEAR(e->GetEntityBaseInfo()->m_vPos.y, 4.0f, 0.1f) << "stands on the floor, not at terrain + 0.3";
    EXPECT_FLOAT_EQ(WorldPos(e).y, e->GetEntityBaseInfo()->m_vPos.y);
}

// Both entities get the same x and z above the same floor, so the different heights come from the
// collider type. The capsule takes 1.5 + 0.25 = 1.75, and the sphere ignores the floor and takes 0
// + 0.3.
TEST_F(DynamicEntityTest, AnExactCapsuleProbesFromItsTopAndAddsTheTurnHeight) {
    DynModel(12, R"([{"type": "phys.capsule", "settings": {"center": [0, 1, 0], "radius": 0.5, "height": 2}}])");
    DynModel(13, R"([{"type": "phys.sphere", "settings": {"radius": 0.5}}])");
    Floor(1.5f, 11);  // below the probe's start at 0.3 + 1 + 0.5
    loaded = false;
    DynamicEntity* capsule = Make(12);
    // The last argument is the turn height that is added to whatever the probe hits.
    capsule->SetDirection({0.0f, 0.0f, 0.0f}, 0.0f, 0.25f);
    capsule->SetPos(1.0f, 3.0f, 0.0f);
    DynamicEntity* sphere = Make(13);
    sphere->SetPos(1.0f, 3.0f, 0.0f);
    SceneLoads();
    Frame();
    EXPECT_FLOAT_EQ(capsule->GetEntityBaseInfo()->m_vPos.y, 1.75f) << "hit height + VerifyHeight";
    EXPECT_FLOAT_EQ(sphere->GetEntityBaseInfo()->m_vPos.y, 0.3f) << "another collider keeps terrain + 0.3";
}

// The result is the larger of terrain + 0.3 and the given height: with terrain 2, a given 1
// becomes 2.3, 5 stays 5, and 2.3 is the boundary where both agree. The scene counts as loaded, so
// each SetPos acts at once without a frame.
TEST_F(DynamicEntityTest, GroundPlacementNeverGoesBelowTheGivenHeight) {
    DynModel(14, "[]");
    DynamicEntity* e = Make(14);
    terrain = 2.0f;
    const struct {
        float fHeight, expected;
    } cases[] = {{1.0f, 2.3f}, {5.0f, 5.0f}, {2.3f, 2.3f}};
    for (const auto& c : cases) {
        e->SetPos(7.0f, 8.0f, c.fHeight);
        EXPECT_EQ(WorldPos(e), (stage::Vector3{7.0f, c.expected, 8.0f})) << c.fHeight;
    }
}

TEST_F(DynamicEntityTest, TheFloorProbeStartsJustAboveThePresentPosition) {
    DynModel(15, "[]");
    // The box is 100 wide and centred on the origin, so it ends at x = 50 and the first target, x
    // = 200, lies well outside it.
    Floor(0.5f, 30, {0.0f, 0.0f, 0.0f});
    DynamicEntity* e = Make(15, {1.0f, 1.0f, 3.0f});
    stage::LogCapture log;
    e->SetPosWithFloorHeight(200.0f, 3.0f);  // no floor there: the probe stays where the object is
    EXPECT_EQ(WorldPos(e), (stage::Vector3{200.0f, 0.5f, 3.0f}));

    // The vector overload puts the object at exactly this height, which lifts the start of the
    // next probe to 2.5 above the floor.
    e->SetPos(stage::Vector3{1.0f, 3.0f, 3.0f});
    e->SetPosWithFloorHeight(2.0f, 3.0f);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "距离太大")) << "2.5 below is too far";
    EXPECT_EQ(WorldPos(e), (stage::Vector3{2.0f, 3.0f, 3.0f})) << "the height stays";
}

TEST_F(DynamicEntityTest, WithAnAgentAndADisabledControllerNothingMoves) {
    DynModel(16, R"([{"type": "phys.walker", "enabled": false}, {"type": "nav.follower"}])");
    DynamicEntity* e = Make(16);
    const stage::Vector3 before = WorldPos(e);
    // Placement is refused for this pair of components, but the record's position has already been
    // written by then, so record and object disagree afterwards.
    e->SetPosWithFloorHeight(20.0f, 30.0f);
    EXPECT_EQ(WorldPos(e), before);
    EXPECT_EQ(e->GetEntityBaseInfo()->m_vPos.x, 20.0f) << "the record is written first";
    // A frame is run to show that the move was dropped, not postponed.
    Frame();
    EXPECT_EQ(WorldPos(e), before) << "nothing stays pending";
}

TEST_F(DynamicEntityTest, ARotationSetBeforeLoadingTurnsWithTheUpAngleAfterIt) {
    DynModel(17, "[]");
    loaded = false;
    DynamicEntity* e = Make(17);
    // The second argument is the up angle. It is added to the rotation set next, so the final turn
    // is 45 + 30 = 75 degrees.
    e->SetDirection({0.0f, 0.0f, 0.0f}, 30.0f, 0.0f);
    e->SetRot(stage::Rotation::Euler(0.0f, 45.0f, 0.0f));
    Frame();
    EXPECT_GT(stage::Rotation::Angle(e->GetObject()->GetPlacement().WorldRotation(),
                                     stage::Rotation::Euler(0.0f, 75.0f, 0.0f)),
              1.0f);
    SceneLoads();
    Frame();
    EXPECT_LT(stage::Rotation::Angle(e->GetObject()->GetPlacement().WorldRotation(),
                                     stage::Rotation::Euler(0.0f, 75.0f, 0.0f)),
              1e-3f);
}

TEST_F(DynamicEntityTest, AScaleOfOneReachesOnlyTheRecord) {
    DynModel(18, "[]");
    DynamicEntity* e = Make(18);
    e->SetScale(2.0f);
    // Asking for one writes the record but leaves the object at its earlier scale of 2.
    e->SetScale(1.0f);
    EXPECT_EQ(e->GetEntityBaseInfo()->m_vScale, (stage::Vector3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(e->GetObject()->GetPlacement().LocalScale(), (stage::Vector3{2.0f, 2.0f, 2.0f}));
    // With no scene loaded even a scale other than one is held back, and the first frame after the
    // load step applies it.
    loaded = false;
    e->SetScale(3.0f);
    EXPECT_EQ(e->GetObject()->GetPlacement().LocalScale(), (stage::Vector3{2.0f, 2.0f, 2.0f}));
    SceneLoads();
    Frame();
    EXPECT_EQ(e->GetObject()->GetPlacement().LocalScale(), (stage::Vector3{3.0f, 3.0f, 3.0f}));
}

// A dynamic model that counts the manager's visits.
class CountedDynamic : public DynamicEntity {
public:
    using DynamicEntity::DynamicEntity;
    // Counts the visit and then passes it on; without the base call the pending placement that
    // this case waits for would never be carried out.
    bool Update(float t, float d) override {
        ++updates;
        return DynamicEntity::Update(t, d);
    }
    int updates = 0;
};

class CountedDynamicFactory : public EntityManager {
public:
    CountedDynamicFactory() : EntityManager(eDynamicEntity, false, false) {}
    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify, std::uint32_t h) override {
        if (!info || h == 0) return nullptr;
        return std::make_shared<CountedDynamic>(h, std::move(notify), eDynamicEntity, std::move(info));
    }
};

// A placed model has no update work and is not visited; a placement left
// for the scene brings it back on the frame it is asked, it waits out of the
// walk while no scene is loaded, and the scene's load step brings it back
// and places it on that frame.
TEST_F(DynamicEntityTest, APlacedModelLeavesTheUpdateWalkAndAPendingPlacementBringsItBack) {
    // The fixture has already added a factory for eDynamicEntity and the first of a kind stays, so
    // the list is reset before the counting factory is added.
    EntityManager::ResetToDefaults();
    EntityManager::AddFactory(std::make_shared<CountedDynamicFactory>());
    DynModel(10, "[]");
    // The cast yields null if another factory made the entity, and the assertion below then ends
    // the case.
    auto* e = dynamic_cast<CountedDynamic*>(Make(10));
    ASSERT_TRUE(e != nullptr && e->IsInited());
    // This frame lets the visits that follow loading finish, so the count taken next is a settled
    // baseline.
    Frame();
    const int placed = e->updates;
    Frames(3);
    EXPECT_EQ(e->updates, placed) << "nothing to do: not visited";

    loaded = false;
    terrain = 2.0f;
    e->SetPos(4.0f, 6.0f, 0.0f);
    Frame();
    EXPECT_EQ(e->updates, placed + 1) << "the pending placement wakes the walk";
    Frames(2);
    EXPECT_EQ(e->updates, placed + 1) << "out of the walk while no scene is loaded";
    // The flag is set directly and not through SceneLoads, to show that the flag alone does not
    // wake the entity; the load step below does.
    loaded = true;
    Frame();
    EXPECT_EQ(e->updates, placed + 1) << "not back before the scene's load step wakes it";
    Entity::NoteSceneLoadStep();
    Frame();
    EXPECT_EQ(e->updates, placed + 2) << "back on the frame of the load step";
    EXPECT_FLOAT_EQ(WorldPos(e).y, 2.3f);
    const int again = e->updates;
    Frames(3);
    EXPECT_EQ(e->updates, again) << "out of the walk once placed";
}

}  // namespace
