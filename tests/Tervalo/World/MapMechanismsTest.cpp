// The map mechanisms on plain scene nodes: the mover's snap and turn
// arrivals, the route's cycle with and without the way back, the moving
// platform, the door event, traps, bombs and landmines, spikes, the
// rigid-body freeze, breakables and the missing references.

#include "Tervalo/World/MapMechanisms.h"

#include <gtest/gtest.h>

#include <vector>

#include "Stage/anim/ControllerDescription.h"
#include "Stage/anim/NameHash.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/core/LogSink.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/physics/PhysicsKinds.h"
#include "Stage/scene/ComponentFactory.h"

#include <nlohmann/json.hpp>

namespace {

// The fixture gives every test here a scene world to create nodes in and a way to step its frames.
// gtest builds a new fixture object for each test, so nodes and the arrival list never carry over,
// while the process-wide managers do unless TearDown resets them.
class MapMechanismsTest : public ::testing::Test {
protected:
    // CToyMgr and CToyNet keep static instances that outlive a test. Without the resets,
    // configuration 3 added in one test would make a later first AddCfgData a duplicate, and
    // CToyNet::Exists could hold before a trap has fired.
    void TearDown() override {
        CToyMgr::ResetInstance();
        CToyNet::ResetInstance();
    }
    // The node belongs to the fixture's world; tests keep the raw pointer and never delete it. The
    // position is set in world space, so a later SetParent is a separate matter.
    stage::SceneNode* Node(const std::string& name, const stage::Vector3& at = {0.0f, 0.0f, 0.0f}) {
        stage::SceneNode* node = fx.GetWorld().CreateNode(name);
        node->GetPlacement().SetWorldPosition(at);
        return node;
    }
    stage::WorldFixture fx;
    // Filled by the callback given to SetFunArrivalTarget: 1 stands for an arrival of a move, 2
    // for the end of a turn.
    std::vector<int> arrivals;
};

// Three states without transitions: the one played stays.
constexpr const char* kMineController = R"(<?xml version="1.0" encoding="utf-8"?>
<AnimatorControls>
  <AnimatorParms/>
  <AnimClips>
    <AnimParam ClipName="idle" ClipTime="1"/>
    <AnimParam ClipName="armed" ClipTime="1"/>
    <AnimParam ClipName="boom" ClipTime="0.5"/>
  </AnimClips>
  <States>
    <State StateName="idle" StateMachine="Base Layer">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="idle"/></AnimClipNames></StateInfo>
    </State>
    <State StateName="armed" StateMachine="Base Layer">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="armed"/></AnimClipNames></StateInfo>
    </State>
    <State StateName="boom" StateMachine="Base Layer">
      <StateInfo bBlendTree="False" BlendTreeType="0"><AnimClipNames><Clip ClipName="boom"/></AnimClipNames></StateInfo>
    </State>
  </States>
</AnimatorControls>)";

// Replaces the base Hurt with a counter, so a test can see when the base class's timer fires
// without needing anyone to hurt.
class CountingSpikes : public TySpiked {
public:
    void Hurt() override { ++hurts; }
    // A copy has to be made as this type; a plain TySpiked copy would lose the counting override.
    // The count reached so far is copied along.
    std::shared_ptr<stage::NodeComponent> Clone() const override { return std::make_shared<CountingSpikes>(*this); }
    int hurts = 0;
};

