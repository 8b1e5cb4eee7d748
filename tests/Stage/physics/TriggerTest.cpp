// Trigger enter and leave at the end of each fixed step: once per pair, on
// both nodes, with a body or walker on one side, honouring the layer
// matrix, and leave on destroy; sampled per step, not swept.

#include "PhysicsTestSupport.h"

#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/SphereCollider.h"
#include "Stage/physics/TriggerTracker.h"
#include "Stage/physics/WalkerController.h"

#include <gtest/gtest.h>

#include <functional>

using namespace stage;
using phystest::Log;
using phystest::Rig;
using phystest::TriggerLog;

namespace {

struct TriggerRig : Rig {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    BoxCollider* zone = nullptr;
    TriggerRig() {
        zone = PhysicsBuilders::TriggerVolume(W(), "Zone", {0, 0, 0}, {2, 2, 2});
        zone->Node()->AddComponent<TriggerLog>(log);
    }
    PhysicsBody* KinematicBall(const Vector3& at, int layer = 0) {
        SceneNode* n = W().CreateNode("Ball");
        n->SetLayer(layer);
        n->GetPlacement().SetWorldPosition(at);
        n->AddComponent<SphereCollider>()->SetRadius(0.25f);
        n->AddComponent<TriggerLog>(log);
        auto* b = n->AddComponent<PhysicsBody>();
        b->SetKinematic(true);
        return b;
    }
    Log Reports() const {
        Log out;
        for (const auto& s : *log) {
            if (s.find(":step") == std::string::npos) out.push_back(s);
        }
        return out;
    }
};

}  // namespace

TEST(PhysicsTriggers, AKinematicBodyMovedInAndOutReportsEnterAndLeaveOnce) {
    TriggerRig rig;
    auto* ball = rig.KinematicBall({-4, 0, 0});
    for (float x : {-3.0f, -2.0f, -1.0f, 0.0f, 0.5f}) {
        ball->MovePosition({x, 0, 0});
        rig.Steps(1);
    }
    EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
    for (float x : {2.0f, 3.0f, 4.0f}) {
        ball->MovePosition({x, 0, 0});
        rig.Steps(1);
    }
    EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone", "Zone:leave:Ball", "Ball:leave:Zone"}));
}

TEST(PhysicsTriggers, AWalkerWalkingThroughReportsTheSame) {
    TriggerRig rig;
    PhysicsBuilders::GroundBox(rig.W(), -1.0f, 100.0f);
    auto* walker = PhysicsBuilders::WalkerCreature(rig.W(), "Wolf", {-4, -1, 0});
    for (int i = 0; i < 8; ++i) {
        walker->Move({1, 0, 0});
        rig.Steps(1);
    }
    EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Wolf", "Zone:leave:Wolf"}));
}

TEST(PhysicsTriggers, StaticPairsAndIgnoredLayersReportNothing) {
    TriggerRig rig;
    rig.Box("Rock", {0.5f, 0, 0}, {1, 1, 1});
    LayerCollisionMatrix::GetInstance().IgnoreLayerCollision(9, 0);
    rig.KinematicBall({0, 0, 0}, 9);
    rig.Steps(3);
    EXPECT_TRUE(rig.Reports().empty());
    LayerCollisionMatrix::GetInstance().IgnoreLayerCollision(9, 0, false);
    rig.Steps(1);
    EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
}

