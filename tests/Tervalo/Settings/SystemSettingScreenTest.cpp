// The settings screen's own share: the two deletion flows (the confirmation
// word, the profile command only in the role's flow, the locked box that
// quits), the refresh from the main role, close and the save-transfer hooks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Stage/input/AppInfo.h"
#include "Stage/net/CurlHttpClient.h"
#include "Stage/net/DownloadCache.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/ui/CheckToggle.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/ShareTextXML.h"
#include "Tervalo/Shops/ExchangeLogic.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/Msg_S_C_Ack_Delete_Account.h"
#include "Tervalo/Messages/Msg_S_C_Ack_Delete_Role.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/InputMessageBoxLogic.h"
#include "Tervalo/UI/MessageBoxLogic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Utilites/Config/DeveloperTools.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Settings/SystemSettingAdsTestSupport.h"

namespace {

// The tests drive the settings screen by clicks sent through the message manager and read the
// result from the send queue, the tips, the message box and the preference store. A deletion runs
// from the typed word through the input box and the confirmation box to a queued message, a tip or
// a stored preference, while server replies go straight into ProcessMsg. Much of this state is
// process-wide, so SetUp resets it before the screens load and TearDown resets it again. The main
// role, the counters and the send queue come from the base fixture.
class SystemSettingScreenTest : public adstest::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The path is set before the store is dropped, so the store created next works on the
        // temporary folder and not on a real preference file.
        stage::AppFolders::SetPersistentDataPath(folder.Path());
        stage::KeyValueStore::ResetInstance();
        stage::AppInfo::ResetInstance();
        // Rows 936 and 1157 hold the words a player must type for the account and the role. The
        // other rows are mostly T plus their id, so an expected text such as T1156 names the row
        // it came from.
        tablefixture::Install<CStringTable, CStringTableFixture>({
            {{"m_nID", "57"}, {"m_strInfo", "Warm"}},
            {{"m_nID", "932"}, {"m_strInfo", "T932"}},
            {{"m_nID", "933"}, {"m_strInfo", "T933"}},
            {{"m_nID", "934"}, {"m_strInfo", "T934"}},
            {{"m_nID", "935"}, {"m_strInfo", "T935"}},
            {{"m_nID", "936"}, {"m_strInfo", "删除账号"}},
            {{"m_nID", "1153"}, {"m_strInfo", "T1153"}},
            {{"m_nID", "1154"}, {"m_strInfo", "T1154"}},
            {{"m_nID", "1155"}, {"m_strInfo", "T1155"}},
            {{"m_nID", "1156"}, {"m_strInfo", "T1156"}},
            {{"m_nID", "1157"}, {"m_strInfo", "删除角色"}},
            {{"m_nID", "131"}, {"m_strInfo", "T131"}},
            {{"m_nID", "132"}, {"m_strInfo", "T132"}},
            {{"m_nID", "136"}, {"m_strInfo", "T136"}},
            {{"m_nID", "1191"}, {"m_strInfo", "T1191"}},
        });
        Load(tips, "MessageTips");
        Load(box, "MessageBox");
        // Hidden after loading, so that the IsShow checks in Delete prove the flow itself opened
        // the box.
        box.SetVisible(false);
        Load(input, "InputMessageBox");
        input.SetVisible(false);
        Load(logic, "SystemSetting");
        StartServerClock();
        // Empties the send queue, so a later TakeQueued holds only what the test's own actions
        // sent.
        TakeQueued();
    }
    // Keeps the developer setting, the login state and a requested quit from reaching the next
    // test. The path goes back only after the store is dropped, and the base fixture, set up
    // first, comes down last.
    void TearDown() override {
        DeveloperTools::ResetToDefaults();
        LoginNet::ResetInstance();
        stage::KeyValueStore::ResetInstance();
        stage::AppInfo::ResetInstance();
        stage::AppFolders::ResetToDefaults();
        AdsFixture::TearDown();
    }
    const SystemSettingUI& View() const { return *logic.View(); }
    // Goes through the message manager instead of calling the handler, so a button whose handler
    // was not registered fails the test too.
    void Press(const stage::NodeComponent* widget) const {
        UIMessageManager::GetInstance().OnClick(WidgetNodes::NodeOf(widget));
    }
    // A deletion flow: the button, the typed text, yes, yes.
    void Delete(const stage::NodeComponent* button, const std::string& typed) {
        Press(button);
        // A failed ASSERT leaves only this helper. The calling test goes on, and its own checks
        // then report the missing message or tip.
        ASSERT_TRUE(input.IsShow());
        Node("InputMessageBox/InputLabel")->GetComponent<stage::TextField>()->SetValue(typed);
        Click("InputMessageBox/Button_Yes");
        ASSERT_TRUE(box.IsShow());
        Click("MessageBox/Buttons/Button_Yes");
    }
    // Copies the queue without emptying it, so expected lists grow during a test: one tip after
    // the first refusal, two after the second.
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    // A widget without a node counts as not shown, so only a true result proves that the widget
    // exists.
    bool ShownSelf(const stage::NodeComponent* widget) const {
        const stage::SceneNode* node = WidgetNodes::NodeOf(widget);
        return node != nullptr && node->ActiveSelf();
    }

    // Declared first and therefore destroyed last, after the screens that may still use files
    // below it.
    stagetest::TempDir folder;
    MessageTipsLogic tips;
    MessageBoxLogic box;
    InputMessageBoxLogic input;
    SystemSettingLogic logic;
};

