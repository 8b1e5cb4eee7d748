// The drop, recharge product, shop, secret shop, refresh cost and fund
// tables: their parsed cells, indexes, lookups and the server's shown list.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "TervaloUtil/Tables/CDropItemTableFixture.h"
#include "TervaloUtil/Tables/CFundTableFixture.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "TervaloUtil/Tables/CSecretShopTableFixture.h"
#include "TervaloUtil/Tables/CShopTableFixture.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

using tabletest::Load;
using Cells = std::vector<std::pair<std::string_view, std::string_view>>;

// Writes small tables as text, loads them and checks what loading derives: parsed lists, indexes
// by other keys, and fallbacks for ids that are not there. Rows go as column and cell pairs
// through LoadRows into a fixture, whose text tabletest::Load turns into a shared table. Some of
// these tables keep static state, so each test first creates this guard, which resets it on entry
// and again on exit. The guard has to be created before the first load and live until the test
// ends.
struct CleanShops : tabletest::CleanTables {
    CleanShops() { Reset(); }
    ~CleanShops() { Reset(); }
    static void Reset() {
        CDiamondTable::ResetStatics();
        CShopTable::ResetStatics();
        CSecretShopTable::ResetStatics();
    }
};

// Neither type can be deduced from the arguments, so a caller names both and must pair a table
// with its own fixture. The cells are string views: their text must outlive the call, as string
// literals do.
template <class Table, class Fixture>
std::shared_ptr<Table> LoadRows(const std::vector<Cells>& rows) {
    Fixture f;
    for (const Cells& r : rows) f.Row(r);
    return Load<Table>(f.Text());
}

std::shared_ptr<CDiamondTable> LoadDiamonds(const std::vector<Cells>& rows) {
    return LoadRows<CDiamondTable, CDiamondTableFixture>(rows);
}

// Keeps order and duplicates, so comparing the result checks the sequence of rows as well as which
// rows are there. Each element is dereferenced and must not be null.
template <class Rows>
std::vector<std::int32_t> Ids(const Rows& rows) {
    std::vector<std::int32_t> out;
    for (const auto& r : rows) out.push_back(r->m_nID);
    return out;
}

TEST(DropItemTable, ElementsOfThreePartsInCellOrder) {
    CleanShops clean;
    const auto t = LoadRows<CDropItemTable, CDropItemTableFixture>(
        {{{"m_nID", "1"}, {"m_strRandInfo", "1*7*30000|2*9|3*5*20000"}}, {{"m_nID", "2"}}});
    // The middle piece 2*9 has two parts and is left out, so the element starting with 3 moves up
    // to index 1.
    EXPECT_EQ(t->GetDropItemPair(1)->m_lstElement,
              (std::vector<CDropItemElement>{{1, 7, 30000}, {3, 5, 20000}}));
    EXPECT_TRUE(t->GetDropItemPair(2)->m_lstElement.empty());
}

TEST(DiamondTable, PricesDescriptionsAndItems) {
    CleanShops clean;
    stage::LogCapture log;
    const auto t = LoadDiamonds({{{"m_nID", "1"},
                                  {"m_strRMB", "￥6"},
                                  {"m_strRMBES", "$0.99"},
                                  {"m_strDesc", "A\\nB"},
                                  {"m_strGetItem", "1001*2|7|1002*3"},
                                  {"m_strOnceDayGetItem", "2001*1"},
                                  {"m_bIsShow", "True"}},
                                 {{"m_nID", "2"}, {"m_strRMB", "￥six"}}});
    const auto& one = *t->GetDiamondPair(1);
    EXPECT_EQ(one.RMB(), 6.0f);
    EXPECT_EQ(one.m_fRMBES, 0.99f);
    // The cell holds a backslash followed by the letter n; loading turns that pair into one line
    // break.
    EXPECT_EQ(one.m_strDesc, "A\nB");
    // The piece 7 has no count and is dropped, which puts 1002 at index 1 rather than 2.
    ASSERT_EQ(one.m_lstGetItem.size(), 2u);
    EXPECT_EQ(one.m_lstGetItem[1].nItemID, 1002);
    ASSERT_EQ(one.m_lstOnceDayGetItem.size(), 1u);
    EXPECT_EQ(one.m_lstOnceDayGetItem[0].nCnt, 1);
    EXPECT_TRUE(one.HaveItem());
    EXPECT_FALSE(one.m_bIsShow) << "every row is hidden after load";
    EXPECT_EQ(t->GetDiamondPair(2)->RMB(), 0.0f) << "no number";
    // Counted after RMB() was called on row 2, so the number holds whether the price is read at
    // load or on that call.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u) << "the two-part-less item piece and the price";

    const auto cells = tabletest::ReadCells(tabletest::Export(*t));
    // Column 15 is found by position, so a column added before it would shift this check.
    EXPECT_EQ(cells[0][15], "A\\nB") << "the backslash-n pair, so the file reads back";
}

