/*
 * Drives the frame loop with the parts that hang on it: the queue of tasks for the main thread,
 * tables of operations called by name, and calls deferred to a later time. A step drains the
 * queue, then runs the handlers phase by phase, with as many physics steps as scaled time allows.
 * Most cases let handlers write words into a log and compare it with the expected order. The later
 * cases use a component that notes the frame in which it was called. Tasks may be posted from
 * other threads, but they run on the thread that drains.
 */
#include "../scene/SceneTestSupport.h"

#include "Stage/core/DeferredCalls.h"
#include "Stage/core/MainThreadQueue.h"
#include "Stage/core/MethodTable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>

using namespace scenetest;

namespace {

TEST(FrameLoop, PhasesRunInTheFixedOrderWithFixedStepsFollowingScaledTime) {
    stage::FrameClock clock;
    stage::MainThreadQueue queue;
    stage::FrameLoop loop(clock, queue);
    std::vector<std::string> log;
    using P = stage::FramePhase;
    // Listed in exactly the reverse of the order they must run in, so a loop that merely followed
    // registration would fail.
    const std::pair<P, const char*> phases[] = {
        {P::EndOfFrame, "end"}, {P::Render, "render"}, {P::LateFrame, "late"}, {P::Animation, "anim"},
        {P::Tweens, "tween"}, {P::Routines, "routines"}, {P::Frame, "frame"}, {P::PhysicsStep, "physics"},
        {P::Input, "input"}};
    for (auto [phase, name] : phases) loop.AddHandler(phase, [&log, n = std::string(name)] { log.push_back(n); });
    // Added last, but its key of -1 puts it ahead of the frame handler added without a key.
    loop.AddHandler(P::Frame, [&] { log.push_back("frame-early"); }, -1);
    queue.Post([&] { log.push_back("queued"); });
    clock.SetFixedDeltaTime(0.02);
    // 0.05 holds two steps of 0.02 and leaves 0.01 over. The remainder has to be kept, or physics
    // would slowly fall behind scaled time.
    loop.Step(0.05);  // two fixed steps, 0.01 carried
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "input", "physics", "physics", "frame-early", "frame",
                                             "routines", "tween", "anim", "late", "render", "end"}));
    log.clear();
    loop.Step(0.01);  // the carried 0.01 completes a step
    EXPECT_EQ(std::count(log.begin(), log.end(), "physics"), 1);
    // At scale 0 no scaled time comes in, so even a frame of 0.05 s must not run a physics step.
    clock.SetTimeScale(0.0f);
    log.clear();
    loop.Step(0.05);
    EXPECT_EQ(std::count(log.begin(), log.end(), "physics"), 0);
}

TEST(FrameLoop, HandlersAddedOrRemovedDuringAPhaseWaitOrStopAtOnce) {
    stage::FrameClock clock;
    stage::MainThreadQueue queue;
    stage::FrameLoop loop(clock, queue);
    std::vector<std::string> log;
    using P = stage::FramePhase;
    // Captured by reference, because the id is known only once the third handler has been added,
    // after the lambda that uses it.
    stage::FrameLoop::HandlerId later = 0;
    bool changed = false;
    // The first handler, in its first frame, adds one before itself (a
    // lower order key) and one after, and removes a later one.
    loop.AddHandler(P::Frame, [&] {
        log.push_back("first");
        // exchange returns the old value, so the first frame passes and makes the changes, while
        // later frames stop here and do not add the handlers again.
        if (std::exchange(changed, true)) return;
        loop.AddHandler(P::Frame, [&] { log.push_back("added-early"); }, -5);
        loop.AddHandler(P::Frame, [&] { log.push_back("added-late"); }, 5);
        loop.RemoveHandler(later);
    });
    loop.AddHandler(P::Frame, [&] { log.push_back("second"); });
    later = loop.AddHandler(P::Frame, [&] { log.push_back("removed"); });
    loop.AddHandler(P::LateFrame, [&] { log.push_back("late"); });
    loop.Step(0.02);
    // Neither new handler runs in the frame that added it, not even the one whose place was still
    // to come, while the removed one is dropped before its turn.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "late"}));
    log.clear();
    loop.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"added-early", "first", "second", "added-late", "late"}));
}

