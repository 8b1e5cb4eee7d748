// The task tables: the dialogue lines' cuts and lookups, the task pool's
// reward maps and kinds.

#include "TablesTestSupport.h"

#include "Stage/core/LogSink.h"
#include "TervaloUtil/Tables/CTaskPoolExTableFixture.h"
#include "TervaloUtil/Tables/CTaskPoolTableFixture.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"

#include <gtest/gtest.h>

namespace {

using stage::LogCapture;
using stage::LogLevel;
using tabletest::CleanTables;
using tabletest::Export;
using tabletest::Load;
using tabletest::ReadCells;

// Loads the dialogue table and the two task pool tables from fixtures and checks how their
// compound cells are cut and which row or entry wins when several match. The dialogue test also
// exports the table, to show that line breaks go back to their written form. The pool test runs
// the same kind of repeated reward through both pool tables, which keep the same entry but differ
// in what they log.
TEST(Task, PortraitRewardsLineBreaksAndLookups) {
    CleanTables clean;
    CTaskTableFixture f;
    // The icon is cut at the star, "npc_01*2" to "npc_01". Of the rewards only "1001*2" is kept,
    // since "1002" has no count.
    f.Row({{"m_nID", "1"}, {"m_nPlotID", "9"}, {"m_nIndex", "1"}, {"m_strPlayerIcon", "npc_01*2"},
           {"m_strRewardItem", "1001*2|1002"}, {"m_strQuest", "first\\nsecond"}, {"m_strQuestES", "a\\nb"}});
    f.Row({{"m_nID", "2"}, {"m_nPlotID", "9"}, {"m_nIndex", "1"}, {"m_strOpeList", "4|5"}});
    f.Row({{"m_nID", "3"}, {"m_nPlotID", "9"}, {"m_nIndex", "2"}, {"m_strOpeList", "6"}});
    const auto t = Load<CTaskTable>(f.Text());
    const auto row = t->GetTaskPair(1);
    EXPECT_EQ(row->m_strPlayerIcon, "npc_01");
    ASSERT_EQ(row->m_lstRewardItem.size(), 1u);
    EXPECT_EQ(row->m_lstRewardItem[0].m_nItemID, 1001);
    EXPECT_EQ(row->m_lstRewardItem[0].m_nItemCountMax, 2);
    // The single number in the cell fills the maximum; the minimum stays 0.
    EXPECT_EQ(row->m_lstRewardItem[0].m_nItemCountMin, 0);
    EXPECT_EQ(row->strQuest(), "first\nsecond");
    EXPECT_EQ(row->m_strQuestES, "a\nb");
    EXPECT_EQ(t->GetTaskPair(9, 1)->m_nID, 1) << "the first loaded of two equal rows";
    EXPECT_EQ(t->GetTaskPair(9, 3), nullptr);
    // Row 1 has the same plot but an empty m_strOpeList, so it is passed over. Rows 2 and 3 both
    // have one, and the earlier wins.
    EXPECT_EQ(t->GetOpeTaskPair(9)->m_nID, 2);
    EXPECT_EQ(t->GetOpeTaskPair(8), nullptr);
    const auto cells = ReadCells(Export(*t));
    EXPECT_EQ(cells.at(0).at(6), "first\\nsecond");
    EXPECT_EQ(cells.at(0).at(7), "a\\nb");
}

TEST(TaskPool, RepeatedRewardItemsKeepTheFirstCount) {
    CleanTables clean;
    {
        // The inner block ends this capture before the second one starts, so each table's errors
        // are counted apart.
        LogCapture log;
        CTaskPoolExTableFixture f;
        f.Row({{"m_nID", "1"}, {"m_strTaskType", "Main"}, {"m_strreward", "5*10|5*20|6"}});
        f.Row({{"m_nID", "2"}, {"m_strTaskType", "Round|日常"}});
        f.Row({{"m_nID", "3"}, {"m_strTaskType", "Cart"}});
        const auto t = Load<CTaskPoolExTable>(f.Text());
        const auto& reward = t->GetTaskPoolExPair(1)->m_dicReward;
        // Of "5*10|5*20|6" one entry is left: the second 5 is dropped without a log line, and 6
        // has no count.
        EXPECT_EQ(reward.Count(), 1);
        EXPECT_EQ(*reward.Find(5), 10);
        EXPECT_FALSE(log.Contains(LogLevel::Error, "repeated"));
        EXPECT_TRUE(t->GetTaskPoolExPair(1)->IsMainTask());
        EXPECT_FALSE(t->GetTaskPoolExPair(1)->IsRoundTask());
        EXPECT_TRUE(t->GetTaskPoolExPair(2)->IsRoundTask());
        EXPECT_FALSE(t->GetTaskPoolExPair(3)->IsMainTask() || t->GetTaskPoolExPair(3)->IsRoundTask());
        EXPECT_EQ(CTaskPoolExTable::GetTaskType(""), eTaskType_None);
        EXPECT_EQ(CTaskPoolExTable::GetTaskType("CartFight"), eTaskType_CartFight);
    }
    LogCapture log;
    CTaskPoolTableFixture f;
    f.Row({{"m_nID", "1"}, {"m_strreward", "5*10|5*20"}, {"m_strrate", "30|x|70"}});
    const auto t = Load<CTaskPoolTable>(f.Text());
    const auto& row = *t->m_lst.front();
    EXPECT_EQ(*row.m_dicReward.Find(5), 10);
    // The bad piece is left out and not stored as 0, so later rates move up one place.
    EXPECT_EQ(row.m_lstTaskPoolRate, (std::vector<std::int32_t>{30, 70}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "the repeated item and the piece that is no number";
}

}  // namespace
