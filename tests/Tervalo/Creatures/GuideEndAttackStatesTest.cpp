// A skill's guide before its strike and the recovery after it: their
// clips, effects and exits on the rows' times, and their command gates.

#include "StatesTestSupport.h"

#include "CustomSkillTestSupport.h"

#include "HaldenEngine/Resource/EffectData.h"
#include "HaldenEngine/Effect/EffectEntityFactory.h"
#include "HaldenEngine/Effect/EffectObject.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Creatures/States/EndAttackState.h"
#include "Tervalo/Creatures/States/GuideState.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/World/EffectTableSupport.h"

namespace crttest {
namespace {

// Steps a creature through its guide and its recovery at chosen times and checks which clip,
// effect, aim and command gate each moment gives. The fixture keeps the two real states among
// probes, so a change of state can be read from the creature without other game logic running.
// Caster supplies the skill id and the target, Enter or EnterEndAttack starts the state, and Pass
// then moves to an absolute time, not by a step. Skill rows, effects and the list of deleted
// effects are shared by the whole process, so TearDown clears them for the next test.
constexpr std::int64_t kGuide = 601, kBreakable = 602, kEnd = 603, kEndNoEffect = 604, kCustom = 9001;
constexpr std::uint32_t kEndEffect = 77;

class GuideEndAttackTest : public StatesTest {
protected:
    void SetUp() override {
        StatesTest::SetUp();
        // The guide and the recovery are real; every other state is a probe.
        ObjectState::ResetToDefaults();
        ObjectState::RegisterStateFunc(StateID_Guide, &GuideState::StateFunc);
        ObjectState::RegisterStateFunc(StateID_EndAttack, &EndAttackState::StateFunc);
        // The two real states are skipped because a probe registered under the same id would take
        // their place.
        for (int id = StateID_Null; id < StateID_Max; ++id) {
            if (id != StateID_Guide && id != StateID_EndAttack) Register(static_cast<StateID>(id));
        }
        // The times in a row count from the moment the state is entered. Row 603 entered at 2.5
        // plays its clip at 2.6, shows its effect at 2.8 and ends at 4.0. Row 602 differs from 601
        // mainly in its break flag, and row 604 names no effect.
        tablefixture::Install<CSkillInfoTable, CSkillInfoTableFixture>(
            {{{"m_nID", "601"}, {"m_fguideTime", "0.8"}, {"m_strguideAction", "warn"}, {"m_fguideActionBeginTime", "0.2"},
              {"m_fguideActionDuration", "0.3"}, {"m_nguideEffect", "55"}, {"m_fguideEffectBeginTime", "0.1"}},
             {{"m_nID", "602"}, {"m_fguideTime", "0.8"}, {"m_strguideAction", "warn"}, {"m_fguideActionBeginTime", "0.2"},
              {"m_bcanBreakguideTime", "True"}},
             {{"m_nID", "603"}, {"m_strEndAttackAction", "stand"}, {"m_fEndAttackBeginTime", "0.1"},
              {"m_fEndAttackHoldTime", "1.5"}, {"m_ubeattackEffect", "77"}, {"m_fbeattackActionBeginTime", "0.3"}},
             {{"m_nID", "604"}, {"m_strEndAttackAction", "stand"}, {"m_fEndAttackHoldTime", "1.5"}}});
        EntityManager::AddFactory(std::make_shared<EffectEntityFactory>());
        effecttest::InstallEffects({effecttest::Row(kEndEffect)});
    }
    void TearDown() override {
        GameCustomSkillMgr::ResetInstance();
        CSkillInfoTable::ResetStatics();
        CEffectTable::ResetStatics();
        GameEffectMgr::ResetInstance();
        StatesTest::TearDown();
    }
    // A creature casting the skill at a target standing at (3, 0, 4).
    std::shared_ptr<StateCreature> Caster(std::int64_t skill, std::uint64_t id = 11,
                                          tEntity_Class kind = tEntity_Class_Monster) {
        auto c = Spawn(id, kind);
        // One target serves every caster of a test, so only the first call spawns it. It holds id
        // 90, which a caster must therefore not use.
        if (!foe) foe = Spawn(90, tEntity_Class_Monster, true, {3.0f, 0.0f, 4.0f});
        c->SetTarget(foe);
        c->m_SkillCastInfo.uSkillID = skill;
        return c;
    }
    // The recovery entered through an aim at fTime, as the attack hands over.
    void EnterEndAttack(const std::shared_ptr<StateCreature>& c, float fTime) {
        // The recovery is reached by way of the attack probe: the aim is set on the probe and the
        // pass at the same time makes the switch, so fTime is also the recovery's start. A failed
        // assertion leaves just this helper, and the calling test runs on.
        Enter(c, StateID_Attack, fTime);
        NextFrame();
        c->CurState()->m_aimStateID = StateID_EndAttack;
        Pass(c, fTime);
        ASSERT_EQ(Current(c), StateID_EndAttack);
    }
    static std::size_t Effects() { return GameEffectMgr::GetInstance().m_mapEffect.Count(); }
    // The effects deleted, to go at the manager's next pass.
    static std::vector<std::uint32_t> Deleted() { return GameEffectMgr::GetInstance().m_listDelay; }

