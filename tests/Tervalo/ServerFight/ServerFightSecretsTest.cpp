// The verified fight's skill secrets and statuses, each case derived by hand
// from the rows below: the action interval, the fight-start statuses, the
// low-HP boundary shared with the local fight, the clear count of a poison
// status, the first-attack flag of a critical double and the team-attacked
// trigger.

#include "Tervalo/ServerFight/ServerFightMgrEx.h"

#include "Fight/CCharOtherData.h"
#include "Fight/CCharSkillOther.h"
#include "Fight/CCharaFightStatus.h"
#include "Fight/CFightingLV2.h"
#include "Fight/CFormularData.h"
#include "Fight/CSecretStatusData.h"
#include "Fight/FightShares.h"
#include "Fight/enumFightingLV2.h"
#include "HaldenEngine/DataWeight.h"
#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightDetail.h"
#include "Tervalo/Records/SVersifyFightResult.h"
#include "tests/Tervalo/ServerFight/ServerFightSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using serverfighttest::Fighter;
using serverfighttest::FightTables;
using Fighters = ServerFightMgrEx::Fighters;

// These rows are appended to the status row that FightTables installs itself. The ids are the ones
// the secrets below name in m_strEffect, so a stack of an id shows which secret fired. Row 328
// alone is not advantageous and alone carries a special type.
const std::vector<tablefixture::Cells> kStatuses = {
    {{"m_nID", "301"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "302"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "303"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "328"}, {"m_bIfStatusAdvantageous", "False"}, {"m_strSpecialType", "SecretZhongDu"},
     {"m_nMaxCount", "5"}},
    {{"m_nID", "304"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "305"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
    {{"m_nID", "306"}, {"m_bIfStatusAdvantageous", "True"}, {"m_nMaxCount", "5"}},
};
// Each row pairs a trigger in m_strActiveType with the status it adds. Rows 4 and 7 also limit how
// long the status stays through a clear count, and rows 7 and 8 have a clear type. Row 8 adds no
// status, so it can show the clearing on its own.
const std::vector<tablefixture::Cells> kSecrets = {
    {{"m_nID", "1"}, {"m_strActiveType", "StartFight"}, {"m_strEffect", "301"}},
    {{"m_nID", "2"}, {"m_strActiveType", "UseSkill"}, {"m_strActDoubleType", "Crit"}, {"m_strEffect", "302"}},
    {{"m_nID", "3"}, {"m_strActiveType", "TeamBeAttack"}, {"m_strEffect", "303"}},
    {{"m_nID", "4"}, {"m_strActiveType", "UseSkill"}, {"m_strEffect", "328"}, {"m_nCancleCount", "3"}},
    {{"m_nID", "5"}, {"m_strActiveType", "BeAttack"}, {"m_strEffect", "304"}},
    {{"m_nID", "6"}, {"m_strActiveType", "BeCrit"}, {"m_strEffect", "305"}},
    {{"m_nID", "7"}, {"m_strActiveType", "KillMonseter"}, {"m_strEffect", "306"}, {"m_nCancleCount", "2"},
     {"m_strClearType", "Crit"}},
    {{"m_nID", "8"}, {"m_strActiveType", "KillMonseter"}, {"m_strClearType", "Crit"}},
};

// GoogleTest builds a new fixture for each test, and the destructor of tables puts the former
// table instances back, so rows installed here do not reach other suites. Loops inside a test
// share one fixture; their cases therefore build new fighters.
class ServerFightSecrets : public ::testing::Test {
protected:
    void SetUp() override {
        // Must run before a fighter is built: Fighter reads a hero's action count from the
        // installed skill table when it fills m_nMaxActIndex.
        tables.Install(kStatuses, kSecrets);
        // These flags are static and outlive mgr, so without the reset a critical hit in one test
        // would still be set in the next.
        ServerFightMgrEx::bHaveCrit = ServerFightMgrEx::bHaveWard = ServerFightMgrEx::bHaveMiss = false;
    }
    // A status the fighter does not have reads as 0 stacks, so a case can expect "not added" with
    // the same comparison as a count.
    static std::int32_t Stacks(const SVersifyFightCharData& f, std::int32_t id) {
        const auto body = f.formulardata->m_status->GetStateDataByID(id);
        return body != nullptr ? body->nCount : 0;
    }
    // Builds a detail with one result per target, in the order of targets, each with a value of 1.
    // It leaves the targets' HP alone: a test that needs a dead target sets nHP itself, and flags
    // such as bCriticalHit are set on the results afterwards.
    static std::shared_ptr<SVersifyFightDetail> Hit(const Fighters& targets) {
        auto d = std::make_shared<SVersifyFightDetail>();
        for (const auto& t : targets) {
            auto r = std::make_shared<SVersifyFightResult>();
            r->nTargetPos = t->nPosition;
            r->nTargetValue = 1;
            d->lstResult.push_back(r);
        }
        return d;
    }
    FightTables tables;
    ServerFightMgrEx mgr;
};

// The speed layer works in thousandths: the interval becomes init × (1000 + speed) ÷ 1000. The
// halves are chosen to tell rounding rules apart: rounding up would turn 2.5 into 3, and cutting
// off would turn 3.5 into 3.
TEST_F(ServerFightSecrets, TheIntervalFollowsTheStatusSpeedLayerAndRoundsHalvesToEven) {
    struct Case {
        std::int32_t init, speed, cd;
    };
    // 1500 × 1.1 = 1650; 5 × 0.5 = 2.5 → 2; 7 × 0.5 = 3.5 → 4; 1 × 1.5 = 1.5 → 2.
    for (const Case c : {Case{1500, 100, 1650}, Case{5, -500, 2}, Case{7, -500, 4}, Case{1, 500, 2}}) {
        auto f = Fighter(1, 10, c.init, {});
        // The change goes into the layer that statuses write, not into nbase, because that layer
        // is what the interval is computed from here.
        f->formulardata->m_lv2->Record(eFightingLV2_SpeedPer).status_extra = c.speed;
        ServerFightMgrEx::CheckFightCDTimeChange(*f, false);
        EXPECT_EQ(f->nCDTime, c.cd) << c.init << " " << c.speed;
    }
    // Nothing to change and no clearing: the interval stays.
    auto f = Fighter(1, 10, 1500, {});
    // 999 is neither the initial interval nor a result of the formula, so a recomputation that
    // should not happen would show.
    f->nCDTime = 999;
    ServerFightMgrEx::CheckFightCDTimeChange(*f, false);
    EXPECT_EQ(f->nCDTime, 999);
    // With the clearing flag set the interval goes back to nInitCDTime even though the speed layer
    // is 0.
    ServerFightMgrEx::CheckFightCDTimeChange(*f, true);
    EXPECT_EQ(f->nCDTime, 1500);
}

TEST_F(ServerFightSecrets, FightStartStatusesAreListedPerHeroAndNoneForTheOthers) {
    auto monster = Fighter(11, 10, 800, {});
    // Has to be asked before the hero is processed: with nothing recorded yet position 11 reads as
    // an empty list, while the same question further down gives no value at all.
    EXPECT_EQ(mgr.GetStartFightStateID(11), std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{}));
    auto hero = Fighter(2, 10, 800, {});
    // Secret 1 is the StartFight row, whose effect is status 301.
    hero->formulardata->m_charother->m_nDefSkillSecretID = 1;
    hero->formulardata->m_charother->m_nDefSkillSecretLv = 1;
    mgr.ProcessSecretState_StartFight(hero.get());
    EXPECT_EQ(Stacks(*hero, 301), 1);
    EXPECT_EQ(mgr.GetStartFightStateID(2), std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{301}));
    EXPECT_EQ(mgr.GetStartFightStateID(11), std::nullopt);
    // Position 0 still gets an empty list after a hero was recorded, unlike position 11.
    EXPECT_EQ(mgr.GetStartFightStateID(0), std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{}));
    // The start status is reported through GetStartFightStateID and is not queued in the list of
    // statuses to show.
    EXPECT_TRUE(hero->formulardata->m_status->m_lstShowSecretStateID.empty());
}

