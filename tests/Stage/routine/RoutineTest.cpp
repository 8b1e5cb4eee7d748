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


// Routines that wait only on time leave the pass asleep until the earliest
// ends; each still resumes on the first frame whose time reaches its end,
// whatever else waits beside it, and a routine started while the pass
// sleeps (by a frame hook or by another routine) is polled from the next
// pass on.
stage::Routine Sleeper(std::vector<std::string>& log, stage::FrameClock& clock, float seconds, std::string name) {
    const double end = clock.TimeAsDouble() + seconds;
    const std::int64_t begun = clock.FrameCount();
    co_await stage::WaitSeconds{seconds};
    // The first frame after the one it began in whose time reaches the end.
    const bool first = clock.TimeAsDouble() >= end && clock.FrameCount() > begun;
    log.push_back(name + "@" + std::to_string(clock.FrameCount()) + (first ? "" : " late"));
}

stage::Routine Instant() { co_return; }

stage::Routine Parent(std::vector<std::string>& log, stage::FrameClock& clock) {
    co_await Instant();  // ended at once: the parent goes on at the next pass
    log.push_back("instant@" + std::to_string(clock.FrameCount()));
    co_await Sleeper(log, clock, 0.07f, "child");
    log.push_back("parent@" + std::to_string(clock.FrameCount()));
}

class Starter : public stage::NodeComponent {
public:
    std::vector<std::string>* log = nullptr;
    int startAt = -1;
    void OnFrame() override {
        if (GetWorld()->Clock().FrameCount() != startAt) return;
        StartRoutine(Sleeper(*log, GetWorld()->Clock(), 0.0f, "hooked"));
        Invoke("Ping", 0.05f);
    }
    void Ping() { log->push_back("ping@" + std::to_string(GetWorld()->Clock().FrameCount())); }
    void RegisterMethods(stage::MethodTable& t) override { t.Add("Ping", [this] { Ping(); }); }
};

TEST(Routine, TimedWaitsSleepThePassAndStillEndOnTheirFrame) {
    Rig rig;
    std::vector<std::string> log;
    auto* a = rig.world.CreateNode("a")->AddComponent<Runner>();
    auto* b = rig.world.CreateNode("b")->AddComponent<Runner>();
    auto* s = rig.world.CreateNode("s")->AddComponent<Starter>();
    s->log = &log;
    s->startAt = 9;
    rig.Step();
    // Ends that fall on a frame's time, between two, and at once.
    a->StartRoutine(Sleeper(log, rig.clock, 0.06f, "a"));
    b->StartRoutine(Sleeper(log, rig.clock, 0.05f, "b"));
    b->StartRoutine(Parent(log, rig.clock));
    a->StartRoutine(Sleeper(log, rig.clock, 0.0f, "now"));
    rig.Step(20);
    EXPECT_EQ(log, (std::vector<std::string>{"now@2", "instant@2", "a@4", "b@4", "child@6", "parent@6", "hooked@10", "ping@12"}));
    // Scaled time standing still holds them; real time does not stop.
    log.clear();
    a->StartRoutine(Sleeper(log, rig.clock, 0.01f, "paused"));
    rig.clock.SetTimeScale(0.0f);
    rig.Step(5);
    EXPECT_TRUE(log.empty());
    rig.clock.SetTimeScale(1.0f);
    rig.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"paused@27"}));
}

stage::Routine EveryFrameDue(std::vector<std::int64_t>& frames, stage::FrameClock& clock, float seconds) {
    for (;;) {
        co_await stage::WaitSeconds{seconds};
        frames.push_back(clock.FrameCount());
    }
}

struct TimerLog {
    stage::FrameClock* clock = nullptr;
    bool work = false;
    int asked = 0;
    std::vector<std::int64_t> fired;
    static void Body(void* self) {
        auto* t = static_cast<TimerLog*>(self);
        t->fired.push_back(t->clock->FrameCount());
    }
    static bool HasWork(void* self) {
        auto* t = static_cast<TimerLog*>(self);
        ++t->asked;
        return t->work;
    }
};

