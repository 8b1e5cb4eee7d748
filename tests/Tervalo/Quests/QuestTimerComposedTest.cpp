// A timed quest in the composed game while the town HUD is hidden and the
// task pool is the screen shown: the server clock's one-second step runs the
// quest timers itself, so the time running out sends the change request
// (115) once, on time, and the label of the quest's entry on the shipped
// task pool (each entry its own, copied from the screen's template) counts
// down to zero.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Stage/runtime/DateTime.h"
#include "Stage/scene/World.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangeQuest.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/PlayerData/CQuestInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Quests/QuestInfoCtrl.h"
#include "Tervalo/Quests/TaskPoolLogic.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameMainLogic.h"
#include "TervaloUtil/Tables/CQuestTable.h"
#include "TervaloUtil/Tables/CQuestTableFixture.h"
#include "TervaloUtil/Tables/CTaskPoolExTable.h"
#include "TervaloUtil/Tables/CTaskPoolExTableFixture.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Time/ConvertDataTimeHelper.h"
#include "tests/Tervalo/GameFlow/GameFixture.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

constexpr std::int32_t kQuest = 101;

class QuestTimerComposedTest : public gamekit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        CQuestTable::LoadEnumType();
        CTaskPoolExTable::LoadEnumType();
        Table<CQuestTable, CQuestTableFixture>(
            {{{"m_nID", "70"}, {"m_nQuestID", "101"}, {"m_strQuestType", "Side"}, {"m_nStateID", "1"},
              {"m_strQuestName", "Lost goat"}, {"m_strStateDes", "find it"}, {"m_nTime", "60"}}});
        Table<CTaskPoolExTable, CTaskPoolExTableFixture>(
            {{{"m_nID", "101"}, {"m_strTaskType", "Intensify"}, {"m_strdesc", "find the goat"},
              {"m_nTaskValue", "300"}, {"m_nNeedCount", "4"}, {"m_nRewardValue", "310"}}});
        role = MainRole("Hero").Role();
        ASSERT_NE(role, nullptr);
        StartScreens({"GameMain", "TaskPool"});
    }
    OtherDataInfo& Other() { return *role->GetCharInfo().m_otherinfo; }

    std::shared_ptr<CMainRole> role;
};

TEST_F(QuestTimerComposedTest, ATimedQuestRunsOutOnAnotherScreenAndAsksTheServerOnce) {
    const stage::DateTime now{2026, 12, 28, 20, 0, 0};
    CServerTime& clock = CServerTime::Instance();
    clock.m_NowRealServerTime = now;
    clock.m_NowServerTime = now;
    clock.m_bInit = true;
    // Taken 55 seconds ago with a minute to go: 5 seconds left.
    Other().m_Data_Quest[kQuest] = 1;
    auto record = std::make_shared<CQuestInfo>();
    record->Reset();
    record->nQuestID = kQuest;
    record->m_lStartTime = ConvertDataTimeHelper::ConvertDataTimeLong(now, false) - 55;
    Other().AddQuest(record);
    CTaskInfo task;
    task.nTaskID = kQuest;
    task.nTaskType = 4;
    Other().m_lstTaskInfo[0] = task;

    auto* hud = GameMainLogic::GetInstance();
    auto* pool = TaskPoolLogic::GetInstance();
    ASSERT_TRUE(hud && pool);
    hud->SetVisible(false);
    pool->SetVisible(true);
    ASSERT_FALSE(hud->IsShow());
    stage::SceneNode* cell = nullptr;
    for (const stage::NodeRef& ref : pool->Cells())
        if (ref.Get() != nullptr && ref.Get()->Name() == std::to_string(kQuest)) cell = ref.Get();
    ASSERT_NE(cell, nullptr) << "the quest's entry on the task pool";
    // The shipped task pool's entry carries the quest entry and its label.
    ASSERT_NE(cell->GetComponent<QuestInfoCtrl>(), nullptr) << "the entry's quest countdown";
    stage::TextLabel* label = nullptr;
    for (const auto& child : cell->Children())
        if (child && child->Name() == "Label_Description") label = child->GetComponent<stage::TextLabel>();
    ASSERT_NE(label, nullptr) << "the entry's own description label";
    msgtest::TakeQueued();

    // Ten seconds of frames, four a second.
    std::vector<std::int32_t> changes;
    std::vector<std::string> texts;
    for (int frame = 0; frame < 40; ++frame) {
        UIUpdate::Instance().Update(0.0f, 0.25f);
        for (const auto& msg : msgtest::TakeQueued()) {
            if (auto* change = dynamic_cast<Msg_C_S_ReqChangeQuest*>(msg.get())) changes.push_back(change->m_nQuestID);
        }
        const std::string text = label->Text();
        if (!text.empty() && (texts.empty() || texts.back() != text)) texts.push_back(text);
    }
    EXPECT_EQ(changes, std::vector<std::int32_t>{kQuest}) << "once, when the time was up";
    EXPECT_EQ(record->m_lStartTime, 0);
    EXPECT_EQ(texts, (std::vector<std::string>{"find it\n00:00:04", "find it\n00:00:03", "find it\n00:00:02",
                                               "find it\n00:00:01", "find it\n00:00:00"}))
        << "a label counting down each second";
}

}  // namespace
