// The secrets of an attack on each target hit and after the skill's last
// act, and the statuses a hit adds from the skill, the hero's genius and
// the results, with their cards.

#include <map>
#include <string>

#include "AttackSecretsTestSupport.h"
#include "CustomSkillTestSupport.h"
#include "Fight/CPhalanx.h"
#include "Fight/Fight.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "ImitatorLib/HitPointFeedbackParam.h"
#include "TervaloUtil/Tables/CGeniusProTable.h"
#include "TervaloUtil/Tables/CGeniusProTableFixture.h"
#include "tests/Tervalo/Creatures/FightModeSupport.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Heroes/CHero.h"
#include "TervaloUtil/Tables/CSkillInfoTable.h"
#include "TervaloUtil/Tables/CSkillInfoTableFixture.h"
#include "TervaloUtil/Tables/CSkillTable.h"
#include "TervaloUtil/Tables/CSkillTableFixture.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

// Drives AttackState one step at a time against results written by hand, then reads the fighters'
// status stores. The fixture makes its fight the running one and enters the target as the
// formula's first, so Result(0) is what Hit() works from. CheckSecretAddState is tried for the
// flags and secrets of one target, CheckStatusClearByType for the counted clears, and
// ProcessStatus for the rolled statuses, for which Skill() installs the rows. The last test joins
// these steps through ProcessHitPoint_AllTargets. Flags, slots and status stores outlive a call,
// so the table-driven tests reset what they read before each row.
class AttackHitSecretsTest : public AttackSecretsTest {
protected:
    void SetUp() override {
        // The base has to run first: the last line of this method already reads target. Adding it
        // here gives it index 0 in the formula, and a fighter a test adds later gets index 1.
        AttackSecretsTest::SetUp();
        GameState::GetInstance().SetRunningFight(&fight);
        fight.Formula().AddTarget(target->GetFormularData());
    }
    // The tables are static, so rows installed by one test would still be there for the next. They
    // are reset whether or not the test installed any.
    void TearDown() override {
        CGeniusProTable::ResetStatics();
        CSkillTable::ResetStatics();
        CSkillInfoTable::ResetStatics();
        AttackSecretsTest::TearDown();
    }
    // Gives the formula's own result by reference, so a test writes the outcome of a blow straight
    // into it and no formula has to be computed. The index follows the order of the AddTarget
    // calls.
    SResult& Result(std::int32_t i = 0) { return *fight.Formula().GetTargetLastResult(i); }
    // The three flags are fixture members handed in by name, so they gather over several calls. A
    // test that wants a fresh reading must set them to false itself.
    void Hit(std::int32_t index = 0) { state->CheckSecretAddState(index, attacker, target, crit, ward, miss); }
    // The number of red members so far becomes the second coordinate, so members added one after
    // another stand on different points: the first at 0,0, the next at 0,1.
    void Red(std::uint64_t uid) {
        auto m = std::make_shared<CPhalanx::CMember>();
        m->m_nOnlyID = uid;
        m->m_eFlag = eCamp_Red;
        m->m_vecPhalanxPoint = {0.0f, static_cast<float>(phalanx.Red().size())};
        phalanx.AddMember(m);
    }
    // Writes one of the two secret places and leaves the other alone, so two calls can give one
    // fighter a defence and a dodge secret at once. The level is 1 in both cases.
    static void Guard(CMonster& f, bool bDefence, std::int32_t secret) {
        CCharOtherData& o = Other(f);
        (bDefence ? o.m_nDefSkillSecretID : o.m_nDogSkillSecretID) = secret;
        (bDefence ? o.m_nDefSkillSecretLv : o.m_nDogSkillSecretLv) = 1;
    }
    // The skill rows of a cast: its own and target statuses ("id*rate").
    void Skill(const char* me, const char* tgt) {
        // Both tables get a row under the same ID 501, and they are installed before the state is
        // started, since starting is what makes the state look up its skill.
        tablefixture::Install<CSkillTable, CSkillTableFixture>(
            {{{"m_nID", "501"}, {"m_strAddStatuMe", me}, {"m_strAddStatuTarget", tgt}, {"m_strAction", "1"}}});
        tablefixture::Install<CSkillInfoTable, CSkillInfoTableFixture>({{{"m_nID", "501"}}});
        state = std::make_shared<AttackState>(attacker);
        state->StartCommand(0.0f, StateID_BattleIng);
        // A failed ASSERT here leaves only this helper, not the test that called it; the test goes
        // on with a state that has no skill row.
        ASSERT_NE(state->Skill(), nullptr);
    }
    void Status() { state->ProcessStatus(target, attacker); }

