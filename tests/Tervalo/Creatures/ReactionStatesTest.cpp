// The hit reaction, the dodge, death and being knocked down.

#include "MotionStatesTestSupport.h"

#include "CustomSkillTestSupport.h"

#include "Fight/CCharaFightStatus.h"
#include "HaldenEngine/Animation/AnimationAction.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/Creatures/States/ReactionStates.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillTable.h"

namespace crttest {
namespace {

// Drives creatures through the strike, dodge, death and down states and checks the clip played,
// the time spent and the state that follows. The fixture installs skill tables with one row for
// the dodge, and a test builds a creature, sends it a command and then moves time on in passes of
// 0.1 s unless it names another step. The pass counts therefore stand for clip lengths and hit
// times. A strike or a dodge leaves in two steps: m_aimStateID names the next state first, and a
// later pass makes it current, so the tests read both.
constexpr std::int64_t kDodgeSkill = 700;

class ReactionTest : public MotionStatesTest {
protected:
    void SetUp() override {
        MotionStatesTest::SetUp();
        CSkillTable::m_instance = std::static_pointer_cast<CSkillTable>(CSkillTable::CreateTable());
        auto infos = std::static_pointer_cast<CSkillInfoTable>(CSkillInfoTable::CreateTable());
        row = std::make_shared<CSkillInfoPair>();
        row->m_nID = static_cast<std::int32_t>(kDodgeSkill);
        // This delay is added to the entries of lstHitTime: a hit listed at 0.25 s falls due at
        // 0.35 s after the dodge begins.
        row->m_fcastActionBeginTime = 0.1f;
        infos->m_dic.Set(std::int32_t{row->m_nID}, std::shared_ptr<CSkillInfoPair>(row));
        CSkillInfoTable::m_instance = infos;
    }
    void TearDown() override {
        // The tables are statics that outlive the fixture, so they are dropped here, or the next
        // test would start with this row.
        CSkillTable::ResetStatics();
        CSkillInfoTable::ResetStatics();
        MotionStatesTest::TearDown();
    }
    // A creature on cell (2, 2) that dodges along the cells toward the aim.
    std::shared_ptr<RecordingCreature> Dodger(const std::vector<std::pair<int, int>>& cells, std::uint64_t id = 21,
                                          tEntity_Class kind = tEntity_Class_Monster, bool native = true) {
        // Cells are half a unit wide and the creature stands on the centre of its own: (2 + 0.5) ×
        // 0.5 = 1.25. Cell 4 has its centre at 2.25 by the same sum.
        auto c = Fighter({1.25f, 0.0f, 1.25f}, id, kind, native);
        c->m_SkillCastInfo.uSkillID = kDodgeSkill;
        Path(*c, cells);
        return c;
    }
    static void StatusAnim(RecordingCreature& c, enumStatusAnim anim) {
        // The fight data is built anew, so the status animation is the one value set by hand and
        // anything the creature carried before is replaced.
        c.fight = std::make_shared<CFormularData>();
        c.fight->m_status = std::make_shared<CCharaFightStatus>();
        c.fight->m_status->m_nCurStatusAnim = anim;
    }

