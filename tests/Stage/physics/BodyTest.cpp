// Bodies: gravity onto the ground, kinematic bodies, moves at the next
// step, forces and explosions, constraints, sleep.

#include "PhysicsTestSupport.h"

#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace stage;
using phystest::Rig;

namespace {

PhysicsBody* Ball(Rig& rig, const std::string& name, const Vector3& at) {
    SceneNode* n = rig.W().CreateNode(name);
    n->GetPlacement().SetWorldPosition(at);
    n->AddComponent<SphereCollider>()->SetRadius(0.5f);
    return n->AddComponent<PhysicsBody>();
}

}  // namespace

TEST(PhysicsBodies, ABodyWithGravityFallsOntoTheGroundAndRests) {
    Rig rig;
    PhysicsBuilders::GroundBox(rig.W(), 0.0f, 20.0f);
    auto* ball = Ball(rig, "Ball", {0, 2, 0});
    auto* still = Ball(rig, "Still", {3, 2, 0});
    still->SetKinematic(true);
    rig.Steps(50);  // 1 s of 0.02-s steps
    EXPECT_FLOAT_EQ(ball->Position().y, 0.5f);
    EXPECT_EQ(ball->velocity, Vector3(0.0f));
    EXPECT_EQ(still->Position().y, 2.0f);
}

TEST(PhysicsBodies, ALayerThatIgnoresTheGroundFallsThrough) {
    Rig rig;
    PhysicsBuilders::GroundBox(rig.W(), 0.0f, 20.0f);
    auto* ball = Ball(rig, "Ghost", {0, 2, 0});
    ball->Node()->SetLayer(9);
    LayerCollisionMatrix::GetInstance().IgnoreLayerCollision(9, PhysicsBuilders::kGroundLayer);
    rig.Steps(50);
    EXPECT_LT(ball->Position().y, -1.0f);
}

TEST(PhysicsBodies, MovePositionTakesEffectAtTheNextStep) {
    Rig rig;
    auto* body = Ball(rig, "Mover", {0, 0, 0});
    body->SetKinematic(true);
    body->MovePosition({1, 2, 3});
    EXPECT_EQ(body->Position(), Vector3(0.0f));
    rig.Steps(1);
    EXPECT_EQ(body->Position(), Vector3(1, 2, 3));
}

TEST(PhysicsBodies, ExplosionsFallOffToTheRadius) {
    Rig rig;
    auto* near = Ball(rig, "Near", {1, 0, 0});
    auto* far = Ball(rig, "Far", {0, 0, 2.5f});
    auto* lifted = Ball(rig, "Lifted", {1, 0, 0});
    for (auto* b : {near, far, lifted}) {
        b->useGravity = false;
        b->AddExplosionForce(b == lifted ? 20.0f : 10.0f, {0, 0, 0}, 2.0f, b == lifted ? 1.0f : 0.0f,
                             ForceMode::Impulse);
    }
    EXPECT_FLOAT_EQ(near->velocity.x, 5.0f);
    EXPECT_FLOAT_EQ(vec::Magnitude(near->velocity), 5.0f);
    EXPECT_EQ(far->velocity, Vector3(0.0f));
    // The point moved down by 1: pushed up and away at 45 degrees.
    EXPECT_FLOAT_EQ(lifted->velocity.x, lifted->velocity.y);
    EXPECT_FLOAT_EQ(vec::Magnitude(lifted->velocity), 10.0f);
}

TEST(PhysicsBodies, ForcesActOverAStepAndConstraintsFreeze) {
    Rig rig;
    auto* body = Ball(rig, "Body", {0, 10, 0});
    body->useGravity = false;
    body->mass = 2.0f;
    body->AddForce({100, 0, 0});  // 50 per s² over 0.02 s
    rig.Steps(1);
    EXPECT_FLOAT_EQ(body->velocity.x, 1.0f);
    EXPECT_FLOAT_EQ(body->Position().x, 0.02f);
    body->constraints = body_constraints::kFreezeAll;
    body->useGravity = true;
    rig.Steps(5);
    EXPECT_FLOAT_EQ(body->Position().x, 0.02f);
    EXPECT_FLOAT_EQ(body->Position().y, 10.0f);
    body->constraints = body_constraints::kNone;
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    rig.Steps(5);
    EXPECT_FLOAT_EQ(body->Position().y, 10.0f);
    body->WakeUp();
    rig.Steps(1);
    EXPECT_LT(body->Position().y, 10.0f);
}