// Equality with the threshold depends on rounding. 1 ÷ 2 is exact in binary, so its share is
// exactly 50 and fires at 50, while 30 of 100 lands just above 30 and does not. Integer or double
// arithmetic could move this boundary away from the local fight's.
TEST(ServerFightHpShare, TheLowHpBoundaryIsTheSinglePrecisionShare) {
    struct Case {
        std::int32_t hp, max, threshold;
        bool fires;
    };
    // 30 ÷ 100 × 100 is 30.0000019 in single precision: above 30.
    for (const Case c : {Case{29, 100, 30, true}, Case{30, 100, 30, false}, Case{31, 100, 30, false},
                         Case{1, 2, 50, true}}) {
        EXPECT_EQ(fightshares::HpShareAtMost(c.hp, c.max, c.threshold), c.fires) << c.hp << "/" << c.max;
    }
}

// Secret 2 fires on the use of a skill and names Crit as its double type. The use adds the first
// stack; the hit then adds a second one only if it was critical and the first-attack flag is still
// set.
TEST_F(ServerFightSecrets, ACriticalFirstHitAddsTheDoubleCritEffectAgain) {
    for (const bool crit : {true, false}) {
        auto A = Fighter(1, 10, 800, {FightTables::kOneHit});
        auto T = Fighter(11, 10, 800, {FightTables::kOneHit});
        CCharSkillOther& slot = *A->formulardata->m_charother->m_lstSkill[0];
        slot.m_nSecretID = 2;
        slot.m_nSecretlevel = 1;
        // Set by hand, as this test calls the two steps directly instead of running a whole turn.
        slot.m_bIsFirstAttack = true;
        slot.m_nCurActIndex = 0;
        ASSERT_EQ(slot.m_nMaxActIndex, 1);  // the hero's set-up: the skill's one action
        const Fighters targets{T};
        auto d = Hit(targets);
        // Runs while the result is not yet critical, so the one stack expected after it comes from
        // the use alone.
        mgr.ProcessSecretState_AllTargets_ByServerFight(A.get(), targets, d.get(), true);
        EXPECT_EQ(Stacks(*A, 302), 1);
        EXPECT_TRUE(slot.m_bIsFirstAttack);  // kept for the critical trigger
        EXPECT_EQ(d->m_lstShowEffSecretStateID, std::vector<std::int32_t>{302});
        d->lstResult[0]->bCriticalHit = crit;
        mgr.ProcessHitPoint_AllTargets_ByServerFight(A.get(), T.get(), targets, {A}, d.get());
        EXPECT_EQ(Stacks(*A, 302), crit ? 2 : 1) << crit;
        if (crit) {
            // Row 2 has no clear count, so the status it adds must carry a maximum of 0.
            EXPECT_EQ(A->formulardata->m_status->GetStateDataByID(302)->nBeAttackMaxCount, 0);
        }
        // The hit uses up the flag in both cases, not only when it was critical.
        EXPECT_FALSE(slot.m_bIsFirstAttack);
    }
}