// Moves and turns report at different times: a move that ends inside the call reports in that
// call, a turn that ends inside the call reports on the following Step.
TEST_F(MapMechanismsTest, TheMoverSnapsToANearTargetAndReportsTheTurnInTheNextFrame) {
    TGrpSliding* mover = Node("Mover", {0.0f, 0.0f, 0.96f})->AddComponent<TGrpSliding>();
    mover->SetFunArrivalTarget([this](std::uint8_t k) { arrivals.push_back(k); });
    mover->SetMoveToSpeed(1.0f);
    // At speed 1 a frame of 0.05 allows a step of 0.05, more than the 0.04 from 0.96 to 1.0. The
    // mover lands on the target itself instead of overshooting to 1.01, which is why exact
    // equality can be expected below.
    mover->MoveTo({0.0f, 0.0f, 1.0f}, 0.05f);
    EXPECT_EQ(mover->Node()->GetPlacement().WorldPosition(), (stage::Vector3{0.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(mover->isMovingToTarget);
    EXPECT_EQ(arrivals, (std::vector<int>{1}));

    // A far target is approached by speed x frame time.
    mover->MoveTo({0.0f, 0.0f, 3.0f}, 0.05f);
    // From 1.0 the step is 1.0 x 0.05, giving z = 1.05 with the target at 3.0 still ahead.
    EXPECT_NEAR(mover->Node()->GetPlacement().WorldPosition().z, 1.05f, 1e-5f);
    // The move towards z = 3 is unfinished; stopping it leaves the later Step with nothing but the
    // turn to handle.
    mover->StopMoveTo();

    arrivals.clear();
    mover->SetRotationToSpeed(1.0f);
    mover->RotationTo(stage::Rotation::Euler({0.0f, 90.0f, 0.0f}));
    EXPECT_TRUE(arrivals.empty()) << "reached, but reported in the next frame";
    // Two rotations that agree have a dot product near 1. Comparing this way tolerates the
    // rounding that an equality test on the components would trip over.
    EXPECT_GT(stage::Rotation::Dot(mover->Node()->GetPlacement().WorldRotation(),
                                   stage::Rotation::Euler({0.0f, 90.0f, 0.0f})),
              0.999999f);
    // This step delivers the pending report, code 2, and clears the rotating flag.
    mover->Step(0.05f);
    EXPECT_EQ(arrivals, (std::vector<int>{2}));
    EXPECT_FALSE(mover->isRotationToTarget);
}

// The route nodes start at z = 5 while both points lie at z = 0, so the z of a position tells the
// origin from a point.
TEST_F(MapMechanismsTest, ARouteCyclesItsPointsAndGoesBackToTheOriginWhenAsked) {
    stage::SceneNode* a = Node("A", {1.0f, 0.0f, 0.0f});
    stage::SceneNode* b = Node("B", {2.0f, 0.0f, 0.0f});
    for (const bool bBack : {false, true}) {
        SCOPED_TRACE(bBack ? "back to origin" : "no way back");
        TySlidingRoute* route = Node("Route", {0.0f, 0.0f, 5.0f})->AddComponent<TySlidingRoute>();
        route->m_IsBackToOrigin = bBack;
        // With speeds of 1000 and one-second steps, any distance in this test is covered in a
        // single step, so one pass of the loop equals one stop of the route.
        route->m_fBackToOriginSpeed = 1000.0f;
        for (stage::SceneNode* p : {a, b}) {
            STySDRoute point;
            // The point holds a reference to a node, not a fixed position; A and B are shared by
            // both runs.
            point.vePos = stage::NodeRef(p);
            point.fMoveSpeed = 1000.0f;
            route->m_SDRoute.push_back(point);
        }
        // The loop dereferences m_pTGrpSliding, which the test never sets, so OnStart has to run
        // before it. The place where the node stands now also becomes its origin.
        route->OnStart();
        std::vector<float> xs;
        for (int i = 0; i < 5; ++i) {
            route->OnFrame();
            route->m_pTGrpSliding->Step(1.0f);
            const stage::Vector3 at = route->Node()->GetPlacement().WorldPosition();
            // The origin is written as -1, since its x of 0 alone would not show that z is 5
            // again. The exact comparison works because an arrival puts the node on its target.
            xs.push_back(at.z == 5.0f ? -1.0f : at.x);
        }
        // With two points and no way back the stops alternate 1, 2, 1, 2, 1. With it the origin
        // becomes a third stop: 1, 2, origin, 1, 2.
        EXPECT_EQ(xs, bBack ? (std::vector<float>{1, 2, -1, 1, 2}) : (std::vector<float>{1, 2, 1, 2, 1}));
    }
    TySlidingRoute* empty = Node("Empty", {0.0f, 0.0f, 5.0f})->AddComponent<TySlidingRoute>();
    empty->m_fBackToOriginSpeed = 1000.0f;
    empty->OnStart();
    // Moving the node after OnStart proves that the origin was taken at the start. A route without
    // points returns there, to z = 5, even though m_IsBackToOrigin is left at its default.
    empty->Node()->GetPlacement().SetWorldPosition({3.0f, 0.0f, 3.0f});
    empty->OnFrame();
    empty->m_pTGrpSliding->Step(1000.0f);
    EXPECT_EQ(empty->Node()->GetPlacement().WorldPosition(), (stage::Vector3{0.0f, 0.0f, 5.0f}));
}

// TyMovePlatforms and TySliding sit on the same node and work together: the trigger on the
// platform starts the slide, and the slide's arrival makes the platform switch off the colliders.
TEST_F(MapMechanismsTest, APlatformStartsForThePlayerAndThePetAndDropsItsBoxCollidersOnArrival) {
    stage::SceneNode* target = Node("Target", {0.0f, 0.0f, 0.01f});
    stage::SceneNode* plat = Node("Platform");
    TySliding* sliding = plat->AddComponent<TySliding>();
    // The target has to be set before OnStart, which logs an error for a missing one, as the last
    // lines of this test show.
    sliding->m_vTargetPos = stage::NodeRef(target);
    stage::SceneNode* box = Node("Box");
    stage::SceneNode* child = fx.GetWorld().CreateNode("Inner");
    // The second collider sits on a child of the referenced node, so the test covers the search
    // below that node as well as the node itself.
    child->SetParent(box);
    auto* c1 = box->AddComponent<stage::BoxCollider>();
    auto* c2 = child->AddComponent<stage::BoxCollider>();
    TyMovePlatforms* platform = plat->AddComponent<TyMovePlatforms>();
    platform->m_pBoxCollider = stage::NodeRef(box);
    sliding->OnStart();
    platform->OnStart();
    stage::SceneNode* stone = Node("Stone");
    stone->SetTag("Stone");
    // A node with some other tag must leave the slide at rest.
    platform->OnTriggerEnter(*stone);
    EXPECT_FALSE(sliding->m_pTGrpSliding->isMovingToTarget);
    stage::SceneNode* pet = Node("Pet");
    pet->SetTag("Pet");
    platform->OnTriggerEnter(*pet);
    EXPECT_TRUE(sliding->m_pTGrpSliding->isMovingToTarget);
    // The target is 0.01 away, so a one-second step completes the slide. Both colliders are still
    // untouched until this arrival.
    sliding->m_pTGrpSliding->Step(1.0f);
    EXPECT_FALSE(c1->Enabled());
    EXPECT_FALSE(c2->Enabled());

    // The capture begins here so that it holds just the messages of the two incomplete components.
    // Both must log and carry on instead of dereferencing the missing reference.
    stage::LogCapture log;
    Node("Bare")->AddComponent<TyMovePlatforms>()->OnStart();
    Node("NoTarget")->AddComponent<TySliding>()->OnStart();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "m_pSliding == null"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "m_vTargetPos == null"));
}

// A parameter that differs from "open" only in letter case activates the
// door; "open" itself deactivates it. An inactive door gets no messages.
TEST_F(MapMechanismsTest, TheDoorEventOpensOnlyForLowerCaseOpenAndLogsAnUnknownDoor) {
    stage::SceneNode* door = Node("Door_1");
    TyCollider* ctl = door->AddComponent<TyCollider>();
    auto* box = door->AddComponent<stage::BoxCollider>();
    // OnStart disables the box because m_EnableCollider is left at its default. The door event
    // then has a visible change to make.
    ctl->OnStart();
    ASSERT_FALSE(box->Enabled()) << "the collider set-up follows m_EnableCollider";
    stage::LogCapture log;
    // The door is found by its node's name. Its box collider follows the node's active state in
    // both directions.
    CToyMgr::Instance().Door("Door_1", "Open");
    EXPECT_TRUE(door->ActiveSelf());
    EXPECT_TRUE(box->Enabled());
    CToyMgr::Instance().Door("Door_1", "open");
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_FALSE(box->Enabled());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "MapTrap:Door[Door_1] Action[open] Success."));
    // For a name that matches no node the call logs an error and must not log the success line as
    // well, hence the check for absence after it.
    CToyMgr::Instance().Door("Door_9", "open");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "MapTrap:Door[Door_9] Action[open] Fail:NoFindObj"));
    EXPECT_FALSE(log.Contains(stage::LogLevel::Info, "MapTrap:Door[Door_9]"));
}