    Fight fight;
    CPhalanx& phalanx = fight.Phalanx();
    bool crit = false, ward = false, miss = false;
};

// ---- after a target is hit

TEST_F(AttackHitSecretsTest, TheFlagsGatherTheFirstOfCriticalParryAndMissOverTheTargets) {
    struct Case {
        bool c, w, m;
        std::int32_t damage;
        bool crit, ward, miss;
    };
    // The first row sets all three marks and expects only crit, the second drops the critical hit
    // and expects only ward, so the order is critical, parry, miss. The last row is critical too,
    // but its damage of -1 counts as a heal and leaves crit false.
    const Case cases[] = {
        {true, true, true, 5, true, false, false},
        {false, true, true, 5, false, true, false},
        {false, false, true, 0, false, false, true},
        {true, false, false, -1, false, false, false},  // a heal ends the step before any flag
    };
    for (const Case& k : cases) {
        crit = ward = miss = false;
        Result() = SResult{};
        Result().m_bCriticalHit = k.c;
        Result().m_bWard = k.w;
        Result().m_bMiss = k.m;
        Result().m_iPhysicalDamage = k.damage;
        Hit();
        EXPECT_EQ(std::make_tuple(crit, ward, miss), std::make_tuple(k.crit, k.ward, k.miss)) << k.damage;
    }
    // A second target's parry joins the first's critical hit.
    crit = ward = miss = false;
    auto second = Fighter(21);
    fight.Formula().AddTarget(second->GetFormularData());
    // The loop's last row left damage -1 in this result. Without the reset the first target would
    // still count as healed and its critical hit would set no flag.
    Result(0) = SResult{};
    Result(0).m_bCriticalHit = true;
    Result(1) = SResult{};
    Result(1).m_bWard = true;
    Hit(0);
    // Hit() passes the fixture's target whatever the index, so the second fighter needs the full
    // call. The same crit and ward variables go in, which is how the two targets' marks join.
    state->CheckSecretAddState(1, attacker, second, crit, ward, miss);
    EXPECT_TRUE(crit && ward && !miss);
    // A counter past the formula's targets, or no fight, sets nothing.
    crit = ward = false;
    Hit(2);
    // The first target's result still holds its critical hit, so with index 0 only the absent
    // fight can keep crit false. The call before it used index 2 while the formula has just the
    // targets 0 and 1.
    GameState::GetInstance().SetRunningFight(nullptr);
    Hit(0);
    EXPECT_FALSE(crit || ward);
}

TEST_F(AttackHitSecretsTest, ACriticalKindSlotSecretAddsItsStatusOnTheFirstCriticalHitOnly) {
    Slot(*attacker).m_nSecretID = 4;  // buff 101
    Slot(*attacker).m_nSecretlevel = 1;
    Result().m_bCriticalHit = false;
    Hit();
    EXPECT_EQ(Stacks(*attacker, 101), 0) << "no critical hit";
    Result().m_bCriticalHit = true;
    Hit();
    const auto e = Entry(*attacker, 101);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->nCount, 1);
    EXPECT_EQ(e->nBeAttackMaxCount, 0);
    EXPECT_TRUE(e->bCanRepeatAdd);
    EXPECT_FALSE(Slot(*attacker).m_bIsFirstAttack);
    Hit();
    // The entry fetched after the first critical hit is read again here, so a stack added to it by
    // the second one would show as 2.
    EXPECT_EQ(e->nCount, 1) << "a second critical hit adds nothing";

    Slot(*attacker).m_nSecretID = 18;  // debuff 105: to the target, its own master
    // The first critical hit turned this mark off. It has to be set again by hand, or the new
    // secret would stay silent although the result is still critical.
    Slot(*attacker).m_bIsFirstAttack = true;
    Hit();
    const auto d = Entry(*target, 105);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->stMasterID, target->GetUid());
}

