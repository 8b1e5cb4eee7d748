// The task pool screen on its shipped document: the cells in the sorted
// order, their progress (against python3's float32 model), rewards, marks
// and descriptions, the reward request and its lock, the countdown, the
// done and rewarded tests, and a cell filled with the finish wrap as the
// main screen's tracker fills its entry.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Utilites/Time/CServerTime.h"
#include "Tervalo/Heroes/HeroData.h"
#include "Tervalo/PlayerData/CCharItem.h"
#include "Tervalo/Items/ItemInfoTipsLogic.h"
#include "Tervalo/MainRole/RoleLogicCommon.h"
#include "Tervalo/Messages/Msg_C_S_ReqDoneTask.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/Quests/QuestInfoCtrl.h"
#include "Tervalo/Quests/TaskItemCtrl.h"
#include "Tervalo/Quests/TaskPoolData.h"
#include "Tervalo/Quests/TaskPoolLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CItemTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "tests/Utilites/ExternalTool.h"
#include "tests/Tervalo/Quests/QuestScreenSupport.h"

namespace {

using questtest::Cells;
using questtest::Install;
using stage::LogCapture;
using stage::LogLevel;

// Task 101 (main): done by quest 7, rewarded by quest 8, on map 3. Task
// 201 counts counter 300 towards 4 with three reward items (1002 has no
// item row) and a stamina reward; task 202 counts counter 301 towards 3
// with one item and stamina 5; task 203 is done by counter 302 and
// rewarded by counter 303.
class TaskPoolScreenTest : public questtest::QuestScreenFixture {
protected:
    void SetUp() override {
        QuestScreenFixture::SetUp();
        // 971 and 972 are the wraps for an open and a done task, and their {0} takes the finished
        // description. They show only where a cell is filled with the finish wrap.
        Strings({{"971", "open: {0}"}, {"972", "done: {0}"}, {"447", "Main"}, {"449", "Side"}});
        // The descriptions take their {0} from different places: 101 gets the name of its map, 201
        // its needed count. The brace in 203 is left open, which the test of a bad format relies
        // on.
        Install<CTaskPoolExTable, CTaskPoolExTableFixture>({
            {{"m_nID", "101"}, {"m_strTaskType", "Main"}, {"m_strTypeName", "Story"}, {"m_strdesc", "explore {0}"},
             {"m_nTaskValue", "7"}, {"m_nNeedCount", "1"}, {"m_nMapID", "3"}, {"m_nRewardValue", "8"},
             {"m_strreward", "1001*2"}},
            {{"m_nID", "201"}, {"m_strTaskType", "Intensify"}, {"m_strTypeName", "Forge"},
             {"m_strdesc", "forge {0} times"}, {"m_nTaskValue", "300"}, {"m_nNeedCount", "4"},
             {"m_nRewardValue", "310"}, {"m_strreward", "1001*2|1002*3|1003*1"}, {"m_nRewardTiLi", "5"}},
            {{"m_nID", "202"}, {"m_strTaskType", "PengRen"}, {"m_strTypeName", "Cook"}, {"m_strdesc", "cook {0}"},
             {"m_nTaskValue", "301"}, {"m_nNeedCount", "3"}, {"m_nRewardValue", "311"}, {"m_strreward", "1001*1"},
             {"m_nRewardTiLi", "5"}},
            {{"m_nID", "203"}, {"m_strTaskType", "LiLian"}, {"m_strTypeName", "Train"}, {"m_strdesc", "train {0"},
             {"m_nTaskValue", "302"}, {"m_nNeedCount", "2"}, {"m_nRewardValue", "303"}},
        });
        // 1002 is left out although task 201 rewards it, and 1004 is there to serve as the stamina
        // item set below.
        Install<CItemTable, CItemTableFixture>({{{"m_nID", "1001"}, {"m_strType", "Prop"}, {"m_strQuality", "3*100"}},
                                                {{"m_nID", "1003"}, {"m_strType", "Prop"}},
                                                {{"m_nID", "1004"}, {"m_strType", "Prop"}}});
        Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "3"}, {"m_strMapName", "Reed Marsh"}}});
        CommonXML::Instance().m_nTPItemID = 1004;
        // The slots are filled in an order other than the shown one, so a screen that listed them
        // slot by slot would fail the order test.
        Slot(0, 202, 4);
        Slot(1, 101, 1);
        Slot(2, 201, 3);
        Load(pool, "TaskPool");
        // The reward cells open this second screen, so it has to be loaded along with the pool.
        Load(tips, "ItemInfoTips");
    }
    // Drops the singletons and tables that the base fixture is not relied on to clear, then lets
    // it finish.
    void TearDown() override {
        HeroData::ResetInstance();
        TaskPoolData::ResetInstance();
        CWorldMapCfgTable::ResetStatics();
        CItemTable::m_instance = nullptr;
        QuestScreenFixture::TearDown();
    }
    // Replaces whatever slot i held. The index matters as much as the task, because the reward
    // request names the slot and not the task id.
    void Slot(std::size_t i, std::int32_t nTaskID, std::int32_t nType) {
        CTaskInfo task;
        task.nTaskID = nTaskID;
        task.nTaskType = nType;
        Other().m_lstTaskInfo[i] = task;
    }
    // Sets a counter to a value as the server would, so a second call for the same id replaces the
    // count.
    static void Counter(std::int32_t id, std::int32_t value) { GameTaskCountMgr::GetInstance().SetTask_Server(id, value); }
    // Gives the role a map explored to done of max, where 2 of 3 shows as 66%. bFirstFull marks
    // the first full exploration as made, whatever the two numbers say.
    void Map(std::int32_t nMapID, std::int32_t done, std::int32_t max, bool bFirstFull) {
        auto info = std::make_shared<CMapInfo>();
        info->SetDoneCount(done);
        info->MaxCount(max);
        info->bDoneFirstFullExplore(bFirstFull);
        role->UpdateMapInfo(nMapID, info, true);
    }
    // The shown cells in their order.
    std::vector<stage::SceneNode*> Shown() {
        // The pool keeps cells it no longer needs and hides them, so its own list can be longer
        // than this one.
        std::vector<stage::SceneNode*> out;
        for (const stage::NodeRef& ref : pool.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf()) out.push_back(ref.Get());
        return out;
    }
    // Gives null when no shown cell holds the task. Text and On accept that null; Rewards does
    // not.
    stage::SceneNode* CellOf(std::int32_t nTaskID) {
        for (stage::SceneNode* cell : Shown())
            if (cell->GetComponent<TaskItemCtrl>()->TaskID() == nTaskID) return cell;
        return nullptr;
    }
    static std::string Text(stage::SceneNode* cell, const char* child) {
        stage::SceneNode* n = cell != nullptr ? cell->FindChild(child) : nullptr;
        auto* label = n != nullptr ? n->GetComponent<stage::TextLabel>() : nullptr;
        return label != nullptr ? label->Text() : "<none>";
    }
    static bool On(stage::SceneNode* cell, const char* child) {
        stage::SceneNode* n = cell != nullptr ? cell->FindChild(child) : nullptr;
        // A missing child counts as off, just like one that is there but inactive.
        return n != nullptr && n->ActiveSelf();
    }
    // Lists the three reward cells from left to right by their node names, which are item ids,
    // with "-" for a cell that is hidden or missing.
    static std::vector<std::string> Rewards(stage::SceneNode* cell) {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) {
            stage::SceneNode* r = cell->GetComponent<TaskItemCtrl>()->GetRewardObj(i);
            out.push_back(r != nullptr && r->ActiveSelf() ? r->Name() : "-");
        }
        return out;
    }

    TaskPoolLogic pool;
    ItemInfoTipsLogic tips;
};

