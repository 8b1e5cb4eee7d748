/*
 * Runs the loop with a component that drops focus on its first frame, pauses on its second and
 * quits on its third. The host's reports, the quit hook and the saving of preferences are then
 * checked once Run has returned.
 */
#include "Stage/input/AppInfo.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/program/StageRuntime.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StageRuntime, RunsUntilTheGameQuitsThenRunsTheQuitHooksOnce) {
    stage::WorldFixture fx;  // fresh shared instances, reset again afterwards
    struct Quitter : stage::NodeComponent {
        int frames = 0, quits = 0;
        std::vector<std::string> host;
        void OnFrame() override {
            stage::AppInfo& app = stage::AppInfo::GetInstance();
            // The count is raised inside this test, so the two below see the new value. The third
            // frame must still run after the pause, or Quit would not be reached.
            if (++frames == 1) app.SetFocus(false);
            if (frames == 2) app.SetPaused(true);
            if (frames == 3) app.Quit();
        }
        void OnAppQuit() override { ++quits; }
        void OnAppFocus(bool focused) override { host.push_back(focused ? "focus" : "blur"); }
        void OnAppPause(bool paused) override { host.push_back(paused ? "pause" : "resume"); }
    };
    stage::StageRuntime runtime(false);
    auto* q = stage::World::GetInstance().CreateNode("Game")->AddComponent<Quitter>();
    // This leaves an unsaved change, so a store that is no longer dirty afterwards shows that the
    // run saved it.
    stage::KeyValueStore::GetInstance().SetInt("saved", 1);
    runtime.Run(500.0);
    EXPECT_EQ(q->frames, 3);
    EXPECT_EQ(q->quits, 1);
    EXPECT_EQ(q->host, (std::vector<std::string>{"blur", "pause"})) << "the host's reports reach the components";
    EXPECT_FALSE(stage::KeyValueStore::GetInstance().IsDirty());
}

}  // namespace