TEST_F(AttackHitSecretsTest, ADeadTargetFiresTheKillSecretAndEveryRedMembersTargetDiedSecrets) {
    Guard(*attacker, true, 12);  // kill: 102
    // Besides these three and the attacker, the red side also gets a member 34 for whom this test
    // makes no fighter, so the pass over the members has to get past an id without one.
    auto red1 = Fighter(31);
    auto red2 = Fighter(32);
    auto red3 = Fighter(33);
    Guard(*red1, true, 13);   // target died: 103
    Guard(*red2, false, 13);  // on the dodge skill too
    Guard(*red3, true, 12);   // a kill secret of a member does not answer
    // The attacker is red too: its side's members take its statuses.
    for (std::uint64_t id : {11u, 31u, 32u, 33u, 34u}) Red(id);
    target->SetHp(0);
    Hit();
    EXPECT_EQ(Stacks(*attacker, 102), 1);
    EXPECT_EQ(attacker->iconRefreshes, 1);
    EXPECT_EQ(Stacks(*red1, 103), 1);
    EXPECT_EQ(Stacks(*red2, 103), 1);
    EXPECT_EQ(red1->iconRefreshes, 1);
    EXPECT_EQ(Stacks(*red3, 102), 0);
    EXPECT_FALSE(crit || ward || miss) << "a dead target sets no flag";
}

TEST_F(AttackHitSecretsTest, ATargetsBeAttackAndBeCritSecretsFireAtTheAttackersLastAct) {
    Guard(*target, true, 14);   // BeAttack: 102
    Guard(*target, false, 15);  // BeCrit: 103
    struct Case {
        std::int32_t damage;
        bool critical;
        std::int32_t curAct;  // of a slot whose most is 1
        std::int32_t beAttack, beCrit;
    };
    // With damage 1 the BeAttack secret fires, with 0 it does not, so a blow has to take some HP.
    // A critical hit of 7 fires both at act 1 and neither at act 0, because the secrets wait for
    // the last act of the attacker's slot.
    const Case cases[] = {
        {1, false, 1, 1, 0},
        {0, false, 1, 0, 0},
        {7, true, 1, 1, 1},
        {7, true, 0, 0, 0},  // not at the last act
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.damage) + " " + std::to_string(k.curAct));
        Store(*target).Clear();
        crit = false;
        Result() = SResult{};
        Result().m_iPhysicalDamage = k.damage;
        Result().m_bCriticalHit = k.critical;
        Slot(*attacker).m_nCurActIndex = k.curAct;
        Hit();
        EXPECT_EQ(Stacks(*target, 102), k.beAttack);
        EXPECT_EQ(Stacks(*target, 103), k.beCrit);
        if (k.beCrit) {
            // The master is the attacker here, unlike the debuff a slot secret puts on a target,
            // which has the target itself as master.
            EXPECT_EQ(Entry(*target, 103)->stMasterID, attacker->GetUid());
        }
    }
}

// ---- after the last act

