// The server's own texts and boxes: a tip or a confirm box (1089), the box
// that ends the game and stops all sending, the service error box, the
// game-data error (1301) and the two boxes that stop the game; the daily reset's advert counter; and the advert
// days' reward request (206) with its guards.

#include <string>
#include <vector>

#include "Tervalo/Messages/MSG_S_C_AckSetResetTaskCount.h"
#include "Tervalo/Quests/GameTaskCountMgr.h"
#include "Stage/core/LogSink.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/Msg_C_S_ReqAdsDaysReward.h"
#include "Tervalo/Messages/Msg_S_C_DataError.h"
#include "Tervalo/Messages/Msg_S_C_Tips.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/OtherDataInfo.h"
#include "Tervalo/UI/BullLogic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Settings/SystemSettingAdsTestSupport.h"

namespace {

// Drives the server's texts through the real tip queue and message box, so a test reads what the
// player would see. The tips and the box are members and live until the fixture is destroyed; the
// settings sit behind a pointer because they have to go earlier, in TearDown.
class LogicCommonNetServerTextTest : public adstest::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The expected texts come from these rows: 57 is the title of the box, 282 the text of the
        // service error and 732 the tip of a refused advert reward.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "57"}, {"m_strInfo", "Notice"}},
            {{"m_nID", "282"}, {"m_strInfo", "relogin"}},
            {{"m_nID", "732"}, {"m_strInfo", "no days"}},
        });
        Load(tips, "MessageTips");
        Load(box, "MessageBox");
        settings = std::make_unique<SystemSettingLogic>();
        Load(*settings, "SystemSetting");
        // A text that ends the game turns this to false in a shared instance, so each test starts
        // by turning it on again.
        MsgMgrInstance::GetInstance().CanSendMsg = true;
    }
    void TearDown() override {
        // Destroyed before the base class takes its own state down; as a plain member it would
        // outlive that step.
        settings.reset();
        // The flag is static and would carry a stopped game into the next test.
        LogicCommon::m_bNotGame = false;
        AdsFixture::TearDown();
    }
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    // bTips picks the tip over the box; bNotClose is the part that ends the game, whichever of the
    // two is shown.
    static Msg_S_C_Tips ServerText(bool bTips, const std::string& text, bool bNotClose) {
        Msg_S_C_Tips msg;
        msg.bTips = bTips;
        msg.strText = text;
        msg.bNotClose = bNotClose;
        return msg;
    }

    MessageTipsLogic tips;
    MessageBoxLogic box;
    std::unique_ptr<SystemSettingLogic> settings;
};

TEST_F(LogicCommonNetServerTextTest, AServerTextIsATipOrABoxShownAsItStands) {
    // The percent sign, the placeholder and the colour tag are bait: the queued tip must equal
    // this text to the character, so nothing on the way may format it or strip it.
    auto tip = ServerText(true, "50% off {0} [ff0000]today[-]", false);
    EXPECT_TRUE(LogicCommonNet::OnMsgTips(tip));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"50% off {0} [ff0000]today[-]"}));
    // A tip must not fill in the box as well.
    EXPECT_NE(Text("MessageBox/Label_MessageInfo"), "50% off {0} [ff0000]today[-]");

    auto boxed = ServerText(false, "maintenance {1}", false);
    EXPECT_TRUE(LogicCommonNet::OnMsgTips(boxed));
    EXPECT_TRUE(Shown("MessageBox"));
    EXPECT_EQ(Text("MessageBox/Label_Title"), "Notice");
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "maintenance {1}");
    // A box that may be closed leaves the game running and sending; the next test has the opposite
    // case.
    EXPECT_FALSE(LogicCommon::m_bNotGame);
    EXPECT_TRUE(MsgMgrInstance::GetInstance().CanSendMsg);
    Click("MessageBox/Buttons/Button_Confirm");
    EXPECT_FALSE(Shown("MessageBox"));
}

TEST_F(LogicCommonNetServerTextTest, ANotClosableTextEndsTheGameAlsoAsATip) {
    for (const bool bTips : {false, true}) {
        // Both flags are put back in each round. Without that the tip's round would pass on what
        // the box's round had left behind.
        LogicCommon::m_bNotGame = false;
        MsgMgrInstance::GetInstance().CanSendMsg = true;
        box.ClearEnable();
        auto msg = ServerText(bTips, "banned", true);
        EXPECT_TRUE(LogicCommonNet::OnMsgTips(msg));
        EXPECT_TRUE(LogicCommon::m_bNotGame) << bTips;
        EXPECT_FALSE(MsgMgrInstance::GetInstance().CanSendMsg) << bTips;
    }
    // The box of the last round stays up when its button is clicked.
    LogicCommon::m_bNotGame = false;
    box.ClearEnable();
    // The loop ended with the tip, so the box is raised once more before its button is clicked.
    auto msg = ServerText(false, "banned", true);
    LogicCommonNet::OnMsgTips(msg);
    Click("MessageBox/Buttons/Button_Confirm");
    EXPECT_TRUE(Shown("MessageBox"));
}

