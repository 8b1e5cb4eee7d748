/*
 * Checks the per-fighter record that holds four skill slots, the choice of the current one and
 * several bonus maps. The selected attack type decides which slot the getters read, and the slots
 * in turn supply the rates and caps behind some bonuses. The later tests cover the two ways this
 * state is renewed: a copy made for a fight, which must share nothing changeable with its source,
 * and resets of different depth on the record and on a single slot.
 */
#include "Fight/CCharOtherData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<CCharSkillOther> Slot(std::int64_t id, std::int32_t level) {
    auto slot = std::make_shared<CCharSkillOther>();
    slot->m_nSkillID = id;
    slot->m_nSkillLv = level;
    return slot;
}

TEST(CCharOtherData, AFreshRecordHasNoCurrentSkill) {
    const CCharOtherData data;
    EXPECT_EQ(data.GetCurAttackSkill(), nullptr);
    EXPECT_EQ(data.GetCurAttackSkillID(), 0);
    EXPECT_EQ(data.GetCurAttackGongFa(), 0);
    EXPECT_FALSE(data.IsCustomSkill());
    EXPECT_EQ(data.GetJueJiID(), 0);
    EXPECT_EQ(data.GetSkillActCount(), 0);
    // Indexes -1 and 4 lie just outside the slots 0 to 3 and must give null instead of reading
    // past the array.
    EXPECT_EQ(data.GetSkill(-1), nullptr);
    EXPECT_EQ(data.GetSkill(4), nullptr);
    EXPECT_EQ(data.GetBuffAttr(3), 0);  // absent maps read as empty
    EXPECT_EQ(data.GetJiBanAttr(3), 0);
    EXPECT_EQ(data.GetBeDamPer(3), 0.0f);
}

// A slot counts by its level, not by being present. Up to slot 2 the levels are 1, 0 and 1, which
// gives 2; slot 3 has level 5 but lies past the current one.
TEST(CCharOtherData, SkillActCountCountsFilledSlotsUpToTheCurrentOne) {
    CCharOtherData data;
    data.m_lstSkill[0] = Slot(11, 1);
    data.m_lstSkill[1] = Slot(12, 0);
    data.m_lstSkill[2] = Slot(13, 1);
    data.m_lstSkill[3] = Slot(14, 5);
    data.m_eAttackSkillType = eSel_WaiGong2;
    EXPECT_EQ(data.GetSkillActCount(), 2);
    EXPECT_EQ(data.GetCurAttackSkillID(), 13);
    // The ultimate comes from slot 3 whichever attack type is selected.
    EXPECT_EQ(data.GetJueJiID(), 14);
    // This type selects none of the four slots, so the getters fall back to null and 0 even though
    // every slot is filled.
    data.m_eAttackSkillType = eSel_XinFa;
    EXPECT_EQ(data.GetSkillActCount(), 0);
    EXPECT_EQ(data.GetCurAttackSkill(), nullptr);
    EXPECT_EQ(data.GetCurAttackSkillLv(), 0);
}

// Equal trigger and outcome are not enough: None matching None and max matching max still give 0,
// so the two end values of the enumeration cannot set the ultimate off.
TEST(CCharOtherData, TheUltimateFiresOnlyOnItsOwnOutcome) {
    struct Case {
        eJueJiActType trigger;
        eJueJiActType current;
        std::int32_t rate;
    };
    const Case cases[] = {
        {eJueJiAct_Crit, eJueJiAct_Crit, 30},
        {eJueJiAct_Crit, eJueJiAct_None, 0},
        {eJueJiAct_Crit, eJueJiAct_Dodge, 0},
        {eJueJiAct_None, eJueJiAct_None, 0},
        {eJueJiAct_max, eJueJiAct_max, 0},
    };
    for (const Case& c : cases) {
        CCharOtherData data;
        data.m_eJueJiType = c.trigger;
        data.m_eCurAttackType = c.current;
        data.m_nJueJiRate = 30;
        EXPECT_EQ(data.GetJueJiRate(), c.rate) << c.trigger << " " << c.current;
    }
}