// The steps share one world but use separate nodes. Only the node Hero serves twice: as the one
// who sets off the bomb and as the owner of the body that the plate freezes.
TEST_F(MapMechanismsTest, TrapsBombsSpikesAndBreakablesKeepTheirRules) {
    stage::SceneNode* trapNode = Node("Trap");
    TyTrap* trap = trapNode->AddComponent<TyTrap>();
    trap->OnStart();
    stage::SceneNode* stone = Node("Stone");
    // The stone has no tag set, so this shows that the trap, unlike the platform, does not filter
    // by who enters.
    trap->OnTriggerEnter(*stone);
    EXPECT_FALSE(trapNode->ActiveSelf()) << "any collider";
    // Nothing earlier in this test touches CToyNet, and TearDown has reset it, so an existing
    // instance is the trace of the trap having fired.
    EXPECT_TRUE(CToyNet::Exists());

    // Without an animation the bomb goes at once; without an animator it stays.
    stage::SceneNode* player = Node("Hero");
    player->SetTag("Player");
    TyBomb_Bomb* bare = Node("Bomb")->AddComponent<TyBomb_Bomb>();
    bare->OnStart();
    bare->OnTriggerEnter(*player);
    // The frame after the entry gives the bomb its chance to vanish; with no animator on the node
    // it must still be active.
    bare->OnFrame();
    EXPECT_TRUE(bare->Node()->ActiveSelf());

    TySpiked* spikes = Node("Spikes")->AddComponent<TySpiked>();
    spikes->OnStart();
    EXPECT_NE(spikes->Node()->GetComponent<stage::PhysicsBody>(), nullptr) << "a rigid body is added";

    TyBroken* broken = Node("Jar")->AddComponent<TyBroken>();
    broken->OnStart();
    EXPECT_EQ(broken->Node()->Tag(), "BrokenMonster");
    EXPECT_EQ(broken->Node()->Layer(), 8);

    ToyPlf* plf = Node("Plate")->AddComponent<ToyPlf>();
    plf->m_bContralRigid = true;
    auto* body = player->AddComponent<stage::PhysicsBody>();
    // The starting value differs from 112, so both the change on true and the return to 8 on false
    // can be seen.
    body->constraints = 8;
    plf->Process_Rigidbody(true, *player);
    EXPECT_EQ(body->constraints, 112);
    plf->Process_Rigidbody(false, *player);
    EXPECT_EQ(body->constraints, 8);

    CToy_Cfg cfg;
    cfg.m_ustID = 3;
    // The configuration is kept under m_ustID. The first entry for 3 is accepted, the same number
    // again is refused, and null is refused without a crash.
    EXPECT_TRUE(CToyMgr::Instance().AddCfgData(&cfg));
    EXPECT_FALSE(CToyMgr::Instance().AddCfgData(&cfg));
    EXPECT_FALSE(CToyMgr::Instance().AddCfgData(nullptr));
    EXPECT_TRUE(CToyMgr::Instance().ToyIsExist(3));
    // CheckTigger follows what has been registered: 3 passes, 4 does not. CheckToyD turns down 3
    // although that number is registered.
    EXPECT_TRUE(CToyMgr::CheckTigger(3));
    EXPECT_FALSE(CToyMgr::CheckTigger(4));
    EXPECT_FALSE(CToyMgr::CheckToyD(3));
}

