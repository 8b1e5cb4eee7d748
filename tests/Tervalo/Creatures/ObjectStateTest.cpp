// One pass of the creature state machine and the states' time events.

#include "CreatureTestSupport.h"
#include "StatesTestSupport.h"

namespace crttest {
namespace {

// Runs single passes of ObjectState::ProcessState on test creatures and compares the hooks that
// were called with an exact list. A test brings a creature into a state, pushes commands or sets
// the probe's switches, then runs a pass and reads the current state and the shared log. A log
// entry starts with the id of the state whose hook ran and ends, after a colon, with the other
// state involved, so "2 Permit:4" is Stand being asked about Dialog. Comparing the whole list pins
// the order of the hooks as well as their presence.
class MachineTest : public CreatureTest {
protected:
    // Hands over the creature's own state slot, so the pass can fill it when empty or put another
    // state in it. The step stays 0.25; tests of time events vary only t.
    void Pass(const std::shared_ptr<TestCreature>& c, float t = 0.0f) {
        ObjectState::ProcessState(c, c->CurStateSlot(), t, 0.25f);
    }
    // A creature whose current state is `id`, taken through a first pass.
    std::shared_ptr<TestCreature> In(StateID id, bool native = true, std::uint64_t uid = 11) {
        auto c = Creature(uid);
        c->native = native;
        NextFrame();
        // On a creature without a state the push itself makes `id` current: callers use CurState()
        // straight after this, before any pass.
        c->PushCommand(id);
        // Drops the entries made while entering `id`, so the expected lists hold only what the
        // test itself sets off.
        log.calls.clear();
        return c;
    }
};

TEST_F(MachineTest, FirstPassMakesIdleAndChecksIt) {
    auto c = Creature();
    Pass(c);
    EXPECT_TRUE(c->IsInState(StateID_Idle));
    // The new Idle is both started and checked in the same pass; the 0 says that no state came
    // before it, where a switch from Stand reads "1 Start:2".
    EXPECT_EQ(log.calls, (std::vector<std::string>{"1 Start:0", "1 Check"}));
    EXPECT_TRUE(c->CurState()->m_bProcessedWhenPushCommand);
    EXPECT_TRUE(c->CurState()->m_bProcessedOnceCommand);
}

TEST_F(MachineTest, LaterOfTwoCommandsIsTaken) {
    auto c = In(StateID_Stand);
    NextFrame();
    c->PushCommand(StateID_Move);
    NextFrame();
    c->PushCommand(StateID_Dialog);
    Pass(c);
    EXPECT_TRUE(c->IsInState(StateID_Dialog));
    // Move (3) is missing from the list: the second push replaced it while it was pending, so the
    // gate is asked once, about Dialog.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"2 Permit:4", "4 Command:2", "4 Check"}));
}

TEST_F(MachineTest, NonNativeCreatureIsForcedExceptInNativeStates) {
    // Stand: the gate refuses, but it is asked and the switch is forced.
    auto c = In(StateID_Stand, false);
    Probe(c->CurState())->permit = false;
    NextFrame();
    c->PushCommand(StateID_Move);
    Pass(c);
    EXPECT_TRUE(c->IsInState(StateID_Move));
    // A forced switch destroys the refusing state before the new one takes its command.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"2 Permit:3", "2 Destroy", "3 Command:2", "3 Check"}));
    // Die is native: its gate decides.
    auto d = In(StateID_Die, false, 12);
    Probe(d->CurState())->permit = false;
    NextFrame();
    d->PushCommand(StateID_Move);
    Pass(d);
    EXPECT_TRUE(d->IsInState(StateID_Die));
    // The refused Move is terminated, and Die stays current and still gets its check in the same
    // pass.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"13 Permit:3", "3 Terminal:13", "13 Check"}));
    // The refused command is dropped, not kept for another try in the next pass.
    EXPECT_FALSE(d->CurState()->m_command);
}

TEST_F(MachineTest, GateThatPushesAReplacement) {
    auto c = In(StateID_Born);
    auto* born = Probe(c->CurState());
    // The gate pushes Auto while it is being asked about Stand. One pass must end in Auto, so the
    // pass has to look at the command again after the gate returns.
    born->onPermit = [c](StateID) { c->PushCommand(StateID_Auto); };
    NextFrame();
    c->PushCommand(StateID_Stand);
    Pass(c);
    EXPECT_TRUE(c->IsInState(StateID_Auto));
}

TEST_F(MachineTest, AimedMoveIsGatedByPermitState) {
    auto c = In(StateID_Stand);
    Probe(c->CurState())->permitAim = false;
    c->CurState()->m_aimStateID = StateID_Idle;
    Pass(c);
    EXPECT_TRUE(c->IsInState(StateID_Stand));
    // The aim is not set again here: a refused m_aimStateID stays, and the next pass takes it once
    // the gate agrees. Such a switch enters through Start, a pushed one through Command.
    Probe(c->CurState())->permitAim = true;
    log.calls.clear();
    GlobleConfig::m_bLogState = true;
    stage::LogCapture logs;
    Pass(c);
    EXPECT_TRUE(c->IsInState(StateID_Idle));
    EXPECT_EQ(log.calls, (std::vector<std::string>{"1 Start:2", "1 Check"}));
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Info, "状态内部逻辑决定，主角创建并执行状态StateID_Stand=>StateID_Idle "));
}

TEST_F(MachineTest, CommandTransitionIsLoggedForMonsters) {
    GlobleConfig::m_bLogState = true;
    auto c = In(StateID_Stand);
    NextFrame();
    c->PushCommand(StateID_Move);
    // Capturing starts after the push, so the expected line has to come from the pass.
    stage::LogCapture logs;
    Pass(c);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Info, "外部压入主角执行命令StateID_Stand=>StateID_Move"));
}

