#include "Stage/core/FrameLoop.h"
#include "Stage/input/AppInfo.h"
#include "Stage/input/InputScript.h"
#include "Stage/input/InputState.h"
#include "Stage/input/ScreenInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using stage::KeyCode;
using stage::TouchPhase;

namespace {

struct Frame {
    bool held, down, up;
};

TEST(Input, NothingPressedByDefault) {
    stage::InputState in;
    in.BeginFrame();
    EXPECT_FALSE(in.AnyKey());
    EXPECT_FALSE(in.GetMouseButton(0));
    EXPECT_EQ(in.TouchCount(), 0);
    EXPECT_FALSE(in.Gyro().supported);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);  // out of range: logged, defined
}

TEST(Input, ScriptedKeysGiveDownHeldUpOnTheRightFrames) {
    stage::FrameClock clock;
    stage::MainThreadQueue queue;
    stage::FrameLoop loop(clock, queue);
    stage::InputState in;
    stage::InputScript script(in);
    in.Attach(loop);
    script.Attach(loop);
    script.At(1).Press(KeyCode::Escape);
    script.At(3).Release(KeyCode::Escape);
    std::vector<Frame> seen;
    loop.AddHandler(stage::FramePhase::Frame, [&] {
        seen.push_back({in.GetKey(KeyCode::Escape), in.GetKeyDown(KeyCode::Escape), in.GetKeyUp(KeyCode::Escape)});
    });
    loop.StepFrames(5, 0.02);
    const Frame expected[] = {{false, false, false}, {true, true, false}, {true, false, false},
                              {false, false, true}, {false, false, false}};
    ASSERT_EQ(seen.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(seen[i].held, expected[i].held) << i;
        EXPECT_EQ(seen[i].down, expected[i].down) << i;
        EXPECT_EQ(seen[i].up, expected[i].up) << i;
    }
    EXPECT_TRUE(script.Finished());
}

TEST(Input, TouchPhasesAndDeltas) {
    stage::InputState in;
    in.BeginTouch(7, {10, 10});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.MoveTouch(7, {15, 12});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, stage::Vector2(5, 2));
    in.EndTouch(7);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(in.GetTouch(0).fingerId, 7);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

TEST(Input, MouseWheelTextAndGyro) {
    stage::InputState in;
    in.MoveMouse({100, 50});
    in.PressMouse(1);
    in.Scroll({0, 1});
    in.Scroll({0, 2});
    in.MoveMouseAxes({1.5f, -2});
    in.MoveMouseAxes({0.5f, 0});
    in.TypeText("ab");
    in.BeginFrame();
    EXPECT_EQ(in.MouseAxes(), stage::Vector2(2, -2));
    EXPECT_EQ(in.MousePosition(), stage::Vector3(100, 50, 0));
    EXPECT_TRUE(in.GetMouseButtonDown(1));
    EXPECT_EQ(in.MouseScrollDelta(), stage::Vector2(0, 3));
    EXPECT_EQ(in.InputString(), "ab");
    in.BeginFrame();
    EXPECT_EQ(in.MouseScrollDelta(), stage::Vector2(0, 0));  // a wheel turn counts once
    EXPECT_EQ(in.MouseAxes(), stage::Vector2(0, 0));         // and so does a motion
    EXPECT_EQ(in.InputString(), "");
    EXPECT_TRUE(in.GetMouseButton(1));

    in.SetGyroEnabled(true);  // no gyroscope: stays off
    EXPECT_FALSE(in.Gyro().enabled);
    in.SetGyroSupported(true);
    in.SetGyroEnabled(true);
    in.SetGyroAttitude(stage::Rotation(0.1f, 0.2f, 0.3f, 0.927362f));
    in.BeginFrame();
    EXPECT_TRUE(in.Gyro().enabled);
    EXPECT_FLOAT_EQ(in.Gyro().attitude.y(), 0.2f);
}

TEST(ScreenAndApp, SizesQuitAndUrls) {
    stage::ScreenInfo s;
    s.SetSize(0, 100);
    EXPECT_EQ(s.Width(), 1280);
    s.SetSize(1024, 768);
    EXPECT_FLOAT_EQ(s.Aspect(), 1024.0f / 768.0f);
    EXPECT_EQ(s.SafeArea(), (stage::Rect{0, 0, 1024, 768}));

    stage::AppInfo app;
    int quits = 0;
    app.SetQuitListener([&] { ++quits; });
    app.Quit();
    app.Quit();
    EXPECT_EQ(quits, 1);
    app.OpenURL("https://example.invalid/pay");
    EXPECT_EQ(app.OpenedURLs().size(), 1u);
    EXPECT_FALSE(app.IsMobile());
}

TEST(ScreenAndApp, FocusAndPauseReachTheListenerOnChangeOnly) {
    stage::AppInfo app;
    std::vector<std::string> seen;
    app.SetFocusListener([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    app.SetPauseListener([&](bool p) { seen.push_back(p ? "pause" : "resume"); });
    app.SetFocus(true);  // already focused
    app.SetFocus(false);
    app.SetPaused(true);
    app.SetPaused(true);
    app.SetPaused(false);
    app.SetFocus(true);
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(app.HasFocus());
    EXPECT_FALSE(app.IsPaused());
}

}  // namespace
