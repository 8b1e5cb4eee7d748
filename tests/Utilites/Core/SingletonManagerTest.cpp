#include "Utilites/Core/SingletonManager.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Utilites/Core/Singleton.h"
#include "Utilites/Core/SingletonName.h"

namespace {

std::vector<std::string> g_calls;

void Record(const std::string& who, const char* pass, float fTime, float fDTime) {
    g_calls.push_back(fmt::format("{}.{}({},{})", who, pass, fTime, fDTime));
}

// A manager that records each frame hook and can run an action inside one.
class Probe : public Singleton {
public:
    Probe(std::string name, bool autoUpdate) : Singleton(autoUpdate), name_(std::move(name)) {}

    void SingletonBeforeUpdate(float t, float dt) override { Hook("B", t, dt); }
    void SingletonUpdate(float t, float dt) override { Hook("U", t, dt); }
    void SingletonAfterUpdate(float t, float dt) override { Hook("A", t, dt); }

    // Enters or leaves a pass, as a manager does when it gains or runs out of work.
    void Work(FramePass pass, bool bHasWork) { SetFrameWork(pass, bHasWork); }

    // Runs once, inside the named pass ("B", "U" or "A").
    void OnceIn(const char* pass, std::function<void()> action) {
        actionPass_ = pass;
        action_ = std::move(action);
    }

private:
    void Hook(const char* pass, float t, float dt) {
        Record(name_, pass, t, dt);
        if (action_ && actionPass_ == pass) {
            auto action = std::move(action_);
            action_ = nullptr;
            action();
        }
    }

    std::string name_;
    std::string actionPass_;
    std::function<void()> action_;
};

const FramePassHooks kFactory{
    [](float t, float dt) { Record("Factory", "B", t, dt); },
    [](float t, float dt) { Record("Factory", "U", t, dt); },
    [](float t, float dt) { Record("Factory", "A", t, dt); },
};
const FramePassHooks kEntities{
    [](float t, float dt) { Record("Entities", "B", t, dt); },
    [](float t, float dt) { Record("Entities", "U", t, dt); },
    [](float t, float dt) { Record("Entities", "A", t, dt); },
};

class SingletonManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SingletonManager::ResetInstance();
        Registry().SetResourceManagerFactoryHooks(kFactory);
        Registry().SetEntityManagerHooks(kEntities);
        g_calls.clear();
    }
    void TearDown() override { SingletonManager::ResetInstance(); }

    static SingletonManager& Registry() { return SingletonManager::GetInstance(); }

    // One frame's three passes with the current time first, as the frame driver calls them.
    static void Frame(float now, float elapsed) {
        Registry().SingletonsBeforeUpdate(now, elapsed);
        Registry().SingletonsUpdate(now, elapsed);
        Registry().SingletonAfterUpdate(now, elapsed);
    }

    static std::vector<std::string> Calls(const char* pass) {
        std::vector<std::string> out;
        const std::string tag = std::string(".") + pass + "(";
        for (const std::string& call : g_calls)
            if (call.find(tag) != std::string::npos) out.push_back(call.substr(0, call.find('.')));
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(SingletonManagerTest, PassesCallAutoUpdateSingletonsInOrderThenTheStaticHooks) {
    Probe a("A", true), off("Off", false), c("C", true);
    Registry().AddSingleton("a", &a);
    Registry().AddSingleton("off", &off);
    Registry().AddSingleton("c", &c);

    Frame(12.5f, 0.25f);
    EXPECT_EQ(g_calls, (Names{
                           "A.B(12.5,0.25)", "C.B(12.5,0.25)", "Factory.B(12.5,0.25)", "Entities.B(12.5,0.25)",
                           "A.U(12.5,0.25)", "C.U(12.5,0.25)", "Factory.U(12.5,0.25)", "Entities.U(12.5,0.25)",
                           "A.A(12.5,0.25)", "C.A(12.5,0.25)", "Factory.A(12.5,0.25)", "Entities.A(12.5,0.25)",
                       }));
    // Registered with the flag off: found by name, never driven.
    EXPECT_EQ(Registry().GetSingleton("off"), &off);
    EXPECT_FALSE(off.IsAutoUpdate());
}

TEST_F(SingletonManagerTest, RegistrationRules) {
    Probe first("First", true), second("Second", true);
    Registry().AddSingleton("x", &first);
    Registry().AddSingleton("x", &second);  // ignored, silently
    EXPECT_EQ(Registry().GetSingleton("x"), &first);
    EXPECT_EQ(Registry().GetSingleton("unknown"), nullptr);
    Registry().RemoveSingleton("unknown");  // nothing happens

    stage::LogCapture log;
    Registry().AddSingleton("null", nullptr);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "\"null\""));
    EXPECT_EQ(Registry().GetSingleton("null"), nullptr);

    Frame(1, 1);
    EXPECT_EQ(Calls("U"), (Names{"First", "Factory", "Entities"}));

    Registry().RemoveSingleton("x");
    EXPECT_EQ(Registry().GetSingleton("x"), nullptr);
}

