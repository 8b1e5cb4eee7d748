// The item catalogue: quality weights, exchange and bonus cells, the market
// lists and draw, the slot conversions, the shown type names and the
// predicates that convert the kept name at each call.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"

#include <gtest/gtest.h>

namespace {

using tabletest::Load;
using Cells = std::vector<std::pair<std::string_view, std::string_view>>;

// CleanTables is a base here, so it is set up before the first reset and torn down after the last
// one.
struct CleanItems : tabletest::CleanTables {
    CleanItems() { CItemTable::ResetStatics(); }
    ~CleanItems() { CItemTable::ResetStatics(); }
};

// Makes one table row per entry of rows. A test names just the columns it cares about, and leaving
// a column out is itself a case in several tests below.
std::shared_ptr<CItemTable> LoadRows(const std::vector<Cells>& rows) {
    CItemTableFixture f;
    for (const Cells& r : rows) f.Row(r);
    return Load<CItemTable>(f.Text());
}

// Keeps the order of the list, so comparisons made with it check the filing order as well as the
// members. The pointers must not be null.
std::vector<std::int32_t> Ids(const std::vector<std::shared_ptr<CItemPair>>& rows) {
    std::vector<std::int32_t> out;
    for (const auto& r : rows) out.push_back(r->m_nID);
    return out;
}

// The weights are summed in cell order and the first quality whose running sum exceeds the rate is
// drawn. For 1*60|2*30|3*10 at rate 60, the sum 60 does not exceed it but 90 does, so the answer
// is 2. A weight of 0 can never be drawn, and when no sum exceeds the rate, as with 2*0|3*50 at
// 50, the answer falls back to 1.
TEST(ItemTable, RandQualityWalksTheWeightsInCellOrder) {
    CleanItems clean;
    struct Case {
        std::string_view cell;
        std::int32_t rate;
        std::int32_t quality;
    };
    const Case cases[] = {
        {"1*60|2*30|3*10", 0, 1},  {"1*60|2*30|3*10", 59, 1}, {"1*60|2*30|3*10", 60, 2},
        {"1*60|2*30|3*10", 89, 2}, {"1*60|2*30|3*10", 90, 3}, {"1*60|2*30|3*10", 99, 3},
        {"2*0|3*50", 0, 3},        {"2*0|3*50", 49, 3},       {"2*0|3*50", 50, 1},
        {"2*0|3*50", 99, 1},       {"1*0|4*20", 0, 4},        {"", 0, 1},
        // Summed wide: two huge weights do not wrap the sum below the rate.
        {"5*2147483647|6*2147483647", 2147483647, 6},
    };
    // In the last case the first sum equals the rate and the second, 4294967294, exceeds it,
    // giving 6. Kept in 32 bits that sum would turn negative and the answer would be the fallback
    // 1.
    for (const Case& c : cases) {
        const auto t = LoadRows({{{"m_nID", "1"}, {"m_strQuality", c.cell}}});
        EXPECT_EQ(t->GetItemPair(1)->RandQuality(c.rate), c.quality) << c.cell << " at " << c.rate;
    }
    const auto empty = LoadRows({{{"m_nID", "1"}}});
    EXPECT_EQ(empty->GetItemPair(1)->GetFirstQuality(), 1);
    // The first quality is the first one written, whatever its weight or number: 4 with weight 0
    // comes before 2.
    EXPECT_EQ(LoadRows({{{"m_nID", "1"}, {"m_strQuality", "4*0|2*9"}}})->GetItemPair(1)->GetFirstQuality(), 4);
}

TEST(ItemTable, QualityNamedTwiceKeepsTheFirstWeight) {
    CleanItems clean;
    stage::LogCapture log;
    const auto t = LoadRows({{{"m_nID", "7"}, {"m_strQuality", "1*60|1*30|2*10"}}});
    const auto& rates = t->GetItemPair(7)->m_dicQualityRate;
    // The second weight of quality 1 is dropped, not added: 60 stays, neither 30 nor 90. The
    // comparison also fixes the order of the entries.
    EXPECT_EQ(std::vector(rates.begin(), rates.end()),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 60}, {2, 10}}));
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u);
}

TEST(ItemTable, ExchangeNeedsExactlyTwoPieces) {
    CleanItems clean;
    const auto t = LoadRows({{{"m_nID", "1"}, {"m_strExChangeInfo", "5|2001"}},
                             {{"m_nID", "2"}, {"m_strExChangeInfo", "5"}},
                             {{"m_nID", "3"}, {"m_strExChangeInfo", "5|2001|3"}},
                             {{"m_nID", "4"}}});
    const auto& one = *t->GetItemPair(1);
    EXPECT_TRUE(one.IsExChange());
    EXPECT_EQ(std::make_pair(one.m_nNeedNumber, one.m_nExChangeItemID), std::make_pair(5, 2001));
    for (std::int32_t id : {2, 3, 4}) {
        const auto& r = *t->GetItemPair(id);
        EXPECT_FALSE(r.IsExChange()) << id;
        // One piece, three pieces and no cell at all end in the same state, 0 and 65535, so a
        // malformed cell leaves no half-read exchange behind.
        EXPECT_EQ(std::make_pair(r.m_nNeedNumber, r.m_nExChangeItemID), std::make_pair(0, 65535)) << id;
    }
}

