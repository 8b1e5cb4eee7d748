/*
 * Checks the frame-by-frame reading of input and the state kept about the screen and the
 * application. Writes such as PressKey or Scroll are collected and become readable at the next
 * BeginFrame, which a test calls itself or leaves to a FrameLoop the state is attached to.
 * One-frame parts (down, up, wheel, text) are gone the frame after, while held keys and positions
 * stay. The later tests compare whole states as text and follow the frame serial, which tells
 * readers whether anything they derived from the input is still current.
 */
#include "Stage/core/FrameLoop.h"
#include "Stage/input/AppInfo.h"
#include "Stage/input/InputScript.h"
#include "Stage/input/InputState.h"
#include "Stage/input/ScreenInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

using stage::KeyCode;
using stage::TouchPhase;

namespace {

struct Frame {
    bool held, down, up;
};

// Everything a frame reads of the input, as one text.
std::string Snapshot(const stage::InputState& in) {
    // Both the key a table entry presses (A) and the key the busy state lets go (Escape) are read,
    // so a leftover flag of either shows as a difference. Some values are read by one component,
    // such as the wheel's y and the x of the axes, so a write added to the table below must change
    // something listed here, or its EXPECT_NE fails.
    std::ostringstream o;
    for (KeyCode k : {KeyCode::A, KeyCode::Escape}) o << in.GetKey(k) << in.GetKeyDown(k) << in.GetKeyUp(k);
    o << in.GetMouseButton(0) << in.GetMouseButtonDown(0) << in.GetMouseButtonUp(0) << " " << in.MousePosition().x
      << "," << in.MousePosition().y << " " << in.MouseScrollDelta().y << " " << in.MouseAxes().x << " "
      << in.InputString() << " " << in.Gyro().supported << in.Gyro().enabled << in.Gyro().rotationRate.x << " "
      << in.Acceleration().x;
    // The phase is a scoped enum with no stream output of its own, hence the cast to int.
    for (const auto& t : in.Touches()) o << " t" << t.fingerId << ":" << static_cast<int>(t.phase);
    return o.str();
}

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
    // Locals are destroyed in reverse order, so the loop goes before the clock and queue it was
    // given, and the input and script go before the loop.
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
    // The handler samples during the frame, since the down and up flags last one frame and could
    // not all be read after StepFrames returns.
    loop.AddHandler(stage::FramePhase::Frame, [&] {
        seen.push_back({in.GetKey(KeyCode::Escape), in.GetKeyDown(KeyCode::Escape), in.GetKeyUp(KeyCode::Escape)});
    });
    loop.StepFrames(5, 0.02);
    // Frames count from 0: the press at 1 gives down and held, 2 is held alone, the release at 3
    // gives up with held already false, and 4 is idle again.
    const Frame expected[] = {{false, false, false}, {true, true, false}, {true, false, false},
                              {false, false, true}, {false, false, false}};
    // Fatal on a wrong count, because the loop below indexes five entries.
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
    // 7 is the finger's id, while GetTouch takes a position in the list of touches, so this finger
    // is read as touch 0.
    in.BeginTouch(7, {10, 10});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.MoveTouch(7, {15, 12});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // From (10, 10) to (15, 12) the delta is (5, 2).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, stage::Vector2(5, 2));
    in.EndTouch(7);
    // An ended touch stays in the list for one frame, so that its Ended phase can be read, and
    // leaves it at the next BeginFrame.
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
    // Several writes before one frame add up: the wheel gives 1 + 2 = 3, and the axes below give
    // (1.5 + 0.5, -2 + 0) = (2, -2).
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
    // The four parts have unit length (0.01 + 0.04 + 0.09 + 0.86 = 1), so y reads back as 0.2 even
    // if the rotation is normalised on the way.
    in.SetGyroAttitude(stage::Rotation(0.1f, 0.2f, 0.3f, 0.927362f));
    in.BeginFrame();
    EXPECT_TRUE(in.Gyro().enabled);
    EXPECT_FLOAT_EQ(in.Gyro().attitude.y(), 0.2f);
}

