// The creature templates' own actions run by a script machine on a small
// creature: walking to the motion component's target, sliding a set length,
// the burst that throws bodies, the push, the pass-through guard, the charge
// and the go-through.

#include <gtest/gtest.h>

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "ImitatorLib/BiologyObjectHelper.h"
#include "SceneScripts/Motion/BiologyGoThrough.h"
#include "SceneScripts/Motion/GoThroughCheck.h"
#include "SceneScripts/SceneScriptKinds.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/SphereCollider.h"
#include "Stage/physics/WalkerController.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/script/ActionCatalog.h"
#include "Stage/script/ScriptMachine.h"
#include "Stage/testkit/RecorderAction.h"
#include "Stage/testkit/WorldFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using nlohmann::json;

// Steps a small world by hand and checks where the creature actions and the pass-through guard
// leave nodes and bodies. The base fixture makes a wolf with its motion component, and Run wraps
// one action in a script machine on that wolf. Tests hand targets, hits or translation data to the
// helper, and the action picks them up as the world steps. A machine enters its first state during
// a step, not when its template is set, so the first step after Run often moves nothing. Where a
// walker is used, PrepareGameNeedData is called after the walker has been added. Two derived
// fixtures add what the guard and the go-through need.
struct MotionFixture : ::testing::Test {
    MotionFixture() {
        stage::ComponentFactory factory;
        SceneScriptKinds::Register(factory);
        stage::ActionCatalog::GetInstance().Register<stage::RecorderAction>(stage::RecorderAction::kType);
        // The recorder's log is reached through a static call and outlives a test, so old entries
        // are dropped before a test looks at the last one.
        stage::RecorderAction::Log().clear();
        wolf = fx.MakeNode("Wolf");
        helper = BiologyObjectHelper::AddBilogyHelperObject(wolf, true);
    }
    // One state running the action, more states after it when given.
    stage::ScriptMachine* Run(const std::string& type, const json& settings, bool physics = false,
                              json more = json::array(), json transitions = json::object()) {
        // The transitions belong to state A alone. States passed in as more bring their own, if
        // they have any, so an event sent after A is left may find nothing to follow.
        json states = json::array({{{"name", "A"}, {"actions", {{{"type", type}, {"settings", settings}}}},
                                    {"transitions", transitions}}});
        for (auto& s : more) states.push_back(s);
        json doc = {{"format", "stage.script/1"}, {"start", "A"}, {"physicsStep", physics}, {"states", states}};
        auto* m = wolf->AddComponent<stage::ScriptMachine>();
        m->SetTemplate(stage::ScriptTemplate::Load(doc, "test"));
        return m;
    }
    stage::Vector3 Pos() const { return wolf->GetPlacement().WorldPosition(); }
    static stage::PhysicsBody* FreeBody(stage::SceneNode* node) {
        auto* body = node->AddComponent<stage::PhysicsBody>();
        // With gravity off, a body's movement in these tests comes from the action or from a
        // velocity the test gave it.
        body->useGravity = false;
        return body;
    }

    stage::WorldFixture fx;
    stage::SceneNode* wolf = nullptr;
    BiologyObjectHelper* helper = nullptr;
};