TEST_F(AttackHitSecretsTest, ASlotClearOfNeedCountTwoClearsOnTheSecondQualifyingUse) {
    struct Case {
        bool clearTarget;
        bool targetKeeps131, attackerKeeps121, attackerKeeps131;
    };
    // With m_bIsClearTarget set, status 131 leaves the target and the attacker pays with 121, the
    // slot's own secret status. Without it, 131 leaves the attacker, and both the target's 131 and
    // the attacker's 121 stay.
    const Case cases[] = {{true, false, false, true}, {false, true, true, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.clearTarget);
        Store(*attacker).Clear();
        Store(*target).Clear();
        Give(*attacker, 121);
        Give(*attacker, 131);
        Give(*target, 131);
        CCharSkillOther& slot = Slot(*attacker);
        slot.m_nCurActIndex = 1;
        slot.m_nSecretStateID = 121;
        slot.m_nClearStateID = 131;
        slot.m_nClearType = 3;  // GeDang
        slot.m_nClearNeedCount = 2;
        slot.m_bIsClearTarget = k.clearTarget;
        // The first argument is the kind of pass: 1 attack, 2 critical, 3 parry, 4 miss. The slot
        // wants kind 3 twice, so its count goes 0, 1, then reaches 2, clears and returns to 0,
        // ready for the next row.
        state->CheckStatusClearByType(1, attacker, target);  // another kind counts nothing
        state->CheckStatusClearByType(3, attacker, target);
        EXPECT_EQ(slot.m_nCurCount, 1);
        EXPECT_EQ(Stacks(*target, 131) + Stacks(*attacker, 131) + Stacks(*attacker, 121), 3) << "nothing yet";
        state->CheckStatusClearByType(3, attacker, target);
        EXPECT_EQ(slot.m_nCurCount, 0);
        EXPECT_EQ(Stacks(*target, 131) == 1, k.targetKeeps131);
        EXPECT_EQ(Stacks(*attacker, 121) == 1, k.attackerKeeps121);
        EXPECT_EQ(Stacks(*attacker, 131) == 1, k.attackerKeeps131);
    }
}

TEST_F(AttackHitSecretsTest, ACritClearedDefenceSecretCountsTwicePerCriticalUseAndTheDodgeSecretIsNotExamined) {
    Guard(*attacker, false, 20);  // on the dodge skill: not examined
    // Status 107 may take 4 counts, and the last argument says it may not be added again. That is
    // why it lands in the finished list below and a later Give has no effect.
    Give(*attacker, 107, 1, 4, false);
    state->CheckStatusClearByType(2, attacker, target);
    EXPECT_EQ(Entry(*attacker, 107)->nBeAttackCount, 0);

    // The dodge secret is taken away so that the two counts per call can come from the defence
    // secret alone: 2 after the first critical pass, 4 after the second, where the status ends.
    Other(*attacker).m_nDogSkillSecretID = 0;
    Guard(*attacker, true, 20);
    state->CheckStatusClearByType(2, attacker, target);
    EXPECT_EQ(Entry(*attacker, 107)->nBeAttackCount, 2);
    attacker->iconRefreshes = 0;
    state->CheckStatusClearByType(2, attacker, target);
    EXPECT_EQ(Entry(*attacker, 107), nullptr) << "finished at its most of 4";
    EXPECT_EQ(attacker->iconRefreshes, 1);
    const auto& finished = attacker->GetFormularData()->m_secretData->m_lstFinishStateID;
    EXPECT_EQ(finished, (std::vector<std::int32_t>{107})) << "it may not come again";
    Give(*attacker, 107);
    EXPECT_EQ(Entry(*attacker, 107), nullptr);
}

TEST_F(AttackHitSecretsTest, TheSecretPoisonOnATargetCountsOnEveryParryMissAndBeAttackPassUntilItsMost) {
    Give(*target, 128, 1, 3);
    Give(*target, 107, 1, 2);  // counted by the red target's own parry-cleared secret
    Guard(*target, true, 21);
    target->HeroMonsterID(5);
    target->GetFormularData()->SetCharAttr(eCharAttr_OnlyID, static_cast<std::int64_t>(target->GetUid()));
    // The passes run in the order 1, 3, 4, 3. Status 128 counts 0, 1, 2 and ends at its most of 3,
    // while 107 counts 0, 1, 1 and ends at its most of 2, since the miss pass does not touch it.
    state->CheckStatusClearByType(1, attacker, target);
    EXPECT_EQ(Entry(*target, 128)->nBeAttackCount, 0) << "an attack pass counts only the attacker's";
    state->CheckStatusClearByType(3, attacker, target);
    EXPECT_EQ(Entry(*target, 128)->nBeAttackCount, 1);
    EXPECT_EQ(Entry(*target, 107)->nBeAttackCount, 1);
    state->CheckStatusClearByType(4, attacker, target);
    EXPECT_EQ(Entry(*target, 128)->nBeAttackCount, 2);
    EXPECT_EQ(Entry(*target, 107)->nBeAttackCount, 1) << "its clear kind is the parry";
    state->CheckStatusClearByType(3, attacker, target);
    EXPECT_EQ(Entry(*target, 128), nullptr) << "finished on its third pass";
    EXPECT_EQ(Entry(*target, 107), nullptr);
    EXPECT_TRUE(target->GetFormularData()->m_secretData->m_lstFinishStateID.empty()) << "both may come again";
}

