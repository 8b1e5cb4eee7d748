// The control states: the AI hand-over, battle readiness, the weapon switch,
// mounting and dismounting, the throw, birth and manual control.

#include "StatesTestSupport.h"

#include "Stage/nav/PathFollower.h"
#include "Tervalo/Creatures/States/BornState.h"

namespace crttest {
namespace {

using ControlStatesTest = StatesTest;

// Auto hands the AI step the state it was entered from and keeps that value over later passes, so
// all three entries read Manual. The first pass both takes the command and runs a step, which is
// why three passes leave three entries.
TEST_F(ControlStatesTest, AutoRunsTheAiStepEveryPassWithWhereItCameFrom) {
    auto c = Spawn();
    Enter(c, StateID_Manual);
    NextFrame();
    c->PushCommand(StateID_Auto);
    for (int i = 0; i < 3; ++i) Pass(c, 0.1f * static_cast<float>(i));
    EXPECT_EQ(Current(c), StateID_Auto);
    EXPECT_EQ(c->aiSteps, (std::vector<StateID>{StateID_Manual, StateID_Manual, StateID_Manual}));
    c->baseAI = true;  // the base AI stands the creature up
    NextFrame();
    Pass(c, 0.4f);
    Pass(c, 0.5f);
    EXPECT_EQ(Current(c), StateID_Stand);
}

// Runs for a monster and for a player, since both must hold the same gate. A Stand is refused, a
// Move is taken, and without a battle to run the state only sets its aim to Auto.
TEST_F(ControlStatesTest, BattleReadinessRefusesStandTakesMoveAndFallsBackToAuto) {
    for (const bool mainRole : {false, true}) {
        auto c = Spawn(mainRole ? 1001 : 11, mainRole ? tEntity_Class_Player : tEntity_Class_Monster);
        Enter(c, StateID_BattleIng);
        auto* battle = c->CurState().get();
        NextFrame();
        c->PushCommand(StateID_Stand);
        Pass(c, 0.1f);
        // Comparing the object rather than the state id also rules out that the state was left and
        // entered again.
        EXPECT_EQ(c->CurState().get(), battle) << mainRole;
        EXPECT_EQ(battle->m_aimStateID, StateID_Auto) << "no cast record";
        NextFrame();
        c->PushCommand(StateID_Move);
        Pass(c, 0.2f);
        EXPECT_EQ(Current(c), StateID_Move) << mainRole;
    }
    auto idle = Spawn(12);
    Enter(idle, StateID_BattleIng);
    idle->m_SkillCastInfo.uSkillID = 101;  // a cast, but no event of the state's own
    Pass(idle, 0.1f);
    Pass(idle, 0.2f);
    EXPECT_EQ(Current(idle), StateID_Auto);
}

// A battle needs both a target and a valid attack on it. Either one missing leaves the list empty,
// and the state is still entered without error.
TEST_F(ControlStatesTest, BattleReadinessStartsTheBattleOnAValidTarget) {
    auto foe = Spawn(30);
    const struct {
        bool target;
        bool valid;
        std::size_t battles;
    } cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}};
    std::uint64_t id = 40;
    for (const auto& k : cases) {
        auto c = Spawn(id++);
        c->validAttack = k.valid;
        if (k.target) c->SetTarget(foe);
        Enter(c, StateID_BattleIng);
        ASSERT_EQ(c->battles.size(), k.battles) << k.target << k.valid;
        if (k.battles) {
            EXPECT_EQ(c->battles[0], foe);
        }
    }
}

// The weapon command never becomes the current state here: the hold changes while Move stays. The
// second round starts from the hold the first one left, so the rounds depend on their order.
TEST_F(ControlStatesTest, AWeaponCommandRefusedByAMoveSwitchesTheWeaponWhileRunning) {
    auto c = Spawn();
    Enter(c, StateID_Move);
    Probe(c->CurState())->permit = false;  // the move refuses weapon commands
    // Round one starts unarmed, flips the hold to true and expects "warn"; round two starts armed,
    // flips it to false and expects "move".
    for (const bool held : {false, true}) {
        ASSERT_EQ(c->holdWeapon(), held);
        NextFrame();
        c->PushCommand(StateID_Weapon);
        Pass(c, 0.1f);
        EXPECT_EQ(Current(c), StateID_Move);
        EXPECT_EQ(c->holds.back(), !held) << "the hold flips";
        // Upper-body actions keep the running legs: nothing in the state table.
        EXPECT_EQ(Played(c), GlobleConfig::GetActionParam(held ? "move" : "warn"));
    }
}

// The next state follows from the hold at the time of the command: armed goes to Stand, unarmed to
// battle readiness.
TEST_F(ControlStatesTest, WeaponWhileStandingMovesOnByTheHold) {
    const struct {
        bool held;
        StateID after;
    } cases[] = {{true, StateID_Stand}, {false, StateID_BattleIng}};
    std::uint64_t id = 20;
    for (const auto& k : cases) {
        auto c = Spawn(id++);
        Enter(c, StateID_Stand);
        // Set after Stand is entered, because entering Stand puts a held weapon away and the armed
        // case would then run unarmed.
        c->m_bHoldWeapon = k.held;
        NextFrame();
        c->PushCommand(StateID_Weapon);
        Pass(c, 0.1f);
        ASSERT_EQ(Current(c), StateID_Weapon);
        EXPECT_EQ(c->CurState()->m_aimStateID, k.after);
        EXPECT_FALSE(c->CurState()->PermitState(0.1f, StateID_Weapon));
        Pass(c, 0.2f);
        EXPECT_EQ(Current(c), k.after) << k.held;
    }
}

