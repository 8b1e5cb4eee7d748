// The task counters and the task slots: the range rule of both, one store of
// counters behind every seam that reads or writes them (the bulletin's
// registration, the shared helpers, the daily reset of the server clock and of the
// server's reply), the task pool screen's order and the developer reset.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Stage/core/LogSink.h"
#include "Tervalo/GameFlow/GameServerTimeServices.h"
#include "Tervalo/Messages/MSG_S_C_AckSetResetTaskCount.h"
#include "Tervalo/Messages/Msg_S_C_AckQuest.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Messages/Msg_C_S_ReqDoneTask.h"
#include "Tervalo/Records/S_TaskInfo.h"
#include "Tervalo/UI/BullLogic.h"
#include "tests/Tervalo/Quests/QuestTestSupport.h"

namespace {

using questtest::Cells;
using questtest::QuestFixture;
using stage::LogCapture;
using stage::LogLevel;

// The tests work on two stores of the main role that QuestFixture creates: the counter array
// m_Data_TaskCnt and the eight optional slots of m_lstTaskInfo. Most seed a store directly and
// read it through a manager, or write through one seam and read through another, which shows that
// no seam keeps its own copy. Counters and Slots fetch the singleton on each call because one test
// resets the counter manager midway, and a held reference would then be stale.
class TaskCountersTest : public QuestFixture {
protected:
    static GameTaskCountMgr& Counters() { return GameTaskCountMgr::GetInstance(); }
    static GameTaskMgr& Slots() { return GameTaskMgr::GetInstance(); }
};

TEST_F(TaskCountersTest, AnIndexOutsideTheCountersIsLoggedReadsZeroAndWritesNothing) {
    // The last and the first valid index are seeded so that a bad index clamped or wrapped onto
    // either one would change a value checked at the end.
    Other().m_Data_TaskCnt[1199] = 42;
    Other().m_Data_TaskCnt[0] = 7;
    for (const std::int32_t index : {1200, -5, -1, 2147483647}) {
        LogCapture log;
        EXPECT_EQ(Counters().GetTaskCount(index), 0) << index;
        Counters().SetTaskCount(index, 9, false);
        Counters().SetTask_Server(index, 9);
        EXPECT_FALSE(Counters().ClearCount(index)) << index;
        // One error from each of the four calls: the read, the two writes and the clear. The
        // capture is new for each index, so counts don't add up across rounds.
        EXPECT_EQ(log.Count(LogLevel::Error), 4u) << index;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "nTaskID out range,id = " + std::to_string(index))) << index;
    }
    EXPECT_EQ(Counters().GetTaskCount(1199), 42);
    EXPECT_EQ(Counters().GetTaskCount(0), 7);
    EXPECT_EQ(Counters().GetTaskCount(eResetTaskID_WishTree), 0);
}

TEST_F(TaskCountersTest, WritesStayOnTheClientAndTheResetClearsEveryCounter) {
    Counters().SetTaskCount(eResetTaskID_SectsTask, 3, true);  // the send flag has never sent
    Counters().SetTask_Server(1199, 5);
    EXPECT_EQ(QueuedCount(), 0u);
    // Reading by the plain number also pins eResetTaskID_SectsTask to 20.
    EXPECT_EQ(Counters().GetTaskCount(20), 3);
    EXPECT_TRUE(Counters().ClearCount(eResetTaskID_SectsTask));
    EXPECT_EQ(Counters().GetTaskCount(eResetTaskID_SectsTask), 0);

    // The server clock's day change and the server's reset reply both clear all.
    for (int road = 0; road < 2; ++road) {
        // Refilled on each round, since the second road would otherwise pass on the zeros left by
        // the first.
        Other().m_Data_TaskCnt.fill(11);
        if (road == 0) GameServerTimeServices().ResetTaskCount();
        else {
            MSG_S_C_AckSetResetTaskCount reset;
            GameTaskCountMgr::AckSetResetTaskCount(reset);
        }
        for (std::int32_t i = 0; i < GameTaskCountMgr::kCount; ++i) ASSERT_EQ(Counters().GetTaskCount(i), 0) << road;
    }
}

TEST_F(TaskCountersTest, EverySeamReadsAndWritesTheOneStoreOfCounters) {
    // The bulletin's counters, as the game fills them at start-up.
    GameTaskCountMgr::Install();
    // Install has to come first, as it fills the functions called through this reference.
    const BullLogic::TaskCounts& bulletin = BullLogic::Counts();
    bulletin.setLocal(eResetTaskID_ManWang, 4);
    EXPECT_EQ(Counters().GetTaskCount(eResetTaskID_ManWang), 4);
    Msg_S_C_AckQuest ack;
    // With this type the reply is taken as a counter update: nTaskID is the index and lValue the
    // new value, here 9, which the bulletin then reads.
    ack.stType = LogicCommonNet::eQT_task;
    ack.nTaskID = eResetTaskID_View;
    ack.lValue = 9;
    GameTaskCountMgr::AckQuest(ack);
    EXPECT_EQ(bulletin.get(eResetTaskID_View), 9);
}