TEST_F(AttackHitSecretsTest, AnAttackPassFinishesTheAttackersExhaustedStatuses) {
    Give(*attacker, 101, 1, 1);
    Give(*attacker, 102, 1, 0);  // no limit
    // The count is set to its most beforehand, so the pass has to find the status already used up.
    // Status 102 has a most of 0, which means no limit, and must not be taken for exhausted at
    // count 0.
    Entry(*attacker, 101)->nBeAttackCount = 1;
    state->CheckStatusClearByType(1, attacker, nullptr);
    EXPECT_EQ(Entry(*attacker, 101), nullptr);
    EXPECT_NE(Entry(*attacker, 102), nullptr);
    // A pass without an attacker must simply return; the call before it shows that the target may
    // be null as well.
    state->CheckStatusClearByType(1, nullptr, nullptr);
}

// ---- statuses on each hit

TEST_F(AttackHitSecretsTest, TheSkillsOwnAndTargetStatusesTakeOneCardOf100Each) {
    struct Case {
        const char* me;
        const char* tgt;
        bool targetDead;
        std::initializer_list<int> cards;
        std::int32_t me101, target105;
    };
    // A status is added when the card is below its rate: 29 against 30 succeeds, 30 against 30
    // does not, and 99 still succeeds against 100. The text "0" names no status and takes no card.
    const Case cases[] = {
        {"101*30", "105*30", false, {29, 29}, 1, 1},
        {"101*30", "105*30", false, {30, 30}, 0, 0},
        {"101*0", "0", false, {0}, 0, 0},            // a rate of 0 still draws its card
        {"101*30", "105*30", true, {0}, 1, 0},      // a dead target draws no card
        {"0", "105*100", false, {99}, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.me) + " " + k.tgt);
        Store(*attacker).Clear();
        Store(*target).Clear();
        // The row with the dead target is followed by one with a living target, so the HP is
        // written for each row and not just lowered once.
        target->SetHp(k.targetDead ? 0 : 100);
        Skill(k.me, k.tgt);
        Cards(k.cards);
        Status();
        ExpectAllCardsDrawn();
        EXPECT_EQ(Stacks(*attacker, 101), k.me101);
        EXPECT_EQ(Stacks(*target, 105), k.target105);
    }
    const auto e = Entry(*target, 105);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->stMasterID, target->GetUid());
}

TEST_F(AttackHitSecretsTest, GeniusAndResultStatusesGoBuffToTheAttackerDebuffToTheLivingTarget) {
    // The attacker's hero of the roster (in the formation, so its fetters
    // are met) has geniuses granting statuses 102, 108 and 999.
    tablefixture::Install<CGeniusProTable, CGeniusProTableFixture>({{{"m_nID", "1"}, {"m_nAddStatus", "102"}, {"m_strHeroID", "2"}},
                                                                    {{"m_nID", "2"}, {"m_nAddStatus", "108"}, {"m_strHeroID", "2"}},
                                                                    {{"m_nID", "3"}, {"m_nAddStatus", "999"}, {"m_strHeroID", "2"}}});
    const std::shared_ptr<CHero> hero = fightmodes::Hero(5);
    hero->GetHeroInfo().m_lstGeniusID.resize(3);  // three free slots
    for (const std::int32_t genius : {1, 2, 3}) hero->GetHeroInfo().AddGeniusID(genius);
    ASSERT_EQ(hero->GetGeniusStatus(), (std::vector<std::int32_t>{102, 108, 999}));
    // The same number 5 was used to make the hero, and it is the link by which the attacker gets
    // that hero's geniuses.
    attacker->HeroMonsterID(5);
    for (std::pair<std::uint64_t, std::int32_t> r : {std::pair<std::uint64_t, std::int32_t>{20, 103}, {20, 105}, {21, 106}}) {
        auto result = std::make_shared<CAttTargetResult>();
        result->stTargetWho = r.first;
        result->m_nTargetStatusID = r.second;
        attacker->m_SkillCastInfo.m_listResult.push_back(result);
    }
    Skill("0", "0");
    // No card is dealt, because the skill texts are "0" and the genius and result statuses are
    // added without a roll.
    Cards({});
    Status();
    ExpectAllCardsDrawn();
    EXPECT_EQ(Stacks(*attacker, 102), 1);
    EXPECT_EQ(Stacks(*target, 108), 1);
    EXPECT_EQ(Stacks(*attacker, 103), 1);
    EXPECT_EQ(Stacks(*target, 105), 1);
    EXPECT_EQ(Stacks(*attacker, 106), 0) << "another target's result";
    const auto e = Entry(*target, 108);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->stMasterID, target->GetUid());
    EXPECT_EQ(e->nBeAttackMaxCount, 0);

    // Without a main role neither kind is added.
    Store(*attacker).Clear();
    // The geniuses and cast results are still in place, so the empty store can only come from the
    // main role being gone.
    mainroletest::Forget();
    Status();
    EXPECT_EQ(Store(*attacker).GetEanbleStatusNum(), 0);
}