    // The info table holds this same object, so a test sets lstHitTime through it before the
    // command and the dodge reads the change.
    std::shared_ptr<CSkillInfoPair> row;
};

// The table sets the sources of the clip against each other: a fallen player is stunned unless the
// strike was blocked, a monster's own clip wins over the default, and a player's own clip is
// passed over.
TEST_F(ReactionTest, TheReactionClipFollowsThePlayerStatusTheStrikeTypeAndTheCreaturesOwnClip) {
    struct Case {
        tEntity_Class kind;
        enumStatusAnim anim;
        StrikeType type;
        std::string own;
        std::string clip;
    } const cases[] = {
        {tEntity_Class_Player, eStatusAnim_None, eStrikeType_Normal, "", "attacked"},
        {tEntity_Class_Player, eStatusAnim_FallOver, eStrikeType_Normal, "", "stun"},
        {tEntity_Class_Player, eStatusAnim_FallOver, eStrikeType_Block, "", "block"},
        {tEntity_Class_Monster, eStatusAnim_None, eStrikeType_Normal, "hitfly", "hitfly"},
        {tEntity_Class_Player, eStatusAnim_None, eStrikeType_Normal, "hitfly", "attacked"},
        {tEntity_Class_Monster, eStatusAnim_None, eStrikeType_Miss, "", "miss"},
    };
    std::uint64_t id = 30;
    for (const Case& k : cases) {
        auto c = Fighter({1.0f, 0.0f, 1.0f}, ++id, k.kind);
        StatusAnim(*c, k.anim);
        c->m_strBeAttackedAction = k.own;
        c->StrikeTypes = k.type;
        Command(c, StateID_Strike);
        EXPECT_EQ(Played(c), Clip(k.clip)) << k.clip;
        EXPECT_EQ(c->holds, std::vector<bool>{true});
        stage::StateAnimator* animator = c->GetEntity()->GetAnimator();
        // The animator values follow the status and not the clip: the blocked case plays "block"
        // and still has bStun set and iAttackedType at 2.
        EXPECT_EQ(animator->GetBool("bStun"), k.anim != eStatusAnim_None) << k.clip;
        EXPECT_EQ(animator->GetInteger("iAttackedType"), k.anim != eStatusAnim_None ? 2 : 0) << k.clip;
    }
}

// The exit depends on the state the strike broke into. Dialog, Attack and Pick are taken up again,
// Stand turns into Auto, and Move keeps Strike as its aim while the walk itself goes on.
TEST_F(ReactionTest, AtTheEndOfTheClipTheStruckCreatureGoesBackToWhatItWasDoing) {
    NavPlane();
    struct Case {
        StateID from;
        StateID aim;
    } const cases[] = {{StateID_Dialog, StateID_Dialog}, {StateID_Attack, StateID_Attack},
                       {StateID_Pick, StateID_Pick},     {StateID_Stand, StateID_Auto},
                       {StateID_Move, StateID_Strike}};
    std::uint64_t id = 30;
    for (const Case& k : cases) {
        auto c = std::make_shared<RecordingCreature>(++id);
        c->m_ent = Shared(Make(kWalker, {5.0f, 0.0f, 5.0f}));
        all.push_back(c);
        c->aimPoint = {8.0f, 5.0f};
        // A native creature's move refuses the strike: another player's takes it.
        c->native = k.from != StateID_Move;
        // The earlier state is put straight into the slot, so the strike finds it as the current
        // one without the commands that would normally lead there.
        c->CurStateSlot() = ObjectState::CreateState(c, k.from);
        Command(c, StateID_Strike);  // "attacked" lasts 0.4 s
        ASSERT_EQ(Current(c), StateID_Strike) << k.from;
        Passes(c, 3);
        // After 0.3 s of a 0.4 s clip the state still aims at itself, which means no exit has been
        // chosen yet.
        EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Strike) << k.from;
        Passes(c, 2);
        EXPECT_EQ(c->CurState()->m_aimStateID, k.aim) << k.from;
        if (k.from == StateID_Move) {
            EXPECT_EQ(c->GetNav()->Destination().x, 8.0f) << "the move resumes toward its aim point";
        }
    }
}

// A creature struck blow after blow takes the Strike object its last
// reaction left, renewed as new: the clip of the blow before (its own
// reaction clip, since dropped) and the exit it aimed at are gone.
TEST_F(ReactionTest, AStrikeTakenAgainRenewsTheObjectTheLastReactionLeft) {
    auto c = Fighter({1.0f, 0.0f, 1.0f});
    c->m_strBeAttackedAction = "hitfly";
    Command(c, StateID_Strike);
    ASSERT_EQ(Current(c), StateID_Strike);
    // Kept for its address alone, to show further down that the second strike runs in this same
    // object.
    const ObjectState* first = c->CurState().get();
    EXPECT_EQ(Played(c), Clip("hitfly"));
    Passes(c, 9);  // "hitfly" lasts 0.7 s: back to Auto
    ASSERT_EQ(Current(c), StateID_Auto);
    ASSERT_NE(c->SpareStates(StateID_Strike).front().get(), nullptr);
    // A spare object that still held its creature would keep it alive through a shared pointer, in
    // a list the creature itself owns.
    EXPECT_EQ(c->SpareStates(StateID_Strike).front().get()->m_obj, nullptr) << "kept without its creature";

    c->m_strBeAttackedAction.clear();
    Command(c, StateID_Strike);
    ASSERT_EQ(Current(c), StateID_Strike);
    EXPECT_EQ(c->CurState().get(), first);
    EXPECT_EQ(c->CurState()->m_obj, c);
    EXPECT_EQ(Played(c), Clip("attacked"));
    Passes(c, 3);  // "attacked" lasts 0.4 s: the renewed object waits for its own clip
    // Leftovers would show in these two checks: an aim still at Auto fails here, and a wait still
    // set to the 0.7 s of "hitfly" fails two passes later.
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Strike);
    Passes(c, 2);
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Auto);
}

