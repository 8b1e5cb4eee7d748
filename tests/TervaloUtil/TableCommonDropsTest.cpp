// Drop rolls, the market draw, the shop index, the recharge rows, hero level
// gains and item needs of the shared table rules.

#include "TableCommonSupport.h"

#include "HaldenEngine/Config/ColorConfigure.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "TervaloUtil/Tables/CDropItemTableFixture.h"
#include "TervaloUtil/Tables/CEquipTableFixture.h"
#include "TervaloUtil/Tables/CExp_HeroTableFixture.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CSceneMapPointPair.h"
#include "TervaloUtil/Tables/CShopTableFixture.h"
#include "TervaloUtil/Tables/eMarketType.h"

#include <gtest/gtest.h>

namespace {

using namespace tablecommontest;

// Checks drop rolls, market draws, the shop index, recharge rows, hero level gains and item needs
// against small tables installed by each fixture or test. Random results are scripted: Draws
// queues the values that the next rolls consume, so the order of the queued numbers must match the
// order in which the rules draw. For a drop roll that is first the number of draws, then one value
// per draw. The player object stands for the bag, quest counts, heroes and feature version that
// the rules read, and tests change it between calls to see the answer move.
struct Drops : CleanCommon {
    std::shared_ptr<CDropItemTable> table = Install<CDropItemTableFixture, CDropItemTable>({
        {{"m_nID", "1"}, {"m_nMinNum", "1"}, {"m_nMaxNum", "1"}, {"m_strRandInfo", "1*10*20000|1*11*30000"}},
        {{"m_nID", "2"}, {"m_nMinNum", "2"}, {"m_nMaxNum", "2"}, {"m_strRandInfo", "4*501*100000|1*7*100000"}},
        {{"m_nID", "3"}, {"m_nMinNum", "0"}, {"m_nMaxNum", "2"}, {"m_strRandInfo", "1*10*100000"}},
        {{"m_nID", "4"}, {"m_nMinNum", "3"}, {"m_nMaxNum", "0"}, {"m_strRandInfo", "1*10*100000"}},
        {{"m_nID", "5"}, {"m_nMinNum", "3"}, {"m_nMaxNum", "3"}, {"m_strRandInfo", "5*40*30000|6*7*30000|1*9*40000"}},
    });