TEST_F(AttackHitSecretsTest, WithoutARuleRowOrWithACustomSkillNoStatusIsRolled) {
    Cards({});
    state->ProcessStatus(target, attacker);  // never started: no rule row
    // The custom skill is entered under the attacker's cast skill ID. Skill() still finds row 501
    // for it, so the refusal below comes from the skill being custom and not from an absent row.
    customskilltest::Add(attacker->m_SkillCastInfo.uSkillID, 501);
    Skill("101*100", "105*100");  // presented through the row of its icon
    state->ProcessStatus(target, attacker);
    // The custom skill is dropped again, so in the last call the null attacker is the only thing
    // left to stop the statuses. Both rates are 100, so a single roll would have shown.
    GameCustomSkillMgr::ResetInstance();
    Skill("101*100", "105*100");
    state->ProcessStatus(target, nullptr);
    ExpectAllCardsDrawn();
    EXPECT_EQ(Store(*attacker).GetEanbleStatusNum() + Store(*target).GetEanbleStatusNum(), 0);
}

// ---- the hit path

TEST_F(AttackHitSecretsTest, TheHitOnAllTargetsRunsTheStatusesPerTargetAndTheClearsAfterTheLastAct) {
    auto second = Fighter(21);
    attacker->Targets({target, second});
    fight.Formula().AddTarget(second->GetFormularData());
    Result(0).m_iPhysicalDamage = 3;
    Result(1).m_iPhysicalDamage = 3;
    Result(1).m_bMiss = true;
    Skill("101*50", "105*50");
    CCharSkillOther& slot = Slot(*attacker);
    slot.m_nClearStateID = 131;
    slot.m_nClearType = 4;  // Miss
    slot.m_nClearNeedCount = 1;
    Give(*attacker, 131);
    HitPointFeedbackParam hit;
    // Per target in order: its own-status card, then its target-status card.
    Cards({10, 60, 60, 10});
    // Each rate is 50. For the first target 10 adds 101 to the attacker and 60 fails for 105; for
    // the second 60 fails for 101 and 10 adds 105. Cards drawn in another order would put the
    // statuses on other fighters.
    state->ProcessHitPoint_AllTargets(hit, attacker, target, true);
    ExpectAllCardsDrawn();
    EXPECT_EQ(Stacks(*attacker, 101), 1);
    EXPECT_EQ(Stacks(*target, 105), 0);
    EXPECT_EQ(Stacks(*second, 105), 1);
    // Only the second target's result is a miss, so the flag has to be gathered over all targets
    // before the clear of kind 4 is tried. Its need count of 1 is then met at once.
    EXPECT_TRUE(state->bHaveMiss);
    EXPECT_EQ(Stacks(*attacker, 131), 0) << "the miss seen clears at the last act";
    EXPECT_FALSE(slot.m_bIsFirstAttack);
}

}  // namespace
}  // namespace crttest