TEST(PhysicsTriggers, ABodyDestroyedOrDisabledInsideReportsLeaveOnTheTriggersSide) {
    TriggerRig rig;
    auto* ball = rig.KinematicBall({0, 0, 0});
    rig.Steps(1);
    rig.log->clear();
    rig.W().Destroy(ball->Node());
    rig.fx.Step(1);  // the destroy lands at the end of the frame
    rig.Steps(2);
    // Heard while the ball's own components are turning off.
    EXPECT_EQ(rig.Reports(), (Log{"Zone:leave:Ball", "Ball:leave:Zone"}));

    TriggerRig again;
    auto* other = again.KinematicBall({0, 0, 0});
    again.Steps(1);
    other->Node()->GetComponent<SphereCollider>()->SetEnabled(false);
    again.Steps(2);
    EXPECT_EQ(again.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone", "Zone:leave:Ball", "Ball:leave:Zone"}));
}

TEST(PhysicsTriggers, InAndOutBetweenTwoStepsReportsNothing) {
    TriggerRig rig;
    auto* ball = rig.KinematicBall({-4, 0, 0});
    rig.Steps(1);
    ball->Node()->GetPlacement().SetWorldPosition({0, 0, 0});
    ball->Node()->GetPlacement().SetWorldPosition({4, 0, 0});
    rig.Steps(1);
    EXPECT_TRUE(rig.Reports().empty());
}

TEST(PhysicsTriggers, ALargeFrameRunsHooksBodiesThenTriggersInEachFixedStep) {
    TriggerRig rig;
    auto* ball = rig.KinematicBall({-1.3f, 0, 0});
    ball->SetKinematic(false);
    ball->useGravity = false;
    rig.fx.Step(1);  // the start hooks
    rig.log->clear();
    ball->velocity = {5, 0, 0};  // 0.1 a step: inside at the end of the first
    rig.fx.Loop().Step(0.5);     // 25 steps due, at most 8 run
    Log expected{"Zone:step", "Ball:step", "Zone:enter:Ball", "Ball:enter:Zone"};
    for (int i = 1; i < FrameLoop::kMaxFixedStepsPerFrame; ++i) {
        expected.push_back("Zone:step");
        expected.push_back("Ball:step");
    }
    EXPECT_EQ(*rig.log, expected);
    EXPECT_NEAR(ball->Position().x, -1.3f + 0.8f, 1e-4f);
}

// The client steps only the zones: a body keeps its place, and its passes
// through a zone, and steps with nothing new, report as with the bodies'
// step.
TEST(PhysicsTriggers, TheTrackerAloneReportsZonesAndMovesNoBody) {
    TriggerRig rig;
    auto* ball = rig.KinematicBall({-4, 0, 0});
    ball->SetKinematic(false);
    ball->useGravity = true;
    TriggerTracker& tracker = TriggerTracker::Of(rig.W());
    tracker.Step(rig.W());
    EXPECT_EQ(ball->Node()->GetPlacement().WorldPosition(), (Vector3{-4, 0, 0}));
    ball->Node()->GetPlacement().SetWorldPosition({0, 0, 0});
    for (int i = 0; i < 3; ++i) tracker.Step(rig.W());
    ball->Node()->GetPlacement().SetWorldPosition({4, 0, 0});
    tracker.Step(rig.W());
    tracker.Step(rig.W());
    EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone", "Zone:leave:Ball", "Ball:leave:Zone"}));
    EXPECT_EQ(tracker.PairCount(), 0u);
}

TEST(PhysicsTriggers, AWorldGoingAwayWithAPairInsideSendsNoLeave) {
    std::shared_ptr<Log> log;
    {
        TriggerRig rig;
        log = rig.log;
        rig.KinematicBall({0, 0, 0});
        rig.Steps(1);
        log->clear();
    }  // the world destroys its nodes: the scripts on them hear nothing more
    for (const auto& s : *log) EXPECT_EQ(s.find(":leave:"), std::string::npos) << s;
}

// A step in which nothing the pair tests read changed is skipped; each of
// those inputs, changed alone, brings the pair in (and, put back, out) the
// same step as a full test would.
TEST(PhysicsTriggers, EachInputOfThePairTestsBringsASkippedStepBack) {
    struct Case {
        const char* name;
        std::function<void(TriggerRig&, SceneNode& ball)> in;
        std::function<void(TriggerRig&, SceneNode& ball)> out;
    };
    const auto sphere = [](SceneNode& ball) { return ball.GetComponent<SphereCollider>(); };
    const std::vector<Case> cases{
        {"the ball's placement", [](TriggerRig&, SceneNode& b) { b.GetPlacement().SetWorldPosition({0, 0, 0}); },
         [](TriggerRig&, SceneNode& b) { b.GetPlacement().SetWorldPosition({3, 0, 0}); }},
        {"a parent's placement",
         [](TriggerRig& r, SceneNode& b) {
             SceneNode* holder = r.W().CreateNode("Holder");
             b.SetParent(holder, true);
             r.Steps(3);
             holder->GetPlacement().SetWorldPosition({-3, 0, 0});
         },
         [](TriggerRig&, SceneNode& b) { b.Parent()->GetPlacement().SetWorldPosition({0, 0, 0}); }},
        {"the zone's size", [](TriggerRig& r, SceneNode&) { r.zone->SetSize({7, 2, 2}); },
         [](TriggerRig& r, SceneNode&) { r.zone->SetSize({2, 2, 2}); }},
        {"the zone's centre", [](TriggerRig& r, SceneNode&) { r.zone->SetCenter({2.5f, 0, 0}); },
         [](TriggerRig& r, SceneNode&) { r.zone->SetCenter({0, 0, 0}); }},
        {"the ball's radius", [&](TriggerRig&, SceneNode& b) { sphere(b)->SetRadius(2.5f); },
         [&](TriggerRig&, SceneNode& b) { sphere(b)->SetRadius(0.25f); }},
        {"the zone's trigger flag",
         [](TriggerRig& r, SceneNode& b) {
             r.zone->SetTrigger(false);
             b.GetPlacement().SetWorldPosition({0, 0, 0});
             r.Steps(3);
             r.zone->SetTrigger(true);
         },
         [](TriggerRig& r, SceneNode&) { r.zone->SetTrigger(false); }},
        {"the ball's layer",
         [](TriggerRig& r, SceneNode& b) {
             LayerCollisionMatrix::GetInstance().IgnoreLayerCollision(9, 0);
             b.SetLayer(9);
             b.GetPlacement().SetWorldPosition({0, 0, 0});
             r.Steps(3);
             b.SetLayer(0);
         },
         [](TriggerRig&, SceneNode& b) { b.SetLayer(9); }},
        {"the layer matrix",
         [](TriggerRig& r, SceneNode& b) {
             LayerCollisionMatrix::GetInstance().IgnoreLayerCollision(0, 0);
             b.GetPlacement().SetWorldPosition({0, 0, 0});
             r.Steps(3);
             LayerCollisionMatrix::GetInstance().IgnoreLayerCollision(0, 0, false);
         },
         [](TriggerRig&, SceneNode&) { LayerCollisionMatrix::GetInstance().IgnoreLayerCollision(0, 0); }},
        {"the ball's collider turned on",
         [&](TriggerRig& r, SceneNode& b) {
             sphere(b)->SetEnabled(false);
             b.GetPlacement().SetWorldPosition({0, 0, 0});
             r.Steps(3);
             sphere(b)->SetEnabled(true);
         },
         [&](TriggerRig&, SceneNode& b) { sphere(b)->SetEnabled(false); }},
        {"a parent's activity",
         [](TriggerRig& r, SceneNode& b) {
             SceneNode* holder = r.W().CreateNode("Holder");
             b.SetParent(holder, true);
             holder->SetActive(false);
             b.GetPlacement().SetWorldPosition({0, 0, 0});
             r.Steps(3);
             holder->SetActive(true);
         },
         [](TriggerRig&, SceneNode& b) { b.Parent()->SetActive(false); }},
        {"a body of its own",
         [](TriggerRig& r, SceneNode& b) {
             r.W().Destroy(b.GetComponent<PhysicsBody>());
             r.fx.Step(1);  // the destroy lands at the end of the frame
             b.GetPlacement().SetWorldPosition({0, 0, 0});
             r.Steps(3);
             b.AddComponent<PhysicsBody>()->SetKinematic(true);
         },
         [](TriggerRig&, SceneNode& b) { b.GetPlacement().SetWorldPosition({3, 0, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsStep::ResetShared();
        TriggerRig rig;
        SceneNode& ball = *rig.KinematicBall({3, 0, 0})->Node();
        TriggerTracker& tracker = TriggerTracker::Of(rig.W());
        const std::uint64_t first = tracker.TestedSteps();
        rig.Steps(3);
        EXPECT_EQ(tracker.TestedSteps(), first + 1) << "the steps after the first test are skipped";
        c.in(rig, ball);
        const std::uint64_t tested = tracker.TestedSteps();
        rig.Steps(1);
        EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
        EXPECT_EQ(tracker.TestedSteps(), tested + 1);
        rig.Steps(3);
        EXPECT_EQ(tracker.TestedSteps(), tested + 1) << "nothing changed since the enter";
        rig.log->clear();
        c.out(rig, ball);
        rig.Steps(1);
        EXPECT_EQ(rig.Reports(), (Log{"Zone:leave:Ball", "Ball:leave:Zone"}));
    }
    PhysicsStep::ResetShared();
}

// A node with no collider that moves every step, and a shape written with
// the value it has, leave the steps skipped; a collider that moves there
// and back between two steps is looked at and found where it was.
TEST(PhysicsTriggers, MovesAwayFromTheCollidersAndSameValueWritesKeepStepsSkipped) {
    PhysicsStep::ResetShared();
    TriggerRig rig;
    SceneNode& ball = *rig.KinematicBall({0, 0, 0})->Node();
    SceneNode* drifter = rig.W().CreateNode("Drifter");
    TriggerTracker& tracker = TriggerTracker::Of(rig.W());
    rig.Steps(1);
    EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
    const std::uint64_t tested = tracker.TestedSteps();
    for (int i = 1; i <= 3; ++i) {
        drifter->GetPlacement().SetWorldPosition({static_cast<float>(i), 0, 0});
        rig.zone->SetSize({2, 2, 2});
        ball.GetComponent<SphereCollider>()->SetRadius(0.25f);
        rig.Steps(1);
    }
    EXPECT_EQ(tracker.TestedSteps(), tested);
    ball.GetPlacement().SetWorldPosition({5, 0, 0});
    ball.GetPlacement().SetWorldPosition({0, 0, 0});
    rig.Steps(1);
    EXPECT_EQ(tracker.TestedSteps(), tested + 1) << "the ball's placement changed: the pairs are tested";
    rig.zone->SetSize({2, 2, 2.5f});
    rig.Steps(1);
    EXPECT_EQ(tracker.TestedSteps(), tested + 2) << "a shape written: the pairs are tested";
    rig.Steps(1);
    EXPECT_EQ(tracker.TestedSteps(), tested + 2);
    EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
    PhysicsStep::ResetShared();
}

// A collider turned off and on between two steps left at once; the next
// step finds it inside again.
TEST(PhysicsTriggers, AColliderTurnedOffAndOnBetweenStepsEntersAgain) {
    TriggerRig rig;
    auto* ball = rig.KinematicBall({0, 0, 0});
    rig.Steps(3);
    auto* sphere = ball->Node()->GetComponent<SphereCollider>();
    sphere->SetEnabled(false);
    sphere->SetEnabled(true);
    rig.Steps(1);
    EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone", "Zone:leave:Ball", "Ball:leave:Zone",
                                  "Zone:enter:Ball", "Ball:enter:Zone"}));
}


// Stepped by the loop: a still world's step leaves the pass, and each write
// the step reads brings it back on the frame whose step acts on it, as a
// step called every time would.
namespace {

// Moves the ball into the zone in its own physics step once woken.
class Mover : public CopyableComponent<Mover> {
public:
    SceneNode* ball = nullptr;
    bool go = false;
    void OnPhysicsStep() override {
        if (go && ball) ball->GetPlacement().SetWorldPosition({0, 0, 0});
        SetPhysicsWork(false);
    }
};

}  // namespace

TEST(PhysicsTriggers, AStillWorldsStepRestsAndEachWriteItReadsWakesItOnItsOwnStep) {
    Mover* mover = nullptr;
    struct Case {
        const char* name;
        std::function<void(TriggerRig&, PhysicsBody&)> setUp;  // the ball is kept out of the zone
        std::function<void(TriggerRig&, PhysicsBody&)> write;  // and let in
    };
    const auto ignoreZero = [](TriggerRig&, PhysicsBody& b) {
        LayerCollisionMatrix::GetInstance().IgnoreLayerCollision(0, 1);
        b.Node()->SetLayer(1);
        b.Node()->GetPlacement().SetWorldPosition({0, 0, 0});
    };
    const Case cases[] = {
        {"a placement", {}, [](TriggerRig&, PhysicsBody& b) { b.Node()->GetPlacement().SetWorldPosition({0, 0, 0}); }},
        {"a body's move", {}, [](TriggerRig&, PhysicsBody& b) { b.MovePosition({0, 0, 0}); }},
        {"a collider setter", {}, [](TriggerRig& r, PhysicsBody&) { r.zone->SetSize({8, 2, 2}); }},
        {"a node's layer", ignoreZero, [](TriggerRig&, PhysicsBody& b) { b.Node()->SetLayer(0); }},
        {"the layer matrix", ignoreZero,
         [](TriggerRig&, PhysicsBody&) { LayerCollisionMatrix::GetInstance().IgnoreLayerCollision(0, 1, false); }},
        {"a component's own step",
         [&](TriggerRig& r, PhysicsBody& b) {
             mover = r.W().CreateNode("Mover")->AddComponent<Mover>();
             mover->ball = b.Node();
         },
         [&](TriggerRig&, PhysicsBody&) {
             mover->go = true;
             mover->SetPhysicsWork(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsStep::ResetShared();
        TriggerRig rig;
        rig.fx.SetFrameDelta(FrameClock::kDefaultFixedDeltaTime);  // one step a frame
        PhysicsBody& ball = *rig.KinematicBall({3, 0, 0});
        if (c.setUp) c.setUp(rig, ball);
        rig.fx.Step(4);
        // The trigger logs' own steps keep the world's hooks stepping.
        ASSERT_TRUE(PhysicsStep::HandlerResting());
        EXPECT_EQ(rig.Reports(), Log{});
        c.write(rig, ball);
        rig.fx.Step(1);
        EXPECT_EQ(rig.Reports(), (Log{"Zone:enter:Ball", "Ball:enter:Zone"}));
        rig.fx.Step(2);
        EXPECT_TRUE(PhysicsStep::HandlerResting());
    }
    PhysicsStep::ResetShared();
}
