/*
 * Checks the plain records that the damage formulas read: their starting values, how they are
 * reset, copied and compared, and what they give when a part is absent. Most of the weight is on
 * the secret bonuses, which CFormularData gathers from its class totals, its current skill slot
 * and the statuses on both fighters. Attacker and Target build the two records for this, and
 * ApplyTyped puts stacked statuses on them. Stored bonuses are whole thousandths, so 150 reads
 * back as 0.15. The damage bonus is also compared bit for bit with a row of the float32 model.
 */
#include "Fight/CAttTargetDamResult.h"
#include "Fight/CAttTargetResult.h"
#include "Fight/CFormularData.h"
#include "Fight/CPartDamge.h"
#include "Fight/CSeeDamgeCompare.h"
#include "Fight/CSkillData.h"
#include "Fight/SResult.h"

#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "Stage/core/LogSink.h"
#include "tests/Fight/Float32Model.h"

#include <gtest/gtest.h>

#include <sstream>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

// Used on a new result and again after Reset, so the two must agree. Immunity starts at 6, not 0,
// so clearing the record to zeros would not do.
void ExpectFreshResult(const SResult& r) {
    EXPECT_EQ(r.m_shImmunity, 6);
    EXPECT_EQ(r.m_nCritRandMod, 0);
    EXPECT_EQ(r.m_iPhysicalDamage, 0);
    for (const bool flag : {r.m_bMiss, r.m_bTrickMiss, r.m_bRelive, r.m_bCriticalHit, r.m_bFailed, r.m_bWard,
                            r.m_bTrickWard, r.m_bResist, r.m_bStrike}) {
        EXPECT_FALSE(flag);
    }
}

TEST(FightRecords, ResultsStartAndResetAsTheEngineExpects) {
    SResult r;
    ExpectFreshResult(r);
    // Values unlike the fresh ones, so that a Reset that does nothing fails.
    r.m_bMiss = r.m_bCriticalHit = r.m_bStrike = true;
    r.m_shImmunity = 1;
    r.m_nCritRandMod = 42;
    r.m_iPhysicalDamage = -40;
    r.Reset();
    ExpectFreshResult(r);

    const CAttTargetResult finished;
    // The finished result starts its two random values at 100, where SResult starts m_nCritRandMod
    // at 0; the two records can't share one set of defaults.
    EXPECT_EQ(finished.m_nCritRandMod, 100);
    EXPECT_EQ(finished.m_nGeDangRandMod, 100);
    EXPECT_EQ(finished.ucStatus, 0);
    EXPECT_FALSE(finished.bWard);
    const CAttTargetDamResult timed;
    EXPECT_EQ(timed.fTime, 0.0f);
    EXPECT_EQ(timed.result.m_nGeDangRandMod, 100);

    const CSkillData skill;
    // The factors and the count start at 1, so a skill that sets none of them leaves a product
    // unchanged.
    EXPECT_EQ(skill.m_fRate, 1.0f);
    EXPECT_EQ(skill.m_fSkillDamPer, 1.0f);
    EXPECT_EQ(skill.m_nCount, 1);
    EXPECT_EQ(skill.LV2(), nullptr);
}

TEST(FightRecords, SecretBonusesAddUpPerClassAndFinishedStatusesStayRefused) {
    CSecretStatusData secret;
    // The arguments are class, attribute index and amount. A second call adds to the first, 50 +
    // 50 = 100, and neither class 4 nor index 23 sees any of it.
    secret.AddProByType(3, 24, 50);
    secret.AddProByType(3, 24, 50);
    EXPECT_EQ(secret.GetAddProByType(3, 24), 100);
    EXPECT_EQ(secret.GetAddProByType(4, 24), 0);
    EXPECT_EQ(secret.GetAddProByType(3, 23), 0);
    secret.AddDamPer(3, 0.25f);
    EXPECT_EQ(secret.GetAddDamPerByType(3), 0.25f);
    EXPECT_EQ(secret.GetAddDamPerByType(4), 0.0f);
    // A null entry must read as 0, and AddDamPer must still be able to store 0.5 under that class.
    secret.m_dicChildAddPro.Set(5, nullptr);  // a class filed without its record
    EXPECT_EQ(secret.GetAddProByType(5, 24), 0);
    secret.AddDamPer(5, 0.5f);
    EXPECT_EQ(secret.GetAddDamPerByType(5), 0.5f);

    secret.AddFinishSecretStatus(7);
    // Filing the same status twice keeps one entry, and a filed status is refused from then on.
    secret.AddFinishSecretStatus(7);
    EXPECT_EQ(secret.m_lstFinishStateID, std::vector<std::int32_t>{7});
    EXPECT_FALSE(secret.IsCanAddSecretStatu(7));
    EXPECT_TRUE(secret.IsCanAddSecretStatu(8));

    CSecretStatusData copy;
    copy.InitFightData(&secret);
    EXPECT_EQ(copy.GetAddProByType(3, 24), 100);
    // The copy has class records of its own, so bonuses gained in a fight do not flow back into
    // the source.
    EXPECT_NE(copy.m_dicChildAddPro.Get(3), secret.m_dicChildAddPro.Get(3));
    EXPECT_FALSE(copy.IsCanAddSecretStatu(7));

    secret.m_nAddSkillXiuWei = 9;
    // Clear(false) drops the bonuses but keeps the list of finished statuses, so 7 is still
    // refused; only Clear(true) empties that list as well.
    secret.Clear(false);
    EXPECT_EQ(secret.m_nAddSkillXiuWei, 0);
    EXPECT_EQ(secret.GetAddProByType(3, 24), 0);
    EXPECT_FALSE(secret.IsCanAddSecretStatu(7));
    secret.Clear(true);
    EXPECT_TRUE(secret.IsCanAddSecretStatu(7));
}

