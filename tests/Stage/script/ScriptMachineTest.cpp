// Script machines on small templates of recorder actions: hook order, events
// and "FINISHED", physics steps on request, unknown actions, variables, the
// animator synchronisation, and templates in node-tree documents.

#include "../anim/AnimTestSupport.h"

#include "Stage/anim/ControllerDescription.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/assets/NodeDocumentLoader.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/NodeTemplate.h"
#include "Stage/script/ActionCatalog.h"
#include "Stage/script/AnimatorSync.h"
#include "Stage/script/ScriptKinds.h"
#include "Stage/script/ScriptMachine.h"
#include "Stage/testkit/MemoryEntries.h"
#include "Stage/testkit/RecorderAction.h"
#include "Stage/testkit/WorldFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

using namespace stage;
using ::testing::ElementsAre;

namespace {

// Registers the script kinds and the recorder action before a test loads a template that names
// them. The recorder's log is static and outlives a single test, so it is cleared here; otherwise
// the exact ElementsAre checks would see lines left by the test before.
struct ScriptFixture : ::testing::Test {
    ScriptFixture() {
        ScriptKinds::Register();
        ActionCatalog::GetInstance().Register<RecorderAction>(RecorderAction::kType);
        RecorderAction::Log().clear();
    }
    // Works on a copy of the body and adds the format entry, so tests write only what matters to
    // them. The node is named "Wolf" each time, and MakeNode hands back an existing node of that
    // path, so a test that wants a second, separate machine has to destroy the first.
    ScriptMachine* MakeMachine(const nlohmann::json& body) {
        nlohmann::json doc = body;
        doc["format"] = "stage.script/1";
        auto* m = fx.MakeNode("Wolf")->AddComponent<ScriptMachine>();
        m->SetTemplate(ScriptTemplate::Load(doc, "test"));
        return m;
    }
    // Takes the extra settings by value and puts the label beside them, so Rec("a", {{"physics",
    // true}}) gives settings with both "physics" and "label".
    static nlohmann::json Rec(const std::string& label, nlohmann::json more = nlohmann::json::object()) {
        more["label"] = label;
        return {{"type", RecorderAction::kType}, {"settings", more}};
    }
    static std::vector<std::string>& Log() { return RecorderAction::Log(); }
    WorldFixture fx;
};

TEST_F(ScriptFixture, EnterFrameAndExitRunInOrderAndEventsSwitchStates) {
    // In nlohmann's brace lists, a list made up only of pairs that begin with a string becomes an
    // object, so {{"GO", "Run"}} is a map from event to target state.
    auto* m = MakeMachine({{"start", "Idle"},
        {"states", {{{"name", "Idle"}, {"actions", {Rec("idle")}}, {"transitions", {{"GO", "Run"}}}},
                    {{"name", "Run"}, {"actions", {Rec("run")}}}}}});
    // Actions of all states are created as soon as the template is set, before a frame has run and
    // whether or not their state is entered.
    EXPECT_THAT(Log(), ElementsAre("idle created", "run created"));
    Log().clear();
    fx.Step(2);
    // The start state is entered on the first step, which then also runs its frame: two steps give
    // one enter and two frames.
    EXPECT_THAT(Log(), ElementsAre("idle enter", "idle frame", "idle frame"));
    EXPECT_EQ(m->ActiveStateName(), "Idle");
    Log().clear();
    // Idle has no transition for this event, so it is refused and the state stays.
    EXPECT_FALSE(m->SendEvent("NOPE"));
    EXPECT_TRUE(m->SendEvent("GO"));
    // The switch happens inside SendEvent, old state's exit before new state's enter, with no step
    // in between.
    EXPECT_THAT(Log(), ElementsAre("idle exit", "run enter"));
    EXPECT_EQ(m->ActiveStateName(), "Run");
    fx.Step();
    EXPECT_EQ(Log().back(), "run frame");
}

TEST_F(ScriptFixture, PhysicsStepsReachActionsOnlyWhenAsked) {
    auto count = [] { return std::count(Log().begin(), Log().end(), std::string("a physics")); };
    MakeMachine({{"states", {{{"name", "A"}, {"actions", {Rec("a")}}}}}});
    fx.Step(5);
    EXPECT_EQ(count(), 0);
    // The old Wolf has to be gone before the next MakeMachine, or the new machine would land on
    // the same node. The log is cleared last, so nothing the old machine wrote on its way out is
    // counted.
    fx.GetWorld().Destroy(fx.GetWorld().Find("Wolf"));
    fx.Step();
    Log().clear();

    // Here the action itself asks for physics steps; further down the template asks for the whole
    // machine.
    MakeMachine({{"states", {{{"name", "A"}, {"actions", {Rec("a", {{"physics", true}})}}}}}});
    fx.Step(5);
    EXPECT_GT(count(), 0);
    fx.GetWorld().Destroy(fx.GetWorld().Find("Wolf"));
    fx.Step();
    Log().clear();

    MakeMachine({{"physicsStep", true}, {"states", {{{"name", "A"}, {"actions", {Rec("a")}}}}}});
    fx.Step(5);
    EXPECT_GT(count(), 0);
}

TEST_F(ScriptFixture, FinishedFollowsWhenEveryActionHasFinished) {
    auto* m = MakeMachine({{"states",
        {{{"name", "Hit"}, {"actions", {Rec("quick", {{"finishOnEnter", true}}), Rec("slow", {{"finishAfterFrames", 2}})}},
          {"transitions", {{"FINISHED", "Stand"}}}},
         {{"name", "Stand"}}}}});
    // After one frame "quick" has finished on enter, but "slow" has had only one of its two
    // frames, so FINISHED is not sent yet.
    fx.Step(1);
    EXPECT_EQ(m->ActiveStateName(), "Hit");
    fx.Step(1);
    EXPECT_EQ(m->ActiveStateName(), "Stand");
    // "quick" gets no frame once it has finished, yet it still gets its exit together with "slow"
    // when the state is left.
    EXPECT_THAT(Log(), ElementsAre("quick created", "slow created", "quick enter", "slow enter", "slow frame",
                                   "slow frame", "quick exit", "slow exit"));
}

TEST_F(ScriptFixture, UnknownActionsAreLoggedAndSkippedVariablesReachActions) {
    // Must be in place before MakeMachine, as the error is logged while the machine is being set
    // up, not on a later step.
    LogCapture logs;
    auto* m = MakeMachine({{"variables", {{{"name", "speed"}, {"type", "float"}, {"value", 2.5}},
                                          {{"name", "mask"}, {"type", "layers"}, {"value", {13}}},
                                          {{"name", "exit"}, {"type", "event"}, {"value", "DONE"}}}},
        {"states", {{{"name", "A"}, {"actions", {{{"type", "NoSuchAction"}}, Rec("a", {{"value", {{"var", "speed"}}}})}}}}}});
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no action type \"NoSuchAction\""));
    // The {"var": "speed"} setting has already been resolved to the variable's 2.5 when the action
    // is created.
    EXPECT_THAT(Log(), ElementsAre("a created", "a value=2.5"));
    fx.Step();
    EXPECT_EQ(Log().back(), "a frame");
    // A layers value is a list of layer indices turned into a bit mask: {13} gives 1 << 13, which
    // is 8192.
    EXPECT_EQ(m->Variable("mask")->layers, 1u << 13);
    EXPECT_EQ(m->Variable("exit")->text, "DONE");
    // Unlike an unknown action, a transition to a state that does not exist fails the whole
    // template, and Load gives null.
    EXPECT_EQ(ScriptTemplate::Load(nlohmann::json{{"format", "stage.script/1"},
        {"states", {{{"name", "A"}, {"transitions", {{"GO", "Nowhere"}}}}}}}, "bad"), nullptr);
}