TEST_F(SystemSettingScreenTest, SetUpHidesHelpGiftCodesAndServersAndInstallsTheScreen) {
    EXPECT_FALSE(ShownSelf(View().GetButton_HelpObject()));
    EXPECT_FALSE(ShownSelf(View().GetButton_CDKeyObject()));
    EXPECT_FALSE(ShownSelf(View().GetButton_SelServerObject()));
    EXPECT_FALSE(ShownSelf(View().GetSprite_ServerDataBgObject()));
    EXPECT_EQ(SystemSettingLogic::GetInstance(), &logic);
    // ShowBg brings up the background just checked as hidden, and the load text reaches the label
    // unchanged.
    logic.ShowBg(true);
    logic.ShowLoadText("up...");
    EXPECT_TRUE(ShownSelf(View().GetSprite_ServerDataBgObject()));
    EXPECT_EQ(View().GetLabel_infoObject()->Text(), "up...");
}

// Loaded share texts redraw the screen's default visibility; a refused account
// change gives the save-download button back.
TEST_F(SystemSettingScreenTest, TheShareTextsAndARefusedAccountChangeReachTheScreen) {
    // Switched on by hand first, so the check below can pass only if loading the texts redrew the
    // screen.
    View().GetButton_BindAccountObject()->Node()->SetActive(true);
    ShareTextXML::ResetInstance();
    ShareTextXML::Instance().LoadXML("<r><share text=\"one\"/></r>");
    EXPECT_FALSE(ShownSelf(View().GetButton_BindAccountObject()));
    ShareTextXML::ResetInstance();

    stage::PushButton* download = View().GetButton_DownloadfileObject();
    // Disabled by hand for the same reason: only the refused change, passed as false, can enable
    // it again.
    download->SetEnabled(false);
    LoginNet::GetInstance().CoverChangeAccountCallBack(false);
    EXPECT_TRUE(download->Enabled());
}

