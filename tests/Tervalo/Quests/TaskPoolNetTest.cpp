// The quest and task requests against python3's bodies (the float slots
// read back to the same float32), the request lock of 31 and 114, and the
// replies made by python3 (tests/fixtures/quest_frames.py) going through the
// real router to the quest manager, the counters and the slots, damaged
// compressed bodies changing nothing.

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Stage/core/LogSink.h"
#include "Tervalo/GameFlow/GameTableCommonServices.h"
#include "Tervalo/Messages/JasonMsgHandlers.h"
#include "Tervalo/Messages/MSG_S_C_AckAddQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqAddQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqAreaCollider.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckQuest.h"
#include "Tervalo/Messages/Msg_C_S_ReqCheckRequire.h"
#include "Tervalo/Messages/Msg_C_S_ReqDoneTask.h"
#include "Tervalo/Messages/Msg_C_S_ReqGiveItem.h"
#include "Tervalo/Messages/Msg_C_S_ReqQuestProcess.h"
#include "Tervalo/Messages/MsgCodec.h"
#include "Tervalo/PlayerData/MasterDataInfo.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Quests/NpcChatDialogLogic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CMapPointTableFixture.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTableFixture.h"
#include "TervaloUtil/Tables/CTaskTable.h"
#include "TervaloUtil/Tables/CTaskTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "tests/Tervalo/Messages/BodyFixtures.h"
#include "tests/Tervalo/Quests/QuestTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using questtest::Cells;
using questtest::QuestFixture;
using stage::LogCapture;
using stage::LogLevel;

// Runs quest_frames.py with the arguments as they stand and hands back what it printed. No exit
// status is looked at here, so a run that goes wrong shows up in what the callers decode or
// compare.
std::string Script(const std::string& args) {
    return externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("quest_frames.py") + " " +
                                    args)
        .out;
}