// The owner's secret answers to hits on its team mates, not on itself. When both are hit the
// result is one stack, not two, and a hit on the owner alone gives none.
TEST_F(ServerFightSecrets, ATeamAttackedSecretFiresWhenAnotherHeroIsHit) {
    struct Case {
        bool ownerHit, otherHit;
        std::int32_t stacks;
    };
    for (const Case c : {Case{false, true, 1}, Case{true, true, 1}, Case{true, false, 0}}) {
        // A monster attacks: its slot's use ends with every hit.
        auto A = Fighter(11, 10, 800, {FightTables::kOneHit});
        // Fighter reads the action count for positions up to 9 only, so the monster at 11 keeps 0
        // and its first hit already counts as the end of a use.
        ASSERT_EQ(A->formulardata->m_charother->m_lstSkill[0]->m_nMaxActIndex, 0);
        auto owner = Fighter(1, 10, 800, {});
        owner->formulardata->m_charother->m_nDefSkillSecretID = 3;
        owner->formulardata->m_charother->m_nDefSkillSecretLv = 1;
        auto other = Fighter(2, 10, 800, {});
        Fighters targets;
        if (c.ownerHit) targets.push_back(owner);
        if (c.otherHit) targets.push_back(other);
        auto d = Hit(targets);
        // The fourth argument is the whole attacked side, whoever was hit, which is how an owner
        // outside targets can be found. Each case hits at least one hero, so targets[0] exists.
        mgr.ProcessHitPoint_AllTargets_ByServerFight(A.get(), targets[0].get(), targets, {owner, other}, d.get());
        EXPECT_EQ(Stacks(*owner, 303), c.stacks) << c.ownerHit << c.otherHit;
    }
}