TEST(ScreenAndApp, SizesQuitAndUrls) {
    stage::ScreenInfo s;
    // A zero width is not taken over: the width still reads 1280 afterwards.
    s.SetSize(0, 100);
    EXPECT_EQ(s.Width(), 1280);
    s.SetSize(1024, 768);
    EXPECT_FLOAT_EQ(s.Aspect(), 1024.0f / 768.0f);
    EXPECT_EQ(s.SafeArea(), (stage::Rect{0, 0, 1024, 768}));

    stage::AppInfo app;
    int quits = 0;
    app.SetQuitListener([&] { ++quits; });
    // Quitting twice reaches the listener once.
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
    // Both listeners write into one list, so the order between focus and pause events is checked
    // as well. Six calls give four entries, because the first SetFocus and the second
    // SetPaused(true) change nothing.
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

// A frame after quiet ones keeps the state without making it again: each
// kind of write, made after a few of them, is read at the next frame as it
// is after a busy frame, and its one-frame parts are gone the frame after.
TEST(Input, AWriteAfterQuietFramesIsReadAtTheNextFrame) {
    using Write = std::function<void(stage::InputState&)>;
    const std::vector<std::pair<const char*, Write>> writes{
        {"key", [](stage::InputState& in) { in.PressKey(KeyCode::A); }},
        {"button", [](stage::InputState& in) { in.PressMouse(0); }},
        {"mouse", [](stage::InputState& in) { in.MoveMouse({3, 4}); }},
        {"wheel", [](stage::InputState& in) { in.Scroll({0, 1}); }},
        {"axes", [](stage::InputState& in) { in.MoveMouseAxes({2, 0}); }},
        {"text", [](stage::InputState& in) { in.TypeText("x"); }},
        {"touch", [](stage::InputState& in) { in.BeginTouch(1, {5, 5}); }},
        {"gyro", [](stage::InputState& in) {
             in.SetGyroSupported(true);
             in.SetGyroRotationRate({1, 0, 0});
         }},
        {"acceleration", [](stage::InputState& in) { in.SetAcceleration({0.5f, 0, 0}); }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        // Busy: a key held and let go just before.
        stage::InputState busy;
        // After these two frames Escape's up flag is still set, so the next BeginFrame has
        // something to clear even without the write. The quiet state has nothing to clear, and its
        // next change comes from the write alone.
        busy.PressKey(KeyCode::Escape);
        busy.BeginFrame();
        busy.ReleaseKey(KeyCode::Escape);
        busy.BeginFrame();
        stage::InputState quiet;
        for (int i = 0; i < 3; ++i) quiet.BeginFrame();
        // Taken before the write, to prove below that the write is seen at all. Comparing the two
        // states alone would also pass if both had missed it.
        const std::string still = Snapshot(quiet);
        write(busy);
        write(quiet);
        busy.BeginFrame();
        quiet.BeginFrame();
        EXPECT_NE(Snapshot(quiet), still);
        EXPECT_EQ(Snapshot(quiet), Snapshot(busy));
        busy.BeginFrame();
        quiet.BeginFrame();
        EXPECT_EQ(Snapshot(quiet), Snapshot(busy));
        // The quiet state runs one frame further than the busy one. They must still agree, since
        // by now no one-frame part is left to change.
        quiet.BeginFrame();
        EXPECT_EQ(Snapshot(quiet), Snapshot(busy)) << "quiet again";
    }
}

// Passes that keep what they made of the input rely on the frame serial:
// it stands over quiet frames and moves with every change of the current
// state, also from writers that reach the current state at once, and a
// state made after a reset never takes up the number of the one before.
TEST(Input, TheFrameSerialStandsOnlyWhileTheStateDoes) {
    stage::InputState in;
    in.BeginFrame();
    EXPECT_FALSE(in.FrameChanges());
    const std::uint64_t quiet = in.FrameSerial();
    // Nothing was written, so these frames must leave the number as it is.
    for (int i = 0; i < 3; ++i) in.BeginFrame();
    EXPECT_EQ(in.FrameSerial(), quiet);
    EXPECT_TRUE(in.IsQuiet());

    in.PressKey(KeyCode::A);
    EXPECT_EQ(in.FrameSerial(), quiet) << "a write shows at the next frame";
    EXPECT_TRUE(in.FrameChanges());
    in.BeginFrame();
    const std::uint64_t pressed = in.FrameSerial();
    EXPECT_NE(pressed, quiet);
    EXPECT_FALSE(in.IsQuiet());
    // The down flag has to be cleared at the next frame, so a change is still due although nothing
    // new was written.
    EXPECT_TRUE(in.FrameChanges()) << "the press is read for one frame";
    in.BeginFrame();
    // Clearing the down flag is a change too, so the serial moves a second time for one press.
    // After that a held key by itself counts as quiet.
    EXPECT_NE(in.FrameSerial(), pressed);
    EXPECT_TRUE(in.IsQuiet()) << "held alone";
    const std::uint64_t held = in.FrameSerial();
    in.BeginFrame();
    EXPECT_EQ(in.FrameSerial(), held);

    // These writers need no BeginFrame to move the serial. The gyro entry switches off what was
    // never on, and the serial has to move even so.
    const std::vector<std::pair<const char*, std::function<void(stage::InputState&)>>> atOnce{
        {"clear", [](stage::InputState& s) { s.Clear(); }},
        {"gyro", [](stage::InputState& s) { s.SetGyroEnabled(false); }},
        {"touch support", [](stage::InputState& s) { s.SetTouchSupported(true); }},
    };
    for (const auto& [name, write] : atOnce) {
        const std::uint64_t before = in.FrameSerial();
        write(in);
        EXPECT_NE(in.FrameSerial(), before) << name;
    }

    stage::InputState::ResetInstance();
    const std::uint64_t first = stage::InputState::GetInstance().FrameSerial();
    stage::InputState::ResetInstance();
    // If a new instance could repeat the old number, a reader that kept it would take its old
    // results for current ones.
    EXPECT_NE(stage::InputState::GetInstance().FrameSerial(), first);
    stage::InputState::ResetInstance();
}

// A watcher is called once each time the serial moves, on any input state
// (a reset one too), and not after it stopped watching.
TEST(Input, AChangeWatcherIsWokenExactlyWhenTheSerialMoves) {
    int wakes = 0;
    const auto wake = [](void* who) { ++*static_cast<int*>(who); };
    stage::InputState::WatchChanges(wake, &wakes);
    // Registering the same function and pointer again must not double the calls: the steps below
    // expect one wake for each move of the serial.
    stage::InputState::WatchChanges(wake, &wakes);
    stage::InputState in;
    in.BeginFrame();
    const std::vector<std::pair<const char*, std::function<void(stage::InputState&)>>> steps{
        {"quiet frame", [](stage::InputState& s) { s.BeginFrame(); }},
        {"written, not yet read", [](stage::InputState& s) { s.Scroll({0.0f, 1.0f}); }},
        {"the wheel's frame", [](stage::InputState& s) { s.BeginFrame(); }},
        {"the frame after", [](stage::InputState& s) { s.BeginFrame(); }},
        {"quiet again", [](stage::InputState& s) { s.BeginFrame(); }},
        {"clear", [](stage::InputState& s) { s.Clear(); }},
        {"touch support", [](stage::InputState& s) { s.SetTouchSupported(true); }},
    };
    for (const auto& [name, step] : steps) {
        const std::uint64_t before = in.FrameSerial();
        const int wakesBefore = wakes;
        step(in);
        // The wheel counts twice, once when its delta appears and once when it falls back to 0.
        // The scroll itself wakes nobody until a frame reads it.
        EXPECT_EQ(wakes - wakesBefore, in.FrameSerial() != before ? 1 : 0) << name;
    }
    const int beforeReset = wakes;
    stage::InputState::ResetInstance();
    stage::InputState::GetInstance().Clear();
    const int afterReset = wakes;
    // Reset, new instance and Clear together give a single wake.
    EXPECT_EQ(afterReset, beforeReset + 1);
    // The watcher is found by its pointer, which refers to a local here, so it has to be taken out
    // before this test returns.
    stage::InputState::StopWatching(&wakes);
    // Clear moves the serial, as the steps above show, so a watcher still registered would be
    // woken by it.
    in.Clear();
    EXPECT_EQ(wakes, afterReset);
    stage::InputState::ResetInstance();
}

// Attached to a loop, the input's handler makes the state only when it
// would change: a write brings it back the frame after.
TEST(Input, TheLoopMakesTheStateOnlyWhenItWouldChange) {
    stage::FrameClock clock;
    stage::MainThreadQueue queue;
    stage::FrameLoop loop(clock, queue);
    stage::InputState in;
    in.Attach(loop);
    // Lets the state settle before its serial is noted as the quiet one.
    loop.StepFrames(2, 1.0 / 30);
    const std::uint64_t quiet = in.FrameSerial();
    loop.StepFrames(3, 1.0 / 30);
    EXPECT_EQ(in.FrameSerial(), quiet);
    in.MoveMouse({7, 8});
    loop.Step(1.0 / 30);
    EXPECT_NE(in.FrameSerial(), quiet);
    EXPECT_EQ(in.MousePosition().x, 7.0f);
    in.Detach();
}