// Holds the tables, the dialogue and the helpers that the tests share. A test plays a reply with
// Receive and then reads its effects off the managers, the slots, the request lock, the tips and
// the dialogue.
class TaskPoolNetTest : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        FreshDialog();
        // Receive reaches the quest and task replies only through the router, so their handlers
        // have to be in place before a test plays its first frame.
        TaskPoolNet::Install();
        // Tasks 5 and 6 are the talks that the two quest rows below name in m_nTalk.
        Install<CTaskTable, CTaskTableFixture>({{{"m_nID", "5"}, {"m_nPlotID", "5"}, {"m_nIndex", "1"}},
                                               {{"m_nID", "6"}, {"m_nPlotID", "6"}, {"m_nIndex", "1"}}});
        // Two states of quest 7: row 70 is state 1 with talk 5, and row 71 is state 2 with talk 6,
        // the special flag and a tip. The talk texts expected later, such as "talk 5 quest 70",
        // come from these rows.
        Quests({{{"m_nID", "70"}, {"m_nQuestID", "7"}, {"m_strQuestType", "Main"}, {"m_nStateID", "1"},
                 {"m_nTalk", "5"}},
                {{"m_nID", "71"}, {"m_nQuestID", "7"}, {"m_strQuestType", "Main"}, {"m_nStateID", "2"},
                 {"m_nTalk", "6"}, {"m_bSpecialRequire", "True"}, {"m_strTipsInfo", "go north"}}});
    }
    // The reply made by python3, through the router's registered handlers.
    bool Receive(const std::string& name) {
        const std::vector<std::uint8_t> frame = externaltool::FromHex(Script("frame " + name));
        std::unique_ptr<MsgBase> msg = MsgCodec::Decode(frame);
        EXPECT_NE(msg, nullptr) << name;
        // The expectation above records the failure but lets the function run on, and gtest's
        // ASSERT macros cannot be used in a function that returns a value. This return keeps a
        // null message from being dereferenced.
        if (!msg) return false;
        return JasonMsgRouter::Instance().ProcessJasonMsg(*msg);
    }
    static std::string Expected(const std::string& name) { return Script("request " + name); }
    // Takes back the game state and the tables that a test here may have installed, so that the
    // next test does not find them. The base fixture's own cleanup runs last.
    void TearDown() override {
        GameState::ResetInstance();
        CTaskTable::m_instance = nullptr;
        CMapPointTable::m_instance = nullptr;
        CWorldMapCfgTable::m_instance = nullptr;
        CSceneMapPointTable::m_instance = nullptr;
        QuestFixture::TearDown();
    }
    // The NPC dialogue, without its document: its talk and callbacks are
    // read off it. One dialogue for each talk.
    void FreshDialog() {
        dialog = std::make_unique<NpcChatDialogLogic>();
        // The registry gets a bare pointer and the fixture keeps the ownership, so each new
        // dialogue has to be registered again in place of the one just destroyed.
        host->screens->registry[eUI_NpcChatDialog] = dialog.get();
        // Without this a cached lookup could still lead to the dialogue that was replaced.
        LogicInstanceCaches::ResetCaches();
    }
    // The talk the dialogue holds: "talk <id> quest <row>", " +q" and
    // " +over" for its callbacks; "" for none. The next talk gets a fresh
    // dialogue.
    std::string TakeTalk() {
        std::string talk;
        // Task id 0 means that no talk was started, which leaves the text empty.
        if (dialog->CurTaskID() != 0) {
            talk = "talk " + std::to_string(dialog->CurTaskID()) +
                   (dialog->Quest() ? " quest " + std::to_string(dialog->Quest()->m_nID) : "") +
                   (dialog->HasQuestCallBack() ? " +q" : "") + (dialog->HasOverCallBack() ? " +over" : "");
        }
        // The talk is taken, not just read: with the old dialogue left in place, the next call
        // would report the same talk again.
        FreshDialog();
        return talk;
    }
    // The NPC manager's markers are due again; they are taken.
    static bool MarkersDue() {
        // The flag is read before OnChangeTaskState clears it, so a second call straight after
        // gives false. Tests also call this and drop the result, to begin from a cleared flag.
        const bool due = GameNpcMgr::GetInstance().NeedsQuestRefresh();
        GameNpcMgr::GetInstance().OnChangeTaskState();
        return due;
    }

    // The dialogue now in the screen registry; replaced after each talk that is taken.
    std::unique_ptr<NpcChatDialogLogic> dialog;
};

TEST_F(TaskPoolNetTest, EveryRequestBodyEqualsPythonsExpectation) {
    // The three coordinates differ, so a body built from the wrong axis would not match.
    TaskPoolNet::ReqCheckQuest(4, 301, 1, stage::Vector3{2.5f, 9.0f, -3.25f}, true, false);
    TaskPoolNet::ReqChangeQuest(7);
    TaskPoolNet::ReqCheckRequire(2, 0, 1, stage::Vector3{2.5f, 9.0f, -3.25f});
    GameTableCommonServices().ReqGiveItem(40, 1001, 2, true);
    TaskPoolNet::ReqQuestProcess(70);
    TaskPoolNet::ReqAddQuest(71);
    TaskPoolNet::ReqAreaCollider(5, 2);
    TaskPoolNet::ReqDoneTask(3);  // last: it takes the lock, which 114 honours
    const auto sent = msgtest::TakeQueued();
    const std::vector<std::pair<int, const char*>> expected = {
        {114, "check_quest"}, {115, "change_quest"}, {117, "check_require"}, {118, "give_item"},
        {119, "quest_process"}, {120, "add_quest"}, {136, "area_collider"}, {31, "done_task"}};
    // The sizes must agree before the loop, which uses one index for both lists. The order counts
    // too: the n-th queued message is held against the n-th entry.
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i]->m_sMsgHead.m_stMsgType, expected[i].first);
        EXPECT_EQ(bodies::BodyPairs(*sent[i]), Expected(expected[i].second)) << expected[i].second;
    }
}