TEST_F(ReactionTest, AStruckCreatureStaysDeadAndALockKeepsItStruck) {
    auto c = Fighter({1.0f, 0.0f, 1.0f});
    c->CurStateSlot() = ObjectState::CreateState(c, StateID_Strike);
    // Called on the state directly, without the pass that Command brings, so the aim can be seen
    // before the change of state happens.
    c->CurState()->StartCommand(0.0f, StateID_Die);
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Die);
    Pass(c);
    EXPECT_EQ(Current(c), StateID_Die);

    auto m = Fighter({2.0f, 0.0f, 1.0f}, 22);
    Command(m, StateID_Strike);
    // With lock time left the creature refuses Move and stays in Strike, though the refused
    // command still changes its clip. Death is the exception and goes through.
    m->bHasLockBuffTime = 1.5f;
    Command(m, StateID_Move);
    EXPECT_EQ(Current(m), StateID_Strike) << "locked";
    EXPECT_EQ(Played(m), Clip("attackby")) << "the weapon-held stand clip comes back";
    Command(m, StateID_Die);
    EXPECT_EQ(Current(m), StateID_Die) << "death gets through a lock";
}

TEST_F(ReactionTest, AHitTimeOfZeroEndsTheHideModeTheHitsBeforeItStillHide) {
    // A zero in lstHitTime switches hide mode off, but the 0.25 s entry still hides the creature
    // when it falls due. The zero is therefore a mark for the mode and must not be dropped as an
    // empty entry.
    row->lstHitTime = {0.25f, 0.0f};
    auto c = Dodger({{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}});
    Command(c, StateID_Dodge, 0.0);
    auto* dodge = As<DodgeState>(c);
    ASSERT_NE(dodge, nullptr);
    EXPECT_FALSE(dodge->bHideMode);
    Passes(c, 3);
    EXPECT_TRUE(c->GetActive()) << "the hit is due at 0.25 + 0.1 s";
    const float x = c->GetPos().x;
    // The fourth pass reaches 0.4 s and crosses the 0.35 s hit time; at 0.3 s the creature was
    // still shown.
    Pass(c);
    EXPECT_FALSE(c->GetActive());
    EXPECT_GT(c->GetPos().x, x) << "visible mode: the creature walks";
}

TEST_F(ReactionTest, AHiddenDodgeEndsOnItsEndCellShownAgain) {
    row->lstHitTime = {0.2f};
    auto c = Dodger({{2, 2}, {3, 2}, {4, 2}});
    Command(c, StateID_Dodge, 0.0);
    EXPECT_TRUE(As<DodgeState>(c)->bHideMode);
    // The path runs from cell 2 to cell 4, two cells of half a unit, hence 1 / 1.25 = 0.8 s.
    EXPECT_FLOAT_EQ(As<DodgeState>(c)->fTimeTotal, 0.8f) << "1 unit at 1.25 units a second";
    const float x = c->GetPos().x;
    Passes(c, 4);
    EXPECT_FALSE(c->GetActive());
    // Exact equality is meant here: in hide mode the position must not change at all until the
    // end, when the creature is put on the end cell.
    EXPECT_EQ(c->GetPos().x, x) << "hidden: no walk";
    // Stops at the pass that picks the exit, while the dodge is still current, so the position is
    // read before the next state can move the creature. The limit of ten keeps a dodge that never
    // ends from hanging the test.
    for (int i = 0; i < 10 && c->CurState()->m_aimStateID == StateID_Dodge; ++i) Pass(c);
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_BattleIng);
    EXPECT_EQ(c->GetPos().x, 2.25f);
    EXPECT_EQ(c->GetPos().z, 1.25f);
    // The creature becomes visible on the pass that leaves the dodge, not on the one that places
    // it on the end cell.
    Pass(c);
    EXPECT_TRUE(c->GetActive());
    EXPECT_EQ(c->sendStops.back(), (std::pair<int, int>{4, 2}));
}

TEST_F(ReactionTest, ADodgeThatLosesItsPathEndsAsAtTheEndOfItsTime) {
    row->lstHitTime = {0.2f};
    auto c = Dodger({{2, 2}, {3, 2}, {4, 2}}, 21, tEntity_Class_Player, false);
    Command(c, StateID_Dodge, 0.0);
    // With the path gone the creature still lands on cell 4, so the dodge must know its end cell
    // apart from movePaths.
    c->movePaths.Clear();
    Pass(c);
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_BattleIng);
    EXPECT_EQ(c->GetPos().x, 2.25f) << "on the end cell";
}