// An attacker whose current slot is slot 0 of weapon class 3.
CFormularData Attacker() {
    // The parts are held by shared pointers, so a plain copy of the result shares them; each call
    // builds new ones, which keeps the tests apart. Attributes and the LV1 and LV2 records stay
    // null.
    CFormularData a;
    a.m_charother = std::make_shared<CCharOtherData>();
    auto slot = std::make_shared<CCharSkillOther>();
    slot->m_nSkillID = 11;
    slot->m_nGongFaType = 3;
    a.m_charother->m_lstSkill[0] = slot;
    a.m_secretData = std::make_shared<CSecretStatusData>();
    a.m_status = std::make_shared<CCharaFightStatus>();
    return a;
}

// Has no secret data and no filled slot: as a target it is asked only for its statuses and the
// extra damage it takes.
CFormularData Target() {
    CFormularData t;
    t.m_status = std::make_shared<CCharaFightStatus>();
    t.m_charother = std::make_shared<CCharOtherData>();
    return t;
}

// Only id, stack count, value and special type vary here. Count and value multiply in the bonuses:
// 2 stacks of 100 weigh 200.
void ApplyTyped(CCharaFightStatus& set, std::int32_t id, std::int32_t count, std::int32_t value, std::int32_t type) {
    set.ApplyStatus(id, 1, 1, false, 1, nullptr, 0, 10.0f, false, 99, count, value, type, 0, true, 0);
}

TEST(FightRecords, SecretBonusOfAnAttribute) {
    CFormularData a = Attacker();
    a.m_secretData->AddProByType(3, 24, 150);
    EXPECT_FLOAT_EQ(a.GetCurSkillSecretFightProPer(nullptr, 24, 0), 0.15f);
    EXPECT_EQ(a.GetCurSkillSecretFightProPer(nullptr, 23, 0), 0.0f);

    // A slot secret that needs two stacks of status 500 on the target.
    CFormularData t = Target();
    CCharSkillOther& slot = *a.m_charother->m_lstSkill[0];
    slot.m_nSecretStateType = 1;
    slot.m_nSpeIndex = 24;
    slot.m_nNeedTargetStateID = 500;
    slot.m_nSpeValue = 30;
    // The status is not on the target yet, so only the class bonus of 150 / 1000 counts.
    EXPECT_FLOAT_EQ(a.GetCurSkillSecretFightProPer(&t, 24, 0), 0.15f);
    ApplyTyped(*t.m_status, 500, 2, 0, 0);
    // The slot's part grows with the stacks: 30 * 2 / 1000 = 0.06, on top of the 0.15.
    EXPECT_FLOAT_EQ(a.GetCurSkillSecretFightProPer(&t, 24, 0), 0.06f + 0.15f);
    // With type 2 the attacker's own statuses are asked. The two stacks on the target no longer
    // count, and one stack on the attacker gives 30 * 1 / 1000 = 0.03, even without a target.
    slot.m_nSecretStateType = 2;  // on the fighter itself
    EXPECT_FLOAT_EQ(a.GetCurSkillSecretFightProPer(&t, 24, 0), 0.15f);
    ApplyTyped(*a.m_status, 500, 1, 0, 0);
    EXPECT_FLOAT_EQ(a.GetCurSkillSecretFightProPer(nullptr, 24, 0), 0.03f + 0.15f);
    // The status is now on both fighters, yet this type adds nothing from the slot.
    slot.m_nSecretStateType = 4;
    EXPECT_FLOAT_EQ(a.GetCurSkillSecretFightProPer(&t, 24, 0), 0.15f);

    // A record with all its parts null must give 0 and not fail, even when a target is there.
    const CFormularData bare;
    EXPECT_EQ(bare.GetCurSkillSecretFightProPer(&t, 0, 28), 0.0f);
}