TEST(CCharOtherData, BeAttackedBonusGrowsToItsCapAndAFightResetRestartsIt) {
    CCharOtherData data;
    auto slot = Slot(11, 1);
    slot->m_eCurSpeAttrType = eSpeAttr_BeAttackedDam;
    slot->m_nSpeAttrRate = 5;
    slot->m_nSpeAttrValue = 3;
    data.m_lstSkill[0] = slot;
    // Each call moves the counter on, so this getter-like method must be called once per hit. With
    // rate 5 and cap 3 the results are 5, 10 and 15, and the fourth call stays at 15.
    for (const std::int32_t want : {5, 10, 15, 15}) EXPECT_EQ(data.FormularBeAttackDamPer(), want);

    // Every state is moved off its default first, since a reset of an untouched field would prove
    // nothing.
    data.m_bStrike = true;
    data.m_eAttackSkillType = eSel_WaiGong1;
    data.m_ePreAttackType = ePreAttack_Crit;
    data.m_fSecretAddDam = 0.5f;
    data.AddBeDamPer(2, 0.25f);
    data.ClearFightData();
    EXPECT_FALSE(data.m_bStrike);
    EXPECT_EQ(data.m_eAttackSkillType, eSel_WaiGong);
    EXPECT_EQ(data.m_ePreAttackType, ePreAttack_Normal);
    EXPECT_EQ(data.m_fSecretAddDam, 0.0f);
    EXPECT_EQ(data.GetBeDamPer(2), 0.0f);
    EXPECT_EQ(slot->m_nSkillID, 11);  // the skills stay
    // 5 instead of 15 shows that the reset reached the counter inside the slot while leaving the
    // slot's rate and cap in place.
    EXPECT_EQ(data.FormularBeAttackDamPer(), 5);

    // The bonus depends on the slot's current type, so another type gives 0 despite the rate and
    // cap still being set.
    slot->m_eCurSpeAttrType = eSpeAttr_Dam;
    EXPECT_EQ(data.FormularBeAttackDamPer(), 0);
}

TEST(CCharOtherData, BuffAndExtraDamageMaps) {
    CCharOtherData data;
    CCharOtherData::IntMap buff;
    buff.Set(24, 150);
    data.m_dicBuffAttr = std::move(buff);
    // Buff values are stored in thousandths: 150 reads as 0.15.
    EXPECT_FLOAT_EQ(data.GetBuffAttrPer(24), 0.15f);
    EXPECT_EQ(data.GetBuffAttrPer(23), 0.0f);

    data.AddBeDamPer(3, 0.1f);
    data.AddBeDamPer(3, 0.1f);
    // The exact comparison with the float sum shows that repeated additions accumulate on one key
    // instead of replacing each other.
    EXPECT_EQ(data.GetBeDamPer(3), 0.1f + 0.1f);
    EXPECT_FLOAT_EQ(data.GetBeDamPer(3), 0.2f);
    EXPECT_EQ(data.GetBeDamPer(4), 0.0f);

    data.m_dicSecretAddBeDam.reset();
    data.AddBeDamPer(3, 0.1f);  // no map: nothing
    EXPECT_EQ(data.GetBeDamPer(3), 0.0f);
}