TEST_F(MachineTest, BehaviourMachineReplacesCheckState) {
    auto c = In(StateID_Stand);
    c->m_bAddedStateFsmComponent = true;
    Pass(c);
    // With the flag set the state's own Check is skipped, yet the pass still marks the state as
    // processed once.
    EXPECT_TRUE(log.calls.empty());
    EXPECT_TRUE(c->CurState()->m_bProcessedOnceCommand);
}

TEST_F(MachineTest, TimeEventsFireInOrderAtTheirTimes) {
    auto c = In(StateID_Stand);
    auto* s = Probe(c->CurState());
    // The cast to the base's member pointer type is valid only because the events run on a
    // ProbeState. The later event is added first, so firing A before B shows that the list is
    // ordered by time.
    s->AddTimeEvent(0.8f, static_cast<ObjectState::EventFunction>(&ProbeState::FireB));
    s->AddTimeEvent(0.3f, static_cast<ObjectState::EventFunction>(&ProbeState::FireA));
    Pass(c, 0.299f);
    EXPECT_TRUE(s->fired.empty());
    Pass(c, 0.3f);  // due exactly now
    EXPECT_EQ(s->fired.size(), 1u);
    Pass(c, 0.799f);
    EXPECT_EQ(s->fired.size(), 1u);
    Pass(c, 1.0f);
    ASSERT_EQ(s->fired.size(), 2u);
    EXPECT_EQ(s->fired[0].substr(0, 2), "A@");
    EXPECT_EQ(s->fired[1].substr(0, 2), "B@");
    // An event that has fired can no longer be moved, hence false.
    EXPECT_FALSE(s->ChangeEventTime(2.0f, static_cast<ObjectState::EventFunction>(&ProbeState::FireA)));
}

TEST_F(MachineTest, ChangeEventTimeMovesAPendingEvent) {
    auto c = In(StateID_Stand);
    auto* s = Probe(c->CurState());
    const auto a = static_cast<ObjectState::EventFunction>(&ProbeState::FireA);
    const auto b = static_cast<ObjectState::EventFunction>(&ProbeState::FireB);
    s->AddTimeEvent(0.3f, a);
    s->AddTimeEvent(0.5f, b);
    EXPECT_TRUE(s->ChangeEventTime(0.9f, a));
    Pass(c, 0.6f);
    ASSERT_EQ(s->fired.size(), 1u);
    EXPECT_EQ(s->fired[0].substr(0, 2), "B@");
    s->_ChangeEvent(0.6f, 2.0f);  // 0.9 -> 0.6 + 0.3 x 2
    // The factor stretches only the time still to go after 0.6. Doubling the whole begin time
    // would give 1.8.
    EXPECT_FLOAT_EQ(s->TimeEvents().back().fBeginTime, 1.2f);
}

TEST_F(MachineTest, EqualBeginTimesKeepTheListSortOrder) {
    // The runtime's sort is unstable; whatever order it leaves is the
    // order they fire in.
    auto c = In(StateID_Stand);
    auto* s = Probe(c->CurState());
    for (int i = 0; i < 3; ++i) {
        s->AddTimeEvent(0.5f, static_cast<ObjectState::EventFunction>(i % 2 ? &ProbeState::FireB : &ProbeState::FireA));
    }
    // Copied before the pass, as firing uses the events up. The three are A, B, A, so the place of
    // B is what tells one order from another.
    std::vector<TimeEvent> expected = s->TimeEvents();
    Pass(c, 0.5f);
    ASSERT_EQ(s->fired.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const bool isA = expected[i].fun == static_cast<ObjectState::EventFunction>(&ProbeState::FireA);
        EXPECT_EQ(s->fired[i][0], isA ? 'A' : 'B') << i;
    }
}

TEST_F(MachineTest, OnceTriggerWithoutEntityDoesNothing) {
    // On an animated model the call sets and resets the trigger ...
    const nlohmann::json animator = {{"type", "anim.states"}, {"settings", {{"controller", kStateController}}}};
    auto animated = OnModel(61, nlohmann::json::array({animator}).dump(), 12);
    stage::StateAnimator* anim = animated->GetEntity()->GetAnimator();
    ASSERT_NE(anim, nullptr);
    // The flag means reset: false sets the trigger and true clears it.
    ObjectState::SetAnimOnceTrigger(animated, false);
    ASSERT_TRUE(anim->GetBool(AnimatorHasID::g_strOnceTrigger));
    ObjectState::SetAnimOnceTrigger(animated, true);
    ASSERT_FALSE(anim->GetBool(AnimatorHasID::g_strOnceTrigger));
    // Left set on purpose: the calls with true below would clear it if they reached this model.
    ObjectState::SetAnimOnceTrigger(animated, false);

    // ... and without an entity (a bare creature, no creature, no entity)
    // nothing happens: no model is made, nothing is logged, no state is
    // asked and the animated model's trigger stays set.
    auto bare = Creature();
    stage::LogCapture logs;
    ObjectState::SetAnimOnceTrigger(bare, false);
    ObjectState::SetAnimOnceTrigger(bare, true);
    ObjectState::SetAnimOnceTrigger(std::shared_ptr<CBiology>{}, true);
    ObjectState::SetAnimOnceTrigger(static_cast<DynamicEntity*>(nullptr), true);
    EXPECT_EQ(bare->GetEntity(), nullptr);
    EXPECT_EQ(logs.Count(), 0u) << ::testing::PrintToString(logs.Messages());
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(bare->CurState(), nullptr);
    EXPECT_TRUE(anim->GetBool(AnimatorHasID::g_strOnceTrigger));
}

}  // namespace
}  // namespace crttest
