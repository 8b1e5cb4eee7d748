// The side-bar reward screen on its document (constructed here: the registry
// makes none), the claim and its reply, and the share texts.

#include <gtest/gtest.h>

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Account/ShareTextXML.h"
#include "Tervalo/Account/SideBarRewardLogic.h"
#include "Tervalo/Logic/ServerSwitches.h"
#include "Tervalo/Messages/Msg_C_S_ReqSideBarReward.h"
#include "Tervalo/Messages/Msg_S_C_Ack_SideBarReward.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Tervalo/UI/Registry/AllUIRegistration.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Core/HostSlot.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"
#include "tests/Tervalo/Creatures/MainRoleTestSupport.h"

namespace {

// Drives the side-bar reward screen on its loaded document and checks which cells and buttons it
// shows, what the claim button queues and what each reply code does. The fixture provides a main
// role, whose counter 39 the screen reads, and wires the network call-backs; TearDown resets the
// shared state again. Tests change rewards, counter or switches and then call SetVisible(true)
// once more, since that is what redraws the screen. The share-text test at the end stands apart
// and does not use the fixture.
class SideBarRewardLogicTest : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // The claim test reads two of these texts back as T49 and T732.
        Strings({49, 57, 732});
        CommonXML::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkHelper::InstallCallBacks();
        JasonMsgRouter::ResetInstance();
        LogicCommon::IsOpenSideBarReward(true);
        // Counter 39 is the main role's.
        role = mainroletest::MasterWithData();
        Load(screen, "SideBarReward");
        // Hidden to begin with, so a test can set rewards and switches before its first
        // SetVisible(true).
        screen.SetVisible(false);
    }
    void TearDown() override {
        CommonXML::ResetInstance();
        role.reset();
        mainroletest::Forget();
        GameTaskCountMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        JasonMsgRouter::ResetInstance();
        LogicCommonNet::IsLock(false);
        LogicCommon::ResetStatics();
        UIUpdate::ResetInstance();
        AccountFixture::TearDown();
    }
    static void Rewards(int n) {
        // The table is emptied first, so it holds exactly n rewards: for n = 3, items 101, 102 and
        // 103 with the values 1, 2 and 3.
        auto& items = CommonXML::Instance().m_dicSideBarRewardItem;
        items.Clear();
        for (int i = 1; i <= n; ++i) items.Add(100 + i, i);
    }
    // Which cells under the grid are shown, the template first.
    std::vector<bool> Cells() const {
        std::vector<bool> out;
        stage::SceneNode* grid = Node("SideBarReward/Panel_SideBarReward/ScrollView_Reward/Grid_Reward");
        for (std::size_t i = 0; i < grid->ChildCount(); ++i) out.push_back(grid->Child(i)->ActiveSelf());
        return out;
    }
    // The claim button, the side-bar button and the finished mark.
    std::vector<bool> Buttons() const {
        std::vector<bool> out;
        for (const char* n : {"Button_Reward", "Button_SideBar", "Sprite_FinishBg"})
            out.push_back(Shown(std::string("SideBarReward/Panel_SideBarReward/") + n));
        return out;
    }

    SideBarRewardLogic screen;
    std::shared_ptr<CMainRole> role;
};

TEST_F(SideBarRewardLogicTest, TheRegistryMakesNoController) {
    // The fixture's registration and the cached instances both have to go, as either could still
    // answer GetInstance.
    host->registry.erase(eUI_SideBarReward);
    LogicInstanceCaches::ResetCaches();
    EXPECT_EQ(SideBarRewardLogic::GetInstance(), nullptr);
    for (const AllUIRegistration& r : AllUIRegistrations()) EXPECT_NE(r.number, eUI_SideBarReward);
}

TEST_F(SideBarRewardLogicTest, CellsAreReusedHiddenAndAddedOnlyWhenShort) {
    Rewards(5);
    screen.SetVisible(true);
    // The first value is the template, which stays hidden; the five cells after it are the
    // rewards.
    EXPECT_EQ(Cells(), (std::vector<bool>{false, true, true, true, true, true}));
    Rewards(3);
    screen.SetVisible(true);
    // With three rewards the last two cells are hidden but stay in the grid.
    EXPECT_EQ(Cells(), (std::vector<bool>{false, true, true, true, false, false}));
    Rewards(6);
    screen.SetVisible(true);
    EXPECT_EQ(Cells(), (std::vector<bool>{false, true, true, true, true, true, true}));
    // The five existing cells are reused and one is added, giving six. New cells on each showing
    // would have made 5 + 3 + 6 = 14. The template is not counted.
    EXPECT_EQ(screen.RewardCellCount(), 6u);
}