TEST_F(MotionFixture, BiologyMoveStandsOnEntryThenStepsPerFrameUntilWithinArrival) {
    Run("BiologyMove", json::object());
    helper->UpdateMoveToPos({5.0f, 0.0f, 0.0f}, 0.0f);
    fx.Step();
    EXPECT_FALSE(helper->m_bNeedUpdatePos) << "entering the state makes the creature stand";
    EXPECT_EQ(helper->m_vMoveTo, stage::Vector3(0.0f));

    helper->SetMoveSpeed(0.25f);
    // The target has to be given again because entering the state dropped the first one. At 0.25 a
    // frame the wolf stands at 0.25 and then 0.5.
    helper->UpdateMoveToPos({1.0f, 3.0f, 0.0f}, 0.0f);
    fx.Step(2);
    EXPECT_NEAR(Pos().x, 0.5f, 1e-5f) << "a step per frame, the height ignored";
    EXPECT_EQ(Pos().y, 0.0f);
    // From 0.5 the next two frames reach 0.75 and 1.0, and the other eight find no distance left.
    fx.Step(10);
    EXPECT_NEAR(Pos().x, 1.0f, 1e-5f) << "0.25 left is not below 0.2: one more step, then none";
    helper->UpdateMoveToPos({1.15f, 0.0f, 0.0f}, 0.0f);
    fx.Step(3);
    EXPECT_NEAR(Pos().x, 1.0f, 1e-5f) << "0.15 away is below the arrival distance";
}

TEST_F(MotionFixture, BiologyMoveGoesThroughTheControllerBeforeTheBody) {
    auto* walker = wolf->AddComponent<stage::WalkerController>();
    auto* body = FreeBody(wolf);
    body->SetKinematic(true);
    helper->PrepareGameNeedData(wolf, 0, 0);
    Run("BiologyMove", json::object());
    fx.Step();
    helper->UpdateMoveToPos({0.0f, 0.0f, 4.0f}, 0.0f);
    fx.Step();
    // The wolf has both a walker and a body, so a body without a pending move shows that the
    // walker took the step.
    EXPECT_FALSE(body->HasPendingMove());
    // SetMoveSpeed is not called in this test, so 0.2 is the step per frame the helper has without
    // it.
    EXPECT_NEAR(Pos().z, 0.2f, 1e-4f);

    (void)walker;

    // The boar has a body but no walker, which leaves the body as the only thing to move.
    stage::SceneNode* boar = fx.MakeNode("Boar");
    stage::PhysicsBody* boarBody = FreeBody(boar);
    boarBody->SetKinematic(true);
    BiologyObjectHelper* boarHelper = BiologyObjectHelper::AddBilogyHelperObject(boar, true);
    auto* m = boar->AddComponent<stage::ScriptMachine>();
    m->SetTemplate(stage::ScriptTemplate::Load(
        json{{"format", "stage.script/1"}, {"states", {{{"name", "A"}, {"actions", {{{"type", "BiologyMove"}}}}}}}},
        "boar"));
    fx.Step();
    boarHelper->UpdateMoveToPos({0.0f, 0.0f, -4.0f}, 0.0f);
    fx.Step();
    EXPECT_TRUE(boarHelper->m_bNeedUpdatePos);
    fx.StepSeconds(0.1);
    EXPECT_LT(boar->GetPlacement().WorldPosition().z, -0.1f) << "without a controller the body is moved";
}

TEST_F(MotionFixture, PerFrameSlideCutsItsLastStepToTheLength) {
    Run("BiologyTranslate", {{"m_vTranslateDir", {1, 0, 0}}, {"m_fCurTransSpeed", 0.375}, {"m_fTransLength", 1.0},
                             {"m_bPhysicsStep", false}});
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) {
        // The third step would reach 1.125, so only 0.25 of it is used. These values are exact in
        // binary, which is why the list can be compared without a tolerance.
        fx.Step();
        xs.push_back(Pos().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{0.375f, 0.75f, 1.0f, 1.0f, 1.0f}));
}