// The source gets values at several depths (slot, the slot's fight set, maps, plain fields),
// because a shallow copy would pass at the top level and still let a fight alter the original.
TEST(CCharOtherData, AFightCopyMakesNewSlotsAndSets) {
    CCharOtherData source;
    auto first = Slot(11, 4);
    first->m_lv2->Record(eFightingLV2_Attack).nbase = 40;
    first->m_lv2->Record(eFightingLV2_Attack).skill_extra = 3;
    first->m_bHaveSkillWeapon = true;
    first->m_nCurCount = 2;
    source.m_lstSkill[0] = first;
    source.m_lstSkill[2] = Slot(13, 1);
    source.m_nJueJiRate = 30;
    source.m_fSecretAddDam = 0.25f;
    CCharOtherData::IntMap jiBan;
    jiBan.Set(6, 9);
    source.m_dicJiBanAttr = std::move(jiBan);
    source.AddBeDamPer(3, 0.5f);

    CCharOtherData copy;
    copy.InitFightData(&source);
    ASSERT_NE(copy.m_lstSkill[0], nullptr);
    // The pointers must differ while the contents agree; a shared slot would carry fight counters
    // back into the source.
    EXPECT_NE(copy.m_lstSkill[0], first);
    EXPECT_EQ(copy.m_lstSkill[0]->m_nSkillID, 11);
    EXPECT_TRUE(copy.m_lstSkill[0]->m_bHaveSkillWeapon);
    EXPECT_EQ(copy.m_lstSkill[0]->m_nCurCount, 2);
    ASSERT_NE(copy.m_lstSkill[0]->m_lv2, nullptr);
    EXPECT_NE(copy.m_lstSkill[0]->m_lv2, first->m_lv2);
    // The expected side is the source record multiplied by 1.0f, so whatever that multiplication
    // does to a record is allowed for in the comparison.
    EXPECT_EQ(copy.m_lstSkill[0]->m_lv2->Record(eFightingLV2_Attack), first->m_lv2->Record(eFightingLV2_Attack) * 1.0f);
    EXPECT_EQ(copy.m_lstSkill[0]->m_lv2->GetData(eFightingLV2_Attack, DataWeight::DataFlag_skill), 3);

    ASSERT_NE(copy.m_lstSkill[1], nullptr);  // an empty source slot gives a constructed one
    EXPECT_EQ(copy.m_lstSkill[1]->m_nSkillID, 0);
    EXPECT_EQ(copy.m_lstSkill[1]->m_nSkillLv, 0);
    ASSERT_NE(copy.m_lstSkill[3], nullptr);

    EXPECT_EQ(copy.m_nJueJiRate, 30);
    EXPECT_EQ(copy.m_fSecretAddDam, 0.25f);
    EXPECT_EQ(copy.GetJiBanAttr(6), 9);
    EXPECT_EQ(copy.GetBeDamPer(3), 0.5f);
    ASSERT_TRUE(copy.m_dicSkillYaZhi.has_value());  // made for the copy
    EXPECT_TRUE(copy.m_dicSkillYaZhi->Empty());
    // Changing the source after the copy shows that the map was duplicated: the copy keeps 9 while
    // the source now has 1.
    source.m_dicJiBanAttr->Set(6, 1);
    EXPECT_EQ(copy.GetJiBanAttr(6), 9);

    // A null source is ignored, and the data copied before it stays.
    copy.InitFightData(nullptr);
    EXPECT_EQ(copy.m_lstSkill[0]->m_nSkillID, 11);
}