TEST_F(LogicCommonNetServerTextTest, TheServiceErrorIsABoxAndATip) {
    LogicCommonNet::ServerWorkError();
    EXPECT_EQ(Tips(), (std::vector<std::string>{"relogin"}));
    EXPECT_EQ(Text("MessageBox/Label_Title"), "Notice");
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "relogin");
}

TEST_F(LogicCommonNetServerTextTest, TheDataErrorReplyStopsTheGame) {
    // Hidden first, so that the check at the end speaks of what the reply did.
    box.SetVisible(false);
    // The message goes through the router here and not straight to a handler, so the routes have
    // to be installed before it is processed.
    LogicCommonNet::InstallReplies();
    auto msg = NetworkUtility::CreateMsg<Msg_S_C_DataError>(Msg_S_C_DataError::kMsgType);
    ASSERT_NE(msg, nullptr);
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*msg));
    EXPECT_TRUE(LogicCommon::m_bNotGame);
    EXPECT_FALSE(Shown("MessageBox")) << "without the game's answers there is no main role to show a box to";
}

// The two error boxes that stop the game, with the game's answers: the
// player manager's main role, the group number the bulletin keeps, the
// account being logged in and the login screen's timer.
class StopBoxTest : public LogicCommonNetServerTextTest {
protected:
    void SetUp() override {
        LogicCommonNetServerTextTest::SetUp();
        // Installed after the base class's rows, so title 57 now reads 警告. Row 110 takes the group
        // number as {0}; row 1142 takes the account, the end of the ban and the reason as {0}, {1}
        // and {2}.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "57"}, {"m_strInfo", "警告"}},
            {{"m_nID", "110"}, {"m_strInfo", "数据错误 {0}"}},
            {{"m_nID", "1142"}, {"m_strInfo", "账号{0}封禁至{1}：{2}"}},
        });
        Load(bull, "Bull");
        bull.SetVisible(false);
        box.SetVisible(false);
        bull.GroupNumber("G-12");
        GamePlayerMgr::FillMainRoleRow();
        LoginNet::FillStopAnswers();
        LoginLogic::FillStopAnswers();
        LoginNet::GetInstance().m_strTmpAccount = "hero01";
        // The login screen, in the registry, with its login timer running.
        host->registry[eUI_Login] = &login;
        login.m_fStartLoginTime = 5.0f;
    }
    void TearDown() override {
        // Drops the account name set in SetUp, which would otherwise show up as an ID line in a
        // later test's box.
        LoginNet::ResetInstance();
        LogicCommonNetServerTextTest::TearDown();
    }
    float Timer() const { return login.m_fStartLoginTime; }

    BullLogic bull;
    LoginLogic login;
};

TEST_F(StopBoxTest, GameErrorShowsTheDataBoxThatItsButtonLeavesShown) {
    // The argument tells whether the login timer stops too: false leaves it at 5, true further
    // down sets it to kTimerStopped.
    LogicCommonNet::GameError(false);
    EXPECT_TRUE(LogicCommon::m_bNotGame);
    EXPECT_EQ(Timer(), 5.0f);
    ASSERT_TRUE(Shown("MessageBox"));
    EXPECT_EQ(Text("MessageBox/Label_Title"), "警告");
    // Row 110 with G-12 for {0}, then a second line with the account that is being logged in.
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "数据错误 G-12\nID:hero01");
    EXPECT_FALSE(Shown("MessageBox/Buttons/Button_Cancle"));
    Click("MessageBox/Buttons/Button_Confirm");
    EXPECT_TRUE(Shown("MessageBox")) << "its button leaves it shown";

    // No account and no bulletin screen: the bare text; the timer stops.
    LoginNet::GetInstance().m_strTmpAccount.clear();
    host->registry.erase(eUI_Bull);
    // The registry entry alone is not enough: the cached screens are dropped too, so that the
    // bulletin is really looked up again and not found.
    LogicInstanceCaches::ResetCaches();
    box.ClearEnable();
    LogicCommonNet::GameError(true);
    EXPECT_EQ(Timer(), LoginLogic::kTimerStopped);
    // With no bulletin {0} becomes empty, which leaves the row's blank at the end, and with no
    // account there is no ID line.
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "数据错误 ");
}