// A landmine arms on entry and goes off only when the player leaves; it is
// gone once its animation has played past its end. Spikes hurt after 2 s
// and then every interval.
TEST_F(MapMechanismsTest, ALandmineExplodesOnLeavingAndSpikesHurtOnTheirTimer) {
    stage::SceneNode* mineNode = Node("Mine");
    auto* anim = mineNode->AddComponent<stage::StateAnimator>();
    // The three states have no transitions, so whichever state the hash check finds was started by
    // the mine and not by the controller moving on by itself.
    anim->SetController(stage::ControllerDescription::Parse(kMineController));
    TyBomb_Landmine* mine = mineNode->AddComponent<TyBomb_Landmine>();
    mine->ActiveAnimName = "armed";
    mine->BombAnimName = "boom";
    stage::SceneNode* player = Node("Hero");
    player->SetTag("Player");
    // The mine gets its animator from its own node once frames have run. Triggering it before that
    // would find pAnimObj unset.
    fx.Step(2);
    ASSERT_EQ(mine->pAnimObj, anim);
    mine->OnTriggerEnter(*player);
    fx.Step(2);
    // States are compared by the hash of their name, which is what the animator reports.
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).shortNameHash, stage::NameHash("armed"));
    // bIsTrigger marks the explosion, not the arming: it stays false after the entry and turns
    // true when the player leaves.
    EXPECT_FALSE(mine->bIsTrigger);
    mine->OnTriggerLeave(*player);
    EXPECT_TRUE(mine->bIsTrigger);
    fx.Step(5);
    EXPECT_TRUE(mineNode->ActiveSelf()) << "the explosion still plays";
    // The boom clip lasts 0.5 s, so 0.6 s more carries it past its end and the node is switched
    // off.
    fx.StepSeconds(0.6);
    EXPECT_FALSE(mineNode->ActiveSelf());

    stage::SceneNode* spikeNode = Node("Spikes");
    auto* spikes = spikeNode->AddComponent<CountingSpikes>();
    spikes->bSustainedHurt = true;
    spikes->fHurtInterval = 0.5f;
    // The times add up from the node's creation: none at 1.9 s, the first hurt once 2.0 s has
    // passed (checked at 2.1 s), the second once 2.5 s has passed (checked at 2.6 s).
    fx.StepSeconds(1.9);
    EXPECT_EQ(spikes->hurts, 0);
    fx.StepSeconds(0.2);
    EXPECT_EQ(spikes->hurts, 1);
    fx.StepSeconds(0.5);
    EXPECT_EQ(spikes->hurts, 2);
}

}  // namespace

