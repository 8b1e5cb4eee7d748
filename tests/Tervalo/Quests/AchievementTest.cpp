// Achievements on their shipped screen: the tiers of one counter, the paid
// types while recharging is closed, the cell's count, colour and bar, the
// claim with its range checks and the request lock, reply 1038's tips
// through the router, and the log-out clearing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/Config/CColor_Configure.h"
#include "Stage/core/LogSink.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Messages/MSG_S_C_AckDoneAchieve.h"
#include "Tervalo/Messages/Msg_C_S_ReqDoneAchieve.h"
#include "Tervalo/Quests/AchievementData.h"
#include "Tervalo/Quests/AchievementItemCtrl.h"
#include "Tervalo/Quests/AchievementLogic.h"
#include "Tervalo/Quests/AchievementNet.h"
#include "Tervalo/Quests/GameAchieveMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "TervaloUtil/Tables/CAchievementTable.h"
#include "TervaloUtil/Tables/CAchievementTableFixture.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Quests/QuestScreenSupport.h"

namespace {

using questtest::Cells;
using questtest::Install;
using stage::LogCapture;
using stage::LogLevel;

// Rows 1 to 3: tiers of counter 1300 (targets 10, 20, 30; finish quests
// 1401 to 1403). Row 4: a VIP row on counter 1310, target 1. Row 5:
// counter 1320 with target 10 and two reward items. Rows 6 to 8: a counter,
// a finish quest and a quest id out of range.
class AchievementTest : public questtest::QuestScreenFixture {
protected:
    // The base fixture comes first and the screen last, so that the table rows, the tip strings
    // and the message handlers are in place when the screen is loaded. A test only has to set its
    // counters and show the screen.
    void SetUp() override {
        QuestScreenFixture::SetUp();
        CAchievementTable::LoadEnumType();
        Install<CAchievementTable, CAchievementTableFixture>({
            Row("1", "level", "1300", "10", "1401"),
            Row("2", "level", "1300", "20", "1402"),
            Row("3", "level", "1300", "30", "1403"),
            Row("4", "VIP", "1310", "1", "1411"),
            With(Row("5", "Monster", "1320", "10", "1421"), "m_strRewardItemInfo", "1001*2|1002*3"),
            Row("6", "Monster", "100", "1", "1431"),
            Row("7", "Monster", "1330", "1", "6000"),
        });
        Strings({{"288", "not met"}, {"303", "taken"}, {"123", "bag full"}, {"282", "relogin"}});
        AchievementNet::Install();
        // Recharging starts closed, so the VIP row 4 stays out of the list and the alert until a
        // test opens it. TearDown closes it again because the switch is global and would reach the
        // next test.
        LogicCommon::IsOpenRc(false);
        Load(screen, "Achievement");
    }
    void TearDown() override {
        // The handlers, the two singletons and the table's statics outlive a fixture object, so
        // each is undone here. The base fixture is taken down last, the reverse of SetUp.
        AchievementNet::Uninstall();
        AchievementData::ResetInstance();
        GameAchieveMgr::ResetInstance();
        LogicCommon::IsOpenRc(false);
        CAchievementTable::ResetStatics();
        QuestScreenFixture::TearDown();
    }
    static Cells Row(const char* id, const char* type, const char* counter, const char* target, const char* finish) {
        return {{"m_nID", id},         {"m_strName", "Ach"},      {"m_strType", type},
                {"m_nTaskID", counter}, {"m_nValue", target},      {"m_nFinishTaskID", finish}};
    }
    // Takes the row by value and appends one more column, so the cells that Row built can be
    // extended in place within the table's initialiser list.
    static Cells With(Cells row, const char* key, const char* value) {
        row.emplace_back(key, value);
        return row;
    }
    // Gives the ids in the order of the screen's cells and skips inactive ones, so a test can
    // check the sorting by position as well as the presence of a row.
    std::vector<std::int32_t> Listed() {
        std::vector<std::int32_t> ids;
        for (const stage::NodeRef& ref : screen.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf())
                ids.push_back(ref.Get()->GetComponent<AchievementItemCtrl>()->AchieveID());
        return ids;
    }
    // Returns null when no active cell carries the id, which is how the tests see that a row is
    // not listed. On accepts that null; Count does not, so its callers assert the cell first.
    stage::SceneNode* CellOf(std::int32_t id) {
        for (const stage::NodeRef& ref : screen.Cells())
            if (ref.Get() != nullptr && ref.Get()->ActiveSelf() &&
                ref.Get()->GetComponent<AchievementItemCtrl>()->AchieveID() == id)
                return ref.Get();
        return nullptr;
    }
    // A missing cell, a missing child and an inactive child all give false. An expectation of
    // false therefore says something about the child only when the same test also proves that the
    // cell exists.
    static bool On(stage::SceneNode* cell, const char* child) {
        stage::SceneNode* n = cell != nullptr ? cell->FindChild(child) : nullptr;
        return n != nullptr && n->ActiveSelf();
    }
    static stage::TextLabel* Count(stage::SceneNode* cell) {
        return cell->FindChild("Label_Count")->GetComponent<stage::TextLabel>();
    }
    // Sends the reply through the router instead of calling the handler, so the registration made
    // by AchievementNet::Install is tested too. A result of 0 is the accepted claim.
    bool Reply(std::int32_t id, std::int32_t result) {
        auto msg = NetworkUtility::CreateMsg<MSG_S_C_AckDoneAchieve>(MSG_S_C_AckDoneAchieve::kMsgType);
        msg->m_nAchiID = id;
        msg->m_nResult = result;
        return JasonMsgRouter::Instance().ProcessJasonMsg(*msg);
    }

