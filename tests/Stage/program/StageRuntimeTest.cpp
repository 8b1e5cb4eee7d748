#include "Stage/input/AppInfo.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/program/StageRuntime.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(StageRuntime, RunsUntilTheGameQuitsThenRunsTheQuitHooksOnce) {
    stage::WorldFixture fx;  // fresh shared instances, reset again afterwards
    struct Quitter : stage::NodeComponent {
        int frames = 0, quits = 0;
        void OnFrame() override {
            if (++frames == 3) stage::AppInfo::GetInstance().Quit();
        }
        void OnAppQuit() override { ++quits; }
    };
    stage::StageRuntime runtime(false);
    auto* q = stage::World::GetInstance().CreateNode("Game")->AddComponent<Quitter>();
    stage::KeyValueStore::GetInstance().SetInt("saved", 1);
    runtime.Run(500.0);
    EXPECT_EQ(q->frames, 3);
    EXPECT_EQ(q->quits, 1);
    EXPECT_FALSE(stage::KeyValueStore::GetInstance().IsDirty());
}

}  // namespace