TEST_F(TaskPoolScreenTest, ShowsTheSlotsInTheSortedOrderWithProgressAndMarks) {
    State(7) = 1;  // the main task is done, its reward quest 8 untaken
    Counter(300, 3);
    Counter(301, 1);
    pool.SetVisible(true);
    const std::vector<stage::SceneNode*> cells = Shown();
    ASSERT_EQ(cells.size(), 3u);
    std::vector<std::int32_t> order;
    for (stage::SceneNode* c : cells) order.push_back(c->GetComponent<TaskItemCtrl>()->TaskID());
    // 101 waits for its reward and leads, though it sits in slot 1. The two tasks still under way
    // follow.
    EXPECT_EQ(order, (std::vector<std::int32_t>{101, 202, 201}));
    EXPECT_EQ(cells[0]->Name(), "101");
    // Index is the slot the task came from, not its place on the screen: the first cell shows slot
    // 1.
    EXPECT_EQ(cells[0]->GetComponent<TaskItemCtrl>()->Index(), 1);

    stage::SceneNode* main = CellOf(101);
    EXPECT_EQ(Text(main, "Label_Count"), "100%");
    // The reward button, the finish mark and the mark for an incomplete task exclude one another;
    // a done task with its reward untaken shows just the button.
    EXPECT_TRUE(On(main, "Button_Reward"));
    EXPECT_FALSE(On(main, "Sprite_FinishBg"));
    EXPECT_FALSE(On(main, "Sprite_NoComplete"));
    EXPECT_EQ(Text(main, "Label_Name"), "explore Reed Marsh");
    EXPECT_EQ(Text(main, "Label_TaskType"), "Story");

    stage::SceneNode* forge = CellOf(201);
    // 3 of 4 is 75%. For 202 below, 1 of 3 is 33.3, shown as 33%.
    EXPECT_EQ(Text(forge, "Label_Count"), "75%");
    EXPECT_EQ(Text(forge, "Label_Name"), "forge 4 times");
    EXPECT_FALSE(On(forge, "Button_Reward"));
    EXPECT_TRUE(On(forge, "Sprite_NoComplete"));
    EXPECT_EQ(Text(CellOf(202), "Label_Count"), "33%");
}