TEST_F(TaskPoolNetTest, ThePositionSlotsReadBackToTheSameFloat32) {
    // Neither value is exact in binary, so a slot written with too few digits would read back as
    // another float32.
    const float x = 0.1f, z = -1234.567f;
    TaskPoolNet::ReqCheckQuest(4, 1, 1, stage::Vector3{x, 0.0f, z}, false, false);
    TaskPoolNet::ReqCheckRequire(4, 1, 1, stage::Vector3{x, 0.0f, z});
    for (const std::shared_ptr<MsgBase>& msg : msgtest::TakeQueued()) {
        const nlohmann::json body = nlohmann::json::parse(bodies::Body(*msg));
        // Both requests use the same two keys, and 5PY carries the z of the position, not its y.
        for (const auto& [key, value] : {std::pair{"4PX", x}, std::pair{"5PY", z}}) {
            std::uint32_t bits = 0;
            // Copying the bytes gives the exact bit pattern; a cast to an integer would convert
            // the value instead.
            std::memcpy(&bits, &value, sizeof bits);
            // Eight hex digits and the terminating null.
            char hex[9];
            // The bytes are written lowest first. For 0.1f the bits are 0x3dcccccd, which gives
            // "cdcccc3d".
            std::snprintf(hex, sizeof hex, "%02x%02x%02x%02x", bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF,
                          bits >> 24);
            EXPECT_EQ(Script("f32 " + body[key].get<std::string>()), hex) << key;
        }
    }
}

TEST_F(TaskPoolNetTest, TheRewardRequestTakesTheLockAndTheCheckOnlyHonoursIt) {
    // Puts a default task into slot 3, so that the slot is not empty when its reward is asked for.
    Other().m_lstTaskInfo[3].emplace();
    GameTaskMgr::GetInstance().DoneTask(3);
    GameTaskMgr::GetInstance().DoneTask(3);  // finds the lock
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // One request for two calls: the second found the lock and sent nothing.
    EXPECT_EQ(Sent<Msg_C_S_ReqDoneTask>().size(), 1u);
    TaskPoolNet::ReqCheckQuest(4, 1, 1, stage::Vector3{0.0f}, false, false);
    TaskPoolNet::ReqChangeQuest(7);  // the other requests ignore the lock
    EXPECT_TRUE(LogicCommonNet::IsLock());
    const auto queued = msgtest::TakeQueued();
    // Sent has already taken the 31 off the queue and the lock held back 114, which leaves 115
    // alone.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0]->m_sMsgHead.m_stMsgType, 115);
    LogicCommonNet::IsLock(false);
    // With the lock free the same check goes out, and it does not take the lock itself.
    TaskPoolNet::ReqCheckQuest(4, 1, 1, stage::Vector3{0.0f}, false, false);
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_EQ(QueuedCount(), 1u);
}

TEST_F(TaskPoolNetTest, TheRewardReplyTakesTheSlotOrShowsItsTipAndAlwaysFreesTheLock) {
    Other().m_lstTaskInfo[2].emplace();
    // One reply with the outcome it must have: either a tip and an untouched slot, or no tip and a
    // filled slot.
    struct Case {
        const char* frame;
        const char* tip;  // empty: the slot takes the server's task
    };
    // The three refusals come first because they expect slot 2 to hold its default id 0 still.
    // done_task_0 fills the slot with task 44 and so has to be last.
    for (const Case c : {Case{"done_task_3", "not met"}, Case{"done_task_4", "reward gone"},
                         Case{"done_task_9", "relogin"}, Case{"done_task_0", ""}}) {
        host->tips.clear();
        // No request was sent in this round, so the lock is set by hand for the reply to free.
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Receive(c.frame)) << c.frame;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.frame;
        if (*c.tip != '\0') {
            EXPECT_EQ(host->tips, std::vector<std::string>{c.tip}) << c.frame;
            EXPECT_EQ(Other().m_lstTaskInfo[2]->nTaskID, 0) << c.frame;
        } else {
            EXPECT_TRUE(host->tips.empty());
            EXPECT_EQ(Other().m_lstTaskInfo[2]->nTaskType, 3);
            EXPECT_EQ(Other().m_lstTaskInfo[2]->nTaskID, 44);
        }
    }
    Other().m_lstTaskInfo[5].emplace();
    EXPECT_TRUE(Receive("task_pool"));
    EXPECT_EQ(Other().m_lstTaskInfo[5]->nTaskID, 61);
    // Slots outside the eight change nothing, with a log line.
    for (const char* frame : {"done_task_index_8", "task_pool_index_9"}) {
        // A new capture for each frame, so that the error of the first cannot satisfy the check
        // for the second. Valid slots run from 0 to 7, which makes 8 the first index past the end.
        LogCapture log;
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Receive(frame));
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "task index error ,")) << frame;
    }
}