    std::shared_ptr<StateCreature> foe;
};

// The fixture's own registrations are dropped first, so the game's registration has to supply both
// states. The casts give null for a missing state as well as for one of another type.
TEST_F(GuideEndAttackTest, TheSkillStatesAreInTheStateTable) {
    ObjectState::ResetToDefaults();
    ObjectState::RegisterAllStateFunc();
    auto c = Spawn();
    EXPECT_NE(std::dynamic_pointer_cast<GuideState>(ObjectState::CreateState(c, StateID_Guide)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<EndAttackState>(ObjectState::CreateState(c, StateID_EndAttack)), nullptr);
}

TEST_F(GuideEndAttackTest, AGuidePlaysItsClipOnTimeAndPushesTheAttackAtItsEnd) {
    auto c = Caster(kGuide);
    Enter(c, StateID_Guide, 0.0f);
    auto* guide = dynamic_cast<GuideState*>(c->CurState().get());
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->attacktarget, foe);
    // For row 601 these are 0.1 for the effect, 0.2 for the clip and 0.8 for the end. The clip's
    // duration of 0.3 adds no event of its own.
    EXPECT_EQ(guide->TimeEvents().size(), 3u) << "the guide effect's time, its clip and its end";
    EXPECT_EQ(c->holds, (std::vector<bool>{true})) << "the weapon is drawn";
    const int before = Played(c);
    Pass(c, 0.15f);
    EXPECT_EQ(Played(c), before) << "the guide effect's time shows nothing";
    EXPECT_EQ(Effects(), 0u);
    Pass(c, 0.2f);
    EXPECT_EQ(Played(c), GlobleConfig::GetActionParam("warn"));
    Pass(c, 0.79f);
    EXPECT_EQ(Current(c), StateID_Guide);
    EXPECT_EQ(Pending(c), StateID_Null);
    Pass(c, 0.8f);
    EXPECT_EQ(guide->m_aimStateID, StateID_Attack);
    // The pushed attack may be taken in this pass or still wait as a command, so either one
    // satisfies the check.
    EXPECT_TRUE(Current(c) == StateID_Attack || Pending(c) == StateID_Attack) << "the creature pushed its attack";
}

// Three ways to have no skill row: no skill at all, a custom skill whose icon leads nowhere, and
// an id missing from the table. Each must leave the guide without time events and already aiming
// at the attack, or the creature would wait in it with nothing to end it.
TEST_F(GuideEndAttackTest, AGuideWithoutASkillGoesToTheAttackInTheSamePass) {
    customskilltest::Add(kCustom, 0);  // its icon names no row
    for (const std::int64_t skill : {std::int64_t{0}, kCustom, std::int64_t{6060}}) {
        SCOPED_TRACE(skill);
        // The remainder keeps the ids apart: 0 gives 20, 9001 gives 26 and 6060 gives 25.
        auto c = Caster(skill, 20 + static_cast<std::uint64_t>(skill % 7));
        Enter(c, StateID_Guide, 0.0f);
        ASSERT_EQ(Current(c), StateID_Guide);
        EXPECT_TRUE(c->CurState()->TimeEvents().empty());
        EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Attack);
    }
}

// Each of the 20 combinations gets a fresh creature, ids 30 to 49, because an accepted command
// ends the guide. The creature's kind must make no difference; the skill's break flag alone
// decides.
TEST_F(GuideEndAttackTest, AGuideRefusesMovementUnlessItsSkillMayBreakTheGuide) {
    const StateID breaking[] = {StateID_Move, StateID_Riding, StateID_BattleIng, StateID_Dodge, StateID_Reving};
    std::uint64_t id = 30;
    for (const bool bBreakable : {false, true}) {
        for (const tEntity_Class kind : {tEntity_Class_Monster, tEntity_Class_Player}) {
            for (const StateID cmd : breaking) {
                SCOPED_TRACE(std::to_string(bBreakable) + " " + std::to_string(kind) + " " + std::to_string(cmd));
                auto c = Caster(bBreakable ? kBreakable : kGuide, id++, kind);
                Enter(c, StateID_Guide, 0.0f);
                NextFrame();
                c->PushCommand(cmd);
                Pass(c, 0.1f);
                EXPECT_EQ(Current(c), bBreakable ? cmd : StateID_Guide);
            }
        }
    }
    // The gates are asked directly on a state that no creature has entered, so RegistEvent is
    // called by hand to hand it the unbreakable skill first.
    const auto guide = std::dynamic_pointer_cast<GuideState>(ObjectState::CreateState(Caster(kGuide, 50), StateID_Guide));
    ASSERT_NE(guide, nullptr);
    guide->RegistEvent(kGuide, 0.0f);
    EXPECT_TRUE(guide->PermitCommand(0.0f, StateID_Attack));
    EXPECT_TRUE(guide->PermitCommand(0.0f, StateID_Die));
    EXPECT_FALSE(guide->PermitCommand(0.0f, StateID_Stand));
    EXPECT_TRUE(guide->PermitState(0.0f, StateID_Attack));
    // The two gates differ: for this same skill a Dodge command is refused above, while Dodge as a
    // state is let through.
    EXPECT_TRUE(guide->PermitState(0.0f, StateID_Dodge));
    EXPECT_FALSE(guide->PermitState(0.0f, StateID_BattleIng));

    // Any other creature's command replaces the guide whatever the gate says.
    auto other = Caster(kGuide, 60);
    other->native = false;
    Enter(other, StateID_Guide, 0.0f);
    NextFrame();
    other->PushCommand(StateID_Move);
    Pass(other, 0.1f);
    EXPECT_EQ(Current(other), StateID_Move);
}

TEST_F(GuideEndAttackTest, TheRecoveryShowsItsEffectAtTheTargetAndReturnsToTheStanceAfterItsHold) {
    auto c = Caster(kEnd);
    // The capture starts before the recovery is entered because the first two messages are written
    // on entry. The requested end is 2.5 + 1.5 = 4.
    stage::LogCapture logs;
    EnterEndAttack(c, 2.5f);
    auto* end = dynamic_cast<EndAttackState*>(c->CurState().get());
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, "清除结束时间：2.5"));
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, "结束状态请求时间：4"));
    Pass(c, 2.6f);
    EXPECT_EQ(Played(c), GlobleConfig::GetActionParam("stand"));
    EXPECT_EQ(end->uEndAttackEffectID, 0u);
    Pass(c, 2.8f);
    ASSERT_NE(end->uEndAttackEffectID, 0u);
    // The handle is copied now because the state sets its own field to 0 when it deletes the
    // effect, and the deletion list is compared with it later.
    const std::uint32_t handle = end->uEndAttackEffectID;
    const EffectObject* effect = GameEffectMgr::GetInstance().GetEffect(handle);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetPos(), (stage::Vector3{3.0f, 0.0f, 4.0f}));
    Pass(c, 3.99f);
    EXPECT_EQ(Current(c), StateID_EndAttack);
    Pass(c, 4.0f);
    EXPECT_EQ(end->uEndAttackEffectID, 0u);
    EXPECT_EQ(Deleted(), (std::vector<std::uint32_t>{handle}));
    EXPECT_EQ(end->m_aimStateID, StateID_BattleIng);
    EXPECT_EQ(c->m_SkillCastInfo.uSkillID, GlobleConfig::s_nInvalidSkillID) << "the stance was restored";
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, "结束状态执行时间：4"));
}

