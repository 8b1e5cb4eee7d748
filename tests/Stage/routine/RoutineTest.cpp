#include "../scene/SceneTestSupport.h"

#include "Stage/routine/Routine.h"
#include "Stage/routine/RoutineHost.h"

#include <gtest/gtest.h>

using namespace scenetest;

namespace {

struct Flag : stage::AsyncTask {
    bool done = false;
    bool IsDone() const override { return done; }
};

class Runner : public stage::NodeComponent {
public:
    std::vector<std::string> log;
};

stage::Routine Waits(Runner& r, stage::FrameClock& clock, std::shared_ptr<Flag> flag, bool& gate) {
    r.log.push_back("begin@" + std::to_string(clock.FrameCount()));
    co_await stage::NextFrame{};
    r.log.push_back("next@" + std::to_string(clock.FrameCount()));
    co_await stage::WaitSeconds{0.095f};
    r.log.push_back("scaled@" + std::to_string(clock.FrameCount()));
    co_await stage::WaitRealSeconds{0.045f};
    r.log.push_back("real@" + std::to_string(clock.FrameCount()));
    co_await stage::WaitUntil{[&] { return gate; }};
    r.log.push_back("until@" + std::to_string(clock.FrameCount()));
    co_await flag;
    r.log.push_back("task@" + std::to_string(clock.FrameCount()));
}

TEST(Routine, EachWaitEndsInTheRightFrame) {
    Rig rig;
    auto* r = rig.world.CreateNode("n")->AddComponent<Runner>();
    auto flag = std::make_shared<Flag>();
    bool gate = false;
    rig.Step();  // frame 1
    r->StartRoutine(Waits(*r, rig.clock, flag, gate));
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin@1"}));
    rig.Step();  // 2: next frame
    rig.clock.SetTimeScale(0.5f);
    rig.Step(9);  // 0.095 s of scaled time needs 10 frames at 0.01
    EXPECT_EQ(r->log.back(), "next@2");
    rig.Step();
    EXPECT_EQ(r->log.back(), "scaled@12");
    rig.clock.SetTimeScale(0.0f);  // real time still runs
    rig.Step(3);
    EXPECT_EQ(r->log.back(), "real@15");
    rig.Step(2);
    gate = true;
    rig.Step();
    EXPECT_EQ(r->log.back(), "until@18");
    flag->done = true;
    rig.Step();
    EXPECT_EQ(r->log.back(), "task@19");
    EXPECT_EQ(r->Routines().Count(), 0u);
}

// A frame hook starts a routine that waits, at once, for a task and for the
// next frame; a handler that runs before the routines resume finishes the task.
class Asker : public stage::NodeComponent {
public:
    std::shared_ptr<Flag> flag = std::make_shared<Flag>();
    std::vector<std::string> log;
    bool asked = false;
    void OnFrame() override {
        if (asked) return;
        asked = true;
        StartRoutine(Waits());
        StartRoutine(NextFrames());
    }
    stage::Routine Waits() {
        co_await flag;
        log.push_back("task@" + std::to_string(GetWorld()->Clock().FrameCount()));
        co_await flag;  // already done: the next pass, not this one again
        log.push_back("again@" + std::to_string(GetWorld()->Clock().FrameCount()));
    }
    stage::Routine NextFrames() {
        co_await stage::NextFrame{};
        log.push_back("next@" + std::to_string(GetWorld()->Clock().FrameCount()));
    }
};

TEST(Routine, ATaskFinishedBeforeTheRoutinesResumeGoesOnInTheSameFrame) {
    Rig rig;
    auto* a = rig.world.CreateNode("n")->AddComponent<Asker>();
    rig.loop.AddHandler(
        stage::FramePhase::Routines, [&] { a->flag->done = a->asked; }, stage::FrameLoop::kLoadsBeforeRoutines);
    rig.Step();  // frame 1: asked by the frame hook, done before the routines
    EXPECT_EQ(a->log, (std::vector<std::string>{"task@1"}));
    rig.Step();
    EXPECT_EQ(a->log, (std::vector<std::string>{"task@1", "again@2", "next@2"}));
}

stage::Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await stage::NextFrame{};
    }
}

TEST(Routine, StopsWhenTheHostIsDisabledOrDestroyed) {
    Rig rig;
    auto* node = rig.world.CreateNode("n");
    auto* r = node->AddComponent<Runner>();
    int ticks = 0;
    r->StartRoutine(Forever(ticks));
    rig.Step(2);
    EXPECT_EQ(ticks, 3);
    r->SetEnabled(false);
    rig.Step(2);
    EXPECT_EQ(ticks, 3);
    r->SetEnabled(true);  // not restarted by enabling again
    rig.Step();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(r->StartRoutine(Forever(ticks)), 2u);
    node->SetActive(false);
    EXPECT_EQ(r->StartRoutine(Forever(ticks)), 0u);  // refused on an inactive node
    node->SetActive(true);
    r->StartRoutine(Forever(ticks));
    rig.world.Destroy(node);  // routines still run in this frame, before the end-of-frame flush
    rig.Step(2);
    EXPECT_EQ(ticks, 6);
}

stage::Routine Child(std::vector<int>& out) {
    out.push_back(1);
    co_await stage::NextFrame{};
    out.push_back(2);
}

stage::Routine Parent(std::vector<int>& out) {
    out.push_back(0);
    co_await Child(out);
    out.push_back(3);
    throw std::runtime_error("ends here");
}

stage::Routine StopsItself(stage::RoutineHost& host, stage::RoutineHost::Id& self, int& after) {
    co_await stage::NextFrame{};
    host.Stop(self);  // safe: the frame goes when this routine next suspends
    ++after;
    co_await stage::NextFrame{};
    ++after;
}

TEST(Routine, ChildRoutinesErrorsAndSelfStop) {
    stage::FrameClock clock;
    stage::RoutineHost host(clock);
    std::vector<int> out;
    host.Start(Parent(out));
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
    clock.Advance(0.02);
    host.ResumeDue();
    EXPECT_EQ(out, (std::vector<int>{0, 1, 2, 3}));  // the error is logged, the host goes on
    EXPECT_EQ(host.Count(), 0u);

    int after = 0;
    stage::RoutineHost::Id id = 0;
    id = host.Start(StopsItself(host, id, after));
    for (int i = 0; i < 3; ++i) {
        clock.Advance(0.02);
        host.ResumeDue();
    }
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(host.IsRunning(id));
}

}  // namespace