TEST_F(SingletonManagerTest, ALaterRegistrationTakesTheFreedPlace) {
    Probe a("A", true), b("B", true), c("C", true), d("D", true);
    Registry().AddSingleton("a", &a);
    Registry().AddSingleton("b", &b);
    Registry().AddSingleton("c", &c);
    Registry().RemoveSingleton("b");
    Registry().AddSingleton("d", &d);
    Frame(1, 1);
    EXPECT_EQ(Calls("B"), (Names{"A", "D", "C", "Factory", "Entities"}));
}

TEST_F(SingletonManagerTest, StaticHooksRunWithoutAnyAutoUpdateSingleton) {
    Frame(1, 1);  // empty registry
    Probe off("Off", false);
    Registry().AddSingleton(SingletonName::s_MouseMgr, &off);
    Frame(2, 1);
    for (const char* pass : {"B", "U", "A"}) {
        EXPECT_EQ(Calls(pass), (Names{"Factory", "Entities", "Factory", "Entities"})) << pass;
    }
    // Hooks not installed yet are skipped.
    SingletonManager::ResetInstance();
    Registry().AddSingleton("off", &off);
    EXPECT_NO_THROW(Frame(3, 1));
}

TEST_F(SingletonManagerTest, ChangingTheRegistryInsideAPassFailsThatPassAtItsNextStep) {
    Probe a("A", true), b("B", true), c("C", true), late("Late", true);
    Registry().AddSingleton("a", &a);
    Registry().AddSingleton("b", &b);
    Registry().AddSingleton("c", &c);

    // Registration from A's update hook.
    a.OnceIn("U", [&] { Registry().AddSingleton("late", &late); });
    Registry().SingletonsBeforeUpdate(1, 1);
    EXPECT_THROW(Registry().SingletonsUpdate(1, 1), stage::InvalidOperationError);
    Registry().SingletonAfterUpdate(1, 1);
    EXPECT_EQ(Calls("U"), (Names{"A"}));  // B, C and both static hooks skipped
    // The registry is intact and the frame's later pass already walks the new entry.
    EXPECT_EQ(Calls("A"), (Names{"A", "B", "C", "Late", "Factory", "Entities"}));
    EXPECT_EQ(Registry().GetSingleton("late"), &late);

    // The next frame sees the change.
    g_calls.clear();
    Frame(2, 1);
    EXPECT_EQ(Calls("U"), (Names{"A", "B", "C", "Late", "Factory", "Entities"}));

    // Removal from the last singleton's hook still fails the step that would end the walk.
    g_calls.clear();
    late.OnceIn("B", [&] { Registry().RemoveSingleton("b"); });
    EXPECT_THROW(Registry().SingletonsBeforeUpdate(3, 1), stage::InvalidOperationError);
    EXPECT_EQ(Calls("B"), (Names{"A", "B", "C", "Late"}));
    g_calls.clear();
    Frame(4, 1);
    EXPECT_EQ(Calls("B"), (Names{"A", "C", "Late", "Factory", "Entities"}));

    // Registering a name that is already there changes nothing and fails nothing.
    g_calls.clear();
    a.OnceIn("A", [&] { Registry().AddSingleton("c", &b); });
    Frame(5, 1);
    EXPECT_EQ(Calls("A"), (Names{"A", "C", "Late", "Factory", "Entities"}));
}

TEST_F(SingletonManagerTest, AnErrorInAHookEndsThePassAndTheNextFrameRunsNormally) {
    Probe a("A", true), b("B", true), c("C", true);
    Registry().AddSingleton("a", &a);
    Registry().AddSingleton("b", &b);
    Registry().AddSingleton("c", &c);
    b.OnceIn("B", [] { throw std::runtime_error("broken"); });
    EXPECT_THROW(Registry().SingletonsBeforeUpdate(1, 1), std::runtime_error);
    EXPECT_EQ(Calls("B"), (Names{"A", "B"}));
    g_calls.clear();
    Frame(2, 1);
    for (const char* pass : {"B", "U", "A"}) {
        EXPECT_EQ(Calls(pass), (Names{"A", "B", "C", "Factory", "Entities"})) << pass;
    }
}

