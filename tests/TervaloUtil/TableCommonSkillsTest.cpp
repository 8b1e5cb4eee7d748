// The skill rules, building NPCs and stations of the shared table rules.

#include "TableCommonSupport.h"

#include "Fight/CFightingLV2.h"
#include "HaldenEngine/Config/ColorConfigure.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CNpcTableFixture.h"
#include "TervaloUtil/Tables/CSkillPair.h"
#include "TervaloUtil/Tables/CStationTableFixture.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace tablecommontest;

// Builds a skill with a single added attribute and leaves its other fields at their defaults.
CSkillPair SkillWithPro(std::int32_t index, std::int32_t value) {
    CSkillPair skill;
    CSkillProInfo pro;
    pro.m_nProIndex = index;
    pro.m_nProValue = value;
    skill.m_lstAddPro = {pro};
    return skill;
}

// The formula result is cut to an integer and clamped first, then the trick's 5 is added and the
// sum is clamped again: 7.9 gives 7 + 5 = 12, -7.9 gives -7 + 5 = -2, 1e12 stays at the maximum,
// and -1e12 gives the minimum + 5. Casting such a large double without a clamp would be undefined
// in C++.
TEST_F(CleanCommon, AddedAttributesTruncateTowardZeroAndSaturate) {
    const CSkillPair skill = SkillWithPro(2, 10);
    TableCommon::NeedItems trick;
    trick.Add(2, 5);
    for (auto [formula, expected] : std::vector<std::pair<double, std::int32_t>>{
             {7.9, 12}, {-7.9, -2}, {1e12, std::numeric_limits<std::int32_t>::max()},
             {-1e12, std::numeric_limits<std::int32_t>::min() + 5}}) {
        services->formula = formula;
        EXPECT_EQ(Common().GetExtraAddPro(&skill, 4, 2, true, &trick), expected) << formula;
    }
    // The flag true asked for the level after 4. This reads what the fake stored at the last
    // formula call, so it stands before the calls below.
    EXPECT_EQ(services->formulaLevel, 5) << "the next level";
    EXPECT_EQ(Common().GetExtraAddPro(&skill, 4, 3, false, nullptr), 0) << "no such attribute";
    EXPECT_EQ(Common().GetExtraAddPro(nullptr, 4, 2, false, nullptr), 0);
    EXPECT_EQ(TableCommon::GetTrickAddProInfo(&skill, {1}, true, true), "");
    EXPECT_EQ(TableCommon::GetTrickValueByType(&skill, 1, {1}), 0);
}

TEST_F(CleanCommon, TheSpecialWeaponLineNamesTheEquipmentAndItsDamage) {
    Install<CEquipTableFixture, CEquipTable>({{{"m_nID", "9"}, {"m_strName", "Blade"}}});
    // Text 437 is the plain form and 438 the percent form, chosen by m_bAddDamPer; {0} takes the
    // equipment name and {1} the damage.
    Install<CStringTableFixture, CStringTable>({{{"m_nID", "437"}, {"m_strInfo", "{0}+{1}"}},
                                                {{"m_nID", "438"}, {"m_strInfo", "{0}+{1}%"}}});
    CSkillPair skill;
    skill.m_nEquipID = 9;
    skill.m_nAddDam = 12;
    const std::string meet = CColor_Configure::Instance().getColorString(CC_Meet_Color);
    const std::string notMeet = CColor_Configure::Instance().getColorString(CC_NotMeet_Color);
    // The second argument picks the colour, and the third, when true, leaves off the line break.
    EXPECT_EQ(Common().GetSpeWeaponAddProInfo(&skill, true, false), meet + "Blade+12[-]\n");
    skill.m_bAddDamPer = true;
    EXPECT_EQ(Common().GetSpeWeaponAddProInfo(&skill, false, true), notMeet + "Blade+12%[-]");
    // Equipment 8 has no row, so the result is an empty text even though text 438 exists.
    skill.m_nEquipID = 8;
    EXPECT_EQ(Common().GetSpeWeaponAddProInfo(&skill, true, true), "");
    skill.m_nEquipID = 9;
    player->openSpeWeapon = false;
    EXPECT_EQ(Common().GetSpeWeaponAddProInfo(&skill, true, true), "");
}

// The attribute names are loaded before GetLV2 looks one up by its text. The value comes from the
// services, and with an empty name the buffer stays empty although 42 is still set.
TEST_F(CleanCommon, ABufferOfANamedAttributeHoldsTheSkillValue) {
    CFightingLV2::LoadString();
    services->battleSkillValue = 42;
    const auto lv2 = Common().GetLV2(7, "Attack");
    ASSERT_EQ(lv2.Count(), 1);
    EXPECT_EQ(lv2.Get(eFightingLV2_Attack)._iVal(), 42);
    EXPECT_TRUE(Common().GetLV2(7, "").Empty());
}

// All three NPCs are bound to building 4; the set of shown NPCs alone leaves out NPC 2. The result
// keeps the table's ids, and a building that no NPC names gives an empty list.
TEST_F(CleanCommon, BuildingNpcsShowByTaskStateAndStationsByTheirQuest) {
    Install<CNpcTableFixture, CNpcTable>({{{"m_nID", "1"}, {"m_nBindBuildID", "4"}},
                                          {{"m_nID", "2"}, {"m_nBindBuildID", "4"}},
                                          {{"m_nID", "3"}, {"m_nBindBuildID", "4"}}});
    player->shownNpcs = {1, 3};
    EXPECT_EQ(Common().GetBuildBindNpc(4), (std::vector<std::int32_t>{1, 3}));
    EXPECT_TRUE(Common().GetBuildBindNpc(5).empty());

    Install<CStationTableFixture, CStationTable>({{{"m_nID", "1"}, {"m_nTaskID", "50"}}});
    // The fake answers 0 for quest 50 until it is set below. Station 2 has no row and counts as
    // inactive.
    EXPECT_FALSE(Common().IsActive(1));
    player->quests[50] = 1;
    EXPECT_TRUE(Common().IsActive(1));
    EXPECT_FALSE(Common().IsActive(2));
}

}  // namespace