TEST_F(ReactionTest, ANativeDodgeIntoABlockedCellStopsAtOnce) {
    auto c = Dodger({{2, 2}, {3, 2}, {4, 2}});
    Block(3, 2);  // x 1.3125 × 2 rounds to 3
    Command(c, StateID_Dodge, 0.0);
    // The short step matters: 0.05 s at 1.25 units a second is 0.0625, which takes x from 1.25 to
    // 1.3125. Doubled that is 2.625, which rounds up into the blocked cell 3, so the step is
    // refused and x stays 1.25.
    Pass(c, 0.05);
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_BattleIng);
    EXPECT_EQ(c->GetPos().x, 1.25f);
}

// A dodge that is cut short must show its creature again, or it would stay hidden in the next
// state. A refused command changes nothing, so the monster told to move stays in the dodge and out
// of sight.
TEST_F(ReactionTest, TheGateOfADodgeCleansUpOnEveryWayOut) {
    struct Case {
        tEntity_Class kind;
        bool native;
        StateID command;
        StateID after;
    } const cases[] = {
        {tEntity_Class_Monster, true, StateID_Move, StateID_Dodge},
        {tEntity_Class_Monster, true, StateID_Die, StateID_Die},
        {tEntity_Class_Player, false, StateID_Riding, StateID_Riding},
        {tEntity_Class_Player, false, StateID_Die, StateID_Die},
    };
    row->lstHitTime = {0.1f};
    std::uint64_t id = 30;
    for (const Case& k : cases) {
        auto c = Dodger({{2, 2}, {3, 2}, {4, 2}}, ++id, k.kind, k.native);
        Command(c, StateID_Dodge, 0.0);
        // The hit is due at 0.1 + 0.1 s, so after 0.3 s the creature is hidden and the command
        // meets it in that condition.
        Passes(c, 3);
        ASSERT_FALSE(c->GetActive());
        Command(c, k.command);
        EXPECT_EQ(Current(c), k.after) << k.command;
        EXPECT_EQ(c->GetActive(), k.after != StateID_Dodge) << k.command;
    }
    // The main role needs a case of its own, as the player in the table does mount out of a dodge.
    auto role = std::make_shared<MainRoleCreature>(1001);
    role->m_classId = tEntity_Class_Player;
    role->m_ent = Shared(Make(kFighter, {1.25f, 0.0f, 1.25f}));
    all.push_back(role);
    role->m_SkillCastInfo.uSkillID = kDodgeSkill;
    Path(*role, {{2, 2}, {3, 2}});
    Pass(role, 0.0);
    Command(role, StateID_Dodge);
    Command(role, StateID_Riding);
    EXPECT_EQ(Current(role), StateID_Dodge) << "the main role does not mount in a dodge";
}

TEST_F(ReactionTest, ADodgeWithoutWhatItNeedsDoesNothingAndStays) {
    const std::function<void(RecordingCreature&)> breaks[] = {
        [](RecordingCreature& c) { c.m_SkillCastInfo.uSkillID = 0; },
        [](RecordingCreature&) { CSkillTable::m_instance = nullptr; },
        [](RecordingCreature&) { CSkillInfoTable::m_instance = nullptr; },
        [](RecordingCreature& c) { c.m_SkillCastInfo.uSkillID = 701; },
        [](RecordingCreature& c) {  // a custom skill whose icon names no row
            // Row 700 exists under the skill's own id, yet the dodge does nothing: once a skill is
            // registered as custom, its icon decides the row.
            customskilltest::Add(c.m_SkillCastInfo.uSkillID, 0);
        },
    };
    std::uint64_t id = 30;
    for (const auto& breakIt : breaks) {
        auto c = Dodger({{2, 2}, {3, 2}, {4, 2}}, ++id);
        breakIt(*c);
        const stage::Vector3 at = c->GetPos();
        Command(c, StateID_Dodge);
        // Three seconds, well past the 0.8 s this path takes, so a dodge that was merely slow to
        // end would be noticed.
        Passes(c, 30);
        EXPECT_EQ(Current(c), StateID_Dodge) << id;
        EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Dodge) << id;
        EXPECT_EQ(c->GetPos(), at) << id;
        // A case may have emptied a table or added a custom skill, and these are shared by the
        // whole loop. All of it is put back so that the next case fails for its own reason alone.
        GameCustomSkillMgr::ResetInstance();
        CSkillTable::m_instance = std::static_pointer_cast<CSkillTable>(CSkillTable::CreateTable());
        CSkillInfoTable::m_instance = std::static_pointer_cast<CSkillInfoTable>(CSkillInfoTable::CreateTable());
        CSkillInfoTable::m_instance->m_dic.Set(std::int32_t{static_cast<std::int32_t>(kDodgeSkill)},
                                               std::shared_ptr<CSkillInfoPair>(row));
    }
    // A custom skill dodges with the row of its icon.
    customskilltest::Add(5001, static_cast<std::int32_t>(kDodgeSkill));
    auto c = Dodger({{2, 2}, {3, 2}, {4, 2}}, 90);
    c->m_SkillCastInfo.uSkillID = 5001;
    Command(c, StateID_Dodge);
    EXPECT_EQ(As<DodgeState>(c)->m_newskillinfo, row);
}