// The sum is 0.1 flat + 200 / 1000 from type 29 - 0.05 extra damage taken = 0.25. An attribute
// index of 0 asks for this damage bonus instead of an attribute's.
TEST(FightRecords, SecretDamageBonusSubtractsTheExtraDamageTaken) {
    CFormularData a = Attacker();
    a.m_charother->m_fSecretAddDam = 0.1f;
    CFormularData t = Target();
    ApplyTyped(*t.m_status, 600, 2, 100, 29);
    t.m_charother->AddBeDamPer(3, 0.05f);
    // The model's row: the flat bonus, the class's damage fraction, the
    // type-29 sum and the extra damage taken, then the result.
    const std::vector<std::string> rows = float32model::Rows("SECRETDAM");
    ASSERT_FALSE(rows.empty());
    std::istringstream row(rows[0]);
    std::string flat, classDam, extra, want;
    std::int32_t type29 = 0;
    row >> flat >> classDam >> type29 >> extra >> want;
    // These make sure the model's row was worked from the same inputs as the set-up above;
    // otherwise a changed row would look like a wrong result.
    ASSERT_EQ(float32model::FromBits(flat), 0.1f);
    ASSERT_EQ(float32model::FromBits(classDam), 0.0f);
    ASSERT_EQ(type29, 200);
    ASSERT_EQ(float32model::FromBits(extra), 0.05f);
    // Compared by bits because the order of the float additions can change the last digit, which a
    // tolerance would hide.
    EXPECT_EQ(float32model::Bits(a.GetCurSkillSecretFightProPer(&t, 0, 0)), want);
    EXPECT_EQ(a.GetCurSkillSecretFightProPer(&t, 0, 0), 0.25f);

    // Statuses of the asked special type count besides those of type 29;
    // without a target only the flat parts remain.
    ApplyTyped(*t.m_status, 601, 1, 50, 28);
    // The type 28 status adds its 50 to the 200: 0.1 + 0.25 - 0.05 = 0.3. Without a target both
    // the statuses and the subtraction fall away, leaving 0.1, and a special type of -1 matches no
    // further status.
    EXPECT_FLOAT_EQ(a.GetCurSkillSecretFightProPer(&t, 0, 28), 0.3f);
    EXPECT_FLOAT_EQ(a.GetCurSkillSecretFightProPer(nullptr, 0, 28), 0.1f);
    EXPECT_FLOAT_EQ(a.GetCurSkillSecretFightProPer(&t, 0, -1), 0.25f);
}

TEST(FightRecords, SeeDamageKeysCompareByTimeAndAttacker) {
    const std::hash<CSeeDamgeCompare> hash;
    // 0.0 and -0.0 compare equal but differ in their bits, so the hash can't be taken from the raw
    // bits: equal keys must have equal hashes or the map loses entries.
    const CSeeDamgeCompare a(1.5f, 42), b(1.5f, 42), other(1.5f, 43), plus(0.0f, 42), minus(-0.0f, 42);
    EXPECT_EQ(a, b);
    EXPECT_EQ(hash(a), hash(b));
    EXPECT_FALSE(a == other);
    EXPECT_EQ(plus, minus);
    EXPECT_EQ(hash(plus), hash(minus));
    const CSeeDamgeCompare nan(std::numeric_limits<float>::quiet_NaN(), 42);
    // A key whose time is NaN equals nothing, itself included, so a map could not find it again.
    EXPECT_FALSE(nan == nan);

    std::unordered_map<CSeeDamgeCompare, int> pending;
    pending[a] = 1;
    // `b` equals `a`, so this overwrites the first entry, and only two remain.
    pending[b] = 2;
    pending[other] = 3;
    EXPECT_EQ(pending.size(), 2u);
}

