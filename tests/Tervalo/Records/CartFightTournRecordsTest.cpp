// What the cart, fight-monster and tournament records do besides their
// bodies: the cart's fighter check, the monster copy, the member copy and the
// alliance's zeroed start.

#include "Tervalo/Records/SCartDataServer.h"
#include "Tervalo/Records/SFightMonsterID.h"
#include "Tervalo/Records/STournMemberInfo.h"
#include "Tervalo/Records/SUntiedGuild.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(CartRecords, AFightNumberOfZeroIsNeverAFighter) {
    SCartDataServer cart;
    EXPECT_FALSE(cart.IsHaveFightDBID(77));  // no base part
    cart.sDataBase.emplace();
    // The zero is really in the list, so the refusal of 0 below comes from the check itself and
    // not from a missing entry. With 77 listed, -77 must not match either, so the sign counts.
    cart.sDataBase->m_lstFightDBID = {0, 77};
    EXPECT_FALSE(cart.IsHaveFightDBID(0));
    EXPECT_FALSE(cart.IsHaveFightDBID(-77));
    EXPECT_TRUE(cart.IsHaveFightDBID(77));
    EXPECT_FALSE(cart.IsHaveFightDBID(78));
}

TEST(FightMonsterRecords, SetServerDataCopiesTheNumbersAndReplacesTheMonsters) {
    SFightMonsterID source;
    source.nElementID = 1;
    source.nMapID = 2;
    source.nHardLv = 3;
    source.nNpcID = 4;
    source.nFightType = 5;
    source.lstMonster.resize(2);
    source.lstMonster[0].nOnlyID = 11;
    source.lstMonster[1].nOnlyID = 12;

    SFightMonsterID target;
    // The target starts with three monsters and the source has two. A final size of 2 rules out
    // appending, which would give 5, and overwriting in place, which would leave 3.
    target.lstMonster.resize(3);
    target.SetServerData(&source);
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    EXPECT_EQ((std::array{target.nElementID, target.nMapID, target.nHardLv, target.nNpcID, target.nFightType}),
              (std::array{1, 2, 3, 4, 5}));
    ASSERT_EQ(target.lstMonster.size(), 2u);
    EXPECT_EQ(target.lstMonster[1].nOnlyID, 12);

    // A null source is ignored: the numbers and monsters copied before stay as they are.
    target.SetServerData(nullptr);
    EXPECT_EQ(target.nMapID, 2);
    EXPECT_EQ(target.lstMonster.size(), 2u);
}

TEST(TournRecords, InitDataCopiesTheSixFields) {
    STournMemberInfo source;
    // This number needs more than 32 bits, so a copy through a 32-bit integer would come out as 0.
    // The negative winning count and the 70000 likewise show up a lost sign or a 16-bit copy.
    source.nDBID = 1LL << 40;
    source.nLevel = 61;
    source.nCurWinning = -2;
    source.nSumPrestige = 70000;
    source.byCamp = 3;
    source.szCharName = "name";
    STournMemberInfo copy;
    copy.InitData(source);
    EXPECT_EQ(copy.nDBID, source.nDBID);
    EXPECT_EQ(copy.nLevel, 61);
    EXPECT_EQ(copy.nCurWinning, -2);
    EXPECT_EQ(copy.nSumPrestige, 70000);
    EXPECT_EQ(copy.byCamp, 3);
    EXPECT_EQ(copy.szCharName, "name");
}

TEST(TournRecords, ANewAllianceIsAllZero) {
    const SUntiedGuild guild;
    // std::all_of is true for an empty range, so the sizes are checked as well; without them,
    // arrays with no elements would pass as zeroed.
    EXPECT_EQ(guild.szUntiedName.size(), 33u);
    EXPECT_TRUE(std::all_of(guild.szUntiedName.begin(), guild.szUntiedName.end(), [](auto b) { return b == 0; }));
    ASSERT_EQ(guild.unArrayUntiedMember.size(), 20u);
    EXPECT_TRUE(
        std::all_of(guild.unArrayUntiedMember.begin(), guild.unArrayUntiedMember.end(), [](auto id) { return id == 0; }));
    EXPECT_EQ(guild.n64UntiedOnlyID, 0);
    EXPECT_EQ(guild.sUCIWARStatus, 0);
}

}  // namespace