TEST_F(SystemSettingScreenTest, TheConfirmationWordSendsTheRoleDeletionAndAnythingElseATip) {
    Delete(View().GetButton_DelRoleObject(), "删除角色");
    std::vector<std::shared_ptr<MsgBase>> sent = TakeQueued();
    // One message and no more. The typed word matches row 1157 and travels in the message itself,
    // as the slot check shows.
    ASSERT_EQ(Numbers(sent), std::vector<int>{332});
    EXPECT_EQ(Slots(*sent[0], "1CY"), "332|1CY=删除角色");
    EXPECT_TRUE(Tips().empty());

    for (const char* typed : {"删除", "", "VerPatch 3"}) {
        // Released before each round, so a request still waiting for its reply cannot be what
        // keeps the queue empty. Only the comparison of the word may do that.
        LogicCommonNet::IsLock(false);
        Delete(View().GetButton_DelRoleObject(), typed);
        EXPECT_TRUE(TakeQueued().empty()) << typed;
    }
    // One tip for each refused text: half of the word, nothing at all, and the command, which is
    // compared like any other text while the developer setting is off.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T1156", "T1156", "T1156"}));
    // With the developer setting off the profile command stored nothing.
    EXPECT_FALSE(stage::KeyValueStore::GetInstance().HasKey("VerPatch"));
}

TEST_F(SystemSettingScreenTest, ADeveloperProfileCommandInTheRoleBoxIsStoredAndNotSent) {
    DeveloperTools::SetOn(true);
    Delete(View().GetButton_DelRoleObject(), "VerPatch 3");
    // An accepted command ends the flow before the comparison. Otherwise "VerPatch 3" would differ
    // from the confirmation word and leave a tip.
    EXPECT_TRUE(TakeQueued().empty());
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(stage::KeyValueStore::GetInstance().GetInt("VerPatch"), 3);
    // A malformed command goes on to the comparison.
    Delete(View().GetButton_DelRoleObject(), "testVer x");
    // ProfileCommand returns false for "testVer x" although it stores 0 under testVer, so the flow
    // carries on, finds that the text is not the word and shows the tip.
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1156"});
    // The account box never reads a profile command.
    Delete(View().GetButton_DelAccountObject(), "VerPatch 4");
    EXPECT_TRUE(TakeQueued().empty());
    // The first tip is left from the role box, the second is the account box's own. The stored 3
    // below shows that the 4 was never taken.
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T1156", "T935"}));
    EXPECT_EQ(stage::KeyValueStore::GetInstance().GetInt("VerPatch"), 3);
}

TEST_F(SystemSettingScreenTest, AccountDeletionSendsItsWord) {
    Delete(View().GetButton_DelAccountObject(), "删除账号");
    std::vector<std::shared_ptr<MsgBase>> sent = TakeQueued();
    // The same path as for the role, with row 936 as the word and 185 in place of 332 as the
    // message number.
    ASSERT_EQ(Numbers(sent), std::vector<int>{185});
    EXPECT_EQ(Slots(*sent[0], "1CY"), "185|1CY=删除账号");
}

TEST_F(SystemSettingScreenTest, ASuccessfulDeletionKeepsUpALockedBoxThatQuits) {
    // The server's replies, as the screen's routes hand them over.
    const auto roleReply = [this](std::int32_t nCode) {
        Msg_S_C_Ack_Delete_Role reply;
        reply.nCode = nCode;
        // The screen reports a reply as handled whatever its code, so refusals pass this check as
        // well as successes.
        EXPECT_TRUE(logic.ProcessMsg(reply));
    };
    roleReply(3);
    // A nonzero code gives the same tip as a mistyped word and opens no box. Only code 0 leads to
    // the box that ends in quitting.
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1156"});
    EXPECT_FALSE(box.IsShow());
    roleReply(0);
    ASSERT_TRUE(box.IsShow());
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "T1155");
    // A later box is ignored.
    MessageBoxLogic::ShowConfirm("Warm", "other", false);
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "T1155");
    EXPECT_FALSE(stage::AppInfo::GetInstance().QuitRequested());
    // The quit is requested by this click and not by the reply, which is why the flag is checked
    // as false just before.
    Click("MessageBox/Buttons/Button_Confirm");
    EXPECT_TRUE(stage::AppInfo::GetInstance().QuitRequested());

    Msg_S_C_Ack_Delete_Account account;
    account.nCode = 5;
    EXPECT_TRUE(logic.ProcessMsg(account));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"T1156", "T935"}));
}

