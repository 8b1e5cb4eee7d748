// Bodies: gravity onto the ground, kinematic bodies, moves at the next
// step, forces and explosions, constraints, sleep.

#include "PhysicsTestSupport.h"

#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/SphereCollider.h"

#include <gtest/gtest.h>

using namespace stage;
using phystest::Rig;

namespace {

PhysicsBody* Ball(Rig& rig, const std::string& name, const Vector3& at) {
    SceneNode* n = rig.W().CreateNode(name);
    n->GetPlacement().SetWorldPosition(at);
    n->AddComponent<SphereCollider>()->radius = 0.5f;
    return n->AddComponent<PhysicsBody>();
}

}  // namespace

TEST(PhysicsBodies, ABodyWithGravityFallsOntoTheGroundAndRests) {
    Rig rig;
    PhysicsBuilders::GroundBox(rig.W(), 0.0f, 20.0f);
    auto* ball = Ball(rig, "Ball", {0, 2, 0});
    auto* still = Ball(rig, "Still", {3, 2, 0});
    still->isKinematic = true;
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
    body->isKinematic = true;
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
