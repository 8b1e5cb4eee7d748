// Achievement rewards, the altar buffs' attributes, the buildings' fly maps
// and hero count, the carts' rewards and reward windows, and the shops of
// goods (cart shop and tournament shop share their rules).

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CAchievementTableFixture.h"
#include "TervaloUtil/Tables/CAltarBuffTableFixture.h"
#include "TervaloUtil/Tables/CBuildTableFixture.h"
#include "TervaloUtil/Tables/CCartShopTableFixture.h"
#include "TervaloUtil/Tables/CCartTableFixture.h"
#include "TervaloUtil/Tables/CTournShopTableFixture.h"
#include "tests/TestPaths.h"
#include "Utilites/Defines/CommonDefine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Export;
using tabletest::Load;
using tabletest::ReadCells;

using Ints = std::vector<std::int32_t>;

// A vector of pairs compares the order of the entries as well as their values, and lets a whole
// map be checked in one expectation.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const stage::OrderedMap<K, V>& map) {
    std::vector<std::pair<K, V>> out;
    for (const auto& [k, v] : map) out.emplace_back(k, v);
    return out;
}

using IntPairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

TEST(AchievementTable, RewardsInCellOrderAndTheLevelKind) {
    CleanTables clean;
    CAchievementTableFixture f;
    // Bars separate the rewards and a star separates item from count, so the cell gives 1001 twice
    // and 1002 five times. The second row leaves the cell out and gets an empty list.
    f.Row({{"m_nID", "1"}, {"m_strRewardItemInfo", "1001*2|1002*5"}, {"m_strType", "Level"}, {"m_strName", "n"}});
    f.Row({{"m_nID", "2"}});
    const auto t = Load<CAchievementTable>(f.Text());
    EXPECT_EQ(t->GetAchievementPair(1)->lstRewardItem, (std::vector<CAchRewardItem>{{1001, 2}, {1002, 5}}));
    EXPECT_TRUE(t->GetAchievementPair(2)->lstRewardItem.empty());
    EXPECT_EQ(CAchievementTable::GetType(t->GetAchievementPair(1)->m_strType), eAchievement_Type::eType_level);
    EXPECT_EQ(t->GetAchievementPair(1)->strName(), "n");
}