// Member handlers and std::function ones share one order; a resting
// handler is skipped, one woken before its turn in its own phase runs in
// that pass, one set resting by an earlier one does not.
struct Counter {
    std::vector<std::string>* log;
    void Run() { log->push_back("member"); }
};

// The loop is built from the clock and the queue, so both are declared before it and are destroyed
// after it.
struct LoopRig {
    stage::FrameClock clock;
    stage::MainThreadQueue queue;
    stage::FrameLoop loop{clock, queue};
    std::vector<std::string> log;
};

TEST(FrameLoop, RestingHandlersAreSkippedAndWokenOnesRunInTheirTurn) {
    LoopRig rig;
    auto& loop = rig.loop;
    auto& log = rig.log;
    using P = stage::FramePhase;
    Counter counter{&log};
    stage::FrameLoop::HandlerId sleeper = 0;
    stage::FrameLoop::HandlerId member = 0;
    int frame = 0;
    loop.AddHandler(P::Frame, [&] {
        log.push_back("first");
        // In frame 1 this wakes a handler whose turn is still ahead, so it runs in the same pass.
        // In frame 2 the next line stops member in the same way.
        if (frame == 1) loop.SetResting(sleeper, false);
        if (frame == 2) loop.SetResting(member, true);
    });
    member = loop.AddMember<&Counter::Run>(P::Frame, counter);
    sleeper = loop.AddHandler(P::Frame, [&] {
        log.push_back("sleeper");
        // Resting itself makes the sleeper run once per wake, which is why it is missing again in
        // frame 2.
        loop.SetResting(sleeper, true);  // itself, while it runs
    });
    loop.AddHandler(P::Frame, [&] { log.push_back("last"); }, 1);
    loop.SetResting(sleeper, true);
    EXPECT_TRUE(loop.IsResting(sleeper));
    // Four handlers are registered and one rests, so three would be called.
    EXPECT_EQ(loop.CalledCount(P::Frame), 3u);
    const std::vector<std::vector<std::string>> want = {
        {"first", "member", "last"},
        {"first", "member", "sleeper", "last"},
        {"first", "last"},
    };
    // Counts with the outer variable, which the first handler reads by reference to decide what to
    // do in this frame.
    for (frame = 0; frame < 3; ++frame) {
        log.clear();
        loop.Step(0.02);
        EXPECT_EQ(log, want[static_cast<std::size_t>(frame)]) << "frame " << frame;
    }
    loop.SetResting(member, false);
    loop.RemoveHandler(sleeper);
    // The id of a removed handler is answered with false and is not an error.
    EXPECT_FALSE(loop.IsResting(sleeper));
    log.clear();
    loop.Step(0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "member", "last"}));
}

TEST(FrameLoop, AFailingHandlerDoesNotStopTheFrame) {
    stage::FrameClock clock;
    stage::MainThreadQueue queue;
    stage::FrameLoop loop(clock, queue);
    int after = 0;
    // Added first, so the counting handler comes after the exception in the same phase and shows
    // that the pass went on.
    loop.AddHandler(stage::FramePhase::Frame, [] { throw std::runtime_error("bad pass"); });
    auto id = loop.AddHandler(stage::FramePhase::Frame, [&] { ++after; });
    loop.Step(0.02);
    loop.RemoveHandler(id);
    loop.Step(0.02);
    EXPECT_EQ(after, 1);
    // The second frame ran the failing handler alone and still counts as a completed frame.
    EXPECT_EQ(loop.FramesRun(), 2);
}

TEST(FrameLoop, RunStopsOnQuitAndRunsQuitHandlersOnce) {
    stage::FrameClock clock;
    clock.UseSystemSources();
    stage::MainThreadQueue queue;
    stage::FrameLoop loop(clock, queue);
    int frames = 0, quits = 0;
    loop.AddHandler(stage::FramePhase::Frame, [&] {
        if (++frames == 3) loop.RequestQuit();
    });
    loop.AddQuitHandler([&] { ++quits; });
    loop.Run(200.0);
    // Run has already called the quit handlers on its way out; this second call must find nothing
    // left to do, so quits stays at 1.
    loop.RunQuitHandlers();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(quits, 1);
}