TEST_F(TaskPoolScreenTest, RewardCellsHoldTheItemsAndTheStaminaOnlyWhereACellIsLeft) {
    pool.SetVisible(true);
    // Three items: no cell for the stamina; 1002 has no row, hidden but counted.
    TaskItemCtrl* forge = CellOf(201)->GetComponent<TaskItemCtrl>();
    EXPECT_EQ(Rewards(CellOf(201)), (std::vector<std::string>{"1001", "-", "1003"}));
    // The count comes from "1002*3" in the reward text and is kept even though the cell is hidden.
    // 1004 gives 0 because the three items left no cell for it.
    EXPECT_EQ(forge->GetRewardCount(1002), 3);
    EXPECT_EQ(forge->GetRewardCount(1004), 0);
    // One item: the stamina item takes the second cell, the third is hidden.
    EXPECT_EQ(Rewards(CellOf(202)), (std::vector<std::string>{"1001", "1004", "-"}));
    // Without a stamina item row the cell after the items is hidden.
    CommonXML::Instance().m_nTPItemID = 999;
    // The item id is read when the cells are filled, so the change shows only after a refresh.
    pool.Refresh();
    EXPECT_EQ(Rewards(CellOf(202)), (std::vector<std::string>{"1001", "-", "-"}));
}

