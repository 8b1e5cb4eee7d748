// The SDK facades of the device layer: scripted account tasks that complete
// on the main thread, and the crash reporter's handler on the errors that
// escape a frame.

#include "Stage/core/UncaughtErrors.h"
#include "Stage/device/AccountSdk.h"
#include "Stage/device/CrashReporter.h"
#include "Stage/routine/Routine.h"
#include "Stage/scene/World.h"
#include "Stage/testkit/WorldFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

using stage::AccountSdk;
using stage::AccountUser;

// The outcomes are scripted before the calls, and a task stays pending until the frame is stepped,
// even when its outcome is already known.
TEST(AccountSdk, ATaskCompletesWithItsScriptedOutcomeAtTheNextFrame) {
    stage::WorldFixture fx;
    AccountSdk& sdk = AccountSdk::GetInstance();
    sdk.ScriptCurrentUser(AccountUser{"obj-1", "tok", {{"nickname", std::string("Nick")}}});
    sdk.ScriptLogin(stage::SdkFailure{80002, "cancelled"});
    auto user = sdk.CurrentUser();
    auto login = sdk.Login();
    auto profile = sdk.FetchProfile();  // nothing scripted: no profile
    EXPECT_FALSE(user->IsDone());
    fx.Step();
    ASSERT_TRUE(user->IsDone() && login->IsDone() && profile->IsDone());
    // Value is itself optional: a task can succeed and still carry nothing, as the unscripted
    // profile does below, so Failed and has_value are separate questions.
    ASSERT_TRUE(user->Value().has_value());
    EXPECT_EQ(user->Value()->objectId, "obj-1");
    EXPECT_TRUE(login->Failed());
    EXPECT_EQ(login->Failure().code, 80002);
    EXPECT_EQ(login->Failure().message, "cancelled");
    EXPECT_FALSE(profile->Failed());
    EXPECT_FALSE(profile->Value().has_value());
    EXPECT_EQ(sdk.Calls(), (std::vector<std::string>{"CurrentUser", "Login", "FetchProfile"}));
}

TEST(AccountSdk, AHeldTaskCompletedOnAnotherThreadResumesItsRoutineOnTheMainThread) {
    stage::WorldFixture fx;
    AccountSdk& sdk = AccountSdk::GetInstance();
    // Held tasks ignore frames and wait for CompleteHeld, which lets the test choose the
    // completing thread.
    sdk.HoldTasks(true);
    auto task = sdk.Logout();
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id resumedOn;
    auto* host = fx.GetWorld().CreateNode("host")->AddComponent<stage::NodeComponent>();
    fx.Step();
    // The task and the result pointer are passed as arguments, not captured. A coroutine copies
    // its parameters into its frame, while the temporary lambda and any captures would be gone
    // before the routine resumes.
    host->StartRoutine([](auto t, std::thread::id* on) -> stage::Routine {
        co_await t;
        *on = std::this_thread::get_id();
    }(task, &resumedOn));
    fx.Step(3);
    EXPECT_FALSE(task->IsDone());
    std::thread sdkThread([&] { sdk.CompleteHeld(); });
    // Joining first makes sure the completion has happened before the next frame; the routine must
    // then resume in Step, on this thread.
    sdkThread.join();
    fx.Step(2);
    EXPECT_EQ(resumedOn, main);
}

TEST(AccountSdk, AScriptedInitFailureIsRaisedAndTheUpdateDialogRunsItsCancelWhenTold) {
    stage::WorldFixture fx;
    AccountSdk& sdk = AccountSdk::GetInstance();
    sdk.FailInit(stage::SdkFailure{7, "bad client"});
    EXPECT_THROW(sdk.Init({"id", "token", "url", stage::AccountRegion::China}), stage::SdkError);
    int cancelled = 0;
    sdk.ShowUpdateDialog([&] { ++cancelled; });
    sdk.SetUpdateDialogCancels(true);
    sdk.ShowUpdateDialog([&] { ++cancelled; });
    // The first dialog was shown before cancelling was switched on, so its callback never ran; the
    // second adds the one count.
    EXPECT_EQ(cancelled, 1);
}

class Failing : public stage::NodeComponent {
public:
    int frames = 0;
    void OnFrame() override {
        // Counted before the throw, so the message carries the frame's number and the count shows
        // that later frames still ran.
        ++frames;
        throw std::runtime_error("frame " + std::to_string(frames));
    }
};

TEST(CrashReporter, TheHandlerTakesWhatEscapesAFrameAndTheNextFrameStillRuns) {
    stage::WorldFixture fx;
    auto* failing = fx.GetWorld().CreateNode("f")->AddComponent<Failing>();
    fx.Loop().AddHandler(stage::FramePhase::LateFrame, [] { throw std::logic_error("late"); });
    fx.Step();
    // This first frame already threw twice, but errors raised before the handler is enabled are
    // not kept.
    EXPECT_TRUE(stage::CrashReporter::GetInstance().Reports().empty()) << "no handler enabled yet";
    stage::CrashReporter::GetInstance().EnableUnhandledExceptionHandler();
    fx.Step(2);
    EXPECT_EQ(failing->frames, 3);
    const auto reports = stage::CrashReporter::GetInstance().Reports();
    // Two frames with two errors each make four reports. The first reads "frame 2" because frame 1
    // came before the handler, and the component's error precedes the one from the LateFrame
    // handler.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].error, "frame 2");
    EXPECT_FALSE(reports[0].handled);
    EXPECT_EQ(reports[1].error, "late");
    EXPECT_EQ(reports[1].where, "frame handler");
    stage::CrashReporter::ResetInstance();
    // Resetting the reporter must also take its handler away, or later errors would still be sent
    // to an instance that is gone.
    EXPECT_FALSE(stage::UncaughtErrors::HasHandler());
}

}  // namespace