TEST_F(SystemSettingScreenTest, TheRefreshFollowsBindingCountersAndAdverts) {
    // Binding is open and the account not yet bound, so the refresh offers the bind button and
    // hides both the password change and the save download.
    Role().IsOpenBindAcc(true);
    SetCounter(eResetTaskID_ResetPassword, 0);
    SetCounter(eResetTaskID_View, 80);  // above the reward count 50
    CommonXML::Instance().m_nAdsBoxMaxCount = 2;
    SetCounter(eResetTaskID_AdsBox, 5);
    Role().IsOpenAds(true);
    Role().SetCharAttr(eCharAttr_CloseBGSound, 1);
    logic.SetVisible(true);
    EXPECT_TRUE(ShownSelf(View().GetButton_BindAccountObject()));
    EXPECT_FALSE(ShownSelf(View().GetButton_ChangePassObject()));
    EXPECT_FALSE(ShownSelf(View().GetButton_DownloadfileObject()));
    // Used counts are taken from a maximum and stop at zero: 50 - 80 would give -30 here and 2 - 5
    // would give -3 for the box label.
    EXPECT_EQ(View().GetLabel_CntObject()->Text(), "0");
    EXPECT_EQ(View().GetLabel_BoxCntObject()->Text(), "0");
    EXPECT_TRUE(ShownSelf(View().GetButton_AdvertiseObject()));
    // The box button's place follows the advert switch: x is 140 while adverts are on and returns
    // to 0 further down, once they are off.
    EXPECT_EQ(WidgetNodes::NodeOf(View().GetButton_AdvBoxObject())->GetPlacement().LocalPosition().x, 140.0f);
    // A checked toggle means the sound is closed. The background attribute was set to 1 above, the
    // effect attribute was not, so only the music toggle is checked.
    EXPECT_TRUE(View().GetButton_MusicObject()->Value());
    EXPECT_FALSE(View().GetButton_SoundObject()->Value());

    SetCounter(eResetTaskID_ResetPassword, 1);
    // Once the account is bound, the password change takes the place of the bind button at the
    // next refresh.
    Role().SetBindAccount();
    logic.Refeash();
    EXPECT_FALSE(ShownSelf(View().GetButton_BindAccountObject()));
    EXPECT_TRUE(ShownSelf(View().GetButton_ChangePassObject()));

    Role().IsOpenBindAcc(false);
    Role().IsOpenAds(false);
    // A marker text. If the refresh wrote the title while binding and adverts are closed, it would
    // be overwritten.
    View().GetLabel_BtnTitleObject()->SetText("kept");
    logic.Refeash();
    EXPECT_FALSE(ShownSelf(View().GetButton_BindAccountObject()));
    EXPECT_FALSE(ShownSelf(View().GetButton_ChangePassObject()));
    EXPECT_TRUE(ShownSelf(View().GetButton_DownloadfileObject()));
    EXPECT_EQ(View().GetLabel_BtnTitleObject()->Text(), "kept");
    EXPECT_EQ(WidgetNodes::NodeOf(View().GetButton_AdvBoxObject())->GetPlacement().LocalPosition().x, 0.0f);

    // Checking the sound toggle stores attribute 12.
    View().GetButton_SoundObject()->Set(true, false);
    // The handler stores the toggle's value as it stands, so the toggle has to be set before the
    // click is sent.
    Press(View().GetButton_SoundObject());
    EXPECT_EQ(Role().GetCharAttr(eCharAttr_CloseSoundEffect), 1);
}