TEST_F(TaskPoolScreenTest, ARewardCellOpensTheTipsWithItsShownCount) {
    pool.SetVisible(true);
    TaskItemCtrl* forge = CellOf(201)->GetComponent<TaskItemCtrl>();
    // The cell is named 1001 and its reward text is "1001*2", which gives the item and the count
    // checked below.
    Click(forge->GetRewardObj(0));
    // Stops the test here if no item was set, since the next lines read through it.
    ASSERT_TRUE(tips.CurICharItem());
    EXPECT_EQ(tips.CurICharItem()->m_nItemID, 1001);
    EXPECT_EQ(tips.CurICharItem()->m_nItemCount, 2);
    // A cell named 0 opens the tips with count 0; a name that is no number
    // changes nothing.
    stage::SceneNode* cell = forge->GetRewardObj(1);
    cell->SetName("0");
    // The handler takes the item id from the node's name. It is called directly because this is
    // the hidden cell of item 1002.
    forge->RewardObjOnButtonClick(cell);
    EXPECT_EQ(tips.CurICharItem()->m_nItemID, 0);
    EXPECT_EQ(tips.CurICharItem()->m_nItemCount, 0);
    cell->SetName("x1");
    LogCapture logs;
    forge->RewardObjOnButtonClick(cell);
    // The id stays at the 0 of the step before: a name that cannot be read leaves the tips as they
    // were.
    EXPECT_EQ(tips.CurICharItem()->m_nItemID, 0);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "task reward cell name is no item id: x1"));
}

TEST_F(TaskPoolScreenTest, TheRewardButtonSendsTheSlotAndClosingReleasesTheLock) {
    // Finishes the main task with its reward untaken, which is what brings up the button.
    State(7) = 1;
    pool.SetVisible(true);
    TaskItemCtrl* main = CellOf(101)->GetComponent<TaskItemCtrl>();
    Click(main->GetButton_RewardObj());
    const auto sent = Sent<Msg_C_S_ReqDoneTask>();
    ASSERT_EQ(sent.size(), 1u);
    // The slot of task 101, which is neither its id nor its place in the list.
    EXPECT_EQ(sent[0]->m_nTaskIndex, 1);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // Closed while 31 waits: the lock is free and the screen is hidden.
    Click(WidgetNodes::NodeOf(pool.GetTaskPoolUI()->GetButton_CloseObject()));
    // No reply was played, so it is the closing that freed the lock. Otherwise later requests that
    // honour it would stay blocked.
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(pool.IsShow());
}

TEST_F(TaskPoolScreenTest, ARefreshWithFewerTasksHidesTheRestAndReusesTheCells) {
    pool.SetVisible(true);
    ASSERT_EQ(Shown().size(), 3u);
    stage::SceneNode* first = pool.Cells()[0].Get();
    // Slot 0 loses task 202 and slot 2 swaps 201 for an id without a row, which leaves 101 as the
    // one task to show.
    Other().m_lstTaskInfo[0].reset();
    Slot(2, 999, 3);  // no row: left out of the sorted list
    pool.Refresh();
    ASSERT_EQ(Shown().size(), 1u);
    // All three cells still exist, two of them hidden. The first node is filled again and not made
    // anew, so a pointer to it outlives the refresh.
    EXPECT_EQ(pool.Cells().size(), 3u);
    EXPECT_EQ(pool.Cells()[0].Get(), first);
    EXPECT_EQ(first->Name(), "101");
}

TEST_F(TaskPoolScreenTest, ProgressIsTheFloat32ModelsForEveryCase) {
    const std::string out =
        externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("item_float32.py") + " task").out;
    std::istringstream lines(out);
    std::int32_t counter = 0, need = 0, expected = 0;
    int cases = 0;
    // Each line holds a counter, a needed count and the expected percent. Reading ends at the end
    // of the output or at the first thing that is no number.
    while (lines >> counter >> need >> expected) {
        EXPECT_EQ(TaskItemCtrl::Percent(counter, need), expected) << counter << " / " << need;
        ++cases;
    }
    // If the script printed nothing, the loop would compare nothing and the test would pass, so a
    // least number of cases is asked for.
    EXPECT_GE(cases, 10);
}