TEST_F(GuideEndAttackTest, TheRecoveryWithoutAnEffectStillRestoresAndAnEarlyEndDeletesItsEffect) {
    auto plain = Caster(kEndNoEffect);
    EnterEndAttack(plain, 0.0f);
    Pass(plain, 1.0f);
    EXPECT_EQ(Effects(), 0u);
    Pass(plain, 1.5f);
    EXPECT_EQ(plain->CurState()->m_aimStateID, StateID_BattleIng);

    // A Die ends the recovery early and its effect goes with it: for a
    // creature that is not native its Destroy deletes it, for a native one
    // the gate that accepts the Die.
    std::vector<std::uint32_t> handles;
    // Ids start at 12 because the plain caster above holds the default 11.
    std::uint64_t id = 12;
    for (const bool native : {false, true}) {
        SCOPED_TRACE(native);
        auto c = Caster(kEnd, id++);
        c->native = native;
        EnterEndAttack(c, 0.0f);
        Pass(c, 0.3f);
        // A shared pointer keeps the state alive after Die has replaced it, so its cleared effect
        // id can still be read.
        auto end = std::dynamic_pointer_cast<EndAttackState>(c->CurState());
        ASSERT_NE(end, nullptr);
        ASSERT_NE(end->uEndAttackEffectID, 0u);
        handles.push_back(end->uEndAttackEffectID);
        NextFrame();
        c->PushCommand(StateID_Die);
        Pass(c, 0.4f);
        EXPECT_EQ(Current(c), StateID_Die);
        EXPECT_EQ(end->uEndAttackEffectID, 0u);
        // The manager makes no pass between the two rounds, so its list still holds the first
        // round's effect and the second round expects both handles in order.
        EXPECT_EQ(Deleted(), handles);
    }
}

