// The bag container's push and pop rules: stacks up to 999, the hero
// experience bag's unbounded merge with the count cap, the capacities with
// the task room, the market's second offers, the short pop and the place a
// removed item leaves.

#include <gtest/gtest.h>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Items/ItemLogicCommon.h"
#include "Tervalo/PlayerData/CPack.h"
#include "tests/Tervalo/Logic/LogicCommonTestSupport.h"

namespace {

constexpr std::int32_t kStone = 10;   // stackable material
constexpr std::int32_t kSword = 20;   // equipment: exclusive
constexpr std::int32_t kLetter = 30;  // task item

class PackTest : public logiccommontest::LogicCommonFixture {
protected:
    void SetUp() override {
        LogicCommonFixture::SetUp();
        logiccommontest::Install<CItemTable, CItemTableFixture>({
            {{"m_nID", "10"}, {"m_strName", "Stone"}, {"m_strType", "Material"}},
            {{"m_nID", "20"}, {"m_strName", "Sword"}, {"m_strType", "Equip"}},
            {{"m_nID", "30"}, {"m_strName", "Letter"}, {"m_strType", "RenWuDaoJu"}},
        });
    }
    static std::shared_ptr<CCharItem> Item(std::int32_t id, std::int32_t count, std::int64_t onlyId,
                                           std::int32_t quality = 0) {
        auto item = std::make_shared<CCharItem>();
        item->m_nItemID = id;
        item->m_nItemCount = count;
        item->nOnlyInt = onlyId;
        item->m_nQuality = quality;
        return item;
    }
    static std::vector<std::int64_t> Order(const CPack& pack) {
        std::vector<std::int64_t> ids;
        for (const auto& item : pack.GetPackItems()) ids.push_back(item->nOnlyInt);
        return ids;
    }
    static std::vector<std::int32_t> Counts(const CPack& pack) {
        std::vector<std::int32_t> counts;
        for (const auto& item : pack.GetPackItems()) counts.push_back(item->m_nItemCount);
        return counts;
    }
};

TEST_F(PackTest, StacksGrowTo999AndTheHeroBagMergesToTheCap) {
    CPack bag(eType_Pack);
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kStone, 500, 1)), 0);
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kStone, 600, 2)), 0);  // 1100 > 999: a new entry
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kStone, 400, 3)), 0);  // onto the first stack
    EXPECT_EQ(Counts(bag), (std::vector<std::int32_t>{900, 600}));
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kStone, 5, 4, 3)), 0);  // another quality: its own stack
    EXPECT_EQ(bag.m_dicPackItem.Count(), 3);

    CPack hero(eType_SpoilExp);
    EXPECT_EQ(ItemLogicCommon::PushItem(hero, Item(kStone, 1999999990, 1)), 0);
    EXPECT_EQ(ItemLogicCommon::PushItem(hero, Item(kStone, 50, 2), false, false, false, true), 0);
    EXPECT_EQ(Counts(hero), (std::vector<std::int32_t>{2000000000}));
}

TEST_F(PackTest, RefusalsLeaveThePackAsItWas) {
    CommonXML::Instance().m_nBagMaxCount = 2;
    CPack bag(eType_Pack);
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, nullptr), 9);
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(99, 1, 5)), 9);  // not in the item table
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kSword, 1, 1)), 0);
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kSword, 1, 1)), 5);  // the only id is held
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kStone, 1, 1)), 5);  // also for a new stack
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kSword, 1, 2)), 0);
    EXPECT_EQ(ItemLogicCommon::GetNullBagCount(bag), 0);
    EXPECT_FALSE(ItemLogicCommon::CanAddItem(bag));
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kSword, 1, 3)), 6);
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kStone, 1, 3)), 6);
    // Task items and system pushes have 20 more cells.
    for (std::int64_t id = 10; id < 30; ++id)
        EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kSword, 1, id), false, false, false, false, true), 0);
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kLetter, 1, 40)), 6);
    EXPECT_EQ(bag.m_dicPackItem.Count(), 22);
    EXPECT_EQ(ItemLogicCommon::GetNullBagCount(bag), 0);
}

TEST_F(PackTest, TheMarketKeepsSecondOffersAsEntriesOfTheirOwn) {
    CPack market(eType_Market);
    for (std::int64_t id = 1; id <= 6; ++id) EXPECT_EQ(ItemLogicCommon::PushItem(market, Item(kSword, 1, id)), 0);
    EXPECT_EQ(ItemLogicCommon::PushItem(market, Item(kSword, 1, 7)), 6);
    CPack stones(eType_Market);
    for (std::int64_t id = 1; id <= 6; ++id) EXPECT_EQ(ItemLogicCommon::PushItem(stones, Item(kStone, 1, id)), 0);
    EXPECT_EQ(ItemLogicCommon::PushItem(stones, Item(kStone, 1, 7)), 0);  // a held item: no capacity test
    EXPECT_EQ(stones.m_dicPackItem.Count(), 7);
}