TEST_F(TaskCountersTest, WithoutAMainRoleCountersAndSlotsAnswerNeutrally) {
    role->Destroy();
    // Dropping the pointer also matters to TearDown, which destroys the role only if it is still
    // held.
    role.reset();
    GamePlayerMgr::ResetInstance();
    GameTaskCountMgr::ResetInstance();
    EXPECT_EQ(Counters().GetTaskCount(3), 0);
    EXPECT_FALSE(Counters().ClearCount(3));
    // Reset and DoneTask return nothing to check: they have to get through without a role, and the
    // queue must stay empty.
    Counters().Reset();
    EXPECT_EQ(Slots().GetTask(0), nullptr);
    EXPECT_TRUE(Slots().GetSortTaskList().empty());
    Slots().DoneTask(0);
    EXPECT_EQ(QueuedCount(), 0u);
}

TEST_F(TaskCountersTest, ASlotIndexOutsideTheEightIsLoggedAndSendsNothing) {
    // Slot 0 is filled so that the last check has a record to find. GetTask returns the address of
    // the role's own slot, not of a copy.
    Other().m_lstTaskInfo[0].emplace();
    for (const std::int32_t index : {8, -1}) {
        LogCapture log;
        EXPECT_EQ(Slots().GetTask(index), nullptr);
        Slots().DoneTask(index);
        // One error from GetTask and one from DoneTask.
        EXPECT_EQ(log.Count(LogLevel::Error), 2u) << index;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "task index error ," + std::to_string(index))) << index;
    }
    EXPECT_EQ(QueuedCount(), 0u);
    EXPECT_EQ(Slots().GetTask(0), &*Other().m_lstTaskInfo[0]);
}

TEST_F(TaskCountersTest, TheTaskPoolOrderIsMainRoundWaitingRewardInProgressRewarded) {
    // Counter 101 counts progress, counter 102 marks the reward taken.
    const std::vector<Cells> rows = {
        {{"m_nID", "1"}, {"m_strTaskType", "Main"}, {"m_nTaskValue", "7"}, {"m_nNeedCount", "1"}},
        {{"m_nID", "2"}, {"m_strTaskType", "Round"}, {"m_nTaskValue", "101"}, {"m_nNeedCount", "5"}},
        {{"m_nID", "3"}, {"m_strTaskType", "Intensify"}, {"m_nTaskValue", "103"}, {"m_nNeedCount", "5"},
         {"m_nRewardValue", "102"}},
        {{"m_nID", "4"}, {"m_strTaskType", "Intensify"}, {"m_nTaskValue", "101"}, {"m_nNeedCount", "5"},
         {"m_nRewardValue", "104"}},
        {{"m_nID", "5"}, {"m_strTaskType", "Intensify"}, {"m_nTaskValue", "103"}, {"m_nNeedCount", "5"},
         {"m_nRewardValue", "104"}},
    };
    questtest::Install<CTaskPoolExTable, CTaskPoolExTableFixture>(rows);
    // Row 4 stands at 3 of 5, while rows 3 and 5 both stand at 5 of 5. Their reward counters
    // separate those two: 102 is 1, so row 3 is rewarded, and 104 is 0, so row 5 still waits.
    Other().m_Data_TaskCnt[101] = 3;
    Other().m_Data_TaskCnt[102] = 1;
    Other().m_Data_TaskCnt[103] = 5;
    // Slots by index: rewarded, 3 of 5, (empty), 5 of 5, type 2, no row, main.
    const std::int32_t ids[] = {3, 4, 0, 5, 2, 99, 1};
    for (std::size_t i = 0; i < std::size(ids); ++i) {
        if (ids[i] == 0) continue;
        Other().m_lstTaskInfo[i].emplace();
        // Only the id is set, so the main and round places in the order come from the table row's
        // type, not from the slot's nTaskType.
        Other().m_lstTaskInfo[i]->nTaskID = ids[i];
    }
    std::vector<std::int32_t> order;
    for (const CTaskInfo* slot : Slots().GetSortTaskList()) order.push_back(slot->nTaskID);
    // Seven positions give five entries: the empty slot and id 99, which has no row, are left out.
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 5, 4, 3}));
    EXPECT_EQ(Slots().GetMainTask(), &*Other().m_lstTaskInfo[6]);
    EXPECT_EQ(Slots().GetTaskByID(5), &*Other().m_lstTaskInfo[3]);
    EXPECT_EQ(Slots().GetTaskIndex(&*Other().m_lstTaskInfo[3]), 3);
    const CTaskInfo copy = *Other().m_lstTaskInfo[3];
    // The index is found by address, so a copy with the same id gives -1.
    EXPECT_EQ(Slots().GetTaskIndex(&copy), -1);
}

TEST_F(TaskCountersTest, TheDeveloperResetOfTheSlotsActsOnlyWithTheSettingOn) {
    Other().m_lstTaskInfo[2].emplace();
    Other().m_lstTaskInfo[2]->nTaskID = 9;
    {
        LogCapture log;
        // The setting is still off here, so the call only leaves its warning: slot 2 keeps id 9
        // and slot 0 stays empty.
        Slots().ResetAll();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "GameTaskMgr.ResetAll"));
    }
    EXPECT_EQ(Other().m_lstTaskInfo[2]->nTaskID, 9);
    EXPECT_FALSE(Other().m_lstTaskInfo[0].has_value());
    DeveloperTools::SetOn(true);
    Slots().ResetAll();
    // The reset fills slots instead of emptying them: even those that held nothing now have a
    // record with id 0 and type 0.
    for (const auto& slot : Other().m_lstTaskInfo) {
        ASSERT_TRUE(slot.has_value());
        EXPECT_EQ(slot->nTaskID, 0);
        EXPECT_EQ(slot->nTaskType, 0);
    }
}

}  // namespace
