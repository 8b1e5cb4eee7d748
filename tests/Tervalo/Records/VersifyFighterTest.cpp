// A verified fight's fighter over its real formula record: the skill lookups
// by selection type and slot, and what a replay clears.

#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A formula record whose four slots hold skills 100..103, with defence skill
// 400 and dodge skill 500.
std::shared_ptr<CFormularData> Record() {
    // Every part that the lookups and the replay clear reach into is created here, since these are
    // pointers that a plain CFormularData leaves unset; another test uses such a bare record for
    // the missing-part case.
    auto data = std::make_shared<CFormularData>();
    data->m_charother = std::make_shared<CCharOtherData>();
    for (int i = 0; i < CCharOtherData::kSlotCount; ++i) {
        auto slot = std::make_shared<CCharSkillOther>();
        slot->m_nSkillID = 100 + i;
        data->m_charother->m_lstSkill[static_cast<std::size_t>(i)] = slot;
    }
    // Takes skill 101 away again, so that type 1 has a null slot to meet and must give 0.
    data->m_charother->m_lstSkill[1] = nullptr;  // an empty slot
    data->m_charother->m_nDefSkillID = 400;
    data->m_charother->m_nDogSkillID = 500;
    data->m_status = std::make_shared<CCharaFightStatus>();
    data->m_secretData = std::make_shared<CSecretStatusData>();
    return data;
}

// The fighter shares the record and does not copy it, so a test that keeps `data` sees what the
// fighter's calls did to it.
std::shared_ptr<SVersifyFightCharData> Fighter(const std::shared_ptr<CFormularData>& data) {
    auto fighter = std::make_shared<SVersifyFightCharData>();
    fighter->formulardata = data;
    return fighter;
}

TEST(VersifyFighter, SkillIdsComeFromTheFormulaRecordBySelectionType) {
    const auto data = Record();
    const auto fighter = Fighter(data);
    // Types 0 to 3 are the slots, 4 is the defence skill and 5 the dodge skill. Slot 1 is empty
    // and type 6 is out of range, so both give 0, as -1 does below.
    const int64_t expected[] = {100, 0, 102, 103, 400, 500, 0};
    for (int32_t type = 0; type <= 6; ++type) EXPECT_EQ(fighter->GetSkillID(type), expected[type]) << type;
    EXPECT_EQ(fighter->GetSkillID(-1), 0);
    fighter->nSkillIndex = 2;
    // The current skill is the lookup with nSkillIndex as the type, so index 2 gives 102.
    EXPECT_EQ(fighter->GetCurSkillID(), 102);
    EXPECT_EQ(fighter->GetFormularData(), data);
    EXPECT_EQ(SVersifyFightCharData().GetSkillID(4), 0) << "no formula record";
    EXPECT_EQ(Fighter(std::make_shared<CFormularData>())->GetSkillID(4), 0) << "a record without its other data";
}

TEST(VersifyFighter, SkillDataIsHandedOutOnlyForTheFourSlots) {
    SVersifyFightCharData fighter;
    fighter.lstSkillData[3] = std::make_shared<CSkillData>();
    fighter.lstSkillData[3]->m_nID = 103;
    EXPECT_EQ(fighter.GetSkill(3)->m_nID, 103);
    // 4 and -1 lie just outside the four slots and must give null instead of indexing the array.
    EXPECT_EQ(fighter.GetSkill(4), nullptr);
    EXPECT_EQ(fighter.GetSkill(-1), nullptr);
    fighter.nSkillIndex = 7;  // outside: slot 0
    EXPECT_EQ(fighter.GetCurSkill(), fighter.lstSkillData[0]);
}

TEST(VersifyFighter, AReplayClearRestoresTheFightersAndClearsTheirFightState) {
    const auto data = Record();
    data->m_charother->m_bStrike = true;
    data->m_charother->m_bDoubleHit = true;
    // An ASSERT, since the later check for zero statuses would prove nothing if no status had been
    // applied.
    ASSERT_TRUE(data->m_status->ApplyStatus(7, 1, 0, true, 0, nullptr, 0, 5.0f, false, 3, 1, 0, 0, 0, false, 0));
    data->m_secretData->AddFinishSecretStatus(9);
    data->m_secretData->m_nAddSkillXiuWei = 4;
    auto fighter = Fighter(data);
    fighter->nBeginHP = 90;
    fighter->nHP = 3;
    fighter->nInitCDTime = 12;
    fighter->nCDTime = 1;
    fighter->nTempFightTime = 5;
    fighter->nSkillIndex = 2;
    SVersifyFightData fight;
    fight.lstHero.push_back(fighter);
    // Clear has to pass over a null fighter and, in the next entry, one whose formula record has
    // no parts, without dereferencing either.
    fight.lstMonster.push_back(nullptr);
    fight.lstMonster.push_back(Fighter(std::make_shared<CFormularData>()));  // no parts at all

    // With false the lists stay and each fighter is reset: the HP from nBeginHP, 3 back to 90, and
    // both nCDTime and nTempFightTime from nInitCDTime, so 1 and 5 become 12.
    fight.Clear(false);
    ASSERT_EQ(fight.lstHero.size(), 1u);
    EXPECT_EQ(fighter->nHP, 90);
    EXPECT_EQ(fighter->nCDTime, 12);
    EXPECT_EQ(fighter->nTempFightTime, 12);
    EXPECT_EQ(fighter->nSkillIndex, 0);
    EXPECT_FALSE(data->m_charother->m_bStrike);
    EXPECT_FALSE(data->m_charother->m_bDoubleHit);
    EXPECT_EQ(data->m_status->GetEanbleStatusNum(), 0);
    EXPECT_TRUE(data->m_secretData->IsCanAddSecretStatu(9)) << "a replay may trigger a finished secret again";
    EXPECT_EQ(data->m_secretData->m_nAddSkillXiuWei, 0);
    EXPECT_EQ(fighter->GetSkillID(0), 100) << "the skills stay";

    // With true the hero list itself is emptied. `fighter` is still held by this test, so the list
    // is not its only owner.
    fight.Clear(true);
    EXPECT_TRUE(fight.lstHero.empty());
}

}  // namespace
