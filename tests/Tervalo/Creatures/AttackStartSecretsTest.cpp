// The secrets that fire as a hit starts, and a fighter's secret bonuses
// recomputed from the statuses it holds.

#include <string>

#include "AttackSecretsTestSupport.h"
#include "Stage/core/LogSink.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace crttest {
namespace {

// Drives AttackState::ProcessSecretState_AllTargets on a staged attacker and target, then reads
// the results back from their status stores, the attacking slot and the log. The tests load a
// secret into the slot or into the defence and dodge fields, call Start, and compare stacks and
// recorded values. The slot's m_bIsFirstAttack flag is the shared state to watch: a secret that
// fires clears it, so a test that wants another firing sets it again first. The last tests call
// the static helpers CheckSecretData and IsAttackStateType directly.
class AttackStartSecretsTest : public AttackSecretsTest {
protected:
    // Writes only the id and level. The first-attack flag keeps its value, so after a secret has
    // fired a caller must set the flag again before the new secret can act.
    void SlotSecret(std::int32_t id, std::int32_t level = 1) {
        Slot(*attacker).m_nSecretID = id;
        Slot(*attacker).m_nSecretlevel = level;
    }
    // Leaves the second argument at its default, under which the status log lines are written; the
    // arena replay check passes false instead.
    void Start() { state->ProcessSecretState_AllTargets(attacker); }
};

TEST_F(AttackStartSecretsTest, TheSlotSecretAddsTwoStacksWhenItsDoublingConditionHolds) {
    struct Case {
        const char* what;
        std::int32_t secret;
        std::int32_t actCount;    // slots filled up to the attacking one
        bool targetHolds;         // the target holds status 105
        bool targetDead;
        bool attackerHolds;       // the attacker holds status 106
        std::int32_t stacks;
    };
    const Case cases[] = {
        {"three skills used", 1, 3, false, false, false, 2},
        {"two skills used", 1, 2, false, false, false, 1},
        {"the target holds the status", 2, 1, true, false, false, 2},
        {"a dead target does not count", 2, 1, true, true, false, 1},
        {"the target lacks it", 2, 1, false, false, false, 1},
        {"the attacker holds the status", 3, 1, false, false, true, 2},
        {"the attacker lacks it", 3, 1, false, false, false, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Store(*attacker).Clear();
        Store(*target).Clear();
        CCharOtherData& other = Other(*attacker);
        // The skill type doubles as the index of the attacking slot, so three used skills means
        // type 2 with slots 0, 1 and 2 holding skills 501, 502 and 503.
        other.m_eAttackSkillType = static_cast<eSelSkillType>(k.actCount - 1);
        // Entries past actCount are not emptied here. Skill 503 from the first case is left at
        // index 2 when the second case runs, and that case still expects a single stack.
        for (int i = 0; i < k.actCount; ++i) {
            auto slot = std::make_shared<CCharSkillOther>();
            slot->m_nSkillID = 501 + i;
            slot->m_nSkillLv = 1;
            slot->m_bIsFirstAttack = true;
            other.m_lstSkill[static_cast<std::size_t>(i)] = slot;
        }
        // Has to follow the loop, which puts new slot objects in place and would drop a secret set
        // earlier.
        SlotSecret(k.secret);
        // Revives the target after the dead-target case; otherwise the next case would run against
        // a corpse and no longer test the lacking status.
        target->SetHp(100);
        if (k.targetHolds) Give(*target, 105);
        // Killed only after receiving status 105, so its death is the one thing that keeps the
        // stacks at 1.
        if (k.targetDead) target->SetHp(0);
        if (k.attackerHolds) Give(*attacker, 106);
        Start();
        EXPECT_EQ(Stacks(*attacker, 101), k.stacks);
        EXPECT_FALSE(Slot(*attacker).m_bIsFirstAttack) << "the secret fires once per use of the skill";
    }
}

TEST_F(AttackStartSecretsTest, ABuffRecordsTheSecretStateAndTheClearRuleOnTheSlot) {
    struct Case {
        std::int32_t secret;
        std::int32_t stateType, stateId, needTarget, speValue, speIndex;
        std::int32_t clearState, clearType, clearNeed;
        bool clearTarget;
    };
    const Case cases[] = {
        // DaoQiAttack (21): state type 1; its need-target status comes with its own count.
        {5, 1, 121, 106, 7, 2, 131, 1, 2, true},
        // MyStateAttack (30): state type 2.
        {6, 2, 130, 0, 9, 3, 0, 4, 0, false},
        // TargetStateAttack (26): state type 1; the clear status of level 2.
        {22, 1, 126, 105, 4, 1, 132, 5, 1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.secret);
        // A blank slot per case makes the expected zeros meaningful: secret 6 must show clear
        // status 0, not the 131 that secret 5 recorded.
        Slot(*attacker) = CCharSkillOther{};
        Slot(*attacker).m_bIsFirstAttack = true;
        SlotSecret(k.secret, k.secret == 22 ? 2 : 1);
        Start();
        const CCharSkillOther& slot = Slot(*attacker);
        EXPECT_EQ(slot.m_nSecretStateType, k.stateType);
        EXPECT_EQ(slot.m_nSecretStateID, k.stateId);
        EXPECT_EQ(slot.m_nNeedTargetStateID, k.needTarget);
        EXPECT_EQ(slot.m_nSpeValue, k.speValue);
        EXPECT_EQ(slot.m_nSpeIndex, k.speIndex);
        EXPECT_EQ(slot.m_nClearStateID, k.clearState);
        EXPECT_EQ(slot.m_nClearType, k.clearType);
        EXPECT_EQ(slot.m_nClearNeedCount, k.clearNeed);
        EXPECT_EQ(slot.m_bIsClearTarget, k.clearTarget);
        EXPECT_EQ(Stacks(*attacker, k.stateId), 1);
    }
    // The stores are not cleared between cases, so these closing checks still see what secret 5
    // added in the first one.
    EXPECT_EQ(Stacks(*attacker, 106), 3) << "the need-target status at its add count";
    const auto e = Entry(*attacker, 121);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->stMasterID, attacker->GetUid());
    EXPECT_EQ(e->nBeAttackMaxCount, 2) << "the secret's cancel count";
    EXPECT_TRUE(Store(*target).GetFightStatus().Count() == 0) << "a buff stays with the attacker";
}

TEST_F(AttackStartSecretsTest, ADebuffGoesToEachLivingMonsterTargetWithTheTargetAsMaster) {
    auto second = Fighter(21);
    auto dead = Fighter(22);
    dead->SetHp(0);
    auto notMonster = Fighter(23);
    notMonster->m_childId = tEntity_Class_Boss;
    // The dead fighter stands before a living one, so the check on the second target also shows
    // that a skipped target does not end the walk.
    attacker->Targets({target, dead, second, notMonster});
    SlotSecret(7);  // DamagePer (25), value 5
    Start();
    for (const auto& t : {target, second}) {
        const auto e = Entry(*t, 125);
        ASSERT_NE(e, nullptr) << t->GetUid();
        EXPECT_EQ(e->stMasterID, t->GetUid());
        EXPECT_EQ(e->nBeAttackMaxCount, 0) << "only the secret poison keeps its cancel count";
    }
    EXPECT_EQ(Stacks(*dead, 125), 0);
    EXPECT_EQ(Stacks(*notMonster, 125), 0);
    EXPECT_EQ(Slot(*attacker).m_nSecretStateType, 3);
    // For a debuff the need-target field takes the debuff's own status id, unlike the buff rows
    // above, where it is a separate status.
    EXPECT_EQ(Slot(*attacker).m_nNeedTargetStateID, 125);
    EXPECT_EQ(Slot(*attacker).m_nSpeValue, 5);
    EXPECT_EQ(Slot(*attacker).m_nClearStateID, 0) << "a debuff records no clear rule";

    // The first Start used up the flag; without this line the poison secret would not fire.
    Slot(*attacker).m_bIsFirstAttack = true;
    SlotSecret(8);  // SecretZhongDu (28)
    Start();
    const auto poison = Entry(*target, 128);
    ASSERT_NE(poison, nullptr);
    EXPECT_EQ(poison->nBeAttackMaxCount, 3);
}

TEST_F(AttackStartSecretsTest, ACriticalKindSecretWaitsAndTheFirstAttackFlagMakesItFireOnce) {
    SlotSecret(4);
    Start();
    EXPECT_EQ(Stacks(*attacker, 101), 0) << "it waits for a critical hit";
    EXPECT_TRUE(Slot(*attacker).m_bIsFirstAttack);

    // No flag reset is needed here, because the waiting secret 4 left it set.
    SlotSecret(1);
    Start();
    EXPECT_EQ(Stacks(*attacker, 101), 1);
    EXPECT_FALSE(Slot(*attacker).m_bIsFirstAttack);
    Start();
    EXPECT_EQ(Stacks(*attacker, 101), 1) << "not again until the slot is set up anew";
}

TEST_F(AttackStartSecretsTest, TheHpShareIsComputedInSinglePrecisionAgainstTheThreshold) {
    struct Case {
        std::int32_t secret, hp, maxHp;
        bool fires;
    };
    // 30 / 100 * 100 is 30.0000019 in single precision: above a threshold of 30.
    const Case cases[] = {
        {9, 29, 100, true},
        {9, 30, 100, false},
        {9, 31, 100, false},
        {10, 1, 2, true},
    };
    ASSERT_GT(30.0f / 100.0f * 100.0f, 30.0f) << "the single-precision fact the table pins";
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.hp) + " of " + std::to_string(k.maxHp));
        const std::int32_t status = k.secret == 9 ? 102 : 103;
        // Both stores start empty, so a stack found later can only come from this row.
        for (const auto& who : {attacker, target}) Store(*who).Clear();
        // The attacker's defence secret and the target's dodge secret.
        Other(*attacker).m_nDefSkillSecretID = k.secret;
        Other(*attacker).m_nDefSkillSecretLv = 1;
        // The same secret sits in a different field on each fighter, so one Start covers the
        // defence path of the attacker and the dodge path of the target.
        Other(*target).m_nDogSkillSecretID = k.secret;
        Other(*target).m_nDogSkillSecretLv = 1;
        for (const auto& who : {attacker, target}) {
            who->SetMaxHp(k.maxHp);
            who->SetHp(k.hp);
        }
        Slot(*attacker).m_bIsFirstAttack = true;
        stage::LogCapture logs;
        target->iconRefreshes = 0;
        Start();
        EXPECT_EQ(Stacks(*attacker, status), k.fires ? 1 : 0);
        EXPECT_EQ(Stacks(*target, status), k.fires ? 1 : 0);
        EXPECT_EQ(logs.Contains(stage::LogLevel::Error, "ProcessSecretState_AllTargets HeroHP Target ShenFa AddStatus StateID = " +
                                                            std::to_string(status)),
                  k.fires);
        EXPECT_EQ(target->iconRefreshes, k.fires ? 1 : 0);
    }
}