// The ride has to remember the move's aim point across its own refused offers. Once the mount
// takes the action, the point is given to the path follower directly, so the creature stays in
// Riding while it walks.
TEST_F(ControlStatesTest, ARideThatInterruptedAMoveResumesItTowardTheSameAimPoint) {
    DynModel(62, R"([{"type": "nav.follower"}])");
    auto c = Spawn(11, tEntity_Class_Player, false);
    c->m_ent = Shared(DynamicEntityTest::Make(62));
    c->native = false;
    // The mount refuses its action for now, which keeps the ride in the phase where it offers
    // again and lets no command through.
    c->rideAccepted = false;
    Enter(c, StateID_Move);
    c->aimPoint = {4.0f, 6.0f};
    c->m_bHoldWeapon = true;
    NextFrame();
    c->PushCommand(StateID_Riding);
    Pass(c, 0.1f);
    ASSERT_EQ(Current(c), StateID_Riding);
    EXPECT_FALSE(c->holdWeapon());
    // Until the mount takes its action: every command is refused.
    NextFrame();
    c->PushCommand(StateID_Stand);
    Pass(c, 0.2f);
    EXPECT_EQ(Current(c), StateID_Riding);
    // Two passes have run since the ride command, yet three offers are counted, so one of those
    // passes offers twice.
    EXPECT_EQ(std::count(c->offered.begin(), c->offered.end(), "ride:stand"), 3);
    c->rideAccepted = true;
    Pass(c, 0.3f);
    Pass(c, 0.4f);
    EXPECT_EQ(c->aimPoint, stage::Vector2(4.0f, 6.0f));
    // The aim point is flat: its second number becomes z, so (4, 6) turns into the destination (4,
    // 0, 6).
    EXPECT_EQ(c->GetNav()->Destination(), (stage::Vector3{4.0f, 0.0f, 6.0f}));
    EXPECT_EQ(Current(c), StateID_Riding) << "the agent walks; no command is pushed";
}

// Of these three, only Dialog is taken up again after the mount; Stand and Pick are dropped and
// the creature goes to Auto.
TEST_F(ControlStatesTest, ARideReissuesWhatItInterruptedOrHandsOverToAuto) {
    const struct {
        StateID from;
        StateID after;
    } cases[] = {{StateID_Stand, StateID_Auto}, {StateID_Pick, StateID_Auto}, {StateID_Dialog, StateID_Dialog}};
    std::uint64_t id = 20;
    for (const auto& k : cases) {
        auto c = Spawn(id++);
        // The state goes straight into the slot instead of being entered by a command, so Pick and
        // Dialog need no target set up for them.
        c->CurStateSlot() = ObjectState::CreateState(c, k.from);
        NextFrame();
        c->PushCommand(StateID_Riding);
        Pass(c, 0.1f);
        ASSERT_EQ(Current(c), StateID_Riding);
        NextFrame();
        Pass(c, 0.2f);
        EXPECT_EQ(Current(c), k.after) << k.from;
    }
}

// The two gates differ on death: a rider stays in Riding, while a dismounting creature refuses
// Stand until its action is taken but lets Die through even before that.
TEST_F(ControlStatesTest, ARiderRefusesDeathWhileADismountingCreatureTakesIt) {
    auto rider = Spawn(11);
    Enter(rider, StateID_Riding);
    NextFrame();
    rider->PushCommand(StateID_Die);
    Pass(rider, 0.1f);
    EXPECT_EQ(Current(rider), StateID_Riding);

    auto off = Spawn(12, tEntity_Class_Player);
    off->native = false;
    off->revoAccepted = false;
    Enter(off, StateID_Reving);
    EXPECT_EQ(off->downRides, 1);
    NextFrame();
    off->PushCommand(StateID_Stand);
    Pass(off, 0.1f);
    EXPECT_EQ(Current(off), StateID_Reving) << "not before the dismount's action";
    NextFrame();
    off->PushCommand(StateID_Die);
    Pass(off, 0.2f);
    EXPECT_EQ(Current(off), StateID_Die);
}

// The dismount pushes the interrupted Dodge as a command of its own, with straight path finding
// and keyboard control set for it. Coming from Idle there is nothing to resume, so it ends in
// Auto.
TEST_F(ControlStatesTest, ADismountResumesADodgeOrAMove) {
    auto c = Spawn();
    Enter(c, StateID_Dodge);
    NextFrame();
    c->PushCommand(StateID_Reving);
    Pass(c, 0.1f);
    ASSERT_EQ(Current(c), StateID_Reving);
    EXPECT_EQ(Pending(c), StateID_Dodge) << "pushed in its first check";
    EXPECT_EQ(c->findStyle, eFR_Straight);
    EXPECT_EQ(c->controlMode, eCM_keyboardCtrl);

    auto s = Spawn(12);
    Enter(s, StateID_Reving);  // from Idle
    Pass(s, 0.1f);
    Pass(s, 0.2f);
    EXPECT_EQ(Current(s), StateID_Auto);
}