// Secret 4 puts status 328 on the target with a clear count of 3. The first use counts 1; the
// second counts one for its hit and one more for the parry, 1 + 2 = 3, which reaches the limit and
// removes the status. From then on the id is barred, so the third use does not bring it back.
TEST_F(ServerFightSecrets, APoisonWithClearCountThreeCountsUsesParriesAndMissesAndIsFinished) {
    auto A = Fighter(1, 10, 800, {FightTables::kOneHit});
    auto T = Fighter(11, 10, 800, {FightTables::kOneHit});
    CCharSkillOther& slot = *A->formulardata->m_charother->m_lstSkill[0];
    slot.m_nSecretID = 4;
    slot.m_nSecretlevel = 1;
    const Fighters targets{T};
    // Plays one complete use in the order of a turn: the use's secrets first, then the hit. The
    // flag and the index have to be set again on each call, since the hit before has cleared the
    // one and advanced the other.
    const auto use = [&](std::uint8_t ward, std::uint8_t miss) {
        slot.m_bIsFirstAttack = true;
        slot.m_nCurActIndex = 0;
        auto d = Hit(targets);
        d->lstResult[0]->bWard = ward;
        d->lstResult[0]->bMiss = miss;
        mgr.ProcessSecretState_AllTargets_ByServerFight(A.get(), targets, d.get(), true);
        mgr.ProcessHitPoint_AllTargets_ByServerFight(A.get(), T.get(), targets, {A}, d.get());
    };
    use(0, 0);
    ASSERT_NE(T->formulardata->m_status->GetStateDataByID(328), nullptr);
    EXPECT_EQ(T->formulardata->m_status->GetStateDataByID(328)->nBeAttackCount, 1);
    use(1, 0);  // parried: one more (the poison now has 2 stacks and 3 counts)
    EXPECT_EQ(T->formulardata->m_status->GetStateDataByID(328), nullptr);
    // Removal by count leaves a mark in the secret data, which is what refuses the status on the
    // next use.
    EXPECT_FALSE(T->formulardata->m_secretData->IsCanAddSecretStatu(328));
    use(0, 0);
    EXPECT_EQ(T->formulardata->m_status->GetStateDataByID(328), nullptr);
}

// The new status takes the place the deleted one left in the middle of the walk, instead of going
// to the end as 301, 328, 303.
TEST_F(ServerFightSecrets, ARemovedStatusFreesItsSlotForTheNextOne) {
    auto F = Fighter(1, 10, 800, {});
    for (std::int32_t id : {301, 302, 328}) {
        ASSERT_TRUE(ServerFightMgrEx::AddStatus_ByServerFight(*F, id, 1, 1, F.get(), F.get(), true, 1, 0, false, true));
    }
    F->formulardata->m_status->DelStatus(302);
    ASSERT_TRUE(ServerFightMgrEx::AddStatus_ByServerFight(*F, 303, 1, 1, F.get(), F.get(), true, 1, 0, false, true));
    std::vector<std::int32_t> walk;
    for (const auto& [id, body] : F->formulardata->m_status->GetFightStatus()) walk.push_back(id);
    EXPECT_EQ(walk, (std::vector<std::int32_t>{301, 303, 328}));
    // A dead fighter takes none.
    F->nHP = 0;
    // 302 is no longer on the fighter and 303 was accepted with the same arguments a moment ago,
    // so the HP of 0 is what refuses it.
    EXPECT_FALSE(ServerFightMgrEx::AddStatus_ByServerFight(*F, 302, 1, 1, F.get(), F.get(), true, 1, 0, false, true));
}