    // The roll holds pointers to elements of the table's rows, not copies, so the table must
    // outlive it; the fixture's table member sees to that.
    std::vector<std::int32_t> Items(const TableCommon::DropRoll& roll) {
        std::vector<std::int32_t> out;
        for (const auto* e : roll) out.push_back(e->m_nItemID);
        return out;
    }
    // Dereferences the optional result, so the id must have a row. The test for a missing row
    // calls GetRandDropItem directly instead.
    std::vector<std::int32_t> Roll(std::int32_t id) { return Items(*Common().GetRandDropItem(id)); }
};

TEST_F(Drops, TheDrawWalksTheRunningSumAndTheRestOfTheRangeDropsNothing) {
    // One draw with value 49999. Row 1 has weights 20000 and 30000, so the running sum is 20000,
    // then 50000: 49999 lies below the second sum and picks element 1. The value 50000 is already
    // past the end and drops nothing, as does 99999.
    Draws({1, 49999});
    const auto roll = *Common().GetRandDropItem(1);
    ASSERT_EQ(roll.size(), 1u);
    EXPECT_EQ(roll[0], &table->GetDropItemPair(1)->m_lstElement[1]) << "the table's own element";
    Draws({1, 50000});
    EXPECT_TRUE(Roll(1).empty());
    Draws({1, 99999});
    EXPECT_TRUE(Roll(1).empty());
}

TEST_F(Drops, AUniqueItemIsGivenOnlyWhileNeitherTheBagNorTheRollHoldsIt) {
    player->bag[501] = 1;
    // Two draws, both 0, which would land on the first entry, 4*501. The leading 4 marks the
    // unique kind: with 501 in the bag both draws go to item 7. With an empty bag the first draw
    // gives 501, and the second passes it over because the roll now holds it.
    Draws({2, 0, 0});
    EXPECT_EQ(Roll(2), (std::vector<std::int32_t>{7, 7}));
    player->bag.clear();
    Draws({2, 0, 0});
    EXPECT_EQ(Roll(2), (std::vector<std::int32_t>{501, 7}));
}

TEST_F(Drops, NoDrawsOrAMaximumOfZeroGiveAnEmptyRollAndAMissingRowNone) {
    // The queued 0 is the number of draws for row 3, whose range is 0 to 2. Row 4 has a maximum of
    // 0 and stays empty in spite of its minimum of 3. An empty roll differs from a missing row,
    // which gives no value; a null row pointer gives an empty roll.
    Draws({0});
    EXPECT_TRUE(Roll(3).empty());
    EXPECT_TRUE(Roll(4).empty());
    EXPECT_FALSE(Common().GetRandDropItem(99).has_value());
    EXPECT_TRUE(Common().GetRandDropItem(nullptr).empty());
}

TEST_F(Drops, DropListsJoinInListOrderAndTrainingDropsCountAmounts) {
    // The queue is used up list by list: 1, 0 serves list 1 and gives item 10; 2, 0, 0 serves list
    // 2 and gives 501 and 7. Id 99 has no row and takes nothing from the queue. When no id in the
    // list has a row, the result has no value.
    Draws({1, 0, 2, 0, 0});
    EXPECT_EQ(Items(*Common().GetDropItem(std::vector<std::int32_t>{1, 99, 2})), (std::vector<std::int32_t>{10, 501, 7}));
    EXPECT_FALSE(Common().GetDropItem(std::vector<std::int32_t>{99}).has_value());
    EXPECT_FALSE(Common().GetDropItem(std::vector<std::int32_t>{}).has_value());

    CSceneMapPointPair point;
    point.m_lstLiLianDrop = {5};
    // Three draws on weights 30000, 30000 and 40000: 0 hits the first entry, 40000 the second
    // (30000 to 59999) and 90000 the third. For kinds 5 and 6 the second number is an amount,
    // counted under ids 1 and 3; for kind 1 it is an item id, counted once.
    Draws({3, 0, 40000, 90000});
    const auto counts = Common().GetLiLianDropItem(&point);
    EXPECT_EQ(counts.Get(1), 40);
    EXPECT_EQ(counts.Get(3), 7);
    EXPECT_EQ(counts.Get(9), 1);
    EXPECT_EQ(counts.Count(), 3);
    EXPECT_TRUE(Common().GetLiLianDropItem(nullptr).Empty());
}

// The market list and the equipment table share ids 1 to 4, which is how an item gets its level
// here. Levels 24, 25, 33 and 34 lie close together to test the window's edges.
struct Market : CleanCommon {
    std::shared_ptr<CItemTable> items = std::static_pointer_cast<CItemTable>(CItemTable::CreateTable());
    std::shared_ptr<CEquipTable> equips = Install<CEquipTableFixture, CEquipTable>({
        {{"m_nID", "1"}, {"m_nlevel", "24"}}, {{"m_nID", "2"}, {"m_nlevel", "25"}},
        {{"m_nID", "3"}, {"m_nlevel", "33"}}, {{"m_nID", "4"}, {"m_nlevel", "34"}},
    });
    Market() {
        CItemTable::m_instance = items;
        std::vector<std::shared_ptr<CItemPair>> list;
        for (int id = 1; id <= 4; ++id) {
            auto row = std::make_shared<CItemPair>();
            row->m_nID = id;
            items->m_dic.Add(id, row);
            list.push_back(row);
        }
        items->m_dicMarketRand.Add(eMT_Equip, list);
        items->m_dicMarketRand.Add(eMT_Material, list);
        CommonXML::Instance().m_nMinEquipLevel = 5;
        CommonXML::Instance().m_nMaxEquipLevel = 3;
    }
};

TEST_F(Market, EquipmentIsDrawnFromTheMainHerosLevelWindow) {
    // The drawn number is an index into the rows left after the level filter: 0 gives id 2, so the
    // level 24 row is already gone. Materials have no such filter, and index 3 below reaches id 4
    // of the full list.
    Draws({0, 1});
    EXPECT_EQ(Common().RandMarketItem(eMT_Equip, false)->m_nID, 2);
    EXPECT_EQ(Common().RandMarketItem(eMT_Equip, false)->m_nID, 3);
    Draws({3});
    EXPECT_EQ(Common().RandMarketItem(eMT_Material, false)->m_nID, 4);
    EXPECT_EQ(Common().RandMarketItem(eMT_Suit, false), nullptr) << "no list for the type";
    player->hero = false;
    EXPECT_EQ(Common().RandMarketItem(eMT_Material, false), nullptr);
}

// Rows 3 and 4 sell the same matter id 7 under one type and differ in the version that row 3 asks
// for, so a lookup by matter id shows which rows the index currently holds.
struct Shops : CleanCommon {
    std::shared_ptr<CShopTable> table = Install<CShopTableFixture, CShopTable>({
        {{"m_nID", "1"}, {"m_strType", "Hero"}, {"m_nSubjectMatterID", "100"}, {"m_nQuestID", "9"}, {"m_nCanBuyCount", "1"}},
        {{"m_nID", "2"}, {"m_strType", "Hero"}, {"m_nSubjectMatterID", "101"}, {"m_nHide", "1"}},
        {{"m_nID", "3"}, {"m_strType", "WuPin"}, {"m_nSubjectMatterID", "7"}, {"m_nVersionByServerContorl", "2"}},
        {{"m_nID", "4"}, {"m_strType", "WuPin"}, {"m_nSubjectMatterID", "7"}},
    });
};

TEST_F(Shops, TheIndexFollowsTheFeatureVersion) {
    EXPECT_EQ(Common().GetShopItemCount(1), 1) << "hidden rows are left out";
    EXPECT_EQ(Common().GetShopItemCount(2), 1);
    EXPECT_EQ(Common().GetShopPairByMatterID(2, 7)->m_nID, 4);
    player->version = 2;
    EXPECT_EQ(Common().GetShopItemCount(2), 2) << "rebuilt for the new version";
    EXPECT_EQ(Common().GetShopPairByMatterID(2, 7)->m_nID, 3);
    // Type 0 counts the whole table, the hidden row 2 included, but offers no lookup by matter id.
    // Type 1 fails for matter id 7 because that id belongs to the other type.
    EXPECT_EQ(Common().GetShopItemCount(0), 4);
    EXPECT_EQ(Common().GetShopPairByMatterID(0, 7), nullptr);
    EXPECT_EQ(Common().GetShopPairByMatterID(1, 7), nullptr);
}

TEST_F(Shops, BoughtHeroesAreThoseWhoseQuestCountIsAboveZero) {
    EXPECT_EQ(Common().GetBuyShopHeroCount(), 0);
    player->quests[9] = 1;
    // The list starts with a 5 to show that found ids are appended and the caller's contents kept.
    std::vector<std::int32_t> ids{5};
    Common().GetBuyShopHeroID(ids);
    EXPECT_EQ(ids, (std::vector<std::int32_t>{5, 100}));
}

struct Recharge : CleanCommon {
    std::shared_ptr<CDiamondTable> table = Install<CDiamondTableFixture, CDiamondTable>({
        {{"m_nID", "1"}, {"m_nVipLevel", "1"}, {"m_nQuestID", "11"}, {"m_nCanBuyCount", "2"}},
        {{"m_nID", "2"}, {"m_nVipLevel", "2"}, {"m_nQuestID", "12"}, {"m_nCanBuyCount", "1"}},
    });
};

TEST_F(Recharge, VipRowsAddOutingsAndCountAsBoughtAtTheirLimit) {
    // 77 has no row, so the walk ends there and the second 1 is not reached: the count is 1, from
    // row 1.
    table->m_lstRecover = {1, 2, 77, 1};
    table->m_lst[0]->m_bIsShow = true;  // the server's shown list
    // Quest 11 has reached row 1's limit of 2, so that row is bought; quest 12 at 0 is below row
    // 2's limit of 1. The outings grow by 1, not by the quest count of 2.
    player->quests = {{11, 2}, {12, 0}};
    EXPECT_EQ(Common().GetExperienceMaxCount(), CommonXML::Instance().m_nExperienceCount + 1);
    EXPECT_TRUE(Common().IsBuyVip(1));
    EXPECT_FALSE(Common().IsBuyVip(2));
    EXPECT_EQ(Common().GetRecoverVipCount(), 1) << "the walk stops at the first number without a row";
    // With false the index runs over the shown rows, here just row 1; with true it runs over the
    // whole table, so index 1 finds row 2.
    ASSERT_NE(Common().GetDiamondPairByIndex(0, false), nullptr);
    EXPECT_EQ(Common().GetDiamondPairByIndex(0, false)->m_nID, 1);
    EXPECT_EQ(Common().GetDiamondPairByIndex(1, false), nullptr);
    ASSERT_NE(Common().GetDiamondPairByIndex(1, true), nullptr);
    EXPECT_EQ(Common().GetDiamondPairByIndex(1, true)->m_nID, 2);
    EXPECT_EQ(Common().GetDiamondPairByIndex(2, true), nullptr);
    EXPECT_TRUE(TableCommon::IsShowDiamond(nullptr, false));
    player->hero = false;
    EXPECT_EQ(Common().GetExperienceMaxCount(), CommonXML::Instance().m_nExperienceCount);
}

TEST_F(CleanCommon, HeroLevelGainsStopAtTheMainHerosLevel) {
    Install<CExp_HeroTableFixture, CExp_HeroTable>({
        {{"m_nLevel", "31"}, {"m_nNeedExp", "100"}}, {{"m_nLevel", "32"}, {"m_nNeedExp", "200"}},
        {{"m_nLevel", "41"}, {"m_nNeedExp", "1"}}, {{"m_nLevel", "46"}, {"m_nNeedExp", "1"}},
    });
    player->level = 40;
    // Each hero is {level, experience}. Hero 1 needs 100 for level 31 and 200 for 32, less the 50
    // it has: 250 more gives two levels, 249 gives one. Heroes 2 and 3 have affordable next rows,
    // so it is the main hero's level 40 that holds them back; hero 3 at 45 gives 40 - 45 = -5, a
    // negative result callers must expect.
    player->heroes = {{1, {30, 50}}, {2, {40, 0}}, {3, {45, 0}}};
    EXPECT_EQ(Common().GetCanAddHeroLevel(1, 249), 1);
    EXPECT_EQ(Common().GetCanAddHeroLevel(1, 250), 2);
    EXPECT_EQ(Common().GetCanAddHeroLevel(2, 1000000), 0);
    EXPECT_EQ(Common().GetCanAddHeroLevel(3, 1000000), -5);
    EXPECT_EQ(Common().GetCanAddHeroLevel(9, 1000), 0) << "no such hero";
}

TEST_F(CleanCommon, ItemNeedsAreColouredByTheBag) {
    Install<CItemTableFixture, CItemTable>({{{"m_nID", "5"}, {"m_strName", "Pill"}}});
    player->bag[5] = 5;
    TableCommon::NeedItems needs;
    needs.Add(5, 2);
    // Ids 6 and -1 have no item row and leave no trace in the text, so the result holds item 5
    // alone. Five in the bag cover a need of 2 but not the 6 set later, which switches the colour.
    needs.Add(6, 1);
    needs.Add(-1, 1);
    const std::string meet = CColor_Configure::Instance().getColorString(CC_Meet_Color);
    EXPECT_EQ(Common().GetNeedItemInfo(needs), meet + "Pillx2[-] ");
    needs.Set(5, 6);
    EXPECT_EQ(Common().GetNeedItemInfo(needs), CColor_Configure::Instance().getColorString(CC_NotMeet_Color) + "Pillx6[-] ");
    EXPECT_EQ(Common().GetNeedItemInfo(static_cast<const CHero_XueWeiPair*>(nullptr)), "");
}

}  // namespace