// Checks the way from a document to running components: settings must land in the fields, node
// names must become references, and the frames and physics of the world must drive the result.
TEST_F(MapMechanismsTest, AScenePlacesARouteAHitchMoverAndATrapWithTheirSettings) {
    // Both boxes have size 1. Trap stands at x = 5 and Stone at x = 9, so they do not touch while
    // the route is being followed.
    const nlohmann::json doc = nlohmann::json::parse(R"({"format": "stage.nodes/1", "root": {"name": "Map", "children": [
      {"name": "A", "transform": {"position": [1, 0, 0]}},
      {"name": "B", "transform": {"position": [1, 0, 1]}},
      {"name": "Route", "components": [{"type": "TySlidingRoute", "settings": {
         "m_IsBackToOrigin": false, "m_fBackToOriginSpeed": 3,
         "m_SDRoute": [{"vePos": "A", "fMoveSpeed": 1000},
                       {"vePos": "B", "fMoveSpeed": 1000, "IsRotation": true, "veR": [0, 90, 0], "fRotaSpeed": 1}]}}]},
      {"name": "Hitch", "components": [{"type": "TyHitchMoving", "settings": {"m_bHitchMoving": true}}]},
      {"name": "Trap", "transform": {"position": [5, 0, 0]}, "components": [
         {"type": "phys.box", "settings": {"isTrigger": true, "size": [1, 1, 1]}},
         {"type": "TyTrap", "settings": {"m_nScriptID": 7, "m_IsTrigger": true, "m_EnableCollider": true}}]},
      {"name": "Stone", "transform": {"position": [9, 0, 0]}, "components": [
         {"type": "phys.box", "settings": {"size": [1, 1, 1]}},
         {"type": "phys.body", "settings": {"isKinematic": true, "useGravity": false}}]}]}})");
    // Both registrations must precede Load, which asks the factory for each component type: the
    // phys names come from PhysicsKinds, the Ty names from MapMechanismKinds.
    stage::ComponentFactory factory;
    stage::PhysicsKinds::Register(factory);
    MapMechanismKinds::Register(factory);
    const auto tmpl = stage::NodeDocumentLoader(nullptr, &factory).Load(doc, "mechanisms");
    ASSERT_NE(tmpl, nullptr);
    // A copy of the template, as a scene's load makes: the route's points
    // must be the copy's nodes, not the template's.
    stage::SceneNode* map = fx.GetWorld().Instantiate(*tmpl);
    ASSERT_NE(map, nullptr);
    auto* route = map->FindChild("Route")->GetComponent<TySlidingRoute>();
    ASSERT_NE(route, nullptr);
    EXPECT_FALSE(route->m_IsBackToOrigin);
    EXPECT_EQ(route->m_fBackToOriginSpeed, 3.0f);
    ASSERT_EQ(route->m_SDRoute.size(), 2u);
    // The pointers are compared with the children of the instantiated map. A reference still aimed
    // at the template would have the right name but fail here.
    EXPECT_EQ(route->m_SDRoute[0].vePos.Get(), map->FindChild("A"));
    EXPECT_EQ(route->m_SDRoute[1].vePos.Get(), map->FindChild("B"));
    EXPECT_TRUE(route->m_SDRoute[1].IsRotation);
    EXPECT_EQ(route->m_SDRoute[1].veR, (stage::Vector3{0.0f, 90.0f, 0.0f}));
    EXPECT_TRUE(map->FindChild("Hitch")->GetComponent<TyHitchMoving>()->m_bHitchMoving);
    EXPECT_EQ(map->FindChild("Trap")->GetComponent<TyTrap>()->m_nScriptID, 7);

    // The route's run through the frames: its mover, added at the start,
    // first moves in the next frame; then point A, point B, A again.
    std::vector<stage::Vector3> visited;
    for (int i = 0; i < 4; ++i) {
        // The test never calls OnStart or OnFrame on the route itself; the world's step does.
        fx.Step();
        visited.push_back(route->Node()->GetPlacement().WorldPosition());
    }
    // The turn that point B asks for costs no additional frame: the position after the one at B is
    // already A again.
    const std::vector<stage::Vector3> expected{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 0}};
    EXPECT_EQ(visited, expected);

    // The trap fires through the physics step when a body reaches its volume.
    stage::SceneNode* trap = map->FindChild("Trap");
    // At x = 5.5 the stone spans 5.0 to 6.0 and the trap 4.5 to 5.5, an overlap of 0.5. Being
    // kinematic and without gravity, the stone stays where it is put.
    map->FindChild("Stone")->GetPlacement().SetWorldPosition({5.5f, 0.0f, 0.0f});
    fx.StepSeconds(0.1);
    EXPECT_FALSE(trap->ActiveSelf());
    EXPECT_TRUE(CToyNet::Exists());
}