// The target owns the secret, and it fires only on a hit made when the attacker's index has
// reached m_nMaxActIndex. For a hero with three hits the index is 0, 1, 2 and then 3, so the
// fourth step is the first to fire.
TEST_F(ServerFightSecrets, BeAttackAndBeCritSecretsWaitForTheAttackersLastCountedHit) {
    struct Case {
        const char* what;
        int attacker, target;
        std::int64_t skill;
        std::int32_t secret, status;
        bool crit;
        std::vector<std::int32_t> stacksAfterHit;  // after each hit of one use, then one extra step
    };
    const Case cases[] = {
        // A monster's slot ends its use with each hit: its plain hit is a last one.
        {"monster hit", 11, 1, FightTables::kOneHit, 5, 304, false, {1, 2}},
        {"monster crit", 11, 1, FightTables::kOneHit, 6, 305, true, {1, 2}},
        // A hero's three-hit use counts 0, 1, 2 before its hits: none is at the
        // end; the double hit or counter after it is.
        {"hero use", 1, 11, FightTables::kThreeHits, 5, 304, false, {0, 0, 0, 1}},
        {"hero crit use", 1, 11, FightTables::kThreeHits, 6, 305, true, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        auto A = Fighter(c.attacker, 100, 800, {c.skill});
        auto T = Fighter(c.target, 100, 800, {FightTables::kOneHit});
        T->formulardata->m_charother->m_nDefSkillSecretID = c.secret;
        T->formulardata->m_charother->m_nDefSkillSecretLv = 1;
        CCharSkillOther& slot = *A->formulardata->m_charother->m_lstSkill[0];
        // Set once before the loop and not inside it: ProcessHitPoint_AllTargets_ByServerFight
        // advances the index, and the expected stacks depend on it running on from hit to hit.
        slot.m_nCurActIndex = 0;
        const Fighters targets{T};
        std::vector<std::int32_t> got;
        for (std::size_t hit = 0; hit < c.stacksAfterHit.size(); ++hit) {
            auto d = Hit(targets);
            d->lstResult[0]->bCriticalHit = c.crit;
            // The attacked side is left empty, so no team-attacked trigger can mix into the
            // counts.
            mgr.ProcessHitPoint_AllTargets_ByServerFight(A.get(), T.get(), targets, {}, d.get());
            got.push_back(Stacks(*T, c.status));
        }
        EXPECT_EQ(got, c.stacksAfterHit) << c.what;
    }
}

TEST_F(ServerFightSecrets, AKillingCriticalHitCountsForTheClearOfTheUse) {
    // The attacker's own status of a crit-cleared secret counts one per use
    // that saw a critical hit, the killing one too; the kill secret adds it
    // first, so the count shows on the status the kill made.
    struct Case {
        bool crit, kill;
        std::int32_t count;
    };
    for (const Case c : {Case{true, true, 1}, Case{true, false, 1}, Case{false, true, 0}}) {
        auto A = Fighter(1, 100, 800, {FightTables::kOneHit});
        A->formulardata->m_charother->m_nDefSkillSecretID = 7;
        A->formulardata->m_charother->m_nDefSkillSecretLv = 1;
        // The status is added by hand so that the case without a kill also has one to count on.
        // The 2 matches the clear count of secret 7, so a count of 1 leaves the status in place to
        // be read.
        ASSERT_TRUE(ServerFightMgrEx::AddStatus_ByServerFight(*A, 306, 1, 1, A.get(), A.get(), true, 1, 2, false, true));
        auto T = Fighter(11, 10, 800, {FightTables::kOneHit});
        // The kill is shown by HP that is already 0 when the hit is processed; the detail's value
        // of 1 is not taken off here.
        if (c.kill) T->nHP = 0;
        const Fighters targets{T};
        auto d = Hit(targets);
        d->lstResult[0]->bCriticalHit = c.crit;
        mgr.ProcessHitPoint_AllTargets_ByServerFight(A.get(), T.get(), targets, {A}, d.get());
        // The case without a critical hit comes last, after two that set the static flag, and
        // SetUp does not run between them. The flag must therefore be written anew for each hit.
        EXPECT_EQ(ServerFightMgrEx::bHaveCrit, c.crit) << c.crit << c.kill;
        ASSERT_NE(A->formulardata->m_status->GetStateDataByID(306), nullptr);
        EXPECT_EQ(A->formulardata->m_status->GetStateDataByID(306)->nBeAttackCount, c.count) << c.crit << c.kill;
    }
}

TEST_F(ServerFightSecrets, ACritClearSecretWithoutAnEffectStillLetsTheStatusesAtTheirCountGo) {
    struct Case {
        std::int32_t secret;
        bool gone;
    };
    // Secret 8 has the crit clear type and neither effect nor clear count;
    // without a secret of that type nothing is collected.
    for (const Case c : {Case{8, true}, Case{5, false}}) {
        auto A = Fighter(1, 100, 800, {FightTables::kOneHit});
        A->formulardata->m_charother->m_nDefSkillSecretID = c.secret;
        A->formulardata->m_charother->m_nDefSkillSecretLv = 1;
        // Added with a count limit of 1, which the next line reaches by hand. The status is then
        // due to go as soon as something collects it.
        ASSERT_TRUE(ServerFightMgrEx::AddStatus_ByServerFight(*A, 301, 1, 1, A.get(), A.get(), true, 1, 1, false, false));
        A->formulardata->m_status->GetStateDataByID(301)->nBeAttackCount = 1;
        auto T = Fighter(11, 10, 800, {FightTables::kOneHit});
        // Type 2 is the one that the Crit clear type of secret 8 answers to. Secret 5 has no clear
        // type, so for it the same call leaves the status alone.
        ServerFightMgrEx::CheckStatusClearByType(2, A.get(), T.get());
        EXPECT_EQ(A->formulardata->m_status->GetStateDataByID(301) == nullptr, c.gone) << c.secret;
        // A collected status is also barred from being added again, while one that stayed can
        // still take more.
        EXPECT_EQ(A->formulardata->m_secretData->IsCanAddSecretStatu(301), !c.gone) << c.secret;
    }
}

// Values left in the secret data are wiped at the start of the step for a main-role call, before
// the slot is looked at. Without the main role the data stays as it was.
TEST_F(ServerFightSecrets, TheSecretDataIsRebuiltBeforeAHitEvenWithoutACurrentSlot) {
    for (const bool mainRole : {true, false}) {
        auto A = Fighter(1, 100, 800, {FightTables::kOneHit});
        A->formulardata->m_charother->m_lstSkill[0] = nullptr;  // the current slot
        A->formulardata->m_secretData->m_nAddSkillXiuWei = 7;
        // Stores 9 under the pair 1 and 3, which the check reads back. The attacker has no secret,
        // so a rebuild has nothing to put there and gives 0.
        A->formulardata->m_secretData->AddProByType(1, 3, 9);
        auto T = Fighter(11, 10, 800, {FightTables::kOneHit});
        const Fighters targets{T};
        auto d = Hit(targets);
        mgr.ProcessSecretState_AllTargets_ByServerFight(A.get(), targets, d.get(), mainRole);
        EXPECT_EQ(A->formulardata->m_secretData->m_nAddSkillXiuWei, mainRole ? 0 : 7) << mainRole;
        EXPECT_EQ(A->formulardata->m_secretData->GetAddProByType(1, 3), mainRole ? 0 : 9) << mainRole;
    }
}

}  // namespace