TEST_F(SystemSettingScreenTest, CloseReleasesTheLockAndStaysOpenDuringALogOut) {
    logic.SetVisible(true);
    // Taken by hand, so the first click has a lock to release.
    LogicCommonNet::IsLock(true);
    LoginNet::GetInstance().m_eCurState = eCS_LogOut;
    Press(View().GetButton_CloseObject());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // Releasing the lock and hiding the screen are separate steps: the first happens during a log
    // out too, the second waits for the normal state.
    EXPECT_TRUE(logic.IsShow());
    LoginNet::GetInstance().m_eCurState = eCS_Normal;
    Press(View().GetButton_CloseObject());
    EXPECT_FALSE(logic.IsShow());
}

TEST_F(SystemSettingScreenTest, TheUploadStampAllowsWorkAfterSixtySeconds) {
    // A role without an upload stamp may work at once.
    EXPECT_TRUE(logic.CheckCanWorkData());
    // The limit itself counts as passed: 59 seconds after the stamp is refused with tip T136, and
    // 60 seconds is allowed.
    Role().SetTime(SystemSettingLogic::eRT_LastUpLoadDataTime, Now() - 59, false);
    EXPECT_FALSE(logic.CheckCanWorkData());
    EXPECT_EQ(Tips(), std::vector<std::string>{"T136"});
    Role().SetTime(SystemSettingLogic::eRT_LastUpLoadDataTime, Now() - 60, false);
    EXPECT_TRUE(logic.CheckCanWorkData());
    logic.OnDownLoadFileEnd(false);
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "T132");
}

// Only an http or https address opens, and only on Android or a
// development desktop; an empty record text hides the button.
TEST_F(SystemSettingScreenTest, TheRecordPageOpensOnlyAnHttpAddressWhereABrowserBelongs) {
    stage::AppInfo& app = stage::AppInfo::GetInstance();
    app.SetEditor(false);
    struct Case {
        const char* url;
        stage::PlatformKind platform;
        bool editor;
        bool opens;
    };
    // LinuxPlayer appears both as editor and as plain player, and only the editor opens the page.
    // The file address stays shut even where platform and editor would both allow it, so the
    // scheme alone decides there.
    const Case cases[] = {
        {"https://example.org/123", stage::PlatformKind::Android, false, true},
        {"http://example.org/123", stage::PlatformKind::LinuxPlayer, true, true},
        {"javascript:alert(1)", stage::PlatformKind::Android, false, false},
        {"file:///etc/passwd", stage::PlatformKind::Android, true, false},
        {"https://example.org/123", stage::PlatformKind::LinuxPlayer, false, false},
        {"", stage::PlatformKind::Android, false, false},
    };
    for (const Case& c : cases) {
        // A new AppInfo for each row keeps the list of opened addresses from adding up, so the
        // expected size is 1 or 0 and not a running total.
        stage::AppInfo::ResetInstance();
        stage::AppInfo& info = stage::AppInfo::GetInstance();
        info.SetPlatform(c.platform);
        info.SetEditor(c.editor);
        CommonXML::Instance().m_strRecordNum_Url = c.url;
        stage::LogCapture log;
        Press(View().GetButton_RecordNumberObject());
        EXPECT_EQ(info.OpenedURLs().size(), c.opens ? 1u : 0u) << c.url;
        // Whatever warning a refused address causes must not repeat its text. The two words are
        // pieces of the refused addresses in the table.
        EXPECT_FALSE(log.Contains(stage::LogLevel::Warning, "alert") || log.Contains(stage::LogLevel::Warning, "passwd"))
            << c.url;
    }
    CommonXML::Instance().m_strRecordNum_App = "";
    logic.SetVisible(true);
    EXPECT_FALSE(ShownSelf(View().GetButton_RecordNumberObject()));
    CommonXML::Instance().m_strRecordNum_App = "ICP 123";
    // Redraws the button without showing the screen again, so a record text that changes while the
    // screen is open can be taken over.
    logic.InitRecordNumber();
    EXPECT_TRUE(ShownSelf(View().GetButton_RecordNumberObject()));
    EXPECT_EQ(View().GetLabel_RecordNumberObject()->Text(), "ICP 123");
}