TEST_F(TaskPoolScreenTest, AMainTaskNotDoneShowsTheMapsExplorationTruncated) {
    // The fraction is cut off, not rounded: rounding would give 67%.
    Map(3, 2, 3, false);  // 66.66…%
    pool.SetVisible(true);
    stage::SceneNode* main = CellOf(101);
    EXPECT_EQ(Text(main, "Label_Count"), "66%");
    EXPECT_TRUE(On(main, "Sprite_NoComplete"));
    // The first full exploration counts as done.
    Map(3, 2, 3, true);
    pool.Refresh();
    // The map still stands at 2 of 3, so the 100% comes from the flag alone. The same node is read
    // after each refresh, which works as long as 101 stays in its cell.
    EXPECT_EQ(Text(main, "Label_Count"), "100%");
    // Quest 8 is the reward side of task 101; once it is set, the finish mark takes the place of
    // the button.
    State(8) = 1;  // rewarded
    pool.Refresh();
    EXPECT_TRUE(On(main, "Sprite_FinishBg"));
    EXPECT_FALSE(On(main, "Button_Reward"));
}

TEST_F(TaskPoolScreenTest, DoneAndRewardedFollowTheCountersAndTheAlert) {
    // The done test looks for the task among the slots, so 203 needs one before its counters can
    // matter.
    Slot(3, 203, 4);
    TaskPoolData& data = TaskPoolData::GetInstance();
    EXPECT_FALSE(data.IsDoneTask(203));
    EXPECT_FALSE(data.IsDoneTask(555));  // no slot holds it
    // The counter reaches the needed count of 2, while reward counter 303 is still 0. That pair,
    // done but not rewarded, is what raises the alert.
    Counter(302, 2);
    EXPECT_TRUE(data.IsDoneTask(203));
    EXPECT_FALSE(data.IsDoneTaskReward(203));
    EXPECT_TRUE(data.IsHaveFinishTask());
    Counter(303, 1);
    EXPECT_TRUE(data.IsDoneTaskReward(203));
    // Every done task has its reward counter above 0 (the main task is not done).
    EXPECT_FALSE(data.IsHaveFinishTask());
    // Now 101 is done and its reward quest 8 is not, so the alert comes back although 203 is
    // settled.
    State(7) = 1;
    EXPECT_TRUE(data.IsHaveFinishTask());
}

TEST_F(TaskPoolScreenTest, TheMainEntryWrapsTheDescriptionAndABadFormatShowsRaw) {
    stage::SceneNode* entry = stage::World::GetInstance().CreateNode("Entry");
    // Puts the pool's cell template under the new entry, whose first child is then the cell to
    // fill.
    stage::World::GetInstance().AddChild(entry, *pool.GetTaskPoolUI()->GetTaskItemObject());
    stage::SceneNode* cell = entry->Children().front().get();
    // Filled as the main screen's tracker fills its entry: the cell added,
    // with the finish wrap.
    TaskItemCtrl* ctrl = cell->AddComponent<TaskItemCtrl>();
    // The second argument turns on the finish wrap, which the pool's own cells go without.
    const auto fill = [ctrl](const CTaskInfo& task) { ctrl->UpdateItemInfo(&task, true); };
    // The slot is an optional and is dereferenced unchecked; SetUp has filled slot 1 with task
    // 101.
    fill(*Other().m_lstTaskInfo[1]);
    EXPECT_EQ(Text(cell, "Label_Name"), "open: explore Reed Marsh");
    State(7) = 1;
    fill(*Other().m_lstTaskInfo[1]);
    EXPECT_EQ(Text(cell, "Label_Name"), "done: explore Reed Marsh");
    // Task 203's description "train {0" does not format: shown raw, logged once.
    Slot(3, 203, 4);
    LogCapture logs;
    fill(*Other().m_lstTaskInfo[3]);
    // Only the inner text stays raw. The wrap around it is still applied, hence the "open: " in
    // front.
    EXPECT_EQ(Text(cell, "Label_Name"), "open: train {0");
    EXPECT_EQ(logs.Count(LogLevel::Error), 1u);
    // A task without a row hides the cell, logged.
    Slot(3, 998, 4);
    fill(*Other().m_lstTaskInfo[3]);
    EXPECT_FALSE(cell->ActiveSelf());
    // The cell gives up the task it showed before: id 0 and slot -1 stand for no task, so nothing
    // can still take it for 203.
    EXPECT_EQ(cell->GetComponent<TaskItemCtrl>()->TaskID(), 0);
    EXPECT_EQ(cell->GetComponent<TaskItemCtrl>()->Index(), -1);
}