    AchievementLogic screen;
};

TEST_F(AchievementTest, OnlyTheFirstTierNotClaimedOfACounterIsShown) {
    // With 25 on the counter, tier 1 (target 10) is reached but claimed through its finish quest
    // 1401, tier 2 (target 20) is reached and open, and tier 3 (target 30) is not reached. Only
    // tier 2 may stand for the counter, and being claimable it leads the list.
    State(1300) = 25;
    State(1401) = -1;  // the first tier claimed
    screen.SetVisible(true);
    const std::vector<std::int32_t> listed = Listed();
    // Claimable rows first: row 2 of counter 1300, then the unfinished ones.
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), 2);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 3), 0);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), 1), 0);
    stage::SceneNode* cell = CellOf(2);
    EXPECT_TRUE(On(cell, "Button_Reward"));
    EXPECT_FALSE(On(cell, "Sprite_FinishBg"));
    EXPECT_FALSE(On(cell, "Sprite_NoComplete"));
}

TEST_F(AchievementTest, PaidTypesAreListedAndLightTheAlertOnlyWhileRechargingIsOpen) {
    State(1310) = 1;  // the VIP row is claimable; nothing else is
    screen.SetVisible(true);
    EXPECT_EQ(CellOf(4), nullptr);
    EXPECT_FALSE(AchievementData::GetInstance().IsHaveFinishAchieve());
    LogicCommon::IsOpenRc(true);
    // The screen is already visible, so the list is refreshed by hand after the switch. The alert
    // check next to it needs no refresh of its own, as it asks the data and not the cells.
    screen.Refeash(false);
    EXPECT_NE(CellOf(4), nullptr);
    EXPECT_TRUE(AchievementData::GetInstance().IsHaveFinishAchieve());
}

TEST_F(AchievementTest, TheCountReadsTheCappedCountAndTheBarTheShare) {
    CColor_Configure::Instance().m_colorstring_configure.Set(17, "[c17]");
    // The counter is past its target on purpose: the text is capped to "10/10", while the share
    // below stays uncapped at 12 / 10 = 1.2.
    State(1320) = 12;
    screen.SetVisible(true);
    stage::SceneNode* cell = CellOf(5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Count(cell)->Text(), "10/10");
    EXPECT_EQ(Count(cell)->GetColour(), CColor_Configure::Instance().getColorex(AchievementItemCtrl::kColourReached));
    EXPECT_TRUE(On(cell, "RewardItem1"));
    EXPECT_TRUE(On(cell, "RewardItem2"));
    EXPECT_FLOAT_EQ(AchievementItemCtrl::Progress(12, 10), 1.2f);
    EXPECT_EQ(AchievementItemCtrl::Progress(3, 0), 1.0f);  // a target of 0 shows a full bar
    // Any target of 0 or less gives a full bar. Dividing would give -1.5 for 3 of -2, and a
    // division by zero for the target 0.
    EXPECT_EQ(AchievementItemCtrl::Progress(3, -2), 1.0f);
    State(1320) = 4;
    screen.Refeash(false);
    // The cell is looked up again instead of reusing the pointer from before the refresh, since
    // the test does not rely on a row keeping its node.
    cell = CellOf(5);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Count(cell)->Text(), "4/10");
    EXPECT_EQ(Count(cell)->GetColour(), CColor_Configure::Instance().getColorex(AchievementItemCtrl::kColourBelow));
    EXPECT_TRUE(On(cell, "Sprite_NoComplete"));
}