TEST_F(MotionFixture, PhysicsStepSlideNeedsARigidBodyAndCanStopIt) {
    stage::LogCapture log;
    Run("BiologyTranslate", {{"m_vTranslateDir", {0, 0, 1}}, {"m_fCurTransSpeed", 10.0}, {"m_fTransLength", 1.0}},
        true);
    fx.Step(3);
    EXPECT_EQ(Pos(), stage::Vector3(0.0f));
    // The warning puts the node's name directly before its text, with no space between.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "WolfNeed RigidBody"));

    stage::SceneNode* boar = fx.MakeNode("Boar");
    stage::PhysicsBody* body = FreeBody(boar);
    // If this velocity were kept, it would carry the boar about 3 further in the second that is
    // run, far past the limit of 1.1.
    body->velocity = {0.0f, 0.0f, 3.0f};
    auto* m = boar->AddComponent<stage::ScriptMachine>();
    m->SetTemplate(stage::ScriptTemplate::Load(
        json{{"format", "stage.script/1"}, {"physicsStep", true},
             {"states", {{{"name", "A"}, {"actions", {{{"type", "BiologyTranslate"},
                                                       {"settings", {{"m_vTranslateDir", {0, 0, 1}},
                                                                     {"m_fCurTransSpeed", 10.0},
                                                                     {"m_fTransLength", 1.0},
                                                                     {"m_bVelocityZero", true}}}}}}}}}},
        "boar"));
    fx.StepSeconds(1.0);
    // The body's own velocity carries it only until the first step zeroes it.
    EXPECT_GE(boar->GetPlacement().WorldPosition().z, 1.0f - 1e-4f);
    EXPECT_LT(boar->GetPlacement().WorldPosition().z, 1.1f);
    EXPECT_EQ(body->velocity, stage::Vector3(0.0f));
}

TEST_F(MotionFixture, PushForceThrowsEachBodyOnceOnlyForACastersHit) {
    // The collider count lets one body be found more than once by a search over colliders, so the
    // throw has to be counted by body.
    auto makeCrate = [&](const std::string& name, float x, int colliders) {
        stage::SceneNode* crate = fx.MakeNode(name);
        crate->GetPlacement().SetWorldPosition({x, 0.0f, 0.0f});
        for (int i = 0; i < colliders; ++i) crate->AddComponent<stage::SphereCollider>();
        return FreeBody(crate);
    };
    // One and Two stand equally far from the wolf on opposite sides, so equal and opposite speeds
    // are expected. A throw per collider would give Two twice the speed of One.
    stage::PhysicsBody* one = makeCrate("One", 1.0f, 1);
    stage::PhysicsBody* two = makeCrate("Two", -1.0f, 2);
    stage::PhysicsBody* far = makeCrate("Far", 10.0f, 1);
    HitPointFeedbackParam hit;
    hit.m_fForcePush = 8.0f;
    helper->UpdateHitPointFeedbackData(hit, {0, 0, 1}, eHitType_Normal);
    // The force is written in directly, so that the missing caster mark is all that holds the
    // burst back.
    helper->m_hitPointParam.m_fPushForce = 8.0f;
    Run("BiologyPushForce", {{"radius", 3.0}, {"forceMode", "Impulse"}, {"layerMask", {0}}});
    fx.Step(2);
    EXPECT_EQ(one->velocity, stage::Vector3(0.0f)) << "a non-caster's hit throws nothing";
    EXPECT_EQ(helper->m_hitPointParam.m_fPushForce, 8.0f);

    hit.m_bCaster = true;
    helper->UpdateHitPointFeedbackData(hit, {0, 0, 1}, eHitType_Normal);
    fx.Step();
    EXPECT_GT(one->velocity.x, 0.0f);
    EXPECT_NEAR(two->velocity.x, -one->velocity.x, 1e-4f) << "two colliders, one throw";
    EXPECT_EQ(far->velocity, stage::Vector3(0.0f));
    // The burst uses up the force by setting it to 0, and that keeps the following frames from
    // throwing again.
    EXPECT_EQ(helper->m_hitPointParam.m_fPushForce, 0.0f);
    const stage::Vector3 after = one->velocity;
    fx.Step(3);
    EXPECT_EQ(one->velocity, after) << "one burst per hit";
}