TEST_F(TaskPoolNetTest, AServerQuestRecordReplacesTheQuestsOwnTracked) {
    State(7) = 1;
    // Each value differs from the reply's, so anything left over from the old record would show.
    CQuestInfo& old = Active(7, 1, {{701, 9}, {703, 1}});
    old.m_lStartTime = 5;
    MarkersDue();
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(Receive("add_quest"));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Looked up again and not read through old, because the reply puts another record in its
    // place.
    const CQuestInfo* record = Mgr().GetQuestInfoByID(7);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_lStartTime, 1700000000);
    EXPECT_TRUE(record->bTrack);
    // A merge would have kept 703 as a third counter. 701 goes from 9 to 2, so its value is
    // replaced and not added to.
    EXPECT_EQ(record->m_dicReq.Count(), 2);
    EXPECT_EQ(record->GetProcess(701), 2);
    EXPECT_EQ(record->GetProcess(702), 0);
    EXPECT_EQ(record->GetProcess(703), 0);
    EXPECT_TRUE(MarkersDue());
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    // 1216: the same record, without the markers.
    EXPECT_TRUE(Receive("set_require"));
    EXPECT_EQ(Mgr().GetQuestInfoByID(7)->GetProcess(701), 5);
    EXPECT_FALSE(MarkersDue());
}

TEST_F(TaskPoolNetTest, ACompressedBodyThatDoesNotReadChangesNothingAndFreesTheLock) {
    // Here the reference stays usable to the end, since none of the frames may replace the record.
    CQuestInfo& old = Active(7, 1, {{701, 9}});
    // Point 501 starts as shown, so a frame that hid it in spite of its bad body would be noticed.
    role->GetCharInfo().m_masterinfo->SetTaskNpc(501, true);
    MarkersDue();
    for (const char* frame : {"not_zlib", "wrong_length", "bad_utf8", "not_json", "add_unknown_quest"}) {
        LogCapture log;
        LogicCommonNet::IsLock(true);
        // True says that the router found a handler for the message, not that the body could be
        // read.
        EXPECT_TRUE(Receive(frame)) << frame;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << frame;
        EXPECT_GE(log.Count(LogLevel::Error), 1u) << frame;
        EXPECT_EQ(old.GetProcess(701), 9) << frame;
        EXPECT_EQ(Other().m_dicQuest.Count(), 1) << frame;
        EXPECT_FALSE(MarkersDue()) << frame;
        EXPECT_EQ(TakeTalk(), "") << frame;
        EXPECT_EQ(GameNpcMgr::GetInstance().GetNpcCount(), 0) << frame;
        EXPECT_TRUE(role->GetCharInfo().m_masterinfo->IsShowTaskNpc(501)) << frame;
    }
}