// A sanitizer check: nothing here can fail in the release run. Under the
// address sanitizer a Detach that still reached the destroyed loop (to
// remove its handlers) is a use after free and stops the test.
TEST(FrameLoop, ModulesOutlivingTheirLoopDetachSafely) {
    stage::FrameClock clock;
    stage::World world(clock);
    {
        stage::MainThreadQueue queue;
        stage::FrameLoop loop(clock, queue);
        // The world registers its handlers with a loop that is destroyed at the end of this block,
        // while the world itself lives on.
        world.Attach(loop);
        loop.Step(0.02);
    }
    world.Detach();  // the loop is gone: nothing to remove, nothing touched
    SUCCEED();
}

TEST(FrameLoop, RunOnAManualClockStillSeesTimePass) {
    stage::FrameClock clock;  // manual source
    stage::MainThreadQueue queue;
    stage::FrameLoop loop(clock, queue);
    int frames = 0;
    loop.AddHandler(stage::FramePhase::Frame, [&] {
        if (++frames == 3) loop.RequestQuit();
    });
    // Nobody advances this clock by hand, so Run has to feed it the time that passes; otherwise
    // frames would go by with time stuck at 0.
    loop.Run(100.0);
    EXPECT_GT(clock.UnscaledTimeAsDouble(), 0.0);
}

TEST(MainThreadQueue, PostsFromOtherThreadsRunOnDrainInOrder) {
    stage::MainThreadQueue q;
    std::vector<int> seen;
    std::thread t([&] {
        for (int i = 0; i < 100; ++i) q.Post([&seen, i] { seen.push_back(i); });
    });
    // All hundred posts are in before the drain begins, so the count below is exact. The tasks
    // touch seen on this thread alone, which is why it needs no lock.
    t.join();
    // A drain takes the tasks present when it starts. Were the inner post run in the same drain, a
    // task that posts itself again would keep it from ending.
    q.Post([&] { q.Post([&] { seen.push_back(-1); }); });  // lands in the next drain
    q.Post([] { throw std::runtime_error("x"); });
    // 100 numbered tasks, the one that posts and the one that throws make 102. The failed task is
    // counted like the rest.
    EXPECT_EQ(q.Drain(), 102u);
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[i], i);
    EXPECT_EQ(q.Pending(), 1u);
    q.Drain();
    EXPECT_EQ(seen.back(), -1);
}

// A drain looks at the count before it takes the lock: a task posted while
// the main thread drains is run by a later drain, never lost, and a cleared
// queue leaves nothing for the count to find.
TEST(MainThreadQueue, NoPostIsLostWhileTheMainThreadDrains) {
    stage::MainThreadQueue q;
    constexpr int kTasks = 20000;
    int ran = 0;  // main thread only: the tasks run in Drain
    std::thread t([&] {
        for (int i = 0; i < kTasks; ++i) q.Post([&ran] { ++ran; });
    });
    // The time limit turns a lost task into a failed comparison instead of a test that hangs.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ran < kTasks && std::chrono::steady_clock::now() < until) q.Drain();
    t.join();
    // The loop may end on the time limit with tasks still queued; after the join, one more drain
    // picks up whatever was posted.
    q.Drain();
    EXPECT_EQ(ran, kTasks);
    EXPECT_EQ(q.Drain(), 0u);

    q.Post([&ran] { ++ran; });
    q.Clear();
    EXPECT_EQ(q.Drain(), 0u);
    EXPECT_EQ(ran, kTasks);
    q.Post([&ran] { ++ran; });
    EXPECT_EQ(q.Drain(), 1u);
}

TEST(MethodTable, KnownNamesRunUnknownNamesAreLoggedNoOps) {
    stage::MethodTable t("Lamp");
    std::string got;
    t.Add("Light", [&](const std::string& a) { got = a; });
    t.Add("Off", [&] { got = "off"; });
    EXPECT_TRUE(t.Call("Light", "red"));
    EXPECT_EQ(got, "red");
    EXPECT_TRUE(t.Call("Off"));
    EXPECT_EQ(got, "off");
    EXPECT_FALSE(t.Call("Missing"));
    EXPECT_EQ(got, "off");
}