TEST(FightRecords, PartDamageEqualityTakesAllTwelveFields) {
    const CPartDamge base{1, 2.0f, 30.0f, 4.0f, 5.0f, 6.0f, 7, 8, 9, 10, 2, 3};
    EXPECT_TRUE(base.Equals(base));
    EXPECT_EQ(std::hash<CPartDamge>{}(base), std::hash<CPartDamge>{}(CPartDamge(base)));
    // One field is changed per round, each to a value other than the one in `base`, so a field
    // left out of the comparison shows up by its number. A new field needs a further case and a
    // higher limit here; without them it goes unchecked.
    for (int field = 0; field < 12; ++field) {
        CPartDamge changed = base;
        switch (field) {
            case 0: changed.shCastType = 0; break;
            case 1: changed.fRadius = 2.5f; break;
            case 2: changed.fAngle = 31.0f; break;
            case 3: changed.fWidth = 0.0f; break;
            case 4: changed.fHeight = 0.0f; break;
            case 5: changed.fCastDistance = 0.0f; break;
            case 6: changed.shStatusID_AddMe = 0; break;
            case 7: changed.shstatusLevel_AddMe = 0; break;
            case 8: changed.shStatusID_AddTarget = 0; break;
            case 9: changed.shstatusLevel_AddTarget = 0; break;
            case 10: changed.shCampFlag = 1; break;
            default: changed.shAOEPointCount = 0; break;
        }
        EXPECT_FALSE(base == changed) << field;
    }
    // Equals also takes objects of other types and must answer false for them.
    EXPECT_FALSE(base.Equals(CSeeDamgeCompare(2.0f, 1)));
    EXPECT_FALSE(base.Equals(7));
}

TEST(FightRecords, AFightCopyTakesTheFightSetSlotsAndSecretsOnly) {
    CFormularData source = Attacker();
    // Each part gets a value of its own, so that the copy shows which ones are carried over and
    // which start empty.
    source.m_lv2 = CFightingLV2::MakeEmpty();
    source.m_lv2->Record(eFightingLV2_Attack).nbase = 100;
    source.m_charattr = std::make_shared<CCharAttr>();
    source.m_charattr->SetCharAttr(eCharAttr_HP, 500);
    source.m_lv1 = std::make_shared<CFightingLV1>("", -1, nullptr);
    source.m_lv1->Record(eFightingLV1_BiLi).nbase = 8;
    ApplyTyped(*source.m_status, 500, 1, 0, 0);
    source.m_secretData->AddProByType(3, 24, 150);

    CFormularData copy;
    copy.InitFightData(source);
    ASSERT_NE(copy.m_lv2, nullptr);
    EXPECT_NE(copy.m_lv2, source.m_lv2);
    EXPECT_EQ(copy.m_lv2->GetData(eFightingLV2_Attack, DataWeight::DataFlag_Base), 100);
    ASSERT_NE(copy.m_status, nullptr);
    EXPECT_NE(copy.m_status, source.m_status);
    // The copy gets a status set of its own, but an empty one: statuses held before the fight do
    // not come along, and neither do the HP attribute and the LV1 value, which read 0.
    EXPECT_EQ(copy.m_status->GetEanbleStatusNum(), 0);
    EXPECT_EQ(copy.GetStatusCount(500), 0);
    EXPECT_EQ(copy.GetCharAttr(eCharAttr_HP), 0);
    ASSERT_NE(copy.m_lv1, nullptr);
    EXPECT_EQ(copy.m_lv1->GetData(eFightingLV1_BiLi, DataWeight::DataFlag_Base), 0);
    EXPECT_EQ(copy.m_charother->GetCurAttackSkillID(), 11);
    // The same skill id in a different slot object: changing a slot during the fight leaves the
    // source alone.
    EXPECT_NE(copy.m_charother->GetCurAttackSkill(), source.m_charother->GetCurAttackSkill());
    EXPECT_FLOAT_EQ(copy.GetCurSkillSecretFightProPer(nullptr, 24, 0), 0.15f);
    EXPECT_EQ(source.GetStatusCount(500), 1);
}

// Reading an absent part gives 0 and logs nothing, while writing to one logs an error, drops the
// value and does not create the part. The final count of 1 covers both: only the first write was
// logged.
TEST(FightRecords, AbsentPartsReadAsDefaults) {
    CFormularData record;
    stage::LogCapture capture;
    record.SetCharAttr(eCharAttr_HP, 5);
    EXPECT_TRUE(capture.Contains(stage::LogLevel::Error, "SetCharAttr Fialed! CharAttr Is NULL"));
    EXPECT_EQ(record.m_charattr, nullptr);
    EXPECT_EQ(record.GetCharAttr(eCharAttr_HP), 0);
    EXPECT_EQ(record.GetStatusCount(1), 0);

    record.m_charattr = std::make_shared<CCharAttr>();
    record.SetCharAttr(eCharAttr_HP, 5);
    EXPECT_EQ(record.GetCharAttr(eCharAttr_HP), 5);
    EXPECT_EQ(capture.Count(), 1u);
}

}  // namespace