TEST_F(AttackStartSecretsTest, ATargetsDefenceHpSecretLogsItsKindAndRecomputesItsSecretData) {
    Other(*target).m_nDefSkillSecretID = 9;
    Other(*target).m_nDefSkillSecretLv = 1;
    target->SetHp(10);
    Give(*target, 225);  // DamagePer 50: 0.05 once recomputed
    stage::LogCapture logs;
    Start();
    EXPECT_TRUE(logs.Contains(stage::LogLevel::Error, "ProcessSecretState_AllTargets HeroHP Target XinFa AddStatus StateID = 102"));
    EXPECT_EQ(target->GetFormularData()->m_secretData->GetAddDamPerByType(1), 50.0f / 1000.0f);

    // The arena replay adds the same status without the line.
    Store(*target).Clear();
    Slot(*attacker).m_bIsFirstAttack = true;
    // A fresh capture is needed, since the first one already holds the line from the earlier
    // Start.
    stage::LogCapture quiet;
    state->ProcessSecretState_AllTargets(attacker, false);
    EXPECT_EQ(Stacks(*target, 102), 1);
    EXPECT_EQ(quiet.Count(stage::LogLevel::Error), 0u);
}

TEST_F(AttackStartSecretsTest, TheAttackersGuardSecretsAddTheirBuffsAndCountTheirAttackClearedStatus) {
    Other(*attacker).m_nDefSkillSecretID = 11;  // UseSkill, status 107, clear type Attack, cancel 2
    Other(*attacker).m_nDefSkillSecretLv = 1;
    Other(*attacker).m_nDogSkillSecretID = 16;  // no status: nothing
    Other(*attacker).m_nDogSkillSecretLv = 1;
    Start();
    auto e = Entry(*attacker, 107);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->nBeAttackMaxCount, 2);
    EXPECT_EQ(e->nBeAttackCount, 1) << "counted once after it was added";
    Slot(*attacker).m_bIsFirstAttack = true;
    Start();
    Slot(*attacker).m_bIsFirstAttack = true;
    Start();
    // The count goes 1, 2, 2 over three Starts. It is read through the pointer taken after the
    // first, so later Starts must update that entry and not replace it.
    EXPECT_EQ(e->nBeAttackCount, 2) << "never past its most";
}