// The three resets are nested: whatever ClearSecretStatusData resets, ClearFightData resets too,
// and Init resets all of that and more. The weapon flag lies outside all three. A new field
// belongs in the table with its three answers.
TEST(CCharSkillOther, InitKeepsTheWeaponAndTheResetsNest) {
    CCharSkillOther slot;
    EXPECT_EQ(slot.m_nSkillLv, 0);
    ASSERT_NE(slot.LV2(), nullptr);
    EXPECT_EQ(slot.LV2()->GetData(eFightingLV2_Attack, DataWeight::DataFlag_Max), 0);
    EXPECT_FALSE(slot.m_bHaveSkillWeapon);

    // Field, then whether Init, ClearFightData and ClearSecretStatusData reset it.
    struct Column {
        const char* name;
        // A pointer to member lets one loop fill and check all the integer fields, so a field is
        // described once and not once per reset.
        std::int32_t CCharSkillOther::*field;
        bool init, fight, secret;
    };
    const Column columns[] = {
        {"m_nSkillLv", &CCharSkillOther::m_nSkillLv, true, false, false},
        {"m_nGongFaType", &CCharSkillOther::m_nGongFaType, true, false, false},
        {"m_nSkillXiuWei", &CCharSkillOther::m_nSkillXiuWei, true, false, false},
        {"m_nSpeAttrRate", &CCharSkillOther::m_nSpeAttrRate, true, false, false},
        {"m_nSpeAttrValue", &CCharSkillOther::m_nSpeAttrValue, true, false, false},
        {"m_nBeAttackedAddDamPer", &CCharSkillOther::m_nBeAttackedAddDamPer, true, true, false},
        {"m_nSkillLvUpStarAddDam", &CCharSkillOther::m_nSkillLvUpStarAddDam, true, false, false},
        {"m_nSecretID", &CCharSkillOther::m_nSecretID, true, false, false},
        {"m_nSecretlevel", &CCharSkillOther::m_nSecretlevel, true, false, false},
        {"m_nCurActIndex", &CCharSkillOther::m_nCurActIndex, true, true, false},
        {"m_nMaxActIndex", &CCharSkillOther::m_nMaxActIndex, true, false, false},
        {"m_nSecretStateID", &CCharSkillOther::m_nSecretStateID, true, true, false},
        {"m_nSecretStateType", &CCharSkillOther::m_nSecretStateType, true, true, false},
        {"m_nNeedTargetStateID", &CCharSkillOther::m_nNeedTargetStateID, true, true, false},
        {"m_nSpeValue", &CCharSkillOther::m_nSpeValue, true, true, false},
        {"m_nSpeIndex", &CCharSkillOther::m_nSpeIndex, true, true, false},
        {"m_nClearStateID", &CCharSkillOther::m_nClearStateID, true, true, true},
        {"m_nClearType", &CCharSkillOther::m_nClearType, true, true, true},
        {"m_nClearNeedCount", &CCharSkillOther::m_nClearNeedCount, true, true, true},
        {"m_nCurCount", &CCharSkillOther::m_nCurCount, true, true, true},
    };
    using Reset = void (CCharSkillOther::*)();
    const std::pair<Reset, bool Column::*> resets[] = {
        {&CCharSkillOther::Init, &Column::init},
        {&CCharSkillOther::ClearFightData, &Column::fight},
        {&CCharSkillOther::ClearSecretStatusData, &Column::secret},
    };
    // Every reset starts from a fresh slot; otherwise fields cleared by Init would already be 0
    // when the narrower resets are checked.
    for (const auto& reset : resets) {
        CCharSkillOther s;
        // 7 is different from the reset value 0, so an untouched field and a cleared one can be
        // told apart.
        for (const Column& c : columns) s.*c.field = 7;
        s.m_nSkillID = 5;
        s.m_bHaveSkillWeapon = true;
        s.m_bIsFirstAttack = true;
        s.m_bIsClearTarget = true;
        s.m_fSecretDamPer = 0.5f;
        s.m_bCustomSkill = true;
        s.m_fSkillLvUpStarDamPer = 0.5f;
        s.m_eCurSpeAttrType = eSpeAttr_DamBuff;
        s.m_lv2->Record(eFightingLV2_Hit).nbase = 3;
        (s.*reset.first)();
        // The second half of the pair picks the column that belongs to this reset. For
        // ClearFightData, m_nCurActIndex must be 0 and m_nSkillLv must still be 7.
        for (const Column& c : columns) EXPECT_EQ(s.*c.field, c.*reset.second ? 0 : 7) << c.name;
        const bool init = reset.first == &CCharSkillOther::Init;
        // ClearFightData and Init share these expectations because Init covers everything the
        // fight reset does.
        const bool fight = init || reset.first == &CCharSkillOther::ClearFightData;
        EXPECT_EQ(s.m_nSkillID, init ? 0 : 5);
        EXPECT_EQ(s.m_fSecretDamPer, init ? 0.0f : 0.5f);
        EXPECT_EQ(s.m_fSkillLvUpStarDamPer, init ? 0.0f : 0.5f);
        EXPECT_EQ(s.m_bCustomSkill, !init);
        EXPECT_EQ(s.m_eCurSpeAttrType, init ? eSpeAttr_None : eSpeAttr_DamBuff);
        EXPECT_EQ(s.m_bIsFirstAttack, !fight);
        // This flag has no condition since even the narrowest reset clears it.
        EXPECT_FALSE(s.m_bIsClearTarget);
        EXPECT_TRUE(s.m_bHaveSkillWeapon);
        // The slot's fight set is emptied by Init alone; a reset between fights must keep its base
        // values.
        EXPECT_EQ(s.m_lv2->GetData(eFightingLV2_Hit, DataWeight::DataFlag_Base), init ? 0 : 3);
    }
}

}  // namespace