namespace {

// The live bodies as a walk of the tree finds them, in creation order.
std::vector<PhysicsBody*> WalkedBodies(World& world) {
    std::vector<PhysicsBody*> out;
    world.Walk([&](SceneNode& n) {
        for (const auto& c : n.Components()) {
            auto* body = dynamic_cast<PhysicsBody*>(c.get());
            if (body != nullptr && body->IsLive()) out.push_back(body);
        }
        return true;
    });
    std::sort(out.begin(), out.end(),
              [](const PhysicsBody* a, const PhysicsBody* b) { return a->CreationIndex() < b->CreationIndex(); });
    return out;
}

std::vector<PhysicsBody*> Listed(World& world) {
    std::vector<PhysicsBody*> out;
    for (PhysicsBody* b : PhysicsStep::Bodies(world)) {
        if (b->IsLive()) out.push_back(b);
    }
    return out;
}

}  // namespace

// The step's list of bodies follows every way a body joins, leaves, turns
// off and on again, and stays in creation order whatever the tree's order.
TEST(PhysicsBodies, TheSteppedBodiesAreTheLiveOnesInCreationOrder) {
    Rig rig;
    World& w = rig.W();
    SceneNode* early = w.CreateNode("Early");
    auto* a = Ball(rig, "A", {0, 5, 0});
    auto* b = Ball(rig, "B", {1, 5, 0});
    // Created last, under the first root: first in the tree's order.
    SceneNode* child = w.CreateNode("Child", early);
    auto* c = child->AddComponent<PhysicsBody>();
    auto* d = Ball(rig, "D", {2, 5, 0});
    EXPECT_EQ(Listed(w), (std::vector<PhysicsBody*>{a, b, c, d}));

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a body turned off", [&] { b->SetEnabled(false); }},
        {"its node deactivated", [&] { d->Node()->SetActive(false); }},
        {"the parent deactivated", [&] { early->SetActive(false); }},
        {"all back on", [&] {
             b->SetEnabled(true);
             d->Node()->SetActive(true);
             early->SetActive(true);
         }},
        {"moved under another parent", [&] { child->SetParent(a->Node()); }},
        {"a copy made", [&] { w.Instantiate(*a->Node()); }},
        {"a body removed", [&] { w.Destroy(static_cast<NodeComponent*>(b)); }},
        {"a node destroyed", [&] { w.Destroy(d->Node()); }},
        {"one added to a live node", [&] { early->AddComponent<PhysicsBody>(); }},
    };
    for (const auto& [what, change] : steps) {
        change();
        rig.fx.Step(1);  // a whole frame: its fixed steps, then the destroys
        EXPECT_EQ(Listed(w), WalkedBodies(w)) << what;
    }
    EXPECT_EQ(Listed(w).size(), 5u);  // a, c, the copy's two, the new one
}