TEST_F(SideBarRewardLogicTest, TheButtonsFollowTheSwitchTheLaunchAndCounter39) {
    screen.SetVisible(true);
    // Switch on, not launched from the side bar, counter at 0: only the button that leads to the
    // side bar shows.
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, false}));
    GameTaskCountMgr::GetInstance().SetTaskCount(SideBarRewardLogic::eResetTaskID_SideBarReward, 1, false);
    screen.SetVisible(true);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true}));
    // The counter must be back at 0, because a claimed reward shows the finished mark. Together
    // with a launch from the side bar this brings up the claim button.
    GameTaskCountMgr::GetInstance().SetTaskCount(SideBarRewardLogic::eResetTaskID_SideBarReward, 0, false);
    LogicCommon::SetEnterBySideBar(true);
    screen.SetVisible(true);
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
    // The side-bar launch is still set here, so this shows that the switch overrides it and hides
    // all three.
    LogicCommon::IsOpenSideBarReward(false);
    screen.SetVisible(true);
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, false}));
}

TEST_F(SideBarRewardLogicTest, TheClaimGoesOutAtOnceAndTheReplyAlwaysFreesTheLock) {
    screen.SetVisible(true);
    // The lock is taken before the click: the claim must be queued even while another request
    // holds it.
    LogicCommonNet::IsLock(true);
    Click("SideBarReward/Panel_SideBarReward/Button_Reward");
    ASSERT_EQ(QueuedMsgs().size(), 1u);
    EXPECT_NE(dynamic_cast<Msg_C_S_ReqSideBarReward*>(QueuedMsgs().back()), nullptr);
    struct Case {
        std::int32_t result;
        const char* tip;
        bool dirty;
    };
    // Result 0 marks the UI for redrawing without a tip, 8 and 4 each give their own tip, and 7,
    // which has no text, passes silently.
    for (const Case& c : {Case{0, "", true}, Case{8, "T732", false}, Case{4, "T49", false}, Case{7, "", false}}) {
        // The redraw mark from result 0 and the tip of an earlier case would otherwise still be
        // there and spoil the next case.
        UIUpdate::ResetInstance();
        tips.ClearlstTipsInfo();
        // The previous reply freed the lock, so it is taken again; without this the check that the
        // reply frees it could not fail.
        LogicCommonNet::IsLock(true);
        auto reply = NetworkUtility::CreateMsg<Msg_S_C_Ack_SideBarReward>(Msg_S_C_Ack_SideBarReward::kMsgType);
        reply->nResult = c.result;
        JasonMsgRouter::Instance().ProcessJasonMsg(*reply);
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.result;
        EXPECT_EQ(LastTip(), c.tip) << c.result;
        EXPECT_EQ(UIUpdate::Instance().NeedUpdateUI(), c.dirty) << c.result;
    }
}

// The settings screen's redraw is pinned with the screen (SystemSettingScreenTest).
TEST(ShareTextXMLTest, TextsAndTheAdvertSwitch) {
    ShareTextXML::ResetInstance();
    ShareTextXML& xml = ShareTextXML::Instance();
    // Before any load the answer is the literal text null, not an empty string.
    EXPECT_EQ(xml.GetRandShareText(), "null");
    xml.LoadXML("<r><share text=\"one\"/><game name=\"G\" openAdver=\"2\"/></r>");
    // Repeated draws from a list of one must stay within it.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(xml.GetRandShareText(), "one");
    EXPECT_EQ(xml.m_strGameName, "G");
    EXPECT_TRUE(xml.IsOpenAdver());
    ServerSwitches::ResetInstance();
    {
        stage::LogCapture log;
        xml.LoadXML("<r><share text=\"a\"/><game name=\"H\" openAdver=\"x\"/><share text=\"b\"/></r>");
        EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "openAdver"));
    }
    // Only a remains: the unreadable openAdver ends the load, so b after it is not read, and the
    // text from the first load is gone.
    EXPECT_EQ(xml.m_lstAllText.size(), 1u);
    EXPECT_FALSE(xml.IsOpenAdver());
    // A document cut off in the middle leaves the list empty rather than keeping the earlier text.
    xml.LoadXML("<r><share");
    EXPECT_TRUE(xml.m_lstAllText.empty());
    ShareTextXML::ResetInstance();
}

}  // namespace