TEST_F(ScriptFixture, SynchronisationEntersTheStateNamedLikeTheAnimators) {
    SceneNode* wolf = fx.MakeNode("Wolf");
    auto* anim = wolf->AddComponent<StateAnimator>();
    anim->SetController(ControllerDescription::Parse(animtest::kController), "stand");
    auto* m = wolf->AddComponent<ScriptMachine>();
    m->SetTemplate(ScriptTemplate::Load(nlohmann::json{{"format", "stage.script/1"}, {"start", "idle"},
        {"states", {{{"name", "idle"}, {"actions", {Rec("idle")}}}, {{"name", "attack"}, {"actions", {Rec("attack")}}}}}},
        "sync"));
    wolf->AddComponent<AnimatorSync>();
    fx.Step(2);
    EXPECT_EQ(m->ActiveStateName(), "idle");  // no state "stand"
    anim->Play("attack");
    fx.Step(1);
    EXPECT_EQ(m->ActiveStateName(), "attack");
    // The switch goes through the normal exit of the old state; the line is searched for because
    // other lines may follow it.
    EXPECT_TRUE(std::find(Log().begin(), Log().end(), "idle exit") != Log().end());
}

TEST_F(ScriptFixture, MachinesLoadFromNodeTreeDocuments) {
    MemoryEntries e;
    // Starts in "B", the second state, so the check below tells a start entry that was read from a
    // fallback to the first state.
    e.Put("fsm_wolf", R"({"format": "stage.script/1", "start": "B",
        "states": [{"name": "A"}, {"name": "B", "actions": [{"type": "test.record", "settings": {"label": "b"}}]}]})");
    const char* doc = R"({"format": "stage.nodes/1", "root": {"name": "Wolf", "components": [
        {"type": "script.machine", "settings": {"templateEntry": "fsm_wolf"}},
        {"type": "script.root_motion_proxy"}]}})";
    // strlen leaves the terminating zero out of the bytes handed to the loader.
    auto t = NodeDocumentLoader(&e).Load(std::vector<std::uint8_t>(doc, doc + std::strlen(doc)), "wolf");
    ASSERT_NE(t, nullptr);
    SceneNode* wolf = fx.GetWorld().Instantiate(*t);
    fx.Step();
    EXPECT_EQ(wolf->GetComponent<ScriptMachine>()->ActiveStateName(), "B");
    // Copies the live node rather than the template; the copy gets a machine of its own that
    // reaches B after a step.
    SceneNode* copy = fx.GetWorld().Instantiate(*wolf);
    fx.Step();
    EXPECT_EQ(copy->GetComponent<ScriptMachine>()->ActiveStateName(), "B");
}

}  // namespace