TEST_F(SingletonManagerTest, ADestroyedSingletonLeavesTheRegistry) {
    Probe a("A", true);
    auto gone = std::make_unique<Probe>("Gone", true);
    Registry().AddSingleton("a", &a);
    Registry().AddSingleton("gone", gone.get());
    Registry().AddSingleton("alias", gone.get());
    gone.reset();
    EXPECT_EQ(Registry().GetSingleton("gone"), nullptr);
    EXPECT_EQ(Registry().GetSingleton("alias"), nullptr);
    Frame(1, 1);
    EXPECT_EQ(Calls("U"), (Names{"A", "Factory", "Entities"}));
}

// A kept answer follows every change of the map and a registry made anew.
TEST_F(SingletonManagerTest, AKeptLookupIsLookedUpAgainOnlyAfterTheRegistryChanged) {
    SingletonManager::KeptLookup kept;
    EXPECT_EQ(Registry().GetSingleton("m", kept), nullptr);
    Probe first("First", true);
    Registry().AddSingleton("m", &first);
    EXPECT_EQ(Registry().GetSingleton("m", kept), &first);
    // Standing, the answer is the kept one: no look-up reads the map.
    const SingletonManager::KeptLookup before = kept;
    EXPECT_EQ(Registry().GetSingleton("m", kept), &first);
    EXPECT_EQ(kept.mapChanges, before.mapChanges);

    Registry().RemoveSingleton("m");
    EXPECT_EQ(Registry().GetSingleton("m", kept), nullptr);
    auto gone = std::make_unique<Probe>("Gone", true);
    Registry().AddSingleton("m", gone.get());
    EXPECT_EQ(Registry().GetSingleton("m", kept), gone.get());
    gone.reset();
    EXPECT_EQ(Registry().GetSingleton("m", kept), nullptr);

    Registry().AddSingleton("m", &first);
    EXPECT_EQ(Registry().GetSingleton("m", kept), &first);
    // A fresh registry whose count of changes matches the old one's.
    SingletonManager::ResetInstance();
    Probe other("Other", true);
    Registry().AddSingleton("x", &other);
    Registry().AddSingleton("y", &other);
    Registry().RemoveSingleton("y");
    Registry().AddSingleton("y", &other);
    Registry().RemoveSingleton("y");
    EXPECT_EQ(Registry().GetSingleton("m", kept), nullptr);
}

TEST(Singleton, ParameterlessFormLeavesTheFlagOff) {
    struct Plain : Singleton {
        Plain() : Singleton() {}
    } plain;
    EXPECT_FALSE(plain.IsAutoUpdate());
    EXPECT_TRUE(Singleton(true).IsAutoUpdate());
}

// A manager that has only an update hook of its own.
class UpdateOnly : public Singleton {
public:
    UpdateOnly() : Singleton(true) {}
    void SingletonUpdate(float t, float dt) override { Record("UpdateOnly", "U", t, dt); }
};

TEST_F(SingletonManagerTest, APassVisitsOnlyTheManagersWithWorkInItInTheirRegistrationOrder) {
    Probe a("A", true), b("B", true), c("C", true);
    UpdateOnly only;
    Registry().AddSingleton("a", &a);
    Registry().AddSingleton("b", &b);
    Registry().AddSingleton("only", &only);
    Registry().AddSingleton("c", &c);

    // B has no work in the update pass; the others' hooks run in order, and
    // a hook left as the base's empty one is not a visit.
    b.Work(FramePass::Update, false);
    Frame(1, 1);
    EXPECT_EQ(Calls("B"), (Names{"A", "B", "C", "Factory", "Entities"}));
    EXPECT_EQ(Calls("U"), (Names{"A", "UpdateOnly", "C", "Factory", "Entities"}));
    EXPECT_EQ(Calls("A"), (Names{"A", "B", "C", "Factory", "Entities"}));

    // Work given inside a pass to a manager later in the walk is done in
    // that same pass; to one earlier, from the next frame on.
    g_calls.clear();
    a.OnceIn("U", [&] { b.Work(FramePass::Update, true); });
    c.OnceIn("U", [&] { a.Work(FramePass::Update, false); });
    Frame(2, 1);
    EXPECT_EQ(Calls("U"), (Names{"A", "B", "UpdateOnly", "C", "Factory", "Entities"}));
    g_calls.clear();
    Frame(3, 1);
    EXPECT_EQ(Calls("U"), (Names{"B", "UpdateOnly", "C", "Factory", "Entities"}));

    // The passes kept through a change of the registry.
    Registry().RemoveSingleton("only");
    Registry().AddSingleton("only", &only);
    g_calls.clear();
    Frame(4, 1);
    EXPECT_EQ(Calls("U"), (Names{"B", "UpdateOnly", "C", "Factory", "Entities"}));
    EXPECT_FALSE(a.HasFrameWork(FramePass::Update));
    EXPECT_TRUE(a.HasFrameWork(FramePass::After));
}

}  // namespace

