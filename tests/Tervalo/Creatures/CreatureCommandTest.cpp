// The command queue in front of the state machine: priorities inside one
// frame and the per-frame limit.

#include "CreatureTestSupport.h"

namespace crttest {
namespace {

// Checks how PushCommand filters commands before they reach the state machine. A command first
// passes the per-frame limits of CheckCommand and the priority rules, then waits as m_command on
// the current state until it is processed. Most tests start from Ready, which supplies a current
// state and a fresh frame, because a creature without a state takes its first command at once.
// NextFrame marks the frame boundary at which the priorities start over.
class CommandTest : public CreatureTest {
protected:
    // A creature with a current (Idle) state, at the start of a new frame.
    std::shared_ptr<TestCreature> Ready() {
        auto c = Creature();
        NextFrame();
        c->Update(0.0f, 0.25f);
        // Steps past the frame of the Update, so that whatever it pushed does not count in the
        // frame under test.
        NextFrame();
        return c;
    }
    // Gives StateID_Null both when there is no current state and when that state has no waiting
    // command.
    static StateID Pending(const std::shared_ptr<TestCreature>& c) {
        return c->CurState() && c->CurState()->m_command ? c->CurState()->m_command->m_StateID() : StateID_Null;
    }
};

TEST_F(CommandTest, AttackAndMoveTakePriorityInAFrame) {
    auto c = Ready();
    stage::LogCapture logs;
    c->PushCommand(StateID_Move);
    c->PushCommand(StateID_Stand);
    EXPECT_EQ(Pending(c), StateID_Move) << "Stand dropped while Move is pending";
    c->PushCommand(StateID_Attack);
    EXPECT_EQ(Pending(c), StateID_Attack) << "Attack replaces the pending Move";
    // Stand, Auto and Strike go silently while Attack is pending...
    for (StateID s : {StateID_Stand, StateID_Auto, StateID_Strike}) c->PushCommand(s);
    // The capture was opened before the first push, so this also shows that Stand was dropped
    // silently under Move.
    EXPECT_EQ(logs.Count(), 0u);
    // ... any other command is dropped with the priority line.
    c->PushCommand(StateID_Dialog);
    EXPECT_EQ(Pending(c), StateID_Attack);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Info, "攻击指令优先"));
    // A new frame starts over.
    NextFrame();
    // Attack is still waiting, since no Update ran, yet Dialog replaces it: the priority lasts
    // only for the frame in which Attack was pushed.
    c->PushCommand(StateID_Dialog);
    EXPECT_EQ(Pending(c), StateID_Dialog);
}

TEST_F(CommandTest, MoveAndStrikeRecordedFirstBlockLaterCommands) {
    const std::pair<StateID, const char*> cases[] = {{StateID_Move, "移动指令优先"}, {StateID_Strike, "被击指令优先"}};
    std::uint64_t id = 20;
    for (const auto& [first, line] : cases) {
        // Each case needs its own creature and id, as the first case leaves a command waiting.
        auto c = Creature(id++);
        NextFrame();
        c->Update(0.0f, 0.25f);
        NextFrame();
        // Without this filler, the Move or Strike below would itself be the frame's first command
        // and so go unrecorded.
        c->PushCommand(StateID_Dialog);  // the frame's first: not recorded
        c->PushCommand(first);
        // Opened after the setup pushes, so the priority line found can only come from Pick.
        stage::LogCapture logs;
        c->PushCommand(StateID_Pick);
        EXPECT_EQ(Pending(c), first);
        EXPECT_TRUE(logs.Contains(stage::LogLevel::Info, line)) << line;
    }
}

TEST_F(CommandTest, ElevenDifferentCommandsInAFrame) {
    auto c = Ready();
    stage::LogCapture logs;
    // Twelve distinct ids, so the separate limit on repeating one state cannot interfere. Calling
    // CheckCommand directly also leaves the priority rules out.
    const StateID ids[] = {StateID_Idle,   StateID_Stand,  StateID_Move,   StateID_Dialog,
                           StateID_Auto,   StateID_Riding, StateID_BattleIng, StateID_Guide,
                           StateID_Attack, StateID_EndAttack, StateID_Strike, StateID_Dodge};
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(c->CheckCommand(ids[i])) << i;
    // Index 10 is the eleventh distinct command, the first one over the limit of ten.
    EXPECT_FALSE(c->CheckCommand(ids[10]));
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "out of max commands  in same frame ,Please check commands "));
    const auto entries = logs.Entries();
    // The limit message is also the last entry, so nothing is logged after the refusal.
    EXPECT_EQ(entries.back().message, "out of max commands  in same frame ,Please check commands ");
    // The count starts again: a twelfth different one passes.
    EXPECT_TRUE(c->CheckCommand(ids[11]));
}

// Two requests for the same state pass in a frame and the third is refused, well before the limit
// of ten different ones.
TEST_F(CommandTest, SameStateThreeTimesInAFrame) {
    auto c = Ready();
    EXPECT_TRUE(c->CheckCommand(StateID_Move));
    EXPECT_TRUE(c->CheckCommand(StateID_Move));
    EXPECT_FALSE(c->CheckCommand(StateID_Move));
}

TEST_F(CommandTest, DroppedWithoutProcessingOrFactory) {
    auto c = Ready();
    // With processing off, a command is dropped before it can become the waiting one.
    c->m_bProcessState = false;
    c->PushCommand(StateID_Move);
    EXPECT_EQ(Pending(c), StateID_Null);
    c->m_bProcessState = true;
    stage::LogCapture logs;
    c->PushCommand(StateID_Shake);  // no factory registered
    EXPECT_EQ(Pending(c), StateID_Null);
    // A failed state creation leaves the current state untouched as well as the waiting command
    // empty.
    EXPECT_TRUE(c->IsInState(StateID_Idle));
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "StateID_Shake Get stateFunc failed"));
}

TEST_F(CommandTest, FirstCommandBecomesTheStateThroughInitCommand) {
    // Ready is not used here because it would already have given the creature its Idle state.
    auto c = Creature();
    NextFrame();
    c->PushCommand(StateID_Stand);
    EXPECT_TRUE(c->IsInState(StateID_Stand));
    // The probe log holds Init alone, so taking the first command runs no other logged step of the
    // state.
    EXPECT_EQ(log.calls, std::vector<std::string>{"2 Init"});
}

TEST_F(CommandTest, MakeSureRunsAFreshCommandOnce) {
    auto c = Ready();
    c->PushCommand(StateID_Move);
    c->MakeSureStateProcessInOneFrame(0.0f, 0.25f);
    EXPECT_TRUE(c->IsInState(StateID_Move));
    // Cleared so that the emptiness check below covers only the second call.
    log.calls.clear();
    c->MakeSureStateProcessInOneFrame(0.0f, 0.25f);
    EXPECT_TRUE(log.calls.empty()) << "already processed once";
}

TEST_F(CommandTest, MonsterCommandsAreLoggedWithTheAllStatesSwitch) {
    GlobleConfig::m_bLogAllState = true;
    auto c = Ready();
    // The switch is already on while Ready runs, so the capture opens afterwards to keep the
    // set-up's lines out of the count of one.
    stage::LogCapture logs;
    c->PushCommand(StateID_Move);
    ASSERT_EQ(logs.Count(), 1u);
    // rfind with position 0 is a prefix test; the text after "Time=" varies and is left unchecked.
    EXPECT_EQ(logs.Messages()[0].rfind("TestCreature创建Monster命令StateID_Move,Time=", 0), 0u) << logs.Messages()[0];
}

}  // namespace
}  // namespace crttest