TEST_F(AchievementTest, CountersOutOfRangeAreLoggedAndSendNothing) {
    // Counter 1330 is past row 7's target of 1, so it is the finish quest's range that stops that
    // claim and not an unmet target.
    State(1330) = 5;
    LogCapture logs;
    EXPECT_EQ(GameAchieveMgr::GetInstance().GetAchieveQuest(1199), 0);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "nQuestID out range,id = 1199"));
    GameAchieveMgr::GetInstance().DoneAchieve(6);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "m_nTaskID out range,id = 100"));
    GameAchieveMgr::GetInstance().DoneAchieve(7);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "m_nFinishTaskID out range,id = 6000"));
    EXPECT_TRUE(Sent<Msg_C_S_ReqDoneAchieve>().empty());
    // A refused claim must leave the lock free: with no request sent, no reply would come to
    // release it.
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(AchievementTest, AClaimSendsTheIdOnceAndNothingWhileTheLockIsHeld) {
    // The counter stands exactly on the target, 10 of 10, which already counts as reached.
    State(1300) = 10;
    screen.SetVisible(true);
    LogicCommonNet::IsLock(true);
    Click(CellOf(1)->GetComponent<AchievementItemCtrl>()->GetButton_RewardObj());
    EXPECT_TRUE(Sent<Msg_C_S_ReqDoneAchieve>().empty());
    // The ignored click leaves the reward button in place, so the same claim can be made once the
    // lock is free.
    EXPECT_TRUE(On(CellOf(1), "Button_Reward"));
    LogicCommonNet::IsLock(false);
    Click(CellOf(1)->GetComponent<AchievementItemCtrl>()->GetButton_RewardObj());
    const auto sent = Sent<Msg_C_S_ReqDoneAchieve>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_nAchiID, 1);
    EXPECT_TRUE(LogicCommonNet::IsLock());
    EXPECT_TRUE(UIUpdate::Instance().NowUpdateAlert());
    // A claimed row sends nothing.
    LogicCommonNet::IsLock(false);
    // The claim above took the lock, so it was released first; otherwise the lock, and not the
    // claimed state -1, could explain the empty result. Sent also hands over what it returns, so
    // the first request is not seen again here.
    State(1401) = -1;
    GameAchieveMgr::GetInstance().DoneAchieve(1);
    EXPECT_TRUE(Sent<Msg_C_S_ReqDoneAchieve>().empty());
}

TEST_F(AchievementTest, EveryReplyReleasesTheLockAndRefusalsShowTheirText) {
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {1, "not met"}, {2, "not met"}, {3, "not met"}, {8, "taken"}, {16, "bag full"}, {5, "relogin"}};
    for (const auto& [result, text] : cases) {
        // The lock and the tips are set anew for each result, so every round shows its own release
        // and exactly one tip of its own.
        LogicCommonNet::IsLock(true);
        host->tips.clear();
        EXPECT_TRUE(Reply(1, result));
        EXPECT_FALSE(LogicCommonNet::IsLock()) << result;
        EXPECT_EQ(host->tips, std::vector<std::string>{text}) << result;
    }
    LogicCommonNet::IsLock(true);
    host->tips.clear();
    // The flag is cleared first, so finding it set afterwards proves that the accepted claim asked
    // for the redraw.
    UIUpdate::Instance().NeedUpdateUI(false);
    EXPECT_TRUE(Reply(1, 0));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(host->tips.empty());
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
    LogicCommonNet::IsLock(true);
    // Called directly, since a null message cannot go through the router. Even then the lock is
    // released, or the player could send no further claim.
    AchievementNet::Instance().AckDoneAchievement(nullptr);
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(AchievementTest, ClosingReleasesTheLockAndReturnsToTheMainScreen) {
    screen.SetVisible(true);
    LogicCommonNet::IsLock(true);
    Click(WidgetNodes::NodeOf(screen.GetAchievementUI()->GetButton_CloseObject()));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(screen.IsShow());
}

TEST_F(AchievementTest, ClearAllForgetsTheMainRoleAlsoFromTheLogin) {
    State(1300) = 3;
    EXPECT_EQ(GameAchieveMgr::GetInstance().GetAchieveQuest(1300), 3);
    EXPECT_TRUE(GameAchieveMgr::GetInstance().HasMaster());
    GameAchieveMgr::GetInstance().ClearAll();
    EXPECT_FALSE(GameAchieveMgr::GetInstance().HasMaster());
    // ClearAll drops the manager's hold on the main role and not the counters, so the next read
    // still finds 3. That read also puts the manager to use again before the log-out path clears
    // it.
    EXPECT_EQ(GameAchieveMgr::GetInstance().GetAchieveQuest(1300), 3);
    LoginLogic::ClearGameManagers();
    EXPECT_FALSE(GameAchieveMgr::GetInstance().HasMaster());
}

}  // namespace
