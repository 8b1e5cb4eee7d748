// A verified fight's fighter against a double of the fight core: the skill
// lookups by selection type and slot, and what a replay clears.

#include "Tervalo/Records/SVersifyFightCharData.h"
#include "Tervalo/Records/SVersifyFightData.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class FormularDouble : public FormularDataCore {
public:
    int64_t GetWaiGong(int32_t attackType) const override { return 100 + attackType; }
    int64_t GetDefSkillID() const override { return 400; }
    int64_t GetDogSkillID() const override { return 500; }
    void ClearFightState() override { ++clears; }
    int clears = 0;
};

std::shared_ptr<SVersifyFightCharData> Fighter(const std::shared_ptr<FormularDouble>& core) {
    auto fighter = std::make_shared<SVersifyFightCharData>();
    fighter->formulardata = core;
    return fighter;
}

TEST(VersifyFighter, SkillIdsComeFromTheFormulaDataBySelectionType) {
    auto core = std::make_shared<FormularDouble>();
    const auto fighter = Fighter(core);
    const int64_t expected[] = {100, 101, 102, 103, 400, 500, 0};
    for (int32_t type = 0; type <= 6; ++type) EXPECT_EQ(fighter->GetSkillID(type), expected[type]) << type;
    EXPECT_EQ(fighter->GetSkillID(-1), 0);
    fighter->nSkillIndex = 2;
    EXPECT_EQ(fighter->GetCurSkillID(), 102);
    EXPECT_EQ(fighter->GetFormularData(), core);
    EXPECT_EQ(SVersifyFightCharData().GetSkillID(4), 0);  // no formula data
}

TEST(VersifyFighter, SkillDataIsHandedOutOnlyForTheFourSlots) {
    SVersifyFightCharData fighter;
    fighter.lstSkillData[3] = std::make_shared<SkillDataCore>();
    EXPECT_EQ(fighter.GetSkill(3), fighter.lstSkillData[3]);
    EXPECT_EQ(fighter.GetSkill(4), nullptr);
    EXPECT_EQ(fighter.GetSkill(-1), nullptr);
    fighter.nSkillIndex = 7;  // outside: slot 0
    EXPECT_EQ(fighter.GetCurSkill(), fighter.lstSkillData[0]);
}

TEST(VersifyFighter, AReplayClearRestoresTheFightersAndClearsTheirFightState) {
    auto core = std::make_shared<FormularDouble>();
    auto fighter = Fighter(core);
    fighter->nBeginHP = 90;
    fighter->nHP = 3;
    fighter->nInitCDTime = 12;
    fighter->nCDTime = 1;
    fighter->nTempFightTime = 5;
    fighter->nSkillIndex = 2;
    SVersifyFightData fight;
    fight.lstHero.push_back(fighter);
    fight.lstMonster.push_back(nullptr);

    fight.Clear(false);
    ASSERT_EQ(fight.lstHero.size(), 1u);
    EXPECT_EQ(fighter->nHP, 90);
    EXPECT_EQ(fighter->nCDTime, 12);
    EXPECT_EQ(fighter->nTempFightTime, 12);
    EXPECT_EQ(fighter->nSkillIndex, 0);
    EXPECT_EQ(core->clears, 1);

    fight.Clear(true);
    EXPECT_TRUE(fight.lstHero.empty());
    EXPECT_EQ(core->clears, 1);
}

}  // namespace