TEST(AltarBuffTable, AttributeBonusesAndTheEntryThatIsNoPair) {
    CleanTables clean;
    LogCapture log;
    CAltarBuffTableFixture f;
    // An entry needs exactly two parts. 3*10 becomes key 3 with value 10; 4*1*2 has three parts
    // and is dropped with one error, while the rest of the row still loads.
    f.Row({{"m_nID", "9"}, {"m_strAddProLV2", "3*10|4*1*2"}, {"m_nKeepTimeOfStatus", "600"}});
    f.Row({{"m_nID", "10"}});
    const auto t = Load<CAltarBuffTable>(f.Text());
    const auto row = t->GetAltarBuffPair(9);
    EXPECT_EQ(Entries(row->m_dicAddProLV2), (IntPairs{{3, 10}}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    // The message puts the ID and the cell text together without a space: ID 9 followed by 3*10
    // reads as 93*10.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AltarBuff.CSV ID=93*10|4*1*2 Error!!!"));
    EXPECT_EQ(row->GetKeepTime(true), 600);
    EXPECT_TRUE(t->GetAltarBuffPair(10)->m_dicAddProLV2.Empty());
}

TEST(BuildTable, RoomFlyMapsHeroCountAndBuildingsPerMap) {
    CleanTables clean;
    CBuildTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strBuildType", "Room"}, {"m_nFlyMapID", "0"}, {"m_nMapID", "5"}});
    // The type cell may carry a second text after the bar; the row still counts as a room, just
    // like the plain "Room" above.
    f.Row({{"m_nID", "2"}, {"m_strBuildType", "Room|房间"}, {"m_nFlyMapID", "301"}, {"m_nMapID", "5"}});
    f.Row({{"m_nID", "3"}, {"m_strBuildType", "Hero"}, {"m_nFlyMapID", "302"}, {"m_strNpcOpeList", "4|7"}});
    f.Row({{"m_nID", "4"}, {"m_strBuildType", "Hero"}});
    const auto t = Load<CBuildTable>(f.Text());
    EXPECT_FALSE(t->IsFlyToMap(0)) << "a room lists map 0, which is never a fly map";
    EXPECT_TRUE(t->IsFlyToMap(301));
    EXPECT_FALSE(t->IsFlyToMap(302)) << "only rooms";
    // Of the fly maps 0, 301 and 302 only 301 is kept: 0 is no map to fly to, and 302 belongs to a
    // Hero building.
    EXPECT_EQ(t->m_lstFlyToMapID, Ints{301});
    EXPECT_EQ(t->m_nHeroCount, 2);
    EXPECT_EQ(t->GetBuildPair(2)->m_eBuildType, eBuild_BuildType::eBuildType_Room);
    EXPECT_EQ(t->GetBuildPair(3)->m_lstNpcOpe, (Ints{4, 7}));
    EXPECT_EQ(t->GetBuildCountByMap(5), 2);
    // Map 0 is also what a row without a map would be expected to hold, so the empty table shows
    // that no building is counted when there are no rows.
    EXPECT_EQ(Load<CBuildTable>(CBuildTableFixture().Text())->GetBuildCountByMap(0), 0);
}

TEST(CartTable, RewardsOfItemAndCountAbove0AndTheHighestQuality) {
    CleanTables clean;
    CCartTableFixture f;
    // Only 1002*3 survives. 1001*0 has no count, 1003*1*1 has three parts and 0*4 has no item.
    f.Row({{"m_nID", "1"}, {"m_strReward", "1001*0|1002*3|1003*1*1|0*4"}});
    f.Row({{"m_nID", "5"}});
    f.Row({{"m_nID", "2"}});
    const auto t = Load<CCartTable>(f.Text());
    EXPECT_EQ(Entries(t->GetCartPair(1)->m_dicRewardItem), (IntPairs{{1002, 3}}));
    // The maximum is taken over all rows, neither from the last one, which is 2, nor from the
    // number of rows, which is 3.
    EXPECT_EQ(t->GetMaxQuality(), 5) << "3 and 4 are missing";
    EXPECT_EQ(t->GetCartPair(5)->GetRewardScale(100), nullptr);
}

TEST(CartTable, TheRewardWindowOfATime) {
    CleanTables clean;
    CCartTableFixture f;
    // A window is start, end and scale, in that order. 1*2 has only two parts and is dropped,
    // which leaves two windows.
    f.Row({{"m_nID", "1"}, {"m_strRewardScale", "3600*7200*2|43200*46800*3|1*2"}});
    const auto row = Load<CCartTable>(f.Text())->GetCartPair(1);
    ASSERT_EQ(row->m_lstRewardScale.size(), 2u);
    struct Case {
        std::int32_t time;
        std::int32_t scale;
        bool inside;
    };
    // A time outside the windows still gets one: the next to come, or the last when all are over.
    // So 10000 gives the window from 43200 to 46800 with scale 3, and 50000 gives it too. A caller
    // must ask IsInTime before applying the scale. Both ends belong to the window, as 3600, 7200
    // and 46800 show.
    for (const Case& c : {Case{100, 2, false}, Case{3600, 2, true}, Case{5000, 2, true}, Case{7200, 2, true},
                          Case{10000, 3, false}, Case{46800, 3, true}, Case{50000, 3, false}}) {
        const CCartRewardScaleInfo* window = row->GetRewardScale(c.time);
        ASSERT_NE(window, nullptr) << c.time;
        EXPECT_EQ(window->m_nScale, c.scale) << c.time;
        EXPECT_EQ(window->IsInTime(c.time), c.inside) << c.time;
    }
}

// The carts the client is shipped with: four qualities, each with its
// rewards and the two windows of the day, read without a fault.
TEST(CartTable, TheBundledCartsLoadWithoutAFault) {
    CleanTables clean;
    LogCapture log;
    // The file is opened in binary mode so that the table gets its bytes unchanged, line ends
    // included, on every platform.
    std::ifstream in(std::filesystem::path(TERVALO_SOURCE_DIR) / "content/source/csv/Cart.csv", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto t = Load<CCartTable>(text);
    // This must stop the test, since the lines below go through the pointer.
    ASSERT_TRUE(t);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(t->GetMaxQuality(), 4);
    for (std::int32_t quality = 1; quality <= 4; ++quality) {
        const auto row = t->GetCartPair(quality);
        ASSERT_TRUE(row) << quality;
        EXPECT_GT(row->m_nNeedTime, 0) << quality;
        EXPECT_GT(row->m_nRewardCartMoney, 0) << quality;
        EXPECT_EQ(row->m_dicRewardItem.Count(), 1) << quality;
        EXPECT_EQ(row->m_lstRewardScale.size(), 2u) << quality;
    }
}

// The two shops of goods load alike.
template <class Table, class Fixture>
void ShopRules() {
    // Both shops run through this one body, so a rule changed in one table alone fails in that
    // shop's test and passes in the other.
    CleanTables clean;
    LogCapture log;
    Fixture f;
    // The price is the largest signed 32-bit value, which must come back whole both from m_sPrice,
    // compared in 64 bits, and from GetPrice. In the item list the lone 7 has no count and is
    // dropped, so 1002 moves up to index 1.
    f.Row({{"m_nID", "1"}, {"m_nPrice", "2147483647"}, {"m_strObtainItemInfo", "1001*2|7|1002*1"},
           {"m_strName", "new"}, {"m_strNameES", "old"}, {"m_strType", "WuPin"}});
    f.Row({{"m_nID", "2"}, {"m_strType", "Hero"}});
    const auto t = Load<Table>(f.Text());
    const auto row = t->m_dic.Find(1)->get();
    EXPECT_EQ(row->m_sPrice, std::int64_t{2147483647});
    ASSERT_EQ(row->m_lstObtainItem.size(), 2u);
    EXPECT_EQ(row->m_lstObtainItem[1].m_nItemID, 1002);
    EXPECT_EQ(row->m_lstObtainItem[1].m_nItemCountMax, 1);
    // The cell gives a single count, which goes to the maximum; the minimum stays 0.
    EXPECT_EQ(row->m_lstObtainItem[1].m_nItemCountMin, 0);
    // A row parsed again lists its items once.
    t->LoadPair(*t->m_dic.Find(1));
    EXPECT_EQ(row->m_lstObtainItem.size(), 2u);

    EXPECT_EQ(row->GetShopItemName(), "new");
    // The switch sits on a shared instance and outlives the test, so it is turned off again after
    // the check. The expectation in between does not stop the test, so the reset is reached even
    // when it fails.
    CommonDefine::Instance().SetShowOldName(true);
    EXPECT_EQ(row->GetShopItemName(), "old");
    CommonDefine::Instance().SetShowOldName(false);
    EXPECT_EQ(row->GetPrice(false), 2147483647);

    // Hero is a type for buildings but not for a shop. It reads as 0 and logs an error, and the
    // row itself stays in the table.
    EXPECT_EQ(static_cast<int>(Table::GetType(t->m_dic.Find(2)->get()->m_strType)), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "错误的枚举类型！str=Hero"));
    const auto cells = ReadCells(Export(*t));
    // On export an unknown type leaves its cell blank, so the text Hero is lost in a round trip. A
    // known type is written twice with a bar between, the form that the building types above also
    // accept.
    EXPECT_EQ(cells[1][5], "") << "Hero has no cell text";
    EXPECT_EQ(cells[0][5], "WuPin|WuPin");
}

TEST(ShopTables, CartShopPriceObtainedItemsNameAndType) { ShopRules<CCartShopTable, CCartShopTableFixture>(); }

TEST(ShopTables, TournShopPriceObtainedItemsNameAndType) { ShopRules<CTournShopTable, CTournShopTableFixture>(); }

}  // namespace