TEST_F(TaskPoolNetTest, MapPointNpcsShownOrHiddenTakeTheMasterDataAndTheEnteredRecords) {
    // Map 100 is current; its point 501 stands for NPC 30.
    GameState::GetInstance().SetCurMapID(100);
    GameState::GetInstance().SetGameState(GameState::eGame);
    Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({{{"m_nMapId", "100"}, {"m_nRandMonsterMaxLevel", "8"}}});
    Install<CSceneMapPointTable, CSceneMapPointTableFixture>({{{"m_nID", "8"}}});
    Install<CMapPointTable, CMapPointTableFixture>(
        {{{"m_nID", "501"}, {"m_strMatchType", "NPC"}, {"m_nNpcID", "30"}}});
    role->AddEnterBuildInfo(501);
    role->AddEnterBuildInfo(502);
    // The NPC manager takes the points too: a hidden point's NPC goes, a
    // shown point without one is made in the world.
    const std::shared_ptr<CNpc> first = GameNpcMgr::GetInstance().Create(0, 501, false);
    std::shared_ptr<CNpc> second = GameNpcMgr::GetInstance().Create(0, 502, false);
    EXPECT_TRUE(Receive("npc_hidden"));
    EXPECT_TRUE(first->Killed());
    EXPECT_TRUE(second->Killed());
    EXPECT_EQ(GameNpcMgr::GetInstance().FindMapPointNpc(501), nullptr);
    EXPECT_FALSE(role->GetCharInfo().m_masterinfo->IsShowTaskNpc(501));
    // The second half starts with an empty manager: 501 has no NPC and must be made, while 502
    // gets one again that the reply must remove.
    GameNpcMgr::ResetInstance();
    second = GameNpcMgr::GetInstance().Create(0, 502, false);
    EXPECT_TRUE(Receive("npc_mixed"));
    // Point 0 is neither in the role's records nor made in the world.
    const std::shared_ptr<CNpc> made = GameNpcMgr::GetInstance().FindMapPointNpc(501);
    ASSERT_NE(made, nullptr) << "the shown point's NPC is made on the current map";
    // The number comes from the point's m_nNpcID in the table, not from the reply's point id 501.
    EXPECT_EQ(made->NpcID(), 30);
    EXPECT_TRUE(second->Killed());
    EXPECT_TRUE(role->GetCharInfo().m_masterinfo->IsShowTaskNpc(501));
}

TEST_F(TaskPoolNetTest, TalkTipsDeletionAndTheSmallRepliesDoWhatTheyName) {
    // Set beforehand so that the talk reply can be seen to clear it.
    Mgr().IsSendMsg(true);
    EXPECT_TRUE(Receive("show_talk"));
    EXPECT_FALSE(Mgr().IsSendMsg());
    EXPECT_EQ(TakeTalk(), "talk 5 quest 70 +q +over");
    EXPECT_TRUE(Receive("show_tips"));  // automatic: a special row talks and shows its tip
    EXPECT_EQ(TakeTalk(), "talk 6 quest 71 +q +over");
    EXPECT_EQ(host->tips, std::vector<std::string>{"go north"});
    // Clears the flag, so that the checks below see only what the two delete replies do.
    MarkersDue();

    Active(7, 1);
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(Receive("delete_quest_0"));  // only the lock
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_NE(Mgr().GetQuestInfoByID(7), nullptr);
    EXPECT_FALSE(MarkersDue());
    EXPECT_TRUE(Receive("delete_quest_7"));
    EXPECT_EQ(Mgr().GetQuestInfoByID(7), nullptr);
    EXPECT_TRUE(MarkersDue());

    {
        LogCapture log;
        EXPECT_TRUE(Receive("check_quest_area"));
        EXPECT_TRUE(Receive("finish_quest"));
        // Two replies, two guide checks: one for each of them.
        EXPECT_EQ(questtest::GuideChecks(log), 2u);
    }

    EXPECT_TRUE(Receive("add_task_monster"));
    {
        LogCapture log;
        EXPECT_TRUE(Receive("add_task_monster_map_0"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "AckAddTaskMonster: map 0"));
    }

    // Both flags are set to a known state first: the markers cleared and the lock taken. After
    // that, area_collider must leave the markers alone and change_state must make them due.
    MarkersDue();
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(Receive("area_collider"));
    EXPECT_FALSE(MarkersDue());
    EXPECT_TRUE(Receive("change_state"));
    EXPECT_TRUE(LogicCommonNet::IsLock());  // 1240 and 1241 leave it
    EXPECT_TRUE(MarkersDue());
}

}  // namespace