TEST_F(MotionFixture, PushMovesFreeBodiesAlongTheFacingAndSendsItsExitEvent) {
    wolf->AddComponent<stage::WalkerController>();
    wolf->AddComponent<stage::StateAnimator>();
    helper->PrepareGameNeedData(wolf, 0, 0);
    stage::SceneNode* crate = fx.MakeNode("Crate");
    // The wolf is never turned, so its facing is +z and the crate stands in front of it. The post
    // stands behind it, and a push would move it along +z too.
    crate->GetPlacement().SetWorldPosition({0.0f, 1.0f, 1.0f});
    crate->AddComponent<stage::SphereCollider>();
    stage::PhysicsBody* body = FreeBody(crate);
    stage::SceneNode* post = fx.MakeNode("Post");
    post->GetPlacement().SetWorldPosition({0.0f, 1.0f, -1.0f});
    post->AddComponent<stage::SphereCollider>();
    FreeBody(post)->SetKinematic(true);

    auto* m = Run("BiologyPush", {{"m_fMoveSpeed", 2.0}, {"m_ExitEvent", "PUSHED"}, {"m_CheckLayerMask", {0}}}, true,
                  json::array({{{"name", "Idle"}},
                               {{"name", "Pushed"},
                                {"actions", {{{"type", stage::RecorderAction::kType},
                                              {"settings", {{"label", "pushed"}}}}}}}}),
                  {{"STOP", "Idle"}, {"PUSHED", "Pushed"}});
    fx.StepSeconds(1.0);
    EXPECT_GT(crate->GetPlacement().WorldPosition().z, 2.0f) << "along the facing, until out of reach";
    EXPECT_LT(crate->GetPlacement().WorldPosition().z, 3.0f);
    EXPECT_EQ(post->GetPlacement().WorldPosition().z, -1.0f) << "a kinematic body stays";
    (void)body;
    // STOP alone would lead to Idle. Leaving A makes the action send PUSHED, which is also a
    // transition of A, so the machine goes on to Pushed, where the recorder writes its entry.
    m->SendEvent("STOP");
    EXPECT_EQ(stage::RecorderAction::Log().back(), "pushed enter") << "the exit event reached the machine";
}

// An entity whose pending placement the test sets.
class GuardEntity : public Entity {
public:
    GuardEntity() : Entity(1, nullptr, eBoneEntity, std::make_shared<EntityBaseInfo>()) {}
    // The placement overrides do nothing, so the entity never moves the wolf. Changes of position
    // come from Jump or from the guard.
    void SetPos(const stage::Vector3&) override {}
    void SetDirection(const stage::Vector3&, float, float) override {}
    void SetRot(const stage::Rotation&) override {}
    void SetScale(const stage::Vector3&) override {}
    // While this flag is set the guard does not cast. Clearing it stands for the moment the
    // placement has been applied.
    void SetPending(bool pending) { m_bNeedUpdatePosLoaded = pending; }
    void SetObject(stage::SceneNode* node) { m_Object = stage::NodeRef(node); }
};

// Gives the wolf a body, a box of known size and a guard that is not yet initialised, so each test
// chooses when Init or AddTo runs.
struct GuardFixture : MotionFixture {
    GuardFixture() {
        body = FreeBody(wolf);
        auto* box = wolf->AddComponent<stage::BoxCollider>();
        // The half sizes are 0.5, 1.0 and 0.3. The smallest, 0.3, is the one the guard takes as
        // its minimum extent.
        box->SetSize({1.0f, 2.0f, 0.6f});
        guard = wolf->AddComponent<GoThroughCheck>();
    }
    // The box is 0.2 deep, so the face towards the wolf lies 0.1 before z: a wall at 5 is hit at
    // 4.9. Layer 13 is the one the guard's default mask selects.
    stage::BoxCollider* Wall(const std::string& name, float z, bool trigger, int layer = 13) {
        stage::SceneNode* n = fx.MakeNode(name);
        n->SetLayer(layer);
        n->GetPlacement().SetWorldPosition({0.0f, 0.0f, z});
        auto* c = n->AddComponent<stage::BoxCollider>();
        c->SetSize({10.0f, 10.0f, 0.2f});
        c->SetTrigger(trigger);
        return c;
    }
    // Sets the node's position directly, so the guard still remembers the old place and sees the
    // whole jump as one path on the next step.
    void Jump(float z) { wolf->GetPlacement().SetWorldPosition({0.0f, 0.0f, z}); }
    stage::PhysicsBody* body = nullptr;
    GoThroughCheck* guard = nullptr;
    GuardEntity ent;
};

