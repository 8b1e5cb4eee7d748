// The frame passes walk only the components that take part: the live ones
// whose class overrides a hook, and the hosts whose routines or delayed
// calls wait; the order rules stay those of the full walk.
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "Stage/audio/SoundVoice.h"
#include "Stage/tween/ValueTweener.h"

using namespace scenetest;
using stage::NodeComponent;
using stage::SceneNode;

namespace {

class Silent : public NodeComponent {};
// A class between the base and the hook: its override calls the base's.
class Between : public NodeComponent {};
class Framed : public Between {
public:
    explicit Framed(int* frames) : frames_(frames) {}
    void OnFrame() override {
        Between::OnFrame();
        ++*frames_;
    }

private:
    int* frames_;
};
class LateOnly : public NodeComponent {
public:
    int late = 0;
    void OnLateFrame() override { ++late; }
};

TEST(FramePassLists, OnlyLiveComponentsWhoseClassOverridesAHookAreVisited) {
    Rig rig;
    SceneNode* n = rig.world.CreateNode("n");
    for (int i = 0; i < 100; ++i) n->AddComponent<Silent>();
    int frames = 0;
    auto* framed = n->AddComponent<Framed>(&frames);
    auto* late = n->AddComponent<LateOnly>();
    EXPECT_EQ(rig.world.FrameHookCount(), 1u);
    rig.Step(2);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(late->late, 2);

    framed->SetEnabled(false);
    rig.Step();
    EXPECT_EQ(rig.world.FrameHookCount(), 0u);
    n->SetActive(false);
    n->SetActive(true);
    framed->SetEnabled(true);
    rig.Step();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(late->late, 4);
    EXPECT_EQ(rig.world.FrameHookCount(), 1u);

    rig.world.Destroy(n);
    rig.Step();
    EXPECT_EQ(rig.world.FrameHookCount(), 0u);
    EXPECT_EQ(rig.world.LiveComponentCount(), 0u);
}

// Runs a step of its own in its frame hook, before recording.
class Actor : public Recorder {
public:
    using Recorder::Recorder;
    std::function<void()> act;
    void OnFrame() override {
        Recorder::OnFrame();
        if (act) std::exchange(act, nullptr)();
    }
};

TEST(FramePassLists, ChangesDuringThePassKeepTheCreationOrderRules) {
    Rig rig;
    auto log = std::make_shared<Log>();
    SceneNode* n = rig.world.CreateNode("n");
    auto* early = n->AddComponent<Recorder>(log, "early");
    auto* actor = n->AddComponent<Actor>(log, "actor");
    auto* later = n->AddComponent<Recorder>(log, "later");
    auto* gone = n->AddComponent<Recorder>(log, "gone");
    auto* kept = n->AddComponent<Recorder>(log, "kept");
    rig.Step();
    early->SetEnabled(false);
    later->SetEnabled(false);
    rig.Step();
    log->clear();
    // In its frame hook the actor enables one before it and one after it,
    // destroys one at once, asks one destroyed at the frame's end and adds
    // a new one.
    actor->act = [&] {
        early->SetEnabled(true);
        later->SetEnabled(true);
        rig.world.Destroy(kept);
        rig.world.DestroyImmediate(rig.world.CreateNode("spare"));
        n->AddComponent<Recorder>(log, "new");
        gone->SetEnabled(false);
    };
    rig.Step();
    EXPECT_EQ(*log, (Log{"actor:physics", "gone:physics", "kept:physics", "actor:frame", "early:enabled", "later:enabled", "new:created", "new:enabled",
                         "gone:disabled", "later:frame", "kept:frame", "early:late", "actor:late", "later:late",
                         "kept:late", "kept:disabled", "kept:destroyed"}));
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"early:physics", "actor:physics", "later:physics", "new:start", "early:frame", "actor:frame", "later:frame", "new:frame", "early:late",
                         "actor:late", "later:late", "new:late"}));
}

class Waiter : public NodeComponent {
public:
    int calls = 0;
    stage::Routine TwoFrames() {
        co_await stage::NextFrame{};
        co_await stage::NextFrame{};
    }

protected:
    void RegisterMethods(stage::MethodTable& t) override { t.Add("Call", [this] { ++calls; }); }
};