TEST_F(ReactionTest, AMonstersDeathPlaysLaysTheModelOnTheDeadLayerAndLeavesWhenTheClipIsOver) {
    auto c = Fighter({1.0f, 0.0f, 1.0f});
    c->m_childId = tEntity_Class_Monster;
    c->dead = true;
    Command(c, StateID_Die, 0.0);
    EXPECT_EQ(Played(c), Clip("die"));
    EXPECT_EQ(c->deaths, 1);
    EXPECT_EQ(c->GetEntity()->GetObject()->Layer(), 15);
    Passes(c, 14);
    EXPECT_FALSE(c->IsDisAppear()) << "the clip lasts 1.5 s";
    // The first pass lands right on 1.5 s, where rounding could go either way; the second takes
    // the time clearly past it.
    Pass(c);
    Pass(c);
    EXPECT_TRUE(c->IsDisAppear());
    EXPECT_EQ(c->shadows.back(), false);
    Command(c, StateID_Move);
    EXPECT_EQ(Current(c), StateID_Die) << "dead until revived";

    // Revival: the rise plays, then Stand.
    c->dead = false;
    Pass(c);
    EXPECT_EQ(Played(c), Clip("up"));
    EXPECT_EQ(c->CurState()->m_aimStateID, StateID_Stand);
    Pass(c);
    EXPECT_EQ(Current(c), StateID_Stand);
    EXPECT_EQ(c->lives, 1);
    EXPECT_EQ(c->shadows.back(), true);
}

TEST_F(ReactionTest, TheKeyActionLogTellsWhetherTheHitWasMarkedToKill) {
    GlobleConfig::m_bLogKeyAction = true;
    for (const bool marked : {true, false}) {
        auto c = Fighter({1.0f, 0.0f, 1.0f}, marked ? 61 : 62);
        c->dead = true;
        if (marked) c->SetHitToDie();
        // Made anew for each creature and before the command, so it holds the lines of this death
        // and none from the one before.
        stage::LogCapture logs;
        Command(c, StateID_Die);
        const std::string line = marked ? "Has setHitToDie and PlayDieAction ID 61" : "Hasn't setHitToDie PlayDieAction ID 62";
        EXPECT_TRUE(logs.Contains(stage::LogLevel::Warning, line)) << line;
    }
}

TEST_F(ReactionTest, DownPushesBattleIngWhenItsClipEnds) {
    auto c = Fighter({1.0f, 0.0f, 1.0f});
    Command(c, StateID_Down, 0.0);
    EXPECT_EQ(Played(c), Clip("down"));
    Command(c, StateID_Move);
    EXPECT_EQ(Current(c), StateID_Down) << "down until risen";
    Passes(c, 10);  // the clip lasts 1.2 s
    // At 1.0 s of 1.2 s no command is waiting yet. Three more passes reach 1.3 s, by which time
    // BattleIng has been pushed and taken up.
    EXPECT_FALSE(c->CurState()->m_command);
    Passes(c, 3);
    EXPECT_EQ(Current(c), StateID_BattleIng);
}

TEST_F(ReactionTest, WithoutAModelTheClipsLastNothingAndNothingThrows) {
    auto c = std::make_shared<RecordingCreature>(80);
    all.push_back(c);
    c->dead = true;
    c->m_SkillCastInfo.uSkillID = kDodgeSkill;
    for (const StateID id : {StateID_Strike, StateID_Dodge, StateID_Down, StateID_Die}) {
        // Idle is put back each time, so a state is never entered from the one tried before it;
        // after Die, for one, a command could be refused.
        c->CurStateSlot() = ObjectState::CreateState(c, StateID_Idle);
        Command(c, id);
        EXPECT_EQ(Current(c), id);
    }
    c->CurStateSlot() = ObjectState::CreateState(c, StateID_Strike);
    c->CurState()->StartCommand(5.0f, StateID_Stand);
    ASSERT_EQ(c->CurState()->TimeEvents().size(), 1u);
    // The event time is the start time plus the clip length, and without a model that length is
    // zero: 5.0 + 0 = 5.0.
    EXPECT_EQ(c->CurState()->TimeEvents()[0].fBeginTime, 5.0f);
}

}  // namespace
}  // namespace crttest