TEST_F(GuardFixture, InitTakesTheExtentsAndASolidHitPutsTheBodyBeforeIt) {
    // 8192 is 1 << 13, the mask before Init has run.
    EXPECT_EQ(guard->layerMask, 8192u);
    fx.Step();
    guard->Init(&ent);
    EXPECT_FLOAT_EQ(guard->minimumExtent, 0.3f);
    EXPECT_FLOAT_EQ(guard->partialExtent, 0.3f * 0.9f);
    EXPECT_FLOAT_EQ(guard->sqrMinimumExtent, 0.09f);
    Wall("Other", 3.0f, false, 12);
    Wall("Wall", 5.0f, false);
    Jump(8.0f);
    fx.Step();
    // The hit at 4.9, less 0.27 for the partial extent and 0.5 for the set-back, leaves the wolf
    // at z = 4.13. The wall at 3 on layer 12 is nearer but is not in the mask.
    EXPECT_NEAR(wolf->GetPlacement().WorldPosition().z, 4.9f - (0.27f + 0.5f), 1e-4f)
        << "only layer 13 stops it, at the hit point less the extent and the set-back";
    // The remembered position must follow the corrected one. If it stayed at 8, the next cast
    // would begin on the far side of the wall.
    EXPECT_EQ(guard->previousPosition, wolf->GetPlacement().WorldPosition());
}

// Records the trigger-enter notice a guard sends.
struct Doorbell : stage::NodeComponent {
    void OnTriggerEnter(stage::SceneNode& other) override { rung.push_back(other.Name()); }
    std::vector<std::string> rung;
};

TEST_F(GuardFixture, ATriggerOnTheWayIsToldAndDoesNotStopTheBody) {
    fx.Step();
    guard->Init(&ent);
    // The gate spans z 1.9 to 2.1 and the wolf jumps from 0 to 4, so its box overlaps the gate at
    // neither end. The notice can only come from the path between them.
    stage::BoxCollider* gate = Wall("Gate", 2.0f, true);
    auto* bell = gate->Node()->AddComponent<Doorbell>();
    Jump(4.0f);
    fx.Step();
    EXPECT_EQ(bell->rung, std::vector<std::string>{"Wolf"});
    EXPECT_NEAR(wolf->GetPlacement().WorldPosition().z, 4.0f, 1e-4f);
}

TEST_F(GuardFixture, APendingPlacementIsWaitedForAndTheAppliedPositionRetaken) {
    ent.SetPending(true);
    fx.Step();
    guard->Init(&ent);
    Wall("Wall", 5.0f, false);
    Jump(8.0f);
    fx.Step();
    EXPECT_EQ(wolf->GetPlacement().WorldPosition().z, 8.0f) << "no cast while the placement is pending";
    // Once the flag clears, the guard takes 8 as its previous position without casting. A cast
    // from 0 would hit the wall at 5 and pull the wolf back in front of it.
    ent.SetPending(false);
    fx.Step();
    EXPECT_EQ(wolf->GetPlacement().WorldPosition().z, 8.0f) << "the teleport is not cast from the old position";
    EXPECT_EQ(guard->previousPosition.z, 8.0f);

    guard->SetEnabled(false);
    guard->SetEnabled(true);
    EXPECT_FALSE(guard->m_bInited) << "enabling waits for Init again";
}