TEST_F(StopBoxTest, WithoutTheMainRoleTheGameStopsWithoutABox) {
    GamePlayerMgr::GetInstance().CleanUp(false);
    GamePlayerMgr::ResetInstance();
    LogicCommonNet::GameError(true);
    // The reason is not empty, so this is the ban's own path and not the data error; it too has to
    // do without a box.
    LogicCommonNet::NotLoginTips("banned", 0);
    EXPECT_TRUE(LogicCommon::m_bNotGame);
    EXPECT_EQ(Timer(), LoginLogic::kTimerStopped) << "the refused login stops the timer all the same";
    EXPECT_FALSE(Shown("MessageBox"));
}

TEST_F(StopBoxTest, NotLoginTipsShowsWhyTheLoginWasRefused) {
    // 1700000000 is 2023-11-14 22:13:20 UTC, the device zone of the tests.
    LogicCommonNet::NotLoginTips("违规", 1700000000);
    EXPECT_TRUE(LogicCommon::m_bNotGame);
    EXPECT_EQ(Timer(), LoginLogic::kTimerStopped);
    ASSERT_TRUE(Shown("MessageBox"));
    // Row 1142 filled in order: hero01, then the seconds turned into a date and time, then the
    // reason.
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "账号hero01封禁至2023-11-14 22:13:20：违规");

    // An empty reason is a game-data error.
    login.m_fStartLoginTime = 5.0f;
    box.ClearEnable();
    // The end of the ban is given but not shown: the box falls back to row 110, the same text
    // GameError shows.
    LogicCommonNet::NotLoginTips("", 1700000000);
    EXPECT_EQ(Timer(), LoginLogic::kTimerStopped);
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "数据错误 G-12\nID:hero01");
}

TEST_F(StopBoxTest, ADamagedTableTextIsShownAsItIs) {
    // Row 110 now asks for {1}, while the one value it is given is number 0, so the text cannot be
    // filled.
    tablefixture::Install<CStringTable, CStringTableFixture>({
        {{"m_nID", "57"}, {"m_strInfo", "警告"}},
        {{"m_nID", "110"}, {"m_strInfo", "数据错误 {1}"}},
    });
    stage::LogCapture log;
    LogicCommonNet::GameError(true);
    // The raw row is shown with its placeholder and G-12 is lost, but the ID line is still added
    // after it.
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "数据错误 {1}\nID:hero01");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "string 110"));
}

TEST_F(LogicCommonNetServerTextTest, TheDailyResetTakesTheClearedAdvertCounter) {
    // The reply's handler finds the screen through GetInstance, so the count checked below must
    // belong to this very object.
    ASSERT_EQ(SystemSettingLogic::GetInstance(), settings.get());
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    // The role's other-data block holds the counters.
    const auto role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
    ASSERT_NE(role, nullptr);
    // Counter 18 and the screen's count both start at 6, so that a 0 in either can be told from a
    // value nobody touched.
    role->GetCharInfo().m_otherinfo->m_Data_TaskCnt[18] = 6;
    settings->AdsInfoData->CurByteDancePlayedCount = 6;
    MSG_S_C_AckSetResetTaskCount msg;
    EXPECT_TRUE(GameTaskCountMgr::AckSetResetTaskCount(msg));
    EXPECT_EQ(role->GetCharInfo().m_otherinfo->m_Data_TaskCnt[18], 0);
    EXPECT_EQ(settings->AdsInfoData->CurByteDancePlayedCount, 0) << "the screen's count follows the counter";
    GamePlayerMgr::ResetInstance();
}

TEST_F(LogicCommonNetServerTextTest, TheAdvertDaysRewardAsksOnlyWithAQuestAndNoFreeRewardTaken) {
    // The quest is checked before the free reward: -3 with a reward taken gives no tip, while 2939
    // with one taken gives "no days". A quest of 0 is silent as well.
    const struct {
        int quest;
        int freeTaken;
        std::size_t sent;
        std::vector<std::string> tips;
    } cases[] = {{2939, 0, 1, {}}, {0, 0, 0, {}}, {2939, 1, 0, {"no days"}}, {-3, 1, 0, {}}};
    for (const auto& c : cases) {
        // Tips pile up over the rounds; without this the third case's "no days" would still be
        // there in the fourth.
        tips.ClearlstTipsInfo();
        CommonXML::Instance().m_nAdsDaysQuestID = c.quest;
        LogicCommonNet::ReqAdsDaysReward(c.freeTaken);
        // Taking the messages also empties the queue, so the request of the first case is not
        // counted in the second.
        const auto queued = TakeQueued();
        ASSERT_EQ(queued.size(), c.sent) << c.quest << " " << c.freeTaken;
        if (c.sent == 1) {
            const auto* req = dynamic_cast<const Msg_C_S_ReqAdsDaysReward*>(queued[0].get());
            ASSERT_NE(req, nullptr);
            EXPECT_EQ(req->nQuestID, 2939);
        }
        EXPECT_EQ(Tips(), c.tips) << c.quest << " " << c.freeTaken;
    }
}

}  // namespace