TEST_F(AttackStartSecretsTest, MissingRowsSlotsAndRolesAddNothing) {
    const char* cases[] = {"no main role",  "no cast record", "secret level 0", "secret id 0",
                           "no status id",  "no status row",  "no secret row",  "no secret table"};
    for (const char* what : cases) {
        SCOPED_TRACE(what);
        // A std::string makes the comparisons below compare text, not pointers.
        const std::string k = what;
        // Secret 1 does add status 101 in an intact setup, so a zero count comes from the one
        // thing each case breaks. This also undoes the id or level the previous case left.
        SlotSecret(1);
        Slot(*attacker).m_bIsFirstAttack = true;
        if (k == "no main role") mainroletest::Forget();
        if (k == "no cast record") attacker->m_SkillCastInfo.uSkillID = 0;
        if (k == "secret level 0") SlotSecret(1, 0);
        if (k == "secret id 0") SlotSecret(0);
        if (k == "no status id") SlotSecret(16);
        if (k == "no status row") SlotSecret(17);
        if (k == "no secret row") SlotSecret(99);
        if (k == "no secret table") CSkillSecretTable::m_instance.reset();
        Start();
        EXPECT_EQ(Store(*attacker).GetEanbleStatusNum(), 0);
        // These three lines repair the table, the main role and the cast record. Without them,
        // later cases would pass because of an earlier breakage.
        tablefixture::Install<CSkillSecretTable, CSkillSecretTableFixture>(kSecretRows);
        mainroletest::Master();
        attacker->m_SkillCastInfo.uSkillID = 501;
    }
    // No expectations follow: a null attacker, and a state built on null, only have to return.
    state->ProcessSecretState_AllTargets(nullptr);
    auto bare = std::make_shared<AttackState>(nullptr);
    bare->ProcessSecretState_AllTargets(attacker);
}