TEST_F(GuardFixture, AddToFindsTheGuardOnTheModelsObjectOrAddsOne) {
    EXPECT_EQ(GoThroughCheck::AddTo(ent), nullptr) << "a model without an object gets none";
    ent.SetObject(wolf);
    fx.Step();
    // The same pointer shows that no second guard was added, and the extent read below shows that
    // Init ran on the existing one.
    EXPECT_EQ(GoThroughCheck::AddTo(ent), guard) << "the one there is initialised";
    EXPECT_EQ(guard->m_ent, &ent);
    EXPECT_FLOAT_EQ(guard->minimumExtent, 0.3f);

    stage::SceneNode* bear = fx.MakeNode("Bear");
    GuardEntity other;
    other.SetObject(bear);
    // The bear has neither body nor box, and the guard is added all the same.
    GoThroughCheck* added = GoThroughCheck::AddTo(other);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(bear->GetComponent<GoThroughCheck>(), added);
}

// ---- the charge and the go-through

stage::BoxCollider* Box(stage::WorldFixture& fx, const std::string& name, const stage::Vector3& at,
                        const stage::Vector3& size, int layer = 0) {
    // No body is added here. Callers that want a movable crate add one themselves, and a box left
    // without one serves as ground or wall.
    stage::SceneNode* n = fx.MakeNode(name);
    n->SetLayer(layer);
    n->GetPlacement().SetWorldPosition(at);
    auto* c = n->AddComponent<stage::BoxCollider>();
    c->SetSize(size);
    return c;
}

TEST_F(MotionFixture, AChargeCoversItsDistanceByRealTimeWhateverTheFrames) {
    // At speed 6 the frames cover 0.3, 0.42 and 3.6. The first reaches 3 in exactly ten frames,
    // the second stands at 2.94 after seven and needs only 0.06 more, and the third is cut to 3 in
    // its first frame.
    for (const double delta : {0.05, 0.07, 0.6}) {
        SCOPED_TRACE(delta);
        wolf->GetPlacement().SetWorldPosition({0.0f, 0.0f, 0.0f});
        auto* walker = wolf->AddComponent<stage::WalkerController>();
        helper->PrepareGameNeedData(wolf, 0, 0);
        helper->UpdateTranslateData({1.0f, 0.0f, 0.0f}, 6.0f, 3.0f);
        auto* m = Run("BiologyAssault", json::object());
        fx.SetFrameDelta(delta);
        fx.Step();  // enters the state
        double t = 0.0;
        for (int i = 0; i < 12; ++i) {
            fx.Step();
            t += delta;
            EXPECT_NEAR(Pos().x, std::min(6.0 * t, 3.0), 1e-4) << "after " << t << " s";
        }
        EXPECT_EQ(Pos().x, 3.0f) << "the last step is cut to the distance left";
        EXPECT_EQ(helper->m_fTranslateSpeed, 0.0f) << "the last step clears the translation data";
        EXPECT_EQ(helper->m_fNeedTransDistance, 0.0f);
        // The next round adds its own walker and machine. If the old machine stayed, two charges
        // would drive the same wolf.
        fx.GetWorld().Destroy(m);
        fx.GetWorld().Destroy(walker);
        fx.Step();
    }
}

