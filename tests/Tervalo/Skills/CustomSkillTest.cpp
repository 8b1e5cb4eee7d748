// A custom skill's record: the copy from another record and the tricks.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Tervalo/PlayerData/CCustomSkill.h"
#include "Tervalo/PlayerData/CCustomTrick.h"

namespace {

// The record is returned by value, so callers hand AddTrick the address of a local or a loop
// element. That works because vecTrick holds trick objects of its own, not the pointers it was
// given.
CCustomTrick Trick(std::int32_t nID, std::int32_t nAttrID, std::int32_t nValue, bool bActive) {
    CCustomTrick t;
    t.nTrickID = nID;
    t.nAttrID = nAttrID;
    t.nAttrValue = nValue;
    t.bActive = bActive;
    return t;
}

TEST(CustomSkillTest, TricksAreReadAndTakenBackFromTheEnd) {
    CCustomSkill skill;
    // With no tricks the answer is false: HaveNoActiveTrick is true when some trick is inactive,
    // not when no trick is active. Below, it turns true through trick 5 and false again once that
    // one is removed.
    EXPECT_FALSE(skill.HaveNoActiveTrick()) << "no tricks";
    EXPECT_EQ(skill.GetFirstTrickID(), 0);
    EXPECT_EQ(skill.GetLastTrickID(), 0);
    EXPECT_EQ(skill.GetCustomTrick(3), nullptr);
    skill.DelCustomTrick(1);
    EXPECT_TRUE(skill.vecTrick.empty());

    for (const CCustomTrick& t : {Trick(3, 2, 10, true), Trick(4, 5, 7, true), Trick(5, 2, 4, false)}) skill.AddTrick(&t);
    skill.AddTrick(nullptr);
    ASSERT_EQ(skill.vecTrick.size(), 3u);
    EXPECT_EQ(skill.GetFirstTrickID(), 3);
    EXPECT_EQ(skill.GetLastTrickID(), 5);
    ASSERT_NE(skill.GetCustomTrick(4), nullptr);
    EXPECT_EQ(skill.GetCustomTrick(4)->nAttrValue, 7);
    // Tricks 3 and 5 share attribute 2, so the sum is 10 + 4 = 14, although trick 5 is inactive.
    EXPECT_EQ(skill.GetCustomTrickValueByType(2), 14) << "active and inactive alike";
    EXPECT_EQ(skill.GetCustomTrickValueByType(9), 0);
    EXPECT_TRUE(skill.HaveNoActiveTrick());

    skill.DelCustomTrick(7);
    EXPECT_EQ(skill.GetLastTrickID(), 4) << "the last trick goes, whatever id is asked";
    EXPECT_FALSE(skill.HaveNoActiveTrick());
}

TEST(CustomSkillTest, TheCopyTakesEveryFieldAndNewTricks) {
    CCustomSkill source;
    source.lOnlyID = 900;
    source.nQuality = 4;
    source.strSkillName = "Cloud Palm";
    source.bCanReName = true;
    source.nSkillType = 1;
    source.fSpeed = 1.5f;
    source.vecLearnNeedSkillID = {11, 12};
    source.mapStrengthenMe.Set(3, 0.25f);
    // Key 2 goes in before key 1, so a map that sorted its keys would give {1, 2} and fail the
    // order check below.
    source.mapSpeHeroPro.Set(2, 8);
    source.mapSpeHeroPro.Set(1, 9);
    const CCustomTrick t = Trick(1, 2, 3, true);
    source.AddTrick(&t);
    source.nExtraWard = 6;

    CCustomSkill copy;
    // The target starts with entries the source lacks, which shows that InitData replaces the
    // containers instead of merging into them.
    copy.mapSpeHeroPro.Set(7, 7);
    copy.vecLearnNeedSkillID = {99};
    copy.InitData(&source);
    EXPECT_EQ(copy.lOnlyID, 900);
    EXPECT_EQ(copy.strSkillName, "Cloud Palm");
    EXPECT_TRUE(copy.bCanReName);
    EXPECT_EQ(copy.fSpeed, 1.5f);
    EXPECT_EQ(copy.vecLearnNeedSkillID, (std::vector<std::int32_t>{11, 12}));
    EXPECT_EQ(copy.mapStrengthenMe.Get(3), 0.25f);
    std::vector<std::int32_t> keys;
    for (const auto& entry : copy.mapSpeHeroPro) keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<std::int32_t>{2, 1})) << "the source's order, the old entries gone";
    ASSERT_EQ(copy.vecTrick.size(), 1u);
    copy.vecTrick[0].bActive = false;
    EXPECT_TRUE(source.vecTrick[0].bActive) << "the tricks are new ones";
    EXPECT_EQ(copy.nExtraWard, 6);

    copy.InitData(nullptr);
    EXPECT_EQ(copy.lOnlyID, 900);
    // Source and target are the same object here: clearing the target before reading the source
    // would lose both learn ids.
    copy.InitData(&copy);
    EXPECT_EQ(copy.vecLearnNeedSkillID.size(), 2u) << "a copy into itself keeps the record";
}

}  // namespace