// Gift codes show only with a main role, the switch on, a build other than
// the iOS one and a device that is not an iPhone.
TEST_F(SystemSettingScreenTest, TheGiftCodeButtonNeedsARoleTheSwitchAndNoIPhone) {
    // The button is first shown with each condition met, then one condition at a time is broken,
    // so each hidden result has a single cause.
    Role().IsOpenCDKeyReward(true);
    logic.InitShow();
    EXPECT_TRUE(ShownSelf(View().GetButton_CDKeyObject()));
    stage::DeviceFacts phone;
    phone.model = "iPhone12,1";
    stage::AppInfo::GetInstance().SetDevice(phone);
    logic.InitShow();
    EXPECT_FALSE(ShownSelf(View().GetButton_CDKeyObject()));
    // Drops the iPhone model again, which leaves the platform number as the only reason to hide
    // the button.
    stage::AppInfo::ResetInstance();
    MsgMgrInstance::PlatForm = 1;
    logic.InitShow();
    EXPECT_FALSE(ShownSelf(View().GetButton_CDKeyObject()));
    MsgMgrInstance::PlatForm = 0;
    // Takes the main role away after the platform is back at 0. Role() has nothing to work on from
    // here, so this case comes last.
    GamePlayerMgr::ResetInstance();
    logic.InitShow();
    EXPECT_FALSE(ShownSelf(View().GetButton_CDKeyObject()));
}

}  // namespace

TEST_F(SystemSettingScreenTest, ClearingTheCacheEmptiesTheDownloadsAndKeepsTheSave) {
    namespace fs = std::filesystem;
    // The save lies beside the cache under the same root, so a clearing that reached one level too
    // high would delete it and fail the last check.
    const fs::path cache = folder.Path() / "DownloadCache";
    const fs::path save = folder.Path() / "save" / "charinfo.bytes";
    fs::create_directories(save.parent_path());
    // The temporary stream closes at the end of the statement, so the save is on disk before the
    // cache is cleared.
    std::ofstream(save, std::ios::binary) << "role";
    stage::HttpClientOptions options;
    options.cacheFolder = cache;
    // The screen has no access to the test's own DownloadCache. The two meet through the folder,
    // which the installed client and the local object share.
    stage::HttpClient::SetInstance(std::make_shared<stage::CurlHttpClient>(options));
    stage::DownloadCache downloads(cache);
    ASSERT_TRUE(downloads.Store("ui_main.bundle", 3, {1, 2, 3}));

    Press(View().GetButton_ClearCacheObject());
    ASSERT_TRUE(box.IsShow());
    EXPECT_EQ(Text("MessageBox/Label_MessageInfo"), "T1191");
    Click("MessageBox/Buttons/Button_No");
    // Answering no must leave the download in place, so it can serve for the second round as well.
    EXPECT_TRUE(downloads.Has("ui_main.bundle", 3));

    Press(View().GetButton_ClearCacheObject());
    Click("MessageBox/Buttons/Button_Yes");
    EXPECT_FALSE(downloads.Has("ui_main.bundle", 3));
    EXPECT_TRUE(fs::exists(save));

    // TearDown in this class does not touch the HTTP client, so the test removes the one it
    // installed.
    stage::HttpClient::ResetInstance();
}

TEST_F(SystemSettingScreenTest, TheGiftCodeButtonOpensTheRedeemScreenInCodeMode) {
    Role().IsOpenCDKeyReward(true);
    logic.Button_CDKeyOnButtonClick(nullptr);  // no redeem screen yet: nothing
    ExchangeLogic exchange;
    Load(exchange, "Exchange");
    // Hidden after loading, so the final check proves that the button opened the screen.
    exchange.SetVisible(false);
    logic.Button_CDKeyOnButtonClick(nullptr);
    EXPECT_TRUE(exchange.IsShow());
}