TEST_F(MotionFixture, AChargeFallsWhileItsWalkerTouchesNothingAndThenMovesLevel) {
    // The box is 1 high and centred at -0.5, so its top is at y = 0. The capsule's foot is 1 below
    // the node, which puts a wolf standing on it at y = 1.
    Box(fx, "Ground", {0.0f, -0.5f, 0.0f}, {50.0f, 1.0f, 50.0f});
    wolf->GetPlacement().SetWorldPosition({0.0f, 3.0f, 0.0f});  // the capsule's foot 2 above the ground
    auto* walker = wolf->AddComponent<stage::WalkerController>();
    helper->PrepareGameNeedData(wolf, 0, 0);
    helper->UpdateTranslateData({1.0f, 0.0f, 0.0f}, 6.0f, 3.0f);
    Run("BiologyAssault", json::object());
    fx.SetFrameDelta(0.05);
    // The first step enters the state, and the second does the whole fall of 2.
    fx.Step(2);
    EXPECT_NEAR(Pos().y, 1.0f, walker->skinWidth + 1e-4f) << "the gravity vector takes it down in one move";
    const float landed = Pos().y;
    fx.Step(3);
    EXPECT_EQ(Pos().y, landed) << "on the ground the walker moves level";
    // Three level steps of 6 × 0.05 = 0.3 make only 0.9, so passing 1.0 also takes the forward
    // motion made during the fall.
    EXPECT_GT(Pos().x, 1.0f);
}

TEST_F(MotionFixture, AChargeWithoutAWalkerMovesTheBodyByTheCutMotion) {
    stage::PhysicsBody* body = FreeBody(wolf);
    body->SetKinematic(true);
    helper->UpdateTranslateData({0.0f, 0.0f, 1.0f}, 6.0f, 3.0f);
    Run("BiologyAssault", json::object());
    fx.SetFrameDelta(0.6);
    // The frame after entry would cover 6 × 0.6 = 3.6 and is cut to 3. The remaining steps show
    // that nothing is added afterwards.
    fx.Step(4);
    EXPECT_FLOAT_EQ(Pos().z, 3.0f) << "one long frame ends the charge at its distance, not beyond";
}

TEST_F(MotionFixture, LeavingAChargeClearsTheTranslationAndNoComponentMovesNothing) {
    wolf->AddComponent<stage::WalkerController>();
    helper->PrepareGameNeedData(wolf, 0, 0);
    // At speed 1 a distance of 30 is far from covered when GO is sent, so the cleared values come
    // from leaving the state and not from a last step.
    helper->UpdateTranslateData({1.0f, 0.0f, 0.0f}, 1.0f, 30.0f);
    auto* m = Run("BiologyAssault", json::object(), false, json::array({{{"name", "B"}}}), {{"GO", "B"}});
    fx.Step(3);
    EXPECT_GT(Pos().x, 0.0f);
    ASSERT_TRUE(m->SendEvent("GO"));
    EXPECT_EQ(helper->m_fTranslateSpeed, 0.0f);
    EXPECT_EQ(helper->m_fNeedTransDistance, 0.0f);

    stage::SceneNode* rock = fx.MakeNode("Rock");
    // The rock has a walker that could move it but no BiologyObjectHelper, the component the
    // charge takes its direction, speed and distance from.
    rock->AddComponent<stage::WalkerController>();
    auto* rm = rock->AddComponent<stage::ScriptMachine>();
    rm->SetTemplate(stage::ScriptTemplate::Load(
        json{{"format", "stage.script/1"}, {"states", {{{"name", "A"}, {"actions", {{{"type", "BiologyAssault"}}}}}}}},
        "rock"));
    fx.Step(3);
    EXPECT_EQ(rock->GetPlacement().WorldPosition(), stage::Vector3(0.0f)) << "no motion component, no charge";
}

