// The walker: standing on the ground, stopping at a wall within the skin,
// sliding along it, the flags and the disabled walker.

#include "PhysicsTestSupport.h"

#include "Stage/physics/WalkerController.h"

#include <gtest/gtest.h>

using namespace stage;
using phystest::Rig;

namespace {

// Each test starts with the walker's feet at the origin on ground at height 0. The wall is 2 wide
// and centred at x = 2.5, so its near face is at 2.5 - 1 = 1.5.
struct WalkerRig : Rig {
    WalkerController* walker = nullptr;
    WalkerRig() {
        PhysicsBuilders::GroundBox(W(), 0.0f, 100.0f);
        walker = PhysicsBuilders::WalkerCreature(W(), "Walker", {0, 0, 0});
        // The wall's face at x = 1.5: 1 unit from the capsule's surface.
        Box("Wall", {2.5f, 1, 0}, {2, 4, 40});
    }
    Vector3 Feet() const { return walker->Node()->GetPlacement().WorldPosition(); }
};

}  // namespace

TEST(PhysicsWalker, StandingOnTheGroundAMoveDownKeepsItThereGrounded) {
    WalkerRig rig;
    const int flags = rig.walker->Move({0, -0.2f, 0});
    EXPECT_EQ(flags, kCollidedBelow);
    EXPECT_TRUE(rig.walker->IsGrounded());
    EXPECT_EQ(rig.Feet(), Vector3(0.0f));
    // From above it lands within the skin.
    rig.walker->Node()->GetPlacement().SetWorldPosition({0, 1, 0});
    // The drop asks for 3 units with only 1 free. The resting height is checked as a range,
    // because the walker may stop anywhere within its skin above the ground.
    EXPECT_EQ(rig.walker->Move({0, -3, 0}), kCollidedBelow);
    EXPECT_GE(rig.Feet().y, 0.0f);
    EXPECT_LE(rig.Feet().y, rig.walker->skinWidth);
}

TEST(PhysicsWalker, ItStopsAtAWallWithinTheSkinAndSlidesAlongIt) {
    WalkerRig rig;
    EXPECT_EQ(rig.walker->Move({2, 0, 0}), kCollidedSides);
    // The capsule's radius is 0.5, so touching the wall exactly would put the feet at x = 1.0 and
    // make the gap 0. A negative gap would mean the capsule is inside the wall.
    const float gap = 1.5f - (rig.Feet().x + 0.5f);
    EXPECT_GE(gap, 0.0f);
    EXPECT_LE(gap, rig.walker->skinWidth);
    // The feet are still at ground height, but a purely sideways move met nothing below, and
    // grounded follows the last move's flags.
    EXPECT_FALSE(rig.walker->IsGrounded());

    const Vector3 before = rig.Feet();
    // The x part is blocked by the wall while the z part must survive whole, so z grows by 1 and x
    // stays.
    EXPECT_EQ(rig.walker->Move({1, 0, 1}), kCollidedSides);
    EXPECT_NEAR(rig.Feet().z, before.z + 1.0f, 1e-5f);
    EXPECT_NEAR(rig.Feet().x, before.x, 1e-5f);
    EXPECT_EQ(rig.Feet().y, 0.0f);
}

TEST(PhysicsWalker, ADisabledWalkerNeitherMovesNorReportsFlags) {
    WalkerRig rig;
    // This move leaves the walker grounded, so the checks below show that old flags are not
    // reported once it is disabled.
    rig.walker->Move({0, -0.2f, 0});
    rig.walker->SetEnabled(false);
    EXPECT_EQ(rig.walker->Move({0, 0, 5}), kCollidedNone);
    EXPECT_EQ(rig.walker->Flags(), kCollidedNone);
    EXPECT_FALSE(rig.walker->IsGrounded());
    EXPECT_EQ(rig.Feet(), Vector3(0.0f));
}

TEST(PhysicsWalker, AFreeMoveGoesTheWholeWayAndSetsTheVelocity) {
    WalkerRig rig;
    rig.fx.Step(1);
    EXPECT_EQ(rig.walker->Move({-3, 0, 4}), kCollidedNone);
    EXPECT_NEAR(rig.Feet().x, -3.0f, 1e-5f);
    EXPECT_NEAR(rig.Feet().z, 4.0f, 1e-5f);
    // The displacement (-3, 0, 4) has length 5, and the speed is that length over the frame's
    // delta, which is why a frame is stepped first.
    EXPECT_NEAR(vec::Magnitude(rig.walker->Velocity()), 5.0f / rig.fx.Clock().DeltaTime(), 1e-2f);
    const Bounds b = rig.walker->WorldBounds();
    EXPECT_FLOAT_EQ(b.Min().y, 0.0f);
    EXPECT_FLOAT_EQ(b.Max().y, 2.0f);
}