TEST(Routine, ATimerFallsDueOnTheFramesOfItsRoutineAndRunsOnlyWithWork) {
    Rig rig;
    auto* a = rig.world.CreateNode("a")->AddComponent<Runner>();
    auto* b = rig.world.CreateNode("b")->AddComponent<Runner>();
    rig.Step();
    // Uneven frames, a paused stretch and a long one; frames that land on
    // the due time exactly, just short of it and well past it.
    const double deltas[] = {0.0333, 0.0167, 0.05, 0.0, 0.1, 0.0334, 0.02, 0.03, 0.049999, 0.07};
    std::vector<std::int64_t> routineFrames;
    a->StartRoutine(EveryFrameDue(routineFrames, rig.clock, 0.05f));
    TimerLog always;
    always.clock = &rig.clock;
    always.work = true;
    TimerLog some;
    some.clock = &rig.clock;
    b->Routines().StartTimer(0.05f, &TimerLog::Body, &always, &TimerLog::HasWork);
    b->Routines().StartTimer(0.05f, &TimerLog::Body, &some, &TimerLog::HasWork);
    std::vector<std::int64_t> withWork;
    for (int i = 0; i < 200; ++i) {
        if (i == 60) rig.clock.SetTimeScale(0.0f);
        if (i == 70) rig.clock.SetTimeScale(1.5f);
        // Work comes and goes, also on frames the timer is due.
        some.work = (i / 7) % 2 == 1;
        const std::size_t before = routineFrames.size();
        rig.loop.Step(deltas[i % std::size(deltas)]);
        if (some.work && routineFrames.size() > before) withWork.push_back(routineFrames.back());
    }
    ASSERT_GT(routineFrames.size(), 40u);
    EXPECT_EQ(always.fired, routineFrames);
    EXPECT_EQ(some.fired, withWork);
    EXPECT_FALSE(withWork.empty());
    // Asked once a due frame, never between.
    EXPECT_EQ(some.asked, static_cast<int>(routineFrames.size()));
    // Stopped with its host like a routine.
    b->Routines().StopAll();
    const std::size_t stopped = always.fired.size();
    rig.Step(10);
    EXPECT_EQ(always.fired.size(), stopped);
    EXPECT_GT(routineFrames.size(), stopped);
}

TEST(Routine, AnIdleTimerKeepsItsRhythmBesideOtherWaits) {
    Rig rig;
    std::vector<std::string> log;
    auto* a = rig.world.CreateNode("a")->AddComponent<Runner>();
    auto* b = rig.world.CreateNode("b")->AddComponent<Runner>();
    rig.Step();
    std::vector<std::int64_t> routineFrames;
    TimerLog idle;
    idle.clock = &rig.clock;
    a->Routines().StartTimer(0.05f, &TimerLog::Body, &idle, &TimerLog::HasWork);
    b->StartRoutine(EveryFrameDue(routineFrames, rig.clock, 0.05f));
    b->StartRoutine(Sleeper(log, rig.clock, 0.13f, "sleep"));
    b->Invoke("Nothing", 0.07f);
    // Due every third frame of 0.02 s: 4, 7, 10, 13 while it has no work.
    rig.Step(12);
    EXPECT_TRUE(idle.fired.empty());
    idle.work = true;
    rig.Step(6);
    EXPECT_EQ(routineFrames, (std::vector<std::int64_t>{4, 7, 10, 13, 16, 19}));
    EXPECT_EQ(idle.fired, (std::vector<std::int64_t>{16, 19}));
    EXPECT_EQ(log, (std::vector<std::string>{"sleep@8"}));
    // A destroyed host's timer goes with it, and the pass goes on.
    rig.world.Destroy(a->Node());
    rig.Step(6);
    EXPECT_EQ(idle.fired.size(), 2u);
    EXPECT_EQ(routineFrames.size(), 8u);
}

TEST(Routine, ThePassRestsWhileNoRoutineOrCallWaits) {
    Rig rig;
    auto* a = rig.world.CreateNode("a")->AddComponent<Runner>();
    const auto called = [&] { return rig.loop.CalledCount(stage::FramePhase::Routines); };
    const std::size_t idle = called();
    int ticks = 0;
    const auto id = a->StartRoutine(Forever(ticks));
    EXPECT_EQ(called(), idle + 1);
    rig.Step(2);
    EXPECT_EQ(ticks, 3);
    a->StopRoutine(id);
    rig.Step();
    EXPECT_EQ(called(), idle);
    a->Invoke("Nothing", 0.0f);
    EXPECT_EQ(called(), idle + 1);
}

}  // namespace