TEST(FramePassLists, RoutineHostsAreVisitedOnlyWhileARoutineWaits) {
    Rig rig;
    SceneNode* n = rig.world.CreateNode("n");
    for (int i = 0; i < 10; ++i) n->AddComponent<Silent>();
    auto* waiter = n->AddComponent<Waiter>();
    rig.Step();
    EXPECT_EQ(rig.world.RoutineHostCount(), 0u);
    waiter->StartRoutine(waiter->TwoFrames());
    EXPECT_EQ(rig.world.RoutineHostCount(), 1u);
    rig.Step(3);
    EXPECT_EQ(rig.world.RoutineHostCount(), 0u);
    EXPECT_EQ(waiter->Routines().Count(), 0u);
    // A delayed call still fires on a disabled component, and only once.
    waiter->Invoke("Call", 0.0f);
    waiter->SetEnabled(false);
    rig.Step(2);
    EXPECT_EQ(waiter->calls, 1);
}

// Rests out of its passes once its work is done; `then` runs in its frame
// hook, before it rests.
class Worker : public Recorder {
public:
    using Recorder::Recorder;
    int workLeft = 0;
    std::function<void()> then;
    void OnFrame() override {
        Recorder::OnFrame();
        if (then) std::exchange(then, nullptr)();
        if (workLeft > 0 && --workLeft == 0) SetFrameWork(false);
    }
    void OnLateFrame() override {
        Recorder::OnLateFrame();
        SetLateFrameWork(false);
    }
};

TEST(FramePassLists, AComponentWithoutWorkLeavesItsPassAndAWakeBringsItBackInCreationOrder) {
    Rig rig;
    auto log = std::make_shared<Log>();
    std::vector<Worker*> workers;
    for (const char* label : {"first", "middle", "last"}) {
        workers.push_back(rig.world.CreateNode("n")->AddComponent<Worker>(log, label));
        workers.back()->workLeft = 1;
    }
    Worker* first = workers[0];
    Worker* middle = workers[1];
    Worker* last = workers[2];
    rig.Step();
    EXPECT_EQ(rig.world.FrameHookCount(), 0u);
    EXPECT_EQ(rig.world.LateFrameHookCount(), 0u);
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"first:physics", "middle:physics", "last:physics"}));

    // Woken by the pass itself: one not reached yet runs this frame in its
    // place, one already passed waits for the next frame.
    first->SetFrameWork(true);
    first->workLeft = 1;
    first->then = [&] {
        middle->SetFrameWork(true);
        middle->workLeft = 1;
        middle->then = [&] {
            first->SetFrameWork(true);
            first->workLeft = 1;
        };
    };
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"first:physics", "middle:physics", "last:physics", "first:frame", "middle:frame"}));
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"first:physics", "middle:physics", "last:physics", "first:frame"}));

    // A rest outlasts being turned off and on; a wake while off counts once
    // it is live again.
    last->SetEnabled(false);
    last->SetEnabled(true);
    last->SetLateFrameWork(true);
    middle->SetEnabled(false);
    middle->SetFrameWork(true);
    middle->workLeft = 1;
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"first:physics", "last:physics", "last:late"}));
    middle->SetEnabled(true);
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"first:physics", "middle:physics", "last:physics", "middle:frame"}));
    EXPECT_EQ(rig.world.FrameHookCount(), 0u);
}

// Rests out of the physics pass at its step; `then` runs in the step first.
class PhysicsWorker : public Recorder {
public:
    using Recorder::Recorder;
    std::function<void()> then;
    void OnPhysicsStep() override {
        Recorder::OnPhysicsStep();
        if (then) std::exchange(then, nullptr)();
        SetPhysicsWork(false);
    }
};

TEST(FramePassLists, APhysicsStepWithoutWorkLeavesItsPassAndAWakeBringsItBackInCreationOrder) {
    Rig rig;
    auto log = std::make_shared<Log>();
    PhysicsWorker* first = rig.world.CreateNode("n")->AddComponent<PhysicsWorker>(log, "first");
    PhysicsWorker* last = rig.world.CreateNode("n")->AddComponent<PhysicsWorker>(log, "last");
    rig.Step(2);  // the first step comes after the start
    EXPECT_EQ(rig.world.PhysicsHookCount(), 0u);
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"first:frame", "last:frame", "first:late", "last:late"}));
    EXPECT_EQ(rig.loop.CalledCount(stage::FramePhase::PhysicsStep), 0u) << "no step to take: the phase calls nothing";

    // Woken from the pass: one not reached yet steps in its place, one
    // already passed waits for the next step; a rest outlasts off and on.
    first->SetPhysicsWork(true);
    first->then = [&] {
        last->SetPhysicsWork(true);
        last->then = [&] { first->SetPhysicsWork(true); };
    };
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"first:physics", "last:physics", "first:frame", "last:frame", "first:late", "last:late"}));
    EXPECT_TRUE(first->HasPhysicsWork());
    EXPECT_FALSE(last->HasPhysicsWork());
    last->SetEnabled(false);
    last->SetEnabled(true);
    log->clear();
    rig.Step();
    EXPECT_EQ(*log, (Log{"first:physics", "first:frame", "last:frame", "first:late", "last:late"}));
    EXPECT_EQ(rig.world.PhysicsHookCount(), 0u);
}

