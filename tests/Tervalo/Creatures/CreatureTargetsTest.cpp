// A creature's targets, selection, fighting position and fight commands.

#include "CreatureTestSupport.h"
#include "SceneStandSupport.h"

#include "Fight/CPhalanx.h"
#include "Fight/Fight.h"
#include "Stage/runtime/ListSort.h"
#include "Tervalo/Creatures/CBiologyRecords.h"
#include "Tervalo/Creatures/CSkillInfoRow.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Input/GamePointMgr.h"

namespace crttest {
namespace {

// Checks how a creature fills its target lists, searches them for the nearest, picks a place to
// fight from and enters fight states. Light tests use creatures from At. Tests of whole sides need
// two steps that share an id: Fighter registers a monster with GameMonsterMgr, and Member enters
// that id in a phalanx under a camp. FillTargets then goes from the running fight in GameState to
// the phalanx and on to the monsters. Since GameState and GamePointMgr are singletons, what a test
// sets there outlives the call that set it.
class TargetsTest : public CreatureTest {
protected:
    std::shared_ptr<TestCreature> At(std::uint32_t model, std::uint64_t id, float x, float z) {
        auto c = OnModel(model, "[]", id);
        c->fight = std::make_shared<CFormularData>();
        c->SetPos(x, z, 0.0f);
        return c;
    }
    // Enters only an id, a camp and a cell; no creature is made here. FillTargets can return the
    // member only if Fighter registered a monster under the same id.
    void Member(CPhalanx& p, std::uint64_t id, eCampFlag flag, float x, float y) {
        auto m = std::make_shared<CPhalanx::CMember>();
        m->m_nOnlyID = id;
        m->m_eFlag = flag;
        m->m_vecPhalanxPoint = {x, y};
        p.AddMember(m);
    }
    // A monster of the monster manager on a loaded model, where the phalanx
    // members are found.
    std::shared_ptr<CMonster> Fighter(std::uint32_t model, std::uint64_t id, float x, float z) {
        DynModel(model, "[]");
        auto m = std::make_shared<CMonster>(tEntity_Class_Monster, tEntity_Class_Monster, id, false);
        m->m_ent = Shared(Make(model));
        m->m_formulardata = std::make_shared<CFormularData>();
        m->SetPos(x, z, 0.0f);
        // A monster that is not registered cannot be found by its id, so this fails at the cause
        // and not later in a target list.
        EXPECT_TRUE(GameMonsterMgr::GetInstance().Register(m));
        fighters.push_back(m);
        return m;
    }
    void TearDown() override {
        // The monsters are destroyed before the base fixture tears down, while what it set up
        // still exists.
        for (const auto& m : fighters) m->Destroy();
        fighters.clear();
        CreatureTest::TearDown();
    }
    // An empty row is enough for these tests, but it must not be null: FillTargets leaves the
    // lists as they were when the row is null.
    std::shared_ptr<CSkillInfoRow> row = std::make_shared<CSkillInfoRow>();
    std::vector<std::shared_ptr<CMonster>> fighters;
};

TEST_F(TargetsTest, SingleSkillsTakeTheCurrentTargetWholeSidesThePhalanx) {
    auto self = Fighter(1, 11, 0, 0);
    auto current = Fighter(2, 12, 1, 0);
    auto given = Fighter(3, 13, 2, 0);
    auto blue1 = Fighter(4, 21, 3, 0);
    auto blue2 = Fighter(5, 22, 4, 0);
    auto red = Fighter(6, 31, 5, 0);
    Fight fight;
    CPhalanx& phalanx = fight.Phalanx();
    phalanx.SetTitle({3.0f, 3.0f});
    Member(phalanx, 21, eCamp_Bule, 0, 0);
    Member(phalanx, 22, eCamp_Bule, 0, 1);
    Member(phalanx, 99999, eCamp_Bule, 1, 1);  // not in the world: skipped
    Member(phalanx, 31, eCamp_Red, 0, 0);
    // The running fight is held by pointer to this local, so the phalanx filled above is the one
    // FillTargets reads.
    GameState::GetInstance().SetRunningFight(&fight);

    // One enemy with a current target: the given one is ignored.
    self->SetTarget(current);
    self->FillTargets(eSkilObjectType_DiFangDanTi, row, 0, 0, 0, 0, given);
    EXPECT_EQ(self->Targets(), (std::vector<CBiology::Ptr>{current}));
    // The fight data list runs parallel to the targets: one entry for each target, in the same
    // order.
    ASSERT_EQ(self->Targets_FormularData()->size(), 1u);
    EXPECT_EQ((*self->Targets_FormularData())[0], current->m_formulardata);

    // A blue creature: the enemy side is red, its own side blue.
    self->FillTargets(eSkilObjectType_DiFangQuanTi, row, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(self->Targets(), (std::vector<CBiology::Ptr>{red}));
    self->FillTargets(eSkilObjectType_WoFangQuanTi, row, 0, 0, 0, 0, nullptr);
    // The comparison is sensitive to order and length: 21 comes before 22, as they were added, and
    // the unknown 99999 leaves no null entry behind.
    EXPECT_EQ(self->Targets(), (std::vector<CBiology::Ptr>{blue1, blue2}));
    EXPECT_EQ(*self->Targets_FormularData(),
              (CBiology::FormularDataList{blue1->m_formulardata, blue2->m_formulardata}));
    // A whole side with a given target takes the given one.
    self->FillTargets(eSkilObjectType_WoFangQuanTi, row, 0, 0, 0, 0, given);
    // Monster 13 belongs to no side and 12 is still the current target, so this result can come
    // only from the given argument.
    EXPECT_EQ(self->Targets(), (std::vector<CBiology::Ptr>{given}));

    // Types outside 1 to 4, no skill row, no fight.
    for (const std::int32_t type : {0, 5, -1}) {
        // The list still holds the given monster from the call above, so finding it empty shows
        // that an unknown type clears old targets as well as adding none.
        self->FillTargets(type, row, 0, 0, 0, 0, given);
        EXPECT_TRUE(self->Targets().empty()) << type;
        EXPECT_TRUE(self->Targets_FormularData()->empty()) << type;
    }
    // Puts one target in the list first, so that the call with a null row has something to leave
    // in place.
    self->FillTargets(eSkilObjectType_DiFangDanTi, row, 0, 0, 0, 0, given);
    self->FillTargets(eSkilObjectType_DiFangDanTi, nullptr, 0, 0, 0, 0, given);
    EXPECT_EQ(self->Targets().size(), 1u) << "without a row nothing changes";
    GameState::GetInstance().SetRunningFight(nullptr);
    // Without a running fight there is no phalanx to read, yet the one target left from before
    // must still be cleared.
    self->FillTargets(eSkilObjectType_DiFangQuanTi, row, 0, 0, 0, 0, nullptr);
    EXPECT_TRUE(self->Targets().empty());
    // One ally without a current target and without a given one: nothing.
    self->SetTarget(nullptr);
    self->FillTargets(eSkilObjectType_WoFangDanTi, row, 0, 0, 0, 0, nullptr);
    EXPECT_TRUE(self->Targets().empty());
}

TEST_F(TargetsTest, MainRoleWholeOwnSideIsBlueAndAMissingFightDataListIsLogged) {
    auto role = std::make_shared<MainRoleCreature>(1001);
    all.push_back(role);
    auto blue = Fighter(4, 21, 3, 0);
    // The red monster is registered too, so its absence from the result is due to its camp and not
    // to an id that cannot be found.
    Fighter(5, 31, 4, 0);
    Fight fight;
    CPhalanx& phalanx = fight.Phalanx();
    phalanx.SetTitle({3.0f, 3.0f});
    Member(phalanx, 21, eCamp_Bule, 0, 0);
    Member(phalanx, 31, eCamp_Red, 0, 0);
    GameState::GetInstance().SetRunningFight(&fight);
    // With no list to write to, the targets are still filled, one message is logged and the list
    // is not created anew.
    role->m_Targets_FormularData.reset();
    stage::LogCapture logs;
    role->FillTargets(eSkilObjectType_WoFangQuanTi, row, 0, 0, 0, 0, nullptr);
    EXPECT_EQ(role->Targets(), (std::vector<CBiology::Ptr>{blue}));
    ASSERT_EQ(logs.Count(), 1u);
    EXPECT_EQ(logs.Messages()[0], "Targets_FormularData null");
    EXPECT_FALSE(role->Targets_FormularData());
}

TEST_F(TargetsTest, SettingTheTargetTurnsThePushDirectionAndFeedsThePointer) {
    auto self = At(1, 11, 0, 0);
    auto other = At(2, 12, 3, 4);
    // The push direction comes from the positions of the entities, so they are set here apart from
    // the creatures' own. Only they carry the height difference of 10.
    self->m_ent->SetPos(stage::Vector3{0.0f, 0.0f, 0.0f});
    other->m_ent->SetPos(stage::Vector3{3.0f, 10.0f, 4.0f});
    self->SetTarget(other);
    // Normalised in 3D, then flattened.
    const float len = std::sqrt(9.0f + 100.0f + 16.0f);
    // The length is sqrt(125), about 11.18, which gives x = 0.268 and z = 0.358. Flattening before
    // normalising would give 0.6 and 0.8.
    EXPECT_NEAR(self->m_vPushDir.x, 3.0f / len, 1e-6f);
    EXPECT_EQ(self->m_vPushDir.y, 0.0f);
    EXPECT_NEAR(self->m_vPushDir.z, 4.0f / len, 1e-6f);
    // A marker no calculation would give: if setting the same target ran the calculation again, it
    // would be overwritten.
    self->m_vPushDir = {9.0f, 9.0f, 9.0f};
    self->SetTarget(other);
    EXPECT_EQ(self->m_vPushDir, stage::Vector3(9.0f, 9.0f, 9.0f)) << "the same target again changes nothing";

    auto role = std::make_shared<MainRoleCreature>(1001);
    all.push_back(role);
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    role->SetTarget(other);
    EXPECT_EQ(pointer.s_TargetBiology(), other);
    role->SetTarget(nullptr);
    EXPECT_EQ(pointer.s_TargetBiology(), nullptr);
    pointer.s_TargetBiology(self);
    role->SetTarget(self);
    EXPECT_EQ(pointer.s_TargetBiology(), self);
    // If every creature fed the pointer, clearing this target would set it to null.
    self->SetTarget(nullptr);
    EXPECT_EQ(pointer.s_TargetBiology(), self) << "only the main role's target feeds the pointer";
    GamePointMgr::ResetInstance();
    CreatureWorld::ResetToDefaults();
    GameState::ResetInstance();
}

TEST_F(TargetsTest, SelectionAndNearestSearches) {
    auto self = At(1, 11, 0, 0);
    auto far = At(2, 12, 3, 0);
    auto nearA = At(3, 13, 0, 2);
    auto nearB = At(4, 14, 2, 0);  // as near as nearA: the earlier stays
    auto hidden = At(5, 15, 1, 0);
    hidden->m_bNeedHide = true;
    // At 0.5 this is the closest of all and the hidden one at 1 comes next, so the search must
    // pass over both to reach nearA at 2.
    auto big = At(6, 10000000, 0.5f, 0);
    EXPECT_FALSE(big->CanBeSelected()) << "alive and visible but its uid is too large";
    EXPECT_TRUE(At(7, 9999999, 9, 9)->CanBeSelected());
    // Adding does not filter: the hidden one and the one with the large uid are accepted, and only
    // the search leaves them out. Duplicates and null are refused.
    for (auto c : {far, nearA, nearB, hidden, big}) EXPECT_TRUE(self->AddElementToTarget(c));
    EXPECT_FALSE(self->AddElementToTarget(far));
    EXPECT_FALSE(self->AddElementToTarget(nullptr));
    EXPECT_EQ(self->FindNearestTargetInTargets(), nearA);

    // Attackers: only those aiming at the attacked one count.
    nearA->SetTarget(far);
    nearB->SetTarget(self);
    far->SetTarget(self);
    // nearA is at distance 2 but aims at far, so it drops out, and the null entry is skipped. Of
    // the two left, nearB at 2 beats far at 3 although it comes later.
    EXPECT_EQ(CBiology::GetNearesetBiologyInAttacker(self, {nullptr, nearA, far, nearB}), nearB);
    EXPECT_EQ(CBiology::GetNearesetBiologyInAttacker(nullptr, {nearB}), nullptr);

    EXPECT_FALSE(self->IsTargetDie());
    for (auto c : {far, nearA, nearB, hidden, big}) c->dead = true;
    EXPECT_TRUE(self->IsTargetDie());
    EXPECT_EQ(self->FindNearestTargetInTargets(), nullptr);

    self->SetInArenaAndStatus(true, emArnST_Ready);
    EXPECT_FALSE(self->CanBalance());
    self->SetInArenaAndStatus(true, emArnST_Fight);
    EXPECT_TRUE(self->CanBalance());
}

TEST_F(TargetsTest, FightingPositionStepsAroundBlockedCells) {
    auto self = At(1, 11, 0, 0);
    auto striker = At(2, 12, 5, 0);
    stage::Vector2 p{-1.0f, -1.0f};
    // The two stand 5 apart, so a distance of 6 gives no position, and p must keep its marker
    // value.
    EXPECT_FALSE(self->TryBattle(striker, 6.0f, p));
    EXPECT_FALSE(self->TryBattle(nullptr, 2.0f, p));
    EXPECT_EQ(p, stage::Vector2(-1.0f, -1.0f)) << "not written";
    ASSERT_TRUE(self->TryBattle(striker, 2.0f, p));
    // The point lies on the line from the striker towards the creature, 2 away from the striker: 5
    // - 2 = 3.
    EXPECT_EQ(p, stage::Vector2(3.0f, 0.0f)) << "no scene: nothing blocks";
    // The candidate (3, 0) lies in cell (6, 0), two cells a unit.
    scenestand::BlockGrid(16, 16, {{5, 0}, {7, 0}});
    ASSERT_TRUE(self->TryBattle(striker, 2.0f, p));
    EXPECT_EQ(p, stage::Vector2(3.0f, 0.0f)) << "its neighbours do not count";
    scenestand::BlockGrid(16, 16, {{6, 0}});
    ASSERT_TRUE(self->TryBattle(striker, 2.0f, p));
    // The point moves one unit nearer to the creature; (2, 0) is cell (4, 0), which is free.
    EXPECT_EQ(p, stage::Vector2(2.0f, 0.0f));
    // The cell is truncated: 3.45 is cell 6 (6.9), not 7.
    striker->SetPos(5.45f, 0.0f, 0.0f);
    ASSERT_TRUE(self->TryBattle(striker, 2.0f, p));
    // Rounding to cell 7 would find it free and return (3.45, 0). The way around also starts from
    // the blocked cell, giving 2 and not 2.45.
    EXPECT_EQ(p, stage::Vector2(2.0f, 0.0f));
    // A negative distance is raised to 0: the striker's own point, which
    // lies outside the grid, so blocked: the creature keeps its place.
    striker->SetPos(-1.3f, -0.7f, 0.0f);
    ASSERT_TRUE(self->TryBattle(striker, -1.0f, p));
    EXPECT_EQ(p, stage::Vector2(0.0f, 0.0f));
    scenestand::Leave();
    // With the grid gone nothing blocks, so the raised distance shows directly: 0 gives exactly
    // the striker's point, while -1 would land one unit beyond it.
    ASSERT_TRUE(self->TryBattle(striker, -1.0f, p));
    EXPECT_EQ(p, stage::Vector2(-1.3f, -0.7f));
}

TEST_F(TargetsTest, BalanceCandidatesCompareByWholeUnits) {
    auto make = [](float d) {
        CBiologyCanBlance c;
        c.m_fCanBlanceDistance = d;
        return c;
    };
    EXPECT_EQ(CBiologyCanBlance{}.m_fCanBlanceDistance, 9999.0f);
    // Both distances count as 3 whole units and so compare equal, while 3.2 against 4.3 is 3
    // against 4.
    EXPECT_EQ(CBiologyCanBlanceCompare::Compare(make(3.2f), make(3.9f)), 0);
    EXPECT_LT(CBiologyCanBlanceCompare::Compare(make(3.2f), make(4.3f)), 0);
    // 1e30 is far beyond the range of an int, and must still sort after 0.
    EXPECT_GT(CBiologyCanBlanceCompare::Compare(make(1e30f), make(0.0f)), 0);
    std::vector<CBiologyCanBlance> list;
    // 37 and 50 share no factor, so the 200 entries hold each of 50 values from 0 to 14.7 four
    // times, in mixed order and with many ties.
    for (int i = 0; i < 200; ++i) list.push_back(make(static_cast<float>((i * 37) % 50) * 0.3f));
    stage::ListSort(list, CBiologyCanBlanceCompare{});
    ASSERT_EQ(list.size(), 200u);
    for (std::size_t i = 1; i < list.size(); ++i) {
        // Order within a whole unit is free, so a neighbour may be smaller by less than 1: 3.9
        // before 3.3 passes, 4.2 before 3.0 fails.
        EXPECT_LT(list[i - 1].m_fCanBlanceDistance, list[i].m_fCanBlanceDistance + 1.0f) << i;
    }
}

TEST_F(TargetsTest, AttackStagesAndFightCommands) {
    auto c = At(1, 11, 0, 0);
    c->SetAttackStage(eAttackStage_WaitAttackEnd);
    // The same request is ignored from this stage and accepted from WaitGestureSkillEnd below, so
    // the outcome depends on the current stage.
    c->EnterNextAttackStage(eAttackStage_WaitInput);
    EXPECT_EQ(c->GetAttackStage(), eAttackStage_WaitAttackEnd);
    c->SetAttackStage(eAttackStage_WaitGestureSkillEnd);
    c->EnterNextAttackStage(eAttackStage_WaitInput);
    EXPECT_EQ(c->GetAttackStage(), eAttackStage_WaitInput);

    // The result is true although no state is entered, so callers cannot read it as proof of a
    // state change.
    EXPECT_TRUE(c->RestoreAttack(0, 1));
    EXPECT_FALSE(c->CurState()) << "the dodge value pushes nothing";
    Register(StateID_BattleIng);
    c->SetTarget(At(2, 12, 1, 0));
    c->AddElementToTarget(c->Target());
    // A null entry is enough to make the list non-empty. Target, target list and skill id are
    // likewise set beforehand, so that RestoreBattling has something to clear.
    c->m_Targets_FormularData->push_back(nullptr);
    c->m_SkillCastInfo.uSkillID = 77;
    c->RestoreBattling(0, 0);
    EXPECT_TRUE(c->IsInState(StateID_BattleIng));
    EXPECT_FALSE(c->Target());
    EXPECT_TRUE(c->Targets().empty());
    EXPECT_TRUE(c->Targets_FormularData()->empty());
    EXPECT_NE(c->m_SkillCastInfo.uSkillID, 77);

    // Each command on a fresh creature: the command rules rank them.
    auto attacker = At(3, 13, 0, 0);
    // A first argument other than 0 takes the attack path, unlike the 0 above.
    EXPECT_TRUE(attacker->RestoreAttack(5, 1));
    EXPECT_TRUE(attacker->IsInState(StateID_Attack));
    auto struck = At(4, 14, 0, 0);
    // The strike works without an attacker: the type is stored and the state entered all the same.
    struck->DoStrike(nullptr, eStrikeType_Block);
    EXPECT_EQ(struck->StrikeTypes, eStrikeType_Block);
    EXPECT_TRUE(struck->IsInState(StateID_Strike));
    auto dodger = At(5, 15, 0, 0);
    dodger->DoDodge();
    EXPECT_TRUE(dodger->IsInState(StateID_Dodge));
}

}  // namespace
}  // namespace crttest