TEST(MethodTable, TypedCallsReachOnlyOperationsOfTheirKind) {
    stage::MethodTable t("Camera");
    float zoom = 0.0f;
    stage::Colour tint;
    std::string kind;
    t.AddWith<float>("Zoom", [&](const float& v) { zoom = v; });
    t.AddWith<stage::Colour>("Tint", [&](const stage::Colour& c) { tint = c; });
    // Takes an argument of whatever kind and sees it as the general argument type, unlike the two
    // operations above, which are bound to one kind.
    t.AddTyped("Any", [&](const stage::MethodArgument& a) { kind = stage::MethodArgumentKind(a); });
    t.Add("Name", [&](const std::string& a) { kind = a; });
    EXPECT_TRUE(t.CallWith("Zoom", 2.5f));
    EXPECT_EQ(zoom, 2.5f);
    EXPECT_TRUE(t.CallWith("Tint", stage::Colour::Red()));
    EXPECT_EQ(tint, stage::Colour::Red());
    EXPECT_TRUE(t.CallWith("Any", stage::Vector3(1.0f)));
    EXPECT_EQ(kind, "vector");
    // A value of another kind is not handed over; the text form still works.
    EXPECT_TRUE(t.CallWith("Zoom", 3));
    EXPECT_EQ(zoom, 2.5f);
    EXPECT_TRUE(t.Call("Name", "main"));
    EXPECT_EQ(kind, "main");
    EXPECT_FALSE(t.CallWith("Missing", 1.0f, true));
}

// Notes the frame of each call together with its name, so a test can check when an operation ran
// and not just that it did.
class Repeater : public stage::NodeComponent {
public:
    std::vector<std::string> calls;

protected:
    void RegisterMethods(stage::MethodTable& t) override {
        t.Add("Ping", [this] { calls.push_back("ping@" + std::to_string(GetWorld()->Clock().FrameCount())); });
        t.Add("Once", [this] { calls.push_back("once@" + std::to_string(GetWorld()->Clock().FrameCount())); });
    }
};

TEST(DeferredCalls, FireByNameWhenDueInScaledTime) {
    Rig rig;  // 0.02 s frames
    auto* r = rig.world.CreateNode("n")->AddComponent<Repeater>();
    // Repeats are due at multiples of 0.05 from the start and not from the frame that served the
    // last one. The second, due at 0.05, runs in frame 3 at 0.06; counted from frame 1 at 0.02 it
    // would be due at 0.07 and slip to frame 4.
    r->InvokeRepeating("Ping", 0.0f, 0.05f);
    r->Invoke("Once", 0.03f);
    r->Invoke("Nope", 0.0f);  // logged when due, nothing else
    rig.Step(6);              // times 0.02 .. 0.12
    EXPECT_EQ(r->calls, (std::vector<std::string>{"ping@1", "once@2", "ping@3", "ping@6"}));
    EXPECT_TRUE(r->IsInvoking("Ping"));
    EXPECT_FALSE(r->IsInvoking("Once"));
    r->CancelInvoke("Ping");
    rig.Step(5);
    // The four calls noted so far stay the only ones, so cancelling has ended the repeat for good.
    EXPECT_EQ(r->calls.size(), 4u);
    // With an interval of 0 the next call would be due at the same moment as the last, without
    // end.
    r->InvokeRepeating("Ping", 0.0f, 0.0f);  // refused
    EXPECT_FALSE(r->IsInvoking());
}

TEST(NamedMessages, SendMessageReachesEveryComponentWithTheOperation) {
    Rig rig;
    auto* node = rig.world.CreateNode("n");
    auto* a = node->AddComponent<Repeater>();
    // Runs the operation within the call, with no step of the loop. The result tells whether a
    // component knew the name.
    EXPECT_TRUE(node->SendMessage("Ping"));
    EXPECT_FALSE(node->SendMessage("Unknown"));
    EXPECT_EQ(a->calls.size(), 1u);
}

}  // namespace