TEST(FramePassLists, HostsWhoseRoutinesEndOrStopLeaveWhileOthersStillWait) {
    Rig rig;
    SceneNode* n = rig.world.CreateNode("n");
    auto* ending = n->AddComponent<Waiter>();
    auto* stopped = n->AddComponent<Waiter>();
    auto* waiting = n->AddComponent<Waiter>();
    ending->StartRoutine(ending->TwoFrames());
    stopped->StartRoutine(stopped->TwoFrames());
    waiting->StartRoutine([]() -> stage::Routine {
        for (;;) co_await stage::NextFrame{};
    }());
    EXPECT_EQ(rig.world.RoutineHostCount(), 3u);
    stopped->StopAllRoutines();
    rig.Step();
    EXPECT_EQ(rig.world.RoutineHostCount(), 2u);
    rig.Step(2);
    EXPECT_EQ(rig.world.RoutineHostCount(), 1u);
    EXPECT_EQ(waiting->Routines().Count(), 1u);
}

// The world's lists of the stepped kinds are what FindComponents gives, in
// its order, through every change of the tree: a node that joins, moves,
// turns off, a component added or removed.
TEST(FramePassLists, TheEndOfFrameFlushRestsUntilAWriterGivesItWork) {
    Rig rig;
    auto log = std::make_shared<Log>();
    SceneNode* a = rig.world.CreateNode("a");
    auto* rec = a->AddComponent<Recorder>(log, "a");
    SceneNode* b = rig.world.CreateNode("b");
    rig.Step(2);
    const auto called = [&] { return rig.loop.CalledCount(stage::FramePhase::EndOfFrame); };
    const std::size_t idle = called();
    // Each kind of work wakes it, and the flush happens in that frame.
    rig.world.Destroy(b);
    EXPECT_EQ(called(), idle + 1);
    rig.Step();
    EXPECT_EQ(rig.world.Find("b"), nullptr);
    EXPECT_EQ(called(), idle);
    // A disabled hook's list is compacted at the flush.
    rec->SetEnabled(false);
    EXPECT_EQ(called(), idle + 1);
    rig.Step();
    EXPECT_EQ(rig.world.FrameHookCount(), 0u);
    EXPECT_EQ(called(), idle);
    rec->SetEnabled(true);
    rig.world.Destroy(rec);
    rig.Step();
    EXPECT_EQ(log->back(), "a:destroyed");
    EXPECT_EQ(called(), idle);
    // A delayed destroy keeps it until it is due.
    rig.world.Destroy(a, 0.05f);
    rig.Step(2);
    EXPECT_NE(rig.world.Find("a"), nullptr);
    EXPECT_EQ(called(), idle + 1);
    rig.Step();
    EXPECT_EQ(rig.world.Find("a"), nullptr);
    EXPECT_EQ(called(), idle);
}

TEST(FramePassLists, KindsKeptByTheWorldAreWhatAFreshSearchFinds) {
    using stage::SoundVoice;
    using stage::TreeKind;
    using stage::ValueTweener;
    Rig rig;
    std::uint64_t voicesVersion = 0;
    std::uint64_t tweenersVersion = 0;
    std::vector<SoundVoice*> voices;
    std::vector<ValueTweener*> tweeners;
    const auto same = [&] {
        rig.world.ActiveKindMembers(TreeKind::SoundVoice, voicesVersion, voices);
        rig.world.ActiveKindMembers(TreeKind::ValueTweener, tweenersVersion, tweeners);
        EXPECT_EQ(voices, rig.world.FindComponents<SoundVoice>());
        EXPECT_EQ(tweeners, rig.world.FindComponents<ValueTweener>());
    };
    SceneNode* a = rig.world.CreateNode("a");
    SceneNode* b = rig.world.CreateNode("b");
    b->AddComponent<SoundVoice>();
    a->AddComponent<ValueTweener>();
    same();
    SceneNode* child = rig.world.CreateNode("child", b);
    auto* inner = child->AddComponent<SoundVoice>();
    a->AddComponent<SoundVoice>();
    same();
    EXPECT_EQ(voices.size(), 3u);
    child->SetParent(a);
    same();
    EXPECT_EQ(voices[1], inner) << "under a now, after a's own";
    a->SetActive(false);
    same();
    EXPECT_EQ(tweeners.size(), 0u);
    a->SetActive(true);
    rig.world.Destroy(inner);
    rig.Step();
    same();
    rig.world.Destroy(b);
    rig.Step();
    same();
    EXPECT_EQ(voices.size(), 1u);
}

}  // namespace