// The two bad forms differ in what they leave. Row 11 is logged yet keeps its three numbers, while
// row 12, with two parts, is logged and keeps none.
TEST(ItemTable, AttributeBonusKeepsThreeOrFourPartsAndLogsBadForms) {
    CleanItems clean;
    stage::LogCapture log;
    const auto t = LoadRows({{{"m_nID", "11"}, {"m_strAddPro", "3*2*10"}},
                             {{"m_nID", "12"}, {"m_strAddPro", "1*2"}},
                             {{"m_nID", "13"}, {"m_strAddPro", "2*5*7*1"}}});
    const auto& bad = *t->GetItemPair(11);
    EXPECT_EQ(std::vector<std::int32_t>({bad.m_nAttrPro, bad.m_nAddProType, bad.m_nAddProValue}),
              (std::vector<std::int32_t>{3, 2, 10}));
    EXPECT_TRUE(bad.IsAddMainRolePro()) << "three parts leave the target flag 0";
    const auto& few = *t->GetItemPair(12);
    EXPECT_EQ(std::vector<std::int32_t>({few.m_nAttrPro, few.m_nAddProType, few.m_nAddProValue}),
              (std::vector<std::int32_t>{0, 0, 0}));
    const auto& four = *t->GetItemPair(13);
    EXPECT_EQ(four.m_nIsAddMainRolePro, 1);
    // The flag reads inverted: a fourth part of 1 makes IsAddMainRolePro() false, and 0 makes it
    // true.
    EXPECT_FALSE(four.IsAddMainRolePro());
    std::vector<std::string> errors;
    for (const auto& e : log.Entries()) {
        if (e.level == stage::LogLevel::Error) errors.push_back(e.message);
    }
    // The whole list is compared, so the message texts, the row order and the silence of row 13
    // are all fixed.
    EXPECT_EQ(errors, (std::vector<std::string>{"item.csv ID:11  AddPro:3*2*10's AttrPro Type Error!!!!",
                                                        "item.csv ID:12  AddPro:1*2Error!!!!"}));
}

TEST(ItemTable, ObtainedItemsSplitOnTheFixedCharacters) {
    CleanItems clean;
    // Changing the configured separator must not affect this cell, which still splits on '|' and
    // '*'. The middle piece "7" has no count and is passed over without ending the reading.
    GlobleConfig::m_cSplitSymbol_Part = ';';
    const auto t = LoadRows({{{"m_nID", "1"}, {"m_strObtainItemInfo", "1001*2|7|1002*3"}}});
    const auto& items = t->GetItemPair(1)->m_lstObtainItem;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::make_pair(items[0].m_nItemID, items[0].m_nItemCountMax), std::make_pair(1001, 2));
    EXPECT_EQ(std::make_pair(items[1].m_nItemID, items[1].m_nItemCountMax), std::make_pair(1002, 3));
}

TEST(ItemTable, MarketRowsAreFiledByTheFirstKindThatHolds) {
    CleanItems clean;
    // The rows made here differ only in id, type and suit. Cells holds string views, so the
    // arguments must outlive the loading; string literals do.
    const auto market = [](std::string_view id, std::string_view type, std::string_view suit) {
        return Cells{{"m_nID", id},          {"m_strType", type},        {"m_bIsShopItem", "True"},
                     {"m_nUseGold", "10"},   {"m_nShopShowCount", "1"}, {"m_nSuitID", suit}};
    };
    auto t = LoadRows({market("1", "Material", "0"), market("2", "Prop", "0"), market("3", "Equip", "4"),
                       market("4", "Equip", "0"), market("5", "Skill", "0"), market("6", "DanYao", "0"),
                       {{"m_nID", "7"}, {"m_strType", "Material"}, {"m_bIsShopItem", "True"}, {"m_nShopShowCount", "1"}}});
    EXPECT_EQ(Ids(t->m_lstCanRand), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6})) << "7 has no price";
    // Row 3 is equipment with a suit and appears under the suit kind alone, so the suit check has
    // to come before the equipment check. Row 4, with suit 0, falls through to equipment.
    const std::pair<eMarketType, std::vector<std::int32_t>> lists[] = {
        {eMT_Material, {1}}, {eMT_Other, {2}}, {eMT_Suit, {3}}, {eMT_Equip, {4}}, {eMT_Skill, {5}}};
    for (const auto& [kind, ids] : lists) {
        const auto* list = t->m_dicMarketRand.Find(kind);
        ASSERT_NE(list, nullptr) << kind;
        EXPECT_EQ(Ids(*list), ids) << kind;
    }
    EXPECT_EQ(t->m_dicMarketRand.Count(), 5) << "the pill is in no market list";

    // A draw is an index into m_lstCanRand, not an id: 5 picks the sixth row, id 6, and 0 picks id
    // 1. The pill can thus be drawn although no market list holds it.
    stage::ChanceSource::GetInstance().QueueDraws({5, 0});
    EXPECT_EQ(t->RandItem()->m_nID, 6);
    EXPECT_EQ(t->RandItem()->m_nID, 1);
    // A null row is ignored, so the skill list keeps its single entry.
    t->InsertMarketItem(eMT_Skill, nullptr);
    EXPECT_EQ(t->m_dicMarketRand.Find(eMT_Skill)->size(), 1u);
    t->ClearData();
    EXPECT_EQ(t->RandItem(), nullptr);
}