// Bodies with nothing to do are not walked; every way a body gains work
// brings the walk back at the next step, which acts as it always did.
TEST(PhysicsBodies, RestingBodiesAreNotWalkedUntilOneGainsWork) {
    const std::vector<std::pair<const char*, std::function<void(PhysicsBody&)>>> cases = {
        {"made not kinematic", [](PhysicsBody& b) { b.SetKinematic(false); }},
        {"moved", [](PhysicsBody& b) { b.MovePosition({0, 4, 0}); }},
        {"woken after a sleep",
         [](PhysicsBody& b) {
             b.SetKinematic(false);
             b.Sleep();
         }},
        {"pushed after a sleep",
         [](PhysicsBody& b) {
             b.SetKinematic(false);
             b.Sleep();
         }},
        {"collisions detected again",
         [](PhysicsBody& b) {
             b.SetKinematic(false);
             b.SetDetectCollisions(false);
         }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        Rig rig;
        PhysicsBody* body = Ball(rig, "A", {0, 5, 0});
        body->SetKinematic(true);
        rig.Steps(1);
        EXPECT_TRUE(PhysicsStep::Resting(rig.W()));
        // Three cases set up a body that stays still, then give it work.
        cases[i].second(*body);
        if (i >= 2) {
            rig.Steps(1);
            EXPECT_TRUE(PhysicsStep::Resting(rig.W())) << "asleep or not detecting collisions: nothing to step";
            if (i == 2) body->WakeUp();
            if (i == 3) body->AddForce({0, 0, 50}, ForceMode::VelocityChange);
            if (i == 4) body->SetDetectCollisions(true);
        }
        EXPECT_FALSE(PhysicsStep::Resting(rig.W()));
        rig.Steps(1);
        const Vector3 at = body->Position();
        EXPECT_TRUE(at.y < 5.0f || at.z > 0.0f) << "the body fell, moved or was pushed";
    }
}

// A recorded run: bodies falling onto the ground while others are turned
// off, deactivated, moved by hand and copied give these positions, frame by
// frame at 30 a second (each frame's fixed steps at 50 a second).
TEST(PhysicsBodies, ARecordedRunOfBodiesGivesTheSamePositions) {
    Rig rig;
    World& w = rig.W();
    PhysicsBuilders::GroundBox(w, 0.0f, 40.0f);
    std::vector<PhysicsBody*> bodies;
    for (int i = 0; i < 6; ++i) {
        bodies.push_back(Ball(rig, "Ball" + std::to_string(i), {2.0f * static_cast<float>(i), 1.0f + i, 0.0f}));
    }
    bodies[1]->SetKinematic(true);
    bodies[4]->useGravity = false;
    bodies[4]->velocity = {0.5f, 0.0f, 0.0f};
    std::string run;
    const auto record = [&] {
        char line[64];
        for (PhysicsBody* b : bodies) {
            const Vector3 p = b->Position();
            std::snprintf(line, sizeof line, "%s %.9g %.9g %.9g;", b->Node()->Name().c_str(), p.x, p.y, p.z);
            run += line;
        }
        run += "\n";
    };
    for (int frame = 0; frame < 24; ++frame) {
        if (frame == 3) bodies[2]->SetEnabled(false);
        if (frame == 5) bodies[3]->Node()->SetActive(false);
        if (frame == 8) bodies[1]->MovePosition({2.0f, 4.0f, 1.0f});
        if (frame == 9) bodies[2]->SetEnabled(true);
        if (frame == 12) bodies[3]->Node()->SetActive(true);
        if (frame == 14) {
            SceneNode* copy = w.Instantiate(*bodies[5]->Node());
            copy->SetName("Copy");
            bodies.push_back(copy->GetComponent<PhysicsBody>());
        }
        rig.fx.Step(1);
        if (frame % 6 == 5) record();
    }
    EXPECT_EQ(run,
              "Ball0 0 0.784179986 0;Ball1 2 2 0;Ball2 4 2.94114017 0;"
              "Ball3 6 3.85873604 0;Ball4 8.10000229 5 0;Ball5 10 5.78418016 0;\n"
              "Ball0 0 0.5 0;Ball1 2 4 1;Ball2 4 2.78418016 0;"
              "Ball3 6 3.85873604 0;Ball4 8.20000458 5 0;Ball5 10 5.17596054 0;\n"
              "Ball0 0 0.5 0;Ball1 2 4 1;Ball2 4 2.1759603 0;"
              "Ball3 6 3.32899618 0;Ball4 8.30000687 5 0;Ball5 10 4.17534065 0;Copy 10 4.17534065 0;\n"
              "Ball0 0 0.5 0;Ball1 2 4 1;Ball2 4 1.17534065 0;"
              "Ball3 6 2.40685654 0;Ball4 8.40000916 5 0;Ball5 10 2.78232098 0;Copy 10 2.78232098 0;\n");
}