namespace {

// A manager whose registry base is not its first base: its hooks are
// reached through the base's own table, with the object adjusted.
class Elsewhere {
public:
    virtual ~Elsewhere() = default;
    virtual int Mark() const { return 7; }
    int padding[5] = {1, 2, 3, 4, 5};
};

class SecondBase : public Elsewhere, public Singleton {
public:
    SecondBase() : Singleton(true) {}
    void SingletonUpdate(float t, float dt) override {
        // Reads its own members: a hook called with an unadjusted object would see another.
        Record(name_ + std::to_string(Mark() + padding[4]), "U", t, dt);
    }

private:
    std::string name_ = "Second";
};

}  // namespace

TEST_F(SingletonManagerTest, AManagerLeavingItsOwnPassInItsHookStillLetsTheRestOfThePassRun) {
    Probe a("A", true), b("B", true), c("C", true);
    SecondBase second;
    Registry().AddSingleton("a", &a);
    Registry().AddSingleton("b", &b);
    Registry().AddSingleton("second", &second);
    Registry().AddSingleton("c", &c);
    // Under a second name the same manager is visited at both places.
    Registry().AddSingleton("b again", &b);

    // B runs out of work in its own update hook (its first visit): the pass
    // goes on with the next manager and no later place of B runs.
    b.OnceIn("U", [&] { b.Work(FramePass::Update, false); });
    Frame(1, 1);
    EXPECT_EQ(Calls("U"), (Names{"A", "B", "Second12", "C", "Factory", "Entities"}));
    EXPECT_EQ(Calls("B"), (Names{"A", "B", "C", "B", "Factory", "Entities"}));

    // Work given back from a static hook reaches the next frame, and the
    // other static hook of the same pass still runs once.
    g_calls.clear();
    static Probe* wake = nullptr;
    wake = &b;
    Registry().SetResourceManagerFactoryHooks(FramePassHooks{nullptr,
                                                             [](float t, float dt) {
                                                                 Record("Factory", "U", t, dt);
                                                                 wake->Work(FramePass::Update, true);
                                                             },
                                                             nullptr});
    Frame(2, 1);
    EXPECT_EQ(Calls("U"), (Names{"A", "Second12", "C", "Factory", "Entities"}));
    EXPECT_EQ(Calls("A"), (Names{"A", "B", "C", "B", "Entities"}));
    g_calls.clear();
    Frame(3, 1);
    EXPECT_EQ(Calls("U"), (Names{"A", "B", "Second12", "C", "B", "Factory", "Entities"}));
    wake = nullptr;
}

// The entity manager's hooks leave a pass and come back as a manager does:
// out, the pass does not call them; woken by an earlier visit of the same
// pass, they run in it, still last.
TEST_F(SingletonManagerTest, TheEntityHooksRestOutOfAPassAndAWakeInThePassRunsThemLast) {
    Probe a("A", true);
    Registry().AddSingleton("a", &a);
    Frame(1, 1);
    SingletonManager::SetEntityManagerWork(FramePass::After, false);
    SingletonManager::SetEntityManagerWork(FramePass::Before, false);
    g_calls.clear();
    Frame(2, 1);
    EXPECT_EQ(Calls("B"), (Names{"A", "Factory"}));
    EXPECT_EQ(Calls("U"), (Names{"A", "Factory", "Entities"}));
    EXPECT_EQ(Calls("A"), (Names{"A", "Factory"}));

    a.OnceIn("A", [] { SingletonManager::SetEntityManagerWork(FramePass::After, true); });
    g_calls.clear();
    Frame(3, 1);
    EXPECT_EQ(Calls("A"), (Names{"A", "Factory", "Entities"}));
    EXPECT_EQ(Calls("B"), (Names{"A", "Factory"}));

    // A rest asked before the lists are made again (a new registration)
    // holds in the new lists.
    Probe c("C", true);
    Registry().AddSingleton("c", &c);
    g_calls.clear();
    Frame(4, 1);
    EXPECT_EQ(Calls("B"), (Names{"A", "C", "Factory"}));
    EXPECT_EQ(Calls("A"), (Names{"A", "C", "Factory", "Entities"}));
}