TEST_F(TaskPoolScreenTest, TheCountdownIsTheResetClocksTextEverySecondWhileShown) {
    const stage::DateTime now{2026, 12, 28, 20, 0, 0};
    SetNow(now);
    // The last reset is stamped 12 hours before the fixed clock, which leaves 12:00:00 on the
    // countdown.
    role->SetTime(TaskPoolLogic::kResetKind, Stamp(now.AddSeconds(-12 * 3600)), false);
    pool.SetVisible(true);
    std::string expected;
    RoleLogicCommon::CheckReset_Time(TaskPoolLogic::kResetKind, TaskPoolLogic::kResetSeconds, expected);
    // The expected text comes from the same clock function the screen is held against, so it is
    // pinned to a literal as well.
    EXPECT_EQ(expected, "12:00:00");
    stage::TextLabel* label = pool.GetTaskPoolUI()->GetLabel_NeedTimeInfoObject();
    EXPECT_EQ(label->Text(), expected);
    // A marker text: if it is gone after the update, the screen has written the label again. Once
    // the screen is hidden, the marker has to survive.
    label->SetText("stale");
    UIUpdate::Instance().RefeashUI(true);
    EXPECT_EQ(label->Text(), expected);
    pool.SetVisible(false);
    label->SetText("stale");
    UIUpdate::Instance().RefeashUI(true);
    EXPECT_EQ(label->Text(), "stale");
}

TEST_F(TaskPoolScreenTest, QuestTimersReachAnEntryCarryingAQuestController) {
    // The quest carries the number 101, the same as the task whose cell receives the text, and has
    // a limit of 60 seconds.
    Quests({{{"m_nID", "70"}, {"m_nQuestID", "101"}, {"m_strQuestType", "Side"}, {"m_nStateID", "1"},
             {"m_strQuestName", "Lost goat"}, {"m_strStateDes", "find it"}, {"m_nTime", "60"}}});
    CQuestInfo& quest = Active(101, 1);
    State(7) = 1;
    pool.SetVisible(true);
    stage::SceneNode* cell = CellOf(101);
    // The timer text is read from this child, so the label is made before the controller is added
    // to the cell.
    stage::World::GetInstance().CreateNode("Label_Description", cell)->AddComponent<stage::TextLabel>();
    cell->AddComponent<QuestInfoCtrl>();
    // The quest manager's timers hand each text to the screen.
    constexpr std::int64_t kNow = 1767000000;
    // The server clock is set first, because the start time below is counted back from it.
    CServerTime::Instance().SetServerTime_Local(CServerTime::Instance().secondToDataTime(kNow));
    // 18 of the 60 seconds are gone, which leaves the 00:00:42 in the text.
    quest.m_lStartTime = CServerTime::Instance().GetNowTime(false) - 18;
    GameQuestMgr::GetInstance().UpdateQuestTime();
    EXPECT_EQ(Text(cell, "Label_Description"), "find it\n00:00:42");
    // Hidden, nothing changes.
    pool.SetVisible(false);
    // One second less would read 00:00:41, so an update that reached the hidden screen would show.
    quest.m_lStartTime -= 1;
    GameQuestMgr::GetInstance().UpdateQuestTime();
    EXPECT_EQ(Text(cell, "Label_Description"), "find it\n00:00:42");
}

}  // namespace