// The commands arrive at 0.05, long before the hold of 1.5 runs out, so a change of state comes
// from the command and not from the recovery's own end. Die is left to the sweep below.
TEST_F(GuideEndAttackTest, TheRecoveryTakesOnlyBattleDieAndDodge) {
    std::uint64_t id = 70;
    for (const tEntity_Class kind : {tEntity_Class_Monster, tEntity_Class_Player}) {
        for (const StateID cmd : {StateID_Stand, StateID_Dodge, StateID_BattleIng, StateID_Move}) {
            SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(cmd));
            auto c = Caster(kEnd, id++, kind);
            EnterEndAttack(c, 0.0f);
            NextFrame();
            c->PushCommand(cmd);
            Pass(c, 0.05f);
            const bool taken = cmd == StateID_Dodge || cmd == StateID_BattleIng;
            EXPECT_EQ(Current(c), taken ? cmd : StateID_EndAttack);
        }
    }
    // The sweep needs no skill and no entry, since these gates answer from the state id alone. Die
    // passes as a command but not as a state, which is the one difference between the two.
    EndAttackState end(Spawn(99));
    for (int n = StateID_Null; n < StateID_Max; ++n) {
        const auto s = static_cast<StateID>(n);
        EXPECT_EQ(end.PermitState(0.0f, s), s == StateID_Dodge || s == StateID_BattleIng) << n;
        EXPECT_EQ(end.PermitCommand(0.0f, s), s == StateID_Dodge || s == StateID_BattleIng || s == StateID_Die) << n;
    }
}

// With skill 0 there is no row to take a hold time from, so the aim at the stance is set at once
// instead of by a timed event.
TEST_F(GuideEndAttackTest, ARecoveryWithoutACastGoesToTheStanceAtItsFirstCheck) {
    auto c = Caster(0);
    EnterEndAttack(c, 0.0f);
    EXPECT_TRUE(c->CurState()->TimeEvents().empty());
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_BattleIng);
}

}  // namespace
}  // namespace crttest