TEST_F(PackTest, PopsTakeTheFirstItemAndFreeItsPlace) {
    CPack bag(eType_Pack);
    ItemLogicCommon::PushItem(bag, Item(kStone, 4, 1));
    ItemLogicCommon::PushItem(bag, Item(kSword, 1, 2));
    ItemLogicCommon::PushItem(bag, Item(kStone, 996, 3));  // 1000 > 999: a second stack
    ItemLogicCommon::PushItem(bag, Item(kStone, 8, 4, 0));
    ASSERT_EQ(Counts(bag), (std::vector<std::int32_t>{12, 1, 996}));
    EXPECT_EQ(bag.PopItemByID(kStone, 10), 0);
    EXPECT_EQ(Counts(bag), (std::vector<std::int32_t>{2, 1, 996}));
    EXPECT_EQ(bag.PopItemByID(kStone, 10), 2);  // the first stack goes; the second stays
    EXPECT_EQ(Order(bag), (std::vector<std::int64_t>{2, 3}));
    EXPECT_EQ(bag.PopItemByID(kSword, 5), 0);  // exclusive: whole
    EXPECT_EQ(bag.PopItemByID(kSword, 1), 5);
    EXPECT_EQ(bag.PopItemByID(0, 1), 5);
    EXPECT_EQ(bag.PopItemByID(0xFFFF, 1), 5);
    EXPECT_EQ(bag.PopItemByID(99, 1), 9);
    // The id and the count whole: no 16-bit cut reaches the stones.
    EXPECT_EQ(bag.PopItemByID(kStone + 65536, 1), 9);
    EXPECT_EQ(bag.PopItemByID(kStone, -1), 9);
    EXPECT_EQ(bag.PopItemByID(kStone, 0), 9);
    EXPECT_EQ(bag.GetItemCount(kStone), 996);
    EXPECT_EQ(bag.PopItemByOnlyID(42), 4);
    EXPECT_EQ(ItemLogicCommon::PushItem(bag, Item(kSword, 1, 9)), 0);  // into the place of the sword removed last
    EXPECT_EQ(Order(bag), (std::vector<std::int64_t>{9, 3}));
    EXPECT_EQ(bag.GetItemByItemID(kStone)->nOnlyInt, 3);
}

TEST_F(PackTest, InitDataMakesAnExactCopyOfTheOtherBag) {
    CPack other(eType_Market);
    other.AddItem(Item(kStone, 7, 1));
    other.AddItem(Item(kSword, 1, 2));
    CPack bag(eType_Pack);
    bag.AddItem(Item(kStone, 3, 1));   // a key the other holds: the other's item wins
    bag.AddItem(Item(kLetter, 1, 9));  // a key it lacks: gone
    stage::LogCapture capture(false);
    bag.InitData(other);
    EXPECT_FALSE(capture.Contains(stage::LogLevel::Error, "has this item")) << "no duplicate logged";
    EXPECT_EQ(bag.m_ePackType, eType_Market);
    EXPECT_EQ(Order(bag), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(Counts(bag), (std::vector<std::int32_t>{7, 1}));
    EXPECT_NE(bag.GetItemByOnlyeID(1), other.GetItemByOnlyeID(1)) << "items are copied, not shared";
    bag.InitData(bag);
    EXPECT_EQ(Order(bag), (std::vector<std::int64_t>{1, 2})) << "a copy of itself changes nothing";
}

TEST_F(PackTest, CountsAreSummedWideAndHeldToTheInt32Range) {
    CPack hero(eType_SpoilExp);
    hero.AddItem(Item(kStone, CPack::kMaxCount, 1));
    hero.AddItem(Item(kStone, CPack::kMaxCount, 2));
    EXPECT_EQ(hero.GetItemTotal(kStone), 4000000000);
    EXPECT_EQ(hero.GetItemCount(kStone), 2147483647);
    hero.AddItem(Item(kSword, -2000000000, 3));
    hero.AddItem(Item(kSword, -2000000000, 4));
    EXPECT_EQ(hero.GetItemCount(kSword), -2147483648LL) << "a corrupt negative total does not wrap either";
    EXPECT_EQ(hero.GetItemTotal(0), 0);
}

}  // namespace
