// The path agent moving in the frame: arrival, stopping distance, warp,
// disabled followers and the on-mesh test.

#include "NavTestSupport.h"

#include "Stage/nav/NavigationService.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

using namespace stage;

namespace {

// Every test starts on a mesh baked from one flat quad given as 0, 0, 20, 20, with the agent
// standing at x 1, z 10. A frame lasts 0.1 s, so at the 3.5 units per second checked below the
// agent covers 0.35 units a frame, and the expected positions follow from that.
struct Follow : ::testing::Test {
    WorldFixture fx{{.frameDelta = 0.1, .assetRoot = {}, .seed = ChanceSource::kDefaultSeed}};
    PathFollower* agent = nullptr;
    void SetUp() override {
        WalkableGeometry g;
        navtest::AddQuad(g, 0, 0, 20, 20);
        NavigationService::GetInstance().Add(navtest::Bake(g));
        SceneNode* n = fx.GetWorld().CreateNode("Wolf");
        n->GetPlacement().SetWorldPosition({1, 0, 10});
        agent = n->AddComponent<PathFollower>();
    }
    Vector3 At() const { return agent->Node()->GetPlacement().WorldPosition(); }
};

}  // namespace

TEST_F(Follow, ArrivesAtTheEndOfASevenUnitPathAfterTwentyFrames) {
    ASSERT_TRUE(agent->SetDestination({8, 0, 10}));
    EXPECT_FALSE(agent->PathPending());
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    EXPECT_NEAR(agent->RemainingDistance(), 7.0f, 0.01f);
    // Nineteen frames of 0.35 cover 6.65 of the 7 units, which leaves exactly one frame of travel.
    // The twentieth frame reaches the target, and arrival drops the path.
    fx.Step(19);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->RemainingDistance(), 0.35f, 0.01f);
    EXPECT_NEAR(agent->Velocity().x, 3.5f, 0.01f);
    fx.Step(1);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0.0f);
    EXPECT_EQ(agent->Velocity(), Vector3(0.0f));
    EXPECT_LT(vec::Distance(At(), {8, 0, 10}), 0.01f);
}

TEST_F(Follow, StopsAtTheStoppingDistanceKeepingItsPath) {
    agent->stoppingDistance = 2.0f;
    ASSERT_TRUE(agent->SetDestination({8, 0, 10}));
    // Thirty frames at full speed would cover 10.5 units, well past the 5 units that lead to the
    // stopping distance, so the agent is at rest by now. Unlike arrival, this rest keeps the path.
    fx.Step(30);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(agent->Velocity(), Vector3(0.0f));
    EXPECT_LE(agent->RemainingDistance(), 2.0f + 1e-3f);
    EXPECT_GE(At().x, 8.0f - 2.0f - 1e-3f);
}

TEST_F(Follow, StopAndResumeKeepThePath) {
    ASSERT_TRUE(agent->SetDestination({8, 0, 10}));
    agent->SetStopped(true);
    fx.Step(5);
    EXPECT_EQ(At(), Vector3(1, 0, 10));
    EXPECT_TRUE(agent->HasPath());
    agent->SetStopped(false);
    fx.Step(5);
    // Only the five frames after resuming count: 1 + 5 * 0.35 = 2.75.
    EXPECT_NEAR(At().x, 2.75f, 0.01f);
}

TEST_F(Follow, WarpSnapsToTheMeshAndClearsThePath) {
    ASSERT_TRUE(agent->SetDestination({8, 0, 10}));
    ASSERT_TRUE(agent->Warp({5, 1.5f, 5}));
    EXPECT_FALSE(agent->HasPath());
    EXPECT_NEAR(At().y, 0.0f, 0.05f);
    EXPECT_NEAR(At().x, 5.0f, 0.05f);
    EXPECT_TRUE(agent->IsOnNavMesh());
    // A target far off the quad makes the warp fail, and a failed warp leaves the agent where the
    // first one put it.
    EXPECT_FALSE(agent->Warp({50, 0, 50}));
    EXPECT_NEAR(At().x, 5.0f, 0.05f);
}

TEST_F(Follow, ADisabledFollowerStaysPut) {
    ASSERT_TRUE(agent->SetDestination({8, 0, 10}));
    // The path is set before the follower is disabled, so it has somewhere to go and stays put
    // only because it is off.
    agent->SetEnabled(false);
    fx.Step(10);
    EXPECT_EQ(At(), Vector3(1, 0, 10));
}

TEST_F(Follow, OnTheMeshMeansWithinHalfAUnitVertically) {
    EXPECT_TRUE(agent->IsOnNavMesh());
    agent->Node()->GetPlacement().SetWorldPosition({1, 0.4f, 10});
    EXPECT_TRUE(agent->IsOnNavMesh());
    agent->Node()->GetPlacement().SetWorldPosition({1, 3, 10});
    EXPECT_FALSE(agent->IsOnNavMesh());
    // Off the mesh a destination finds no path.
    EXPECT_FALSE(agent->SetDestination({8, 0, 10}));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Invalid);
}