TEST(ItemTable, SlotConversions) {
    CleanItems clean;
    CItemTable::LoadEnumType();
    const std::pair<std::string_view, std::int32_t> parts[] = {
        {"Shoe", eShoePart},     {"Armor", eArmourPart}, {"Weapon", eWeaponItemPart}, {"Necklace", eAccouterment},
        {"Ring", eRing},         {"Accessory", erBangle}, {"", eMaxPart}};
    for (const auto& [name, part] : parts) {
        EXPECT_EQ(CItemTable::GetEquipPartType(name), part) << name;
        // For a real slot, going from name to part to type must give the same type as going from
        // the name directly. The empty name yields eMaxPart, which is no slot and is left out of
        // the round trip.
        if (part != eMaxPart) {
            EXPECT_EQ(CItemTable::GetEquipTypeByPart(part), static_cast<std::int32_t>(CItemTable::GetEquipType(name)));
        }
    }
    // Part and type numbers are not interchangeable: part 2 is type 3. Parts outside the slots,
    // tried at -1 and 6, give type 0.
    EXPECT_EQ(CItemTable::GetEquipTypeByPart(2), 3);
    EXPECT_EQ(CItemTable::GetEquipTypeByPart(-1), 0);
    EXPECT_EQ(CItemTable::GetEquipTypeByPart(6), 0);
}

TEST(ItemTable, ClearDataEmptiesTheRowListsAndKeepsTheShownTypeNames) {
    CleanItems clean;
    auto t = LoadRows({{{"m_nID", "1"}, {"m_strEquipType", "Ring"}, {"m_strEquipShow", "戒指"}},
                       {{"m_nID", "2"}, {"m_strEquipType", "Ring"}, {"m_strEquipShow", "指环"}},
                       {{"m_nID", "3"}, {"m_strChildType", "Grow"}, {"m_nAddStarExp", "5"}}});
    // Both rows name the Ring type and the first shown name stays. A type that no row names, such
    // as 3, gives an empty string.
    EXPECT_EQ(t->GetEquipTypeShow(2), "戒指");
    EXPECT_EQ(t->GetEquipTypeShow(3), "");
    EXPECT_EQ(Ids(t->m_lstGrowItem), (std::vector<std::int32_t>{3}));
    EXPECT_TRUE(t->m_dicAddStarExp.ContainsKey(3));
    t->ClearData();
    EXPECT_TRUE(t->m_lstGrowItem.empty());
    EXPECT_TRUE(t->m_dicAddStarExp.Empty());
    EXPECT_EQ(t->GetItemPair(1), nullptr);
    // The shown names outlive the rows they came from, so this lookup still answers when
    // GetItemPair(1) no longer does.
    EXPECT_EQ(t->GetEquipTypeShow(2), "戒指");
}

TEST(ItemTable, PredicatesConvertTheKeptNameAtEachCall) {
    CleanItems clean;
    auto t = LoadRows({{{"m_nID", "1"}, {"m_strType", "Nope"}, {"m_nSuitID", "3"}}});
    // Refers into the table's own list, so the row edited below is the stored one; the reference
    // holds only while that list is unchanged.
    const auto& row = t->m_lst.front();
    {
        stage::LogCapture log;
        EXPECT_FALSE(row->IsEquip());
        EXPECT_FALSE(row->IsSuit());
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u) << "logged again at each call";
    }
    row->m_strType = "Equip";
    EXPECT_TRUE(row->IsEquip());
    // The suit number was 3 from the start, yet IsSuit() was false above: it also needs the type
    // to be equipment.
    EXPECT_TRUE(row->IsSuit());
    EXPECT_TRUE(row->IsExclusive());
    EXPECT_EQ(row->GetTuJianType(), 3);
    // The forge's make materials have a cell text of their own.
    row->m_strType = "Equipment";
    EXPECT_TRUE(row->IsEquipment());
    // The two names are matched whole: "Equipment" does not count as "Equip", though IsExclusive()
    // accepts both.
    EXPECT_FALSE(row->IsEquip());
    EXPECT_TRUE(row->IsExclusive());
}

}  // namespace
