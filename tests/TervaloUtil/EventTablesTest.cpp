// The event tables: kinds, needed items, special event ids and wine maps.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CEventItemSpeTableFixture.h"
#include "TervaloUtil/Tables/CEventJiuTableFixture.h"
#include "TervaloUtil/Tables/CEventSpeTableFixture.h"
#include "TervaloUtil/Tables/CEventTableFixture.h"

#include <gtest/gtest.h>

namespace {

using tabletest::CleanTables;
using tabletest::Load;

// Builds small CSV texts with fixtures, loads them into four event tables and checks how compound
// cells come apart. In the cells used here a bar separates entries and a star joins an item id to
// its amount. Each test starts with a CleanTables, loads its table through Load and then looks
// rows up by id. Empty cells are tested beside filled ones, since they must end as 0 or an empty
// list.
TEST(EventTables, NeededItemsAndKinds) {
    CleanTables clean;
    stage::LogCapture log;
    CEventTableFixture f;
    // The kind cell carries a second piece after the bar and still resolves to kind 3.
    f.Row({{"m_nID", "1"}, {"m_strEventType", "Hero|x"}, {"m_strNeedItem", "301*2|302*1"}, {"m_strDropID", "5|6"}});
    f.Row({{"m_nID", "2"}, {"m_strEventType", ""}, {"m_strNeedItem", ""}});
    const auto t = Load<CEventTable>(f.Text());
    const auto& one = *t->GetEventPair(1);
    EXPECT_EQ(one.m_nEventType, 3);
    EXPECT_EQ(one.GetNeedItemCount(301), 2);
    EXPECT_EQ(one.GetNeedItemCount(999), 0);
    // Without an id the count is that of the entries, not of the amounts: 301*2|302*1 gives 2, not
    // 3.
    EXPECT_EQ(one.GetNeedItemCount(), 2);
    EXPECT_EQ(one.m_lstDropID, (std::vector<std::int32_t>{5, 6}));
    const auto& two = *t->GetEventPair(2);
    EXPECT_EQ(two.m_nEventType, 0);
    EXPECT_EQ(two.GetNeedItemCount(301), 0);
    EXPECT_EQ(two.GetNeedItemCount(), 0);
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 0u) << "an empty kind is silent";
}

TEST(EventTables, SpecialEventKindsAndItemEventIds) {
    CleanTables clean;
    CEventSpeTableFixture spe;
    spe.Row({{"m_nID", "1"}, {"m_strSpeEventType", "Drop"}});
    EXPECT_EQ(Load<CEventSpeTable>(spe.Text())->GetEventSpePair(1)->m_eSpeEventType, 9);

    CEventItemSpeTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strEventInfo", "7|9|11"}});
    f.Row({{"m_nID", "2"}, {"m_strEventInfo", "7"}});
    f.Row({{"m_nID", "3"}, {"m_strEventInfo", ""}});
    const auto t = Load<CEventItemSpeTable>(f.Text());
    // Two ids are kept at most: 7|9|11 gives 7 and 9 and drops 11, a lone 7 leaves the second at
    // 0, and an empty cell leaves both at 0.
    const std::vector<std::tuple<int, int, int>> cases{{1, 7, 9}, {2, 7, 0}, {3, 0, 0}};
    for (const auto& [id, first, second] : cases) {
        const auto& row = *t->GetEventItemSpePair(id);
        EXPECT_EQ(row.m_nEventID1, first) << id;
        EXPECT_EQ(row.m_nEventID2, second) << id;
    }
}

TEST(EventTables, WineMapsInCellOrder) {
    CleanTables clean;
    CEventJiuTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strMapID", "404|405"}});
    f.Row({{"m_nID", "2"}, {"m_strMapID", ""}});
    const auto t = Load<CEventJiuTable>(f.Text());
    EXPECT_EQ(t->GetEventJiuPair(1)->m_lstMapID, (std::vector<std::int32_t>{404, 405}));
    EXPECT_TRUE(t->GetEventJiuPair(2)->m_lstMapID.empty());
    // An id without a row gives null, so a caller has to test the pointer before using the row.
    EXPECT_EQ(t->GetEventJiuPair(3), nullptr);
}

}  // namespace