// The blow must run longer than its time: entered at 1.0 with 0.8, it still holds at 1.8 and turns
// into Die within the pass at 1.81. The sleep is counted only then.
TEST_F(ControlStatesTest, ABlowEndsInDeathAfterItsTimeAndRefusesEveryCommand) {
    auto c = Spawn(11, tEntity_Class_Player);
    c->native = false;  // guarded: the gate binds every creature
    c->blowTime = 0.8f;
    Enter(c, StateID_Blow, 1.0f);
    ASSERT_EQ(Current(c), StateID_Blow);
    NextFrame();
    c->PushCommand(StateID_Stand);
    Pass(c, 1.5f);
    EXPECT_EQ(Current(c), StateID_Blow);
    Pass(c, 1.8f);  // exactly the blow time
    EXPECT_EQ(Current(c), StateID_Blow);
    EXPECT_EQ(c->sleeps, 0);
    Pass(c, 1.81f);
    EXPECT_EQ(Current(c), StateID_Die);
    EXPECT_EQ(c->sleeps, 1);
}

// The exit is due exactly one second after entry, so a start at 2.0 holds at 2.99 and exits at
// 3.0. That pass only pushes a Stand; the change of state comes in the next one.
TEST_F(ControlStatesTest, BornPlaysAtOnceAndEndsInAutoAfterOneSecond) {
    auto c = Spawn();
    Enter(c, StateID_Born, 2.0f);
    ASSERT_EQ(Current(c), StateID_Born);
    EXPECT_EQ(Played(c), GlobleConfig::GetActionParam("born"));
    EXPECT_TRUE(c->m_ent->GetAnimator()->GetBool(AnimatorHasID::g_strOnceTrigger));
    NextFrame();
    Pass(c, 2.99f);
    EXPECT_EQ(Pending(c), StateID_Null);
    NextFrame();
    Pass(c, 3.0f);
    EXPECT_TRUE(dynamic_cast<BornState*>(c->CurState().get())->m_bExited);
    EXPECT_EQ(Pending(c), StateID_Stand);
    NextFrame();
    Pass(c, 3.03f);
    EXPECT_EQ(Current(c), StateID_Auto) << "its gate turns the Stand into Auto";
}

// Time alone never ends Manual, and unlike Auto it runs no AI step, so the recorded steps stay
// empty.
TEST_F(ControlStatesTest, ManualStaysUntilACommandReplacesIt) {
    auto c = Spawn();
    Enter(c, StateID_Manual);
    for (int i = 1; i <= 5; ++i) Pass(c, static_cast<float>(i));
    EXPECT_EQ(Current(c), StateID_Manual);
    EXPECT_TRUE(c->aiSteps.empty());
    NextFrame();
    c->PushCommand(StateID_Dig);
    Pass(c, 6.0f);
    EXPECT_EQ(Current(c), StateID_Dig);
}

// RestsAt answers whether a pass at the given time would have nothing to do. A due event, a
// changed aim or a waiting command must each make it false, or a caller relying on it would skip a
// pass that matters.
TEST_F(ControlStatesTest, AStateWhoseStepIsItsEventsRestsUntilItsPassWouldAct) {
    // Born: its exit event is due a second after the command; between, the
    // pass would change nothing.
    auto c = Spawn();
    Enter(c, StateID_Born, 2.0f);
    ObjectState& born = *c->CurState();
    EXPECT_TRUE(born.RestsAt(2.5f));
    EXPECT_TRUE(born.RestsAt(2.99f));
    EXPECT_FALSE(born.RestsAt(3.0f)) << "the exit is due exactly then";
    // A new aim ends the rest and is followed in the same pass.
    auto m = Spawn(12);
    Enter(m, StateID_Manual);
    // Asked for the same time before and after the aim changes, so the aim alone accounts for the
    // different answer.
    ASSERT_TRUE(m->CurState()->RestsAt(1.0f));
    m->CurState()->m_aimStateID = StateID_Stand;
    EXPECT_FALSE(m->CurState()->RestsAt(1.0f));
    Pass(m, 1.0f);
    EXPECT_EQ(Current(m), StateID_Stand);
    EXPECT_FALSE(m->CurState()->RestsAt(1.1f)) << "a stand works out its idle time every pass";
    // A pushed command ends it too.
    auto d = Spawn(13);
    Enter(d, StateID_Manual);
    NextFrame();
    d->PushCommand(StateID_Sit);
    // Asked before the pass runs: the waiting command has to end the rest by itself, while Manual
    // is still the current state.
    EXPECT_FALSE(d->CurState()->RestsAt(1.0f));
    Pass(d, 1.0f);
    EXPECT_EQ(Current(d), StateID_Sit);
}

}  // namespace
}  // namespace crttest