// ---- secret bonuses

TEST_F(AttackStartSecretsTest, SecretDataSumsTheStatusesOfEachSpecialKind) {
    // The reference is read after each recompute, so CheckSecretData has to refill this object in
    // place.
    CSecretStatusData& secrets = *attacker->GetFormularData()->m_secretData;
    Give(*attacker, 227, 2);  // HeroPro 15, index 4, most 2: 30 for classes 1 to 4
    Give(*attacker, 228, 2);  // HeroPro 6, index 5, class 3 only: 12
    Give(*attacker, 225, 3);  // DamagePer 50 × 3: 150 / 1000
    Give(*attacker, 226, 3);  // a buff of -50 adds nothing
    Give(*attacker, 216, 2);  // XiuWei of the slot's class 2: 16
    Give(*attacker, 217, 1);  // XiuWei of class 3: not this slot's
    AttackState::CheckSecretData(attacker.get());
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        // Two stacks of 15 give 30 in each of the four classes, while index 5 gets 2 × 6 = 12 for
        // class 3 alone.
        EXPECT_EQ(secrets.GetAddProByType(c, 4), 30);
        EXPECT_EQ(secrets.GetAddProByType(c, 5), c == 3 ? 12 : 0);
        EXPECT_EQ(secrets.GetAddDamPerByType(c), 150.0f / 1000.0f);
    }
    EXPECT_EQ(secrets.GetAddDamPerByType(5), 0.0f);
    EXPECT_EQ(secrets.m_nAddSkillXiuWei, 16);

    Store(*attacker).Clear();
    // Emptying the store does not itself touch the totals; they are brought up to date by this
    // call.
    AttackState::CheckSecretData(attacker.get());
    EXPECT_EQ(secrets.m_nAddSkillXiuWei, 0) << "nothing enabled";
    EXPECT_EQ(secrets.GetAddProByType(1, 4), 0) << "cleared first";
    AttackState::CheckSecretData(nullptr);
}

TEST_F(AttackStartSecretsTest, OnlyTheSecretPoisonIsAnAttackStateType) {
    // Type 28 is the poison kind whose status kept its cancel count of 3 in the debuff test, where
    // type 25 ended with 0.
    for (std::int32_t type = 0; type <= 31; ++type) {
        EXPECT_EQ(AttackState::IsAttackStateType(type), type == 28) << type;
    }
}

}  // namespace
}  // namespace crttest