TEST(DiamondTable, ServerListShowsRowsAndNeverHidesThem) {
    CleanShops clean;
    auto t = LoadDiamonds({{{"m_nID", "3"}}, {{"m_nID", "4"}}, {{"m_nID", "5"}}});
    // Reads the flags afresh at each call, so it shows the state after the latest InitServerData.
    const auto shown = [&] {
        std::vector<std::int32_t> out;
        for (const auto& r : t->m_lst) {
            if (r->m_bIsShow) out.push_back(r->m_nID);
        }
        return out;
    };
    t->InitServerData("3|5|999");
    // 999 belongs to no row and changes nothing.
    EXPECT_EQ(shown(), (std::vector<std::int32_t>{3, 5}));
    t->InitServerData("4");
    // This list names 4 alone, yet 3 and 5 stay shown: successive lists add up.
    EXPECT_EQ(shown(), (std::vector<std::int32_t>{3, 4, 5}));
    t->InitServerData("");
    // The capture starts after the empty list was sent, so the count below covers the last call
    // alone.
    stage::LogCapture log;
    t->InitServerData("x|3");
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << "the piece that is no number is skipped";
    EXPECT_EQ(shown(), (std::vector<std::int32_t>{3, 4, 5}));
}

TEST(DiamondTable, IndexesAndLookups) {
    CleanShops clean;
    stage::LogCapture log;
    auto t = LoadDiamonds({
        {{"m_nID", "1"}, {"m_strSendString", "pack.a"}, {"m_nCanBuyCount", "1"}, {"m_strGetBuff", "7|0|9"},
         {"m_strShowType", "Day"}, {"m_nTimesCard", "1"}, {"m_nCradTimeID", "1"}, {"m_nQuestID", "501"}},
        {{"m_nID", "2"}, {"m_strSendString", "pack.a"}, {"m_nCanBuyCount", "2"}, {"m_strGetBuff", "9"},
         {"m_strShowType", "Nope"}, {"m_nTimesCard", "1"}, {"m_nCradTimeID", "1"}},
        {{"m_nID", "3"}, {"m_strSendString", ""}, {"m_strShowType", "Day"}},
    });
    EXPECT_EQ(t->m_lstRecover, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(t->GetDiamondPairBySendString("pack.a")->m_nID, 1) << "first in file order";
    EXPECT_EQ(t->GetDiamondPairBySendString("PACK.A"), nullptr);
    EXPECT_EQ(t->GetDiamondPairBySendString(""), nullptr) << "an empty identifier never matches";

    // Buff 9 is the third piece of row 1 and the sole piece of row 2, so both ids are listed.
    EXPECT_EQ(*t->GetDiamondBuffList(9), (std::vector<std::int32_t>{1, 2}));
    // The table does not index buff 0, but the row still finds it at position 0. The zero keeps
    // its place in the row's list, which is why 9 is found at position 2.
    EXPECT_EQ(t->GetDiamondBuffList(0), nullptr);
    const auto& row = *t->GetDiamondPair(1);
    EXPECT_EQ(row.GetBuffIndexByID(0), 0);
    EXPECT_EQ(row.GetBuffIndexByID(9), 2);
    EXPECT_EQ(row.GetBuffIndexByID(8), -1);

    // Day stands for type 2. A type without rows, such as 4, gives null instead of an empty list,
    // so callers must test the pointer.
    EXPECT_EQ(Ids(*t->GetDiamondListByType(2)), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(Ids(*t->GetDiamondListByType(0)), (std::vector<std::int32_t>{2})) << "unknown show type";
    EXPECT_EQ(t->GetDiamondListByType(4), nullptr);

    // Rows 1 and 2 both claim card 1. The earlier row keeps the key, and its quest 501 is the
    // answer for that card; a card that is not there answers 0.
    EXPECT_EQ(t->GetCardCount(), 1) << "card 1 of row 2 is a repeated key";
    EXPECT_EQ(t->GetCardPair(1)->m_nID, 1);
    EXPECT_EQ(t->GetQuestByCard(1), 501);
    EXPECT_EQ(t->GetQuestByCard(2), 0);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 2u) << "the unknown show type and the repeated card";

    EXPECT_EQ(Ids(t->GetDiamonList()), (std::vector<std::int32_t>{1, 2, 3}));
    // Here ClearData leaves rows and card index in place, unlike CFundTable, whose ClearData
    // empties its index.
    t->ClearData();
    EXPECT_EQ(t->m_lst.size(), 3u) << "ClearData keeps the rows";
    EXPECT_EQ(t->GetCardCount(), 1);
}

TEST(ShopTables, TypesExportAndPrices) {
    CleanShops clean;
    stage::LogCapture log;
    const auto shop = LoadRows<CShopTable, CShopTableFixture>(
        {{{"m_nID", "1"}, {"m_strType", "Hero"}, {"m_nSubjectMatterID", "77"}, {"m_nPrice", "2000000000"}},
         {{"m_nID", "2"}, {"m_strType", "WuPin"}, {"m_nSubjectMatterID", "88"}}});
    const auto secret = LoadRows<CSecretShopTable, CSecretShopTableFixture>(
        {{{"m_nID", "1"}, {"m_strType", "Hero"}, {"m_nPrice", "-3"}}});
    // The two shops have separate type names: Hero is known to the first and gives None in the
    // second. On export the known name is written as Hero|Hero and the unknown one as an empty
    // cell.
    EXPECT_EQ(CShopTable::GetType("Hero"), eShop_Type::eType_Hero);
    EXPECT_EQ(CSecretShopTable::GetType("Hero"), eSecretShop_Type::eType_None);
    EXPECT_EQ(tabletest::ReadCells(tabletest::Export(*shop))[0][5], "Hero|Hero");
    EXPECT_EQ(tabletest::ReadCells(tabletest::Export(*secret))[0][5], "");
    // A lower bound, since both the load and the direct GetType call meet the unknown name while
    // the capture is active.
    EXPECT_GE(log.Count(stage::LogLevel::Error), 1u);

    // 2000000000 still fits in 32 bits, so the value checks alone would not notice a narrower
    // field.
    static_assert(std::is_same_v<decltype(CShopPair::m_sPrice), std::int64_t>);
    EXPECT_EQ(shop->GetShopPair(1)->m_sPrice, 2000000000);
    EXPECT_EQ(secret->GetSecretShopPair(1)->m_sPrice, -3);
    EXPECT_EQ(shop->GetShopPair(1)->GetPrice(false), 2000000000);
    EXPECT_EQ(shop->GetShopPairByItemID(77)->m_nID, 1) << "hero goods too";
    EXPECT_EQ(shop->GetShopPairByItemID(88)->m_nID, 2);
    EXPECT_EQ(shop->GetShopPairByItemID(5), nullptr);
}

TEST(RefreshConsumeTable, LookupPastTheEndAndFreeCounts) {
    CleanShops clean;
    const auto t = LoadRows<CRefreshConsumeTable, CRefreshConsumeTableFixture>({
        {{"m_nid", "1"}, {"m_nCartSliver", "0"}, {"m_nPeachMapCount", "0"}, {"m_strShopMoneyRate", "10|20|30"}},
        {{"m_nid", "2"}, {"m_nCartSliver", "0"}, {"m_nPeachMapCount", "1"}},
        {{"m_nid", "3"}, {"m_nCartSliver", "50"}, {"m_nPeachMapCount", "1"}},
        {{"m_nid", "4"}, {"m_nCartSliver", "100"}, {"m_nPeachMapCount", "1"}},
    });
    // An id that exists gives its own row. Both 7, past the end, and 0, before the start, give the
    // last row, id 4.
    EXPECT_EQ(t->GetRefreshConsumePairEx(2)->m_nid, 2);
    EXPECT_EQ(t->GetRefreshConsumePairEx(7)->m_nid, 4);
    EXPECT_EQ(t->GetRefreshConsumePairEx(0)->m_nid, 4);
    // Counts rows whose cost is zero: the cart costs 0, 0, 50, 100 give 2, and the peach map costs
    // 0, 1, 1, 1 give 1.
    EXPECT_EQ(t->GetCartFreeCount(), 2);
    EXPECT_EQ(t->GetPeachMapFreeCount(), 1);
    EXPECT_EQ(t->GetRefreshConsumePair(1)->m_lstMarketMoneyRate, (std::vector<std::int32_t>{10, 20, 30}));
    const auto empty = LoadRows<CRefreshConsumeTable, CRefreshConsumeTableFixture>({});
    // Without rows there is no last row to fall back on, so this lookup can still return null.
    EXPECT_EQ(empty->GetRefreshConsumePairEx(1), nullptr);
}

TEST(FundTable, FundsByProductInFileOrderAndEmptiedWithTheRows) {
    CleanShops clean;
    auto t = LoadRows<CFundTable, CFundTableFixture>({{{"m_nID", "1"}, {"m_nDiamondID", "12"}},
                                                      {{"m_nID", "2"}, {"m_nDiamondID", "13"}},
                                                      {{"m_nID", "3"}, {"m_nDiamondID", "12"}}});
    ASSERT_EQ(t->m_dicFund.Count(), 2);
    EXPECT_EQ(Ids(*t->m_dicFund.Find(12)), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(Ids(*t->m_dicFund.Find(13)), (std::vector<std::int32_t>{2}));
    // A null fund is ignored and adds no entry to the index.
    t->SetFund(nullptr);
    EXPECT_EQ(t->m_dicFund.Count(), 2);
    t->ClearData();
    EXPECT_TRUE(t->m_dicFund.Empty()) << "its rows are freed with m_lst";
}

}  // namespace