struct GoThroughFixture : MotionFixture {
    GoThroughFixture() {
        // The count is static and marks the frame already tested for all go-throughs. A value left
        // by an earlier test could make a frame here look tested.
        BiologyGoThrough::iFrameCount = 0;
        walker = wolf->AddComponent<stage::WalkerController>();
        helper->PrepareGameNeedData(wolf, 0, 0);
    }
    // A crate with a free body on a layer, at x.
    stage::PhysicsBody* Crate(const std::string& name, float x, int layer) {
        stage::BoxCollider* box = Box(fx, name, {x, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, layer);
        return FreeBody(box->Node());
    }
    stage::ScriptMachine* GoThrough() {
        return Run("BiologyGoThrough", {{"m_CheckLayerMask", {12}}}, false, json::array({{{"name", "B"}}}),
                   {{"GO", "B"}});
    }
    stage::WalkerController* walker = nullptr;
};

TEST_F(GoThroughFixture, BodiesInReachOnTheLayersPassUntilTheStateIsLeft) {
    stage::PhysicsBody* near = Crate("Near", 1.5f, 12);
    // Half the crate's width is 0.25, so its near side is at 2.35, still outside the radius of 2.
    // Near starts at 1.25, well inside.
    stage::PhysicsBody* far = Crate("Far", 2.6f, 12);
    stage::PhysicsBody* other = Crate("Other", 1.0f, 3);
    // The wall is in reach and on the checked layer but has no body, so the search meets a
    // collider with nothing to switch.
    stage::BoxCollider* wall = Box(fx, "Wall", {-1.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, 12);
    stage::PhysicsBody* gone = Crate("Gone", -1.5f, 12);
    auto* m = GoThrough();
    // GoThrough passes physicsStep as false, so the request for fixed steps comes from the action
    // itself.
    EXPECT_TRUE(m->RunsPhysicsSteps()) << "made, it asks for the fixed steps";
    fx.Step(2);
    EXPECT_TRUE(near->IsKinematic());
    EXPECT_FALSE(near->DetectCollisions());
    EXPECT_TRUE(gone->IsKinematic());
    EXPECT_FALSE(far->IsKinematic()) << "beyond the radius of 2";
    EXPECT_FALSE(other->IsKinematic()) << "not on a checked layer";
    EXPECT_EQ(wall->AttachedBody(), nullptr);

    // This body was switched by the action and disappears before the state is left. Giving the
    // physics back has to cope with that and still reach Near.
    fx.GetWorld().Destroy(gone->Node());
    fx.Step();
    ASSERT_TRUE(m->SendEvent("GO"));
    EXPECT_FALSE(near->IsKinematic()) << "leaving gives the bodies their physics back";
    EXPECT_TRUE(near->DetectCollisions());
}

TEST_F(GoThroughFixture, OneTestAFrameWhateverTheNumberOfGoThroughs) {
    stage::PhysicsBody* byWolf = Crate("ByWolf", 1.0f, 12);
    stage::PhysicsBody* byBoar = Crate("ByBoar", 21.0f, 12);
    GoThrough();
    stage::SceneNode* boar = fx.MakeNode("Boar");
    // The boar stands 20 away, out of the wolf's reach. Each crate is 1 from its own creature, so
    // only the shared frame count can make the difference.
    boar->GetPlacement().SetWorldPosition({20.0f, 0.0f, 0.0f});
    boar->AddComponent<stage::WalkerController>();
    BiologyObjectHelper::AddBilogyHelperObject(boar, true)->PrepareGameNeedData(boar, 0, 0);
    auto* bm = boar->AddComponent<stage::ScriptMachine>();
    bm->SetTemplate(stage::ScriptTemplate::Load(
        json{{"format", "stage.script/1"},
             {"states", {{{"name", "A"}, {"actions", {{{"type", "BiologyGoThrough"}, {"settings", {{"m_CheckLayerMask", {12}}}}}}}}}}},
        "boar"));
    fx.Step(3);
    EXPECT_TRUE(byWolf->IsKinematic()) << "the first go-through of the frame tests";
    EXPECT_FALSE(byBoar->IsKinematic()) << "the second finds the frame tested";
}

TEST_F(GoThroughFixture, WithoutAWalkerNothingIsTested) {
    // The walker was there when the helper was prepared and is removed before the machine exists.
    // The crate at 1.0 on layer 12 would otherwise be caught, as ByWolf is above.
    fx.GetWorld().Destroy(walker);
    fx.Step();
    stage::PhysicsBody* near = Crate("Near", 1.0f, 12);
    GoThrough();
    fx.Step(2);
    EXPECT_FALSE(near->IsKinematic());
}

}  // namespace
