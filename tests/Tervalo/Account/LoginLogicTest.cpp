// The login screen on the shipped documents: the saved settings and the
// random defaults, the old-account rule, the daily minors' notice, Enter,
// the timers, the first login's save swap, entry, the update box, the result
// boxes and the log-out.

#include <gtest/gtest.h>

#include "Stage/core/FrameClock.h"
#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/ui/ImageSprite.h"
#include "Stage/ui/PushButton.h"
#include "Stage/ui/TextField.h"
#include "Tervalo/Account/AgreementLogic.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/RegisterLogic.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Messages/Msg_C_S_Login.h"
#include "Tervalo/Messages/Msg_C_S_VefiryCode.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Platform/TouTiaoAds.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/Settings/SystemSettingLogic.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "Tervalo/UI/WaitingLogic.h"
#include "Tervalo/UI/WidgetNodes.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"

namespace {

// The device's file calls, with renames refused on demand.
struct RefusingOps : stage::FileOps {
    // While refuse is set the move is never tried: the file stays under its old name, error is
    // left untouched and the caller sees false. Nothing else is overridden, so reads and writes
    // still reach the real folder, and a test can set up its files before it turns refusal on.
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, int* error) override {
        return !refuse && stage::FileOps::Rename(from, to, error);
    }
    bool refuse = false;
};

// The code under test keeps its state in statics and singletons, so SetUp and TearDown both reset
// them: the first guards against what an earlier test left, the second keeps this one from
// leaking. A singleton that a new test changes belongs in both lists. The screens are hidden after
// loading, and a test starts the flow itself with SetVisible(true) or a direct call.
class LoginLogicTest : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // These string numbers come back in the expectations as T followed by the number: 974 is
        // read as T974 in the box. A test that expects another text needs its number here.
        Strings({57, 127, 128, 281, 286, 287, 304, 774, 937, 974, 1035, 1036, 1066, 1075, 1151, 90010});
        // The settings file and the saves live under this folder, so the path is set before Config
        // is reset and loaded. A later change of path would leave the tests writing to one place
        // and looking in another.
        stage::AppFolders::SetPersistentDataPath(folder.Path());
        GameCredentials::Install(stage::CredentialVault::InMemory());
        Config::ResetInstance();
        stage::KeyValueStore::ResetInstance();
        LoginNet::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkHelper::InstallCallBacks();
        JasonMsgRouter::ResetInstance();
        ServerListXML::ResetInstance();
        // The list holds server 1 alone and marks no default. The tests that move to server 2 set
        // its number directly and need no entry for it.
        ServerListXML::Instance().LoadXML(stage::NullableString(
            "<L><server area=\"1\" id=\"1\" name=\"S1\" ip=\"h\" port=\"1\" Backip=\"h\" Backport=\"1\" ip1=\"\" "
            "port1=\"0\" ver=\"0\" new=\"1\" defsel=\"0\"/></L>"));
        Load(select, "SelectServer");
        Load(agreement, "Agreement");
        Load(waiting, "Waiting");
        Load(login, "Login");
        Load(settings, "SystemSetting");
        Load(realName, "Register");
        for (Logic* l : std::initializer_list<Logic*>{&select, &agreement, &waiting, &login, &settings, &realName}) {
            l->SetVisible(false);
        }
        // The day matters here: the notice compares the stored day of the month with today. A test
        // that stores 16 under kFcmTipKey has seen the notice already, while one that stores
        // nothing has T974 to close before it reaches the login panel.
        LocalNow(2026, 3, 16, 12, 0);
        saves = std::make_unique<RWCharData>(folder.Path().string(), ops, stage::ChanceSource::GetInstance());
        // CMainRole gets a bare pointer while the fixture keeps ownership. TearDown sets it back
        // to nullptr, because the fixture's members are destroyed after TearDown and the static
        // pointer would outlive the object.
        CMainRole::SetSaveFile(saves.get());
    }
    void TearDown() override {
        TouTiaoAds::ResetStatics();
        CMainRole::SetSaveFile(nullptr);
        LoginNet::ResetInstance();
        // This flag is static, so replacing the instance on the line before does not by itself set
        // it back, and it is cleared by hand.
        LoginNet::m_bReLogin = false;
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        LogicCommonNet::IsLock(false);
        ServerListXML::ResetInstance();
        Config::ResetInstance();
        stage::KeyValueStore::ResetInstance();
        GameCredentials::Install(nullptr);
        stage::AppFolders::ResetToDefaults();
        LogicCommon::ResetStatics();
        GlobleConfig::ResetToDefaults();
        stage::FrameClock::ResetInstance();
        AccountFixture::TearDown();
    }
    std::string Input(const char* name) const {
        auto* field = Node(std::string("Login/") + name)->GetComponent<stage::TextField>();
        return field->Value();
    }
    void SetInput(const char* name, const std::string& value) const {
        Node(std::string("Login/") + name)->GetComponent<stage::TextField>()->SetValue(value);
    }
    bool EnterEnabled() const { return Node("Login/Button_Enter")->GetComponent<stage::PushButton>()->IsEnabledState(); }
    static void Save(const std::string& key, const std::string& value) { Config::GetInstance().SetValue(key, value); }
    // The settings loaded afresh from a file of these bytes (none: no file),
    // with no box shown and empty inputs.
    void LoadSettings(const std::optional<std::string>& bytes) {
        // The steps depend on their order: the old file goes first, the new bytes are written, and
        // then a fresh Config reads them. No value means no file at all, which differs from a file
        // with nothing in it. The box and both inputs are emptied last, so a result left by an
        // earlier table row cannot pass for this one's.
        std::filesystem::remove(Config::FilePath());
        if (bytes) folder.Write(Config::kFileName, *bytes);
        Config::ResetInstance();
        Config::GetInstance().Load();
        box.SetVisible(false);
        SetInput("usename", "");
        SetInput("password", "");
    }
    float LoginTimer() const { return login.m_fStartLoginTime; }
    // The identity the typed login keeps in memory, or "" before one.
    static std::string TypedLogin() {
        // Account and password are joined by one space, as in "abc123 pass12". The account alone
        // decides whether a login was typed, so a password without an account also gives an empty
        // result.
        const LoginNet& net = LoginNet::GetInstance();
        return net.m_strTmpAccount.empty() ? "" : net.m_strTmpAccount + " " + net.m_strTmpPass;
    }
    // The frames of the screen's per-frame update, 0.1 s each.
    void Frames(int n) {
        // The clock moves before the update, so the screen already sees the new time in that
        // frame. Sums of 0.1 need not land exactly on a whole second, so the timer tests stop one
        // step short of a limit and then go past it: 99 frames are about 9.9 s and two more make
        // 10.1 s. Only the login screen is updated here.
        for (int i = 0; i < n; ++i) {
            stage::FrameClock::GetInstance().Advance(0.1);
            login.UpdateUI(0.0f, 0.1f);
        }
    }
    // An old player: no consent step, straight to the notice.
    void OldPlayer() { role->OnlyID(1001); }
    // The main role's record as the device's save.
    void WriteSave() { ASSERT_EQ(saves->WriteCharData(role->GetCharInfo(), true), 0); }
    // A parked save of the account on the server, at the given time.
    void Park(const std::string& account, int server, std::int64_t time) {
        // Park("other1", 1, 5) writes save/charinfo_old_other1_1_5.bytes. Only the account name is
        // set in the record, which is enough to recognise it once it has been read back into the
        // role.
        CharInfo parked;
        parked.m_baseinfo->m_strAccountName = account;
        const auto image = RWCharData::BuildImage(parked, 200);
        ASSERT_TRUE(image);
        folder.Write("save/charinfo_old_" + account + "_" + std::to_string(server) + "_" + std::to_string(time) + ".bytes",
                     std::string(image->begin(), image->end()));
    }
    // The parked saves on the device, by name.
    std::vector<std::string> Parked() const {
        std::vector<std::string> out;
        // The prefix is 13 characters long, and everything from the last underscore on is the
        // time. From charinfo_old_other1_1_5.bytes this leaves other1_1. The time is dropped
        // because a save parked during the test carries one that the test does not choose.
        for (const std::string& name : stage::FileOps::Real().List(folder.Path() / "save"))
            if (name.rfind("charinfo_old_", 0) == 0) out.push_back(name.substr(13, name.rfind('_') - 13));
        return out;
    }

    // Members are destroyed in reverse order, so the folder, declared first, is still there while
    // the screens and the save object go.
    stagetest::TempDir folder;
    SelectServerLogic select;
    AgreementLogic agreement;
    WaitingLogic waiting;
    LoginLogic login;
    SystemSettingLogic settings;
    RegisterLogic realName;
    // Declared before saves, which works through this very object: that is why a test can switch
    // refuse on after SetUp has built the save object. Swapping the two would destroy it while
    // saves still refers to it.
    RefusingOps ops;
    std::unique_ptr<RWCharData> saves;
};

TEST_F(LoginLogicTest, AFirstStartFillsRandomDefaultsAndSelectsServer0) {
    login.CheckConfig();
    const std::string account = Input("usename");
    ASSERT_EQ(account.size(), 10u);
    EXPECT_TRUE(account.starts_with("wn"));
    // The search starts at index 2 to pass over the "wn" prefix, leaving eight digits from 2 to 9.
    // The password's set below likewise leaves out 0, 1 and the letters i, l and o in both cases.
    EXPECT_EQ(account.find_first_not_of("23456789", 2), std::string::npos);
    const std::string password = Input("password");
    ASSERT_EQ(password.size(), 6u);
    EXPECT_EQ(password.find_first_not_of("23456789abcdefghjkmnpqrstuvwxyzABCDEFGHJKMNPQRSTUVWXYZ"), std::string::npos);
    // With nothing saved the last server is 0. The next test saves an account but no server and
    // gets 1, so the two starts can be told apart by this number.
    EXPECT_EQ(select.GetLastServerID(), 0);
}

TEST_F(LoginLogicTest, ASavedAccountFillsBothInputsFromTheVaultAndDefaultsToServer1) {
    Save("AccountName", "abc123");
    Save(Config::kPasswordKey, "pass12");
    // SaveConfig has to come before the reset, which throws away the values held in memory. What
    // CheckConfig then puts into the inputs has really been through storage.
    ASSERT_TRUE(Config::GetInstance().SaveConfig());
    Config::ResetInstance();
    Config::GetInstance().Load();
    login.CheckConfig();
    EXPECT_EQ(Input("usename"), "abc123");
    EXPECT_EQ(Input("password"), "pass12");
    EXPECT_EQ(login.GetAccountPwd(), "pass12");
    EXPECT_EQ(select.GetLastServerID(), 1);
    EXPECT_EQ(GameCredentials::Find("", Config::kPasswordKey).value_or(""), "pass12");
}

TEST_F(LoginLogicTest, DamagedSettingsGetTheAccountBackFromTheVaultOrTheSaveOrSaySo) {
    struct Case {
        const char* what;
        const char* vault;
        const char* save;
        const char* account;  // nullptr: lost
        const char* password;
    };
    // The first row offers two different accounts, so it also fixes the order: the vault's wn2233
    // wins over the save's other9. The second row leaves the vault without an account and falls
    // back to the save. In the third there is no source left, and the player gets T90010.
    for (const Case c : {Case{"the credential vault", "wn2233", "other9", "wn2233", "pw1"},
                         Case{"the save", "", "wn4455", "wn4455", "pw2"}, Case{"neither", "", "", nullptr, ""}}) {
        GameCredentials::Install(stage::CredentialVault::InMemory());
        GameCredentials::Store("", "AccountName", c.vault);
        // Both passwords are stored in every row, so the one that appears shows which account was
        // looked up: pw1 belongs to wn2233 and pw2 to wn4455.
        GameCredentials::Store(GameCredentials::kPasswordKind, "wn2233", "pw1");
        GameCredentials::Store(GameCredentials::kPasswordKind, "wn4455", "pw2");
        role->AccountName(c.save);
        // The length is given explicitly because the bytes are zeros: without it the string would
        // end at the first one and the file would be empty instead of damaged.
        LoadSettings(std::string("\0\0\0", 3));
        stage::LogCapture log;
        login.CheckConfig();
        if (c.account != nullptr) {
            EXPECT_EQ(Input("usename"), c.account) << c.what;
            EXPECT_EQ(Input("password"), c.password) << c.what;
            EXPECT_EQ(Config::GetInstance().GetValue("AccountName"), c.account) << c.what;
            EXPECT_TRUE(std::filesystem::exists(Config::FilePath())) << c.what << ": written again at once";
            EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, std::string("*** is recovered from ") + c.what)) << c.what;
            EXPECT_FALSE(log.Contains(stage::LogLevel::Warning, c.account)) << c.what << ": shown in the log";
            EXPECT_EQ(BoxText(), "") << c.what;
        } else {
            EXPECT_EQ(BoxText(), "T90010") << c.what;
            EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "the remembered account is lost")) << c.what;
        }
    }
}

TEST_F(LoginLogicTest, DeletedSettingsOrALostPasswordComeBackOrAreTold) {
    struct Case {
        const char* what;
        const char* settings;  // the settings file, nullptr for none (a deleted file)
        const char* vault;     // the vault's copy of the account
        const char* save;      // the save's account and password
        const char* savePassword;
        const char* account;   // the inputs after
        const char* password;
        bool told;             // string 90010
    };
    // A null settings entry means the file is gone, while the cut one is there without its
    // AccountName line. In the last two rows the account is known and its password is not in the
    // vault. The save's password is taken for wn4455, whose save it is, but not for wn6677: that
    // input stays empty and the player is told.
    const Case cases[] = {
        {"deleted settings, the vault's account", nullptr, "wn2233", "", "", "wn2233", "pw1", false},
        {"deleted settings, the save's account", nullptr, "", "wn4455", "pw9", "wn4455", "pw9", false},
        {"cut settings, the vault's account", "ServerID=1\nIsAgree=1\n", "wn2233", "", "", "wn2233", "pw1", false},
        {"deleted vault, the save's password", "AccountName=wn4455\n", "", "wn4455", "pw9", "wn4455", "pw9", false},
        {"deleted vault, another account's save", "AccountName=wn6677\n", "", "wn4455", "pw9", "wn6677", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameCredentials::Install(stage::CredentialVault::InMemory());
        GameCredentials::Store("", "AccountName", c.vault);
        GameCredentials::Store(GameCredentials::kPasswordKind, "wn2233", "pw1");
        role->AccountName(c.save);
        role->Password(c.savePassword);
        // The folder is shared by all rows, so a copy set aside by the cut-settings row would
        // still be there for the rows after it and spoil their check that none was made.
        std::filesystem::remove(folder.Path() / "LoginConfig_damaged.ini");
        LoadSettings(c.settings != nullptr ? std::optional<std::string>(c.settings) : std::nullopt);
        stage::LogCapture log;
        login.CheckConfig();
        // A file that lost the account it had is set aside as damaged.
        EXPECT_EQ(std::filesystem::exists(folder.Path() / "LoginConfig_damaged.ini"),
                  c.settings != nullptr && std::string_view(c.settings).find("AccountName") == std::string_view::npos);
        EXPECT_EQ(Input("usename"), c.account);
        EXPECT_EQ(Input("password"), c.password);
        EXPECT_EQ(Config::GetInstance().GetValue("AccountName").value_or(""), c.account);
        EXPECT_EQ(BoxText(), c.told ? "T90010" : "");
        // The accounts are masked in every line.
        for (const std::string account : {c.account, c.save}) {
            // An empty text is found in any line, so searching the log for it would fail without
            // showing a leak.
            if (account.empty()) continue;
            for (const auto level : {stage::LogLevel::Info, stage::LogLevel::Warning, stage::LogLevel::Error})
                EXPECT_FALSE(log.Contains(level, account)) << account;
        }
    }
}

TEST_F(LoginLogicTest, OnlyAnUnboundNineteenDigitAccountWithNothingSavedLogsInByItself) {
    struct Case {
        const char* what;
        const char* account;
        bool bound;
        bool saved;
        bool old;
    };
    // The first row meets all the conditions and each later row breaks a single one. The last
    // account is 19 characters long with a letter at the end, so its length is right and the digit
    // check alone refuses it.
    const Case cases[] = {
        {"device account", "1234567890123456789", false, false, true},
        {"bound", "1234567890123456789", true, false, false},
        {"18 digits", "123456789012345678", false, false, false},
        {"saved in the settings", "1234567890123456789", false, true, false},
        {"not digits", "123456789012345678a", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        role->AccountName(c.account);
        Base().m_nBindAccount = c.bound ? 1 : 0;
        Save("AccountName", c.saved ? "abc123" : "");
        Save(Config::kPasswordKey, c.saved ? "pass12" : "");
        EXPECT_EQ(login.IsOldAccount(), c.old);
    }
}

TEST_F(LoginLogicTest, TheOldDeviceAccountLogsInWithoutThePanel) {
    OldPlayer();
    role->AccountName("1234567890123456789");
    stage::KeyValueStore::GetInstance().SetInt(LoginLogic::kFcmTipKey, 16);
    login.SetVisible(true);
    EXPECT_FALSE(Shown("Login/obj_login"));
    // The login timer counts up from 0 once a login is under way and is below 0 while none is.
    // Exactly 0 here means that it has started and no frame has passed yet.
    EXPECT_EQ(LoginTimer(), 0.0f) << "ReqLogin(false, false) started the login";
    ASSERT_EQ(QueuedMsgs().size(), 1u);
    EXPECT_NE(dynamic_cast<Msg_C_S_Login*>(QueuedMsgs().back()), nullptr);
}

TEST_F(LoginLogicTest, TheNoticeIsShownOncePerDayOfTheMonth) {
    OldPlayer();
    // The stored value is the bare day number. With 15 stored, the 15th of April counts as seen
    // and the 16th does not.
    stage::KeyValueStore::GetInstance().SetInt(LoginLogic::kFcmTipKey, 15);
    LocalNow(2026, 4, 15, 9, 0);
    login.SetVisible(true);
    EXPECT_EQ(BoxText(), "");
    EXPECT_TRUE(Shown("Login/obj_login"));
    LocalNow(2026, 4, 16, 9, 0);
    login.CheckReqServerData();
    EXPECT_EQ(BoxText(), "T974");
    // Showing the box does not record the day; closing it does. Until then the stored value is
    // still 15, so a notice that was never closed does not count as seen.
    EXPECT_EQ(stage::KeyValueStore::GetInstance().GetInt(LoginLogic::kFcmTipKey), 15);
    CloseBox();
    EXPECT_EQ(stage::KeyValueStore::GetInstance().GetInt(LoginLogic::kFcmTipKey), 16);
}

TEST_F(LoginLogicTest, ANewPlayerSeesTheConsentFirst) {
    // The role has no OnlyID here, which makes the player a new one. The steps follow strictly:
    // consent, then the notice, then the login panel, each opened by the answer to the one before.
    login.SetVisible(true);
    EXPECT_TRUE(agreement.IsShow());
    EXPECT_TRUE(agreement.IsShowMainUI());
    EXPECT_FALSE(Shown("Login/obj_login"));
    Click("Agreement/Panel_Gurard/Button_GuardAgree");
    EXPECT_EQ(BoxText(), "T974");
    CloseBox();
    EXPECT_TRUE(Shown("Login/obj_login"));
}

TEST_F(LoginLogicTest, ADeviceBuildWaitsForTheServersListOrTimesOut) {
    OldPlayer();
    role->AccountName("1234567890123456789");
    // This platform value makes the login wait for the servers list instead of starting at once.
    // The wait has its own limit of ten seconds, separate from the twenty seconds a started login
    // gets.
    MsgMgrInstance::PlatForm = 1;
    stage::LogCapture log;
    login.FCMTipCallBack(true);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "====FCMTipCallBack, wait login"));
    EXPECT_TRUE(waiting.IsShow());
    Frames(99);
    EXPECT_EQ(BoxText(), "");
    Frames(2);
    EXPECT_EQ(BoxText(), "T281");
    EXPECT_FALSE(waiting.IsShow());
    EXPECT_TRUE(LogicCommon::m_bNotGame);
}

TEST_F(LoginLogicTest, TheServersListArrivingContinuesTheWaitingLogin) {
    OldPlayer();
    role->AccountName("1234567890123456789");
    MsgMgrInstance::PlatForm = 1;
    login.FCMTipCallBack(true);
    Frames(3);
    EXPECT_LT(LoginTimer(), 0.0f);
    // The arrival itself does not start the login. The screen notices the list in its next update,
    // hence the single frame before the timer is checked again.
    ServerListArrives();
    Frames(1);
    EXPECT_GE(LoginTimer(), 0.0f);
}

TEST_F(LoginLogicTest, ATypedLoginWaitsWhileTheLoginServersListIsAskedForAndIsToldWhenItNeverComes) {
    OldPlayer();
    stage::KeyValueStore::GetInstance().SetInt(LoginLogic::kFcmTipKey, 16);
    login.SetVisible(true);
    // The list is marked as awaited only after the panel is open and filled in, so the wait under
    // test begins with the press on Enter.
    login.ShowLoginUI();
    Click("Login/Button_Agree");
    SetInput("usename", "abc123");
    SetInput("password", "pass12");
    ServerListXML& list = ServerListXML::Instance();
    list.SetNetListWait(ServerListXML::NetListWait::Awaited);
    Click("Login/Button_Enter");
    Frames(3);
    EXPECT_TRUE(QueuedMsgs().empty()) << "no request before the list";
    ServerListArrives();
    Frames(1);
    ASSERT_EQ(QueuedMsgs().size(), 1u) << "the held login goes on once the list is in";
    EXPECT_NE(dynamic_cast<Msg_C_S_VefiryCode*>(QueuedMsgs().back()), nullptr);

    // Asked for again and again without one: the player is told.
    MsgMgrInstance::ResetInstance();
    // The first half left a list that has arrived and a queued message. Both are replaced, so the
    // empty queue checked below speaks for this half alone.
    ServerListXML::ResetInstance();
    ServerListXML::Instance().SetNetListWait(ServerListXML::NetListWait::Awaited);
    // Six seconds pass so that Enter, switched off for up to five seconds by the earlier press,
    // accepts the next click.
    Frames(60);
    Click("Login/Button_Enter");
    Frames(3);
    EXPECT_EQ(BoxText(), "");
    ServerListXML::Instance().SetNetListWait(ServerListXML::NetListWait::Failed);
    Frames(1);
    EXPECT_EQ(BoxText(), "T281");
    EXPECT_TRUE(LogicCommon::m_bNotGame);
    EXPECT_FALSE(waiting.IsShow());
    EXPECT_TRUE(QueuedMsgs().empty());
    CloseBox();
    Frames(60);
    // The list is still marked as failed, so no frame is needed this time: the press itself brings
    // up T281. The earlier box was closed first, which makes this a new one.
    Click("Login/Button_Enter");
    EXPECT_EQ(BoxText(), "T281") << "a later press is told at once";
}

TEST_F(LoginLogicTest, EnterChecksTheTickAndTheInputsBeforeItSaves) {
    OldPlayer();
    LocalNow(2026, 3, 16, 12, 0);
    stage::KeyValueStore::GetInstance().SetInt(LoginLogic::kFcmTipKey, 16);
    login.SetVisible(true);
    // The tick is cleared in the settings before ShowLoginUI, so the panel opens unticked. The
    // first press then ends in the tip T1036 before either input is looked at.
    Save("IsAgree", "0");
    login.ShowLoginUI();
    Click("Login/Button_Enter");
    EXPECT_EQ(LastTip(), "T1036");
    Click("Login/Button_Agree");
    struct Case {
        const char* account;
        const char* password;
        const char* box;
    };
    // Each row gets past the checks before it: an empty account, an account of five characters,
    // then an empty password. The six characters of abc123 are accepted, so the second row sits
    // just under what passes.
    for (const Case& c : {Case{"", "pass12", "T1035"}, Case{"abc12", "pass12", "T774"}, Case{"abc123", "", "T1035"}}) {
        SetInput("usename", c.account);
        SetInput("password", c.password);
        Click("Login/Button_Enter");
        EXPECT_EQ(BoxText(), c.box) << c.account;
        // A refused press must leave the button on so that the player can correct the input. The
        // next row needs it as well, since its click would otherwise do nothing.
        EXPECT_TRUE(EnterEnabled());
        CloseBox();
    }
    EXPECT_EQ(TypedLogin(), "");
    EXPECT_TRUE(QueuedMsgs().empty());
    SetInput("usename", "abc123");
    SetInput("password", "pass12");
    Click("Login/Button_Enter");
    EXPECT_FALSE(EnterEnabled());
    EXPECT_EQ(TypedLogin(), "abc123 pass12");
    ASSERT_EQ(QueuedMsgs().size(), 1u) << "connection 0 is closed: request 3 at once";
    EXPECT_NE(dynamic_cast<Msg_C_S_VefiryCode*>(QueuedMsgs().back()), nullptr);
    // A fresh Config reads the file again, which shows that the press wrote the account, server,
    // tick and password before any answer from the server.
    Config::ResetInstance();
    Config::GetInstance().Load();
    EXPECT_EQ(Config::GetInstance().GetValue("AccountName").value_or(""), "abc123");
    EXPECT_EQ(Config::GetInstance().GetValue("ServerID").value_or(""), "1");
    EXPECT_EQ(Config::GetInstance().GetValue("IsAgree").value_or(""), "1");
    EXPECT_EQ(Config::GetInstance().GetValue(Config::kPasswordKey).value_or(""), "pass12");
    // Re-enabled 5 s after the click at the latest.
    Frames(49);
    EXPECT_FALSE(EnterEnabled());
    Frames(3);
    EXPECT_TRUE(EnterEnabled());
}

// Hidden, with no wait left, the screen leaves the frame pass; each wait it
// serves brings it back in the call that starts it, and a shown screen stays
// (its buttons' re-enable ticks).
TEST_F(LoginLogicTest, HiddenWithNoWaitTheScreenLeavesTheFramePassAndAWaitBringsItBack) {
    login.SetVisible(true);
    Frames(1);
    EXPECT_TRUE(login.HasFrameWork()) << "shown";
    login.SetVisible(false);
    Frames(1);
    ASSERT_FALSE(login.HasFrameWork()) << "hidden with nothing to wait for";
    LoginNet& net = LoginNet::GetInstance();
    // Each entry starts one wait while the screen is hidden and out of the frame pass. The check
    // right after start() runs before any frame: if the call itself did not bring the screen back,
    // no update would come to finish the wait.
    const std::pair<const char*, std::function<void()>> waits[] = {
        {"the close check of a typed login", [&] { login.SetNeedCheckCloseNet(true); }},
        {"an account change", [&] { net.ReqChangeAccount(1001); }},
        {"a log-out", [&] { login.LogOut(); }},
    };
    for (const auto& [what, start] : waits) {
        start();
        EXPECT_TRUE(login.HasFrameWork()) << what;
        Frames(1);
        EXPECT_TRUE(login.HasFrameWork()) << what << ": while it runs";
        // Ended as its own frame or the replies would end it (the close
        // check asks to log in, which starts the login timer).
        net.m_eCurState = eCS_Normal;
        // These 2.5 s outlast the two seconds a log-out needs. The login timer is then stopped by
        // hand, because a running login would keep the screen in the frame pass for up to twenty
        // seconds.
        Frames(25);
        login.m_fStartLoginTime = LoginLogic::kTimerStopped;
        Frames(1);
        EXPECT_FALSE(login.HasFrameWork()) << what << ": out once it ended";
        // A shown screen always has frame work, so the next wait has to begin hidden or its check
        // would prove nothing.
        login.SetVisible(false);
        Frames(1);
    }
    login.SetVisible(true);
    EXPECT_TRUE(login.HasFrameWork()) << "shown again";
}

TEST_F(LoginLogicTest, TwentySecondsWithoutAResultEndTheRunsLogin) {
    // The timer is started by hand, without a request. After 199 frames it stands near 19.9 s and
    // nothing is shown; two more take it past 20 s, where the box appears, sending is switched off
    // and the timer goes below 0 so that it cannot fire again.
    login.m_fStartLoginTime = 0.0f;
    Frames(199);
    EXPECT_EQ(BoxText(), "");
    Frames(2);
    EXPECT_EQ(BoxText(), "T281");
    EXPECT_TRUE(LogicCommon::m_bNotGame);
    EXPECT_FALSE(MsgMgrInstance::GetInstance().CanSendMsg);
    EXPECT_LT(LoginTimer(), 0.0f);
}

TEST_F(LoginLogicTest, TheProgressTextGainsADotEachSecondWhileTheSettingsShow) {
    // The settings screen's progress line, each text it takes in turn.
    std::vector<std::string> texts;
    // A text is recorded when it differs from the last one recorded, and the first must not be
    // empty. Ten frames with the same dots therefore add a single entry.
    const auto watch = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            const std::string now = settings.View()->GetLabel_infoObject()->Text();
            if (texts.empty() ? !now.empty() : now != texts.back()) texts.push_back(now);
        }
    };
    LoginNet::GetInstance().m_eCurState = eCS_DownLoading;
    settings.SetVisible(true);
    // The text starts with one dot and gains one each second. After the fifth it starts over, so
    // 6.1 s give six entries, the last equal to the first.
    watch(61);
    EXPECT_EQ(texts, (std::vector<std::string>{"T128.", "T128..", "T128...", "T128....", "T128.....", "T128."}));
    stage::SceneNode* background = WidgetNodes::NodeOf(settings.View()->GetSprite_ServerDataBgObject());
    EXPECT_TRUE(background->ActiveSelf()) << "its background shows while the data moves";
    login.ClearState();
    EXPECT_FALSE(background->ActiveSelf()) << "and goes when the operation is over";
    settings.SetVisible(false);
    // A transfer is running again but the settings are hidden, so the line is not touched and the
    // count stays at six.
    LoginNet::GetInstance().m_eCurState = eCS_UpLoading;
    watch(10);
    EXPECT_EQ(texts.size(), 6u);
}

TEST_F(LoginLogicTest, TheFirstLoginKeepsOrSwapsTheSave) {
    role->OnlyID(1001);
    role->AccountName("abc123");
    WriteSave();
    Park("other1", 1, 5);
    // Last and selected server are equal, which leaves the account as the only possible reason for
    // a swap. The first call finds abc123 on both sides and moves nothing.
    select.SetLastServerID(1);
    select.SetSelectServerID(1);
    login.SetAccountInfoID("abc123");
    login.AckLoginSucc();
    EXPECT_EQ(Parked(), std::vector<std::string>{"other1_1"}) << "the same account and server keep the save";
    EXPECT_EQ(role->AccountName(), "abc123");
    login.SetAccountInfoID("other1");
    login.AckLoginSucc();
    // The swap goes both ways: the current save is parked under its own account and server, and
    // other1's parked file is used up, so one entry remains instead of two.
    EXPECT_EQ(Parked(), std::vector<std::string>{"abc123_1"}) << "this save parked, the other account's taken back";
    EXPECT_EQ(role->AccountName(), "other1") << "and read into the role";
}

TEST_F(LoginLogicTest, ASaveWithoutAnAccountIsParkedOnlyOnAServerChangeAndUnderThisAccount) {
    role->OnlyID(1001);
    WriteSave();
    select.SetLastServerID(1);
    select.SetSelectServerID(1);
    login.SetAccountInfoID("abc123");
    login.AckLoginSucc();
    EXPECT_TRUE(Parked().empty()) << "a record without an account is no account switch";
    EXPECT_EQ(role->OnlyID(), 1001);
    // The server now differs, so the save is parked. Its name takes the login's account, since the
    // record has none, and the last server 1 the save belongs to, not the newly selected 2.
    select.SetSelectServerID(2);
    login.AckLoginSucc();
    EXPECT_EQ(Parked(), std::vector<std::string>{"abc123_1"});
    EXPECT_EQ(role->OnlyID(), 0) << "server 2 has no parked save: the record stays empty";
}

TEST_F(LoginLogicTest, ASaveThatCannotBeParkedStaysAndIsNotWrittenOver) {
    role->OnlyID(1001);
    role->AccountName("abc123");
    WriteSave();
    login.SetAccountInfoID("other1");
    stage::LogCapture log;
    // Parking moves the file by renaming it, so this makes it fail. The role must then keep its
    // record, and saving is blocked for the rest of the run; otherwise the next save would replace
    // the one file holding the old account's progress.
    ops.refuse = true;
    login.AckLoginSucc();
    ops.refuse = false;
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "could not be parked"));
    EXPECT_TRUE(Parked().empty());
    EXPECT_EQ(role->AccountName(), "abc123") << "the record is kept";
    EXPECT_FALSE(saves->CanSave()) << "and never written over this run";
}

TEST_F(LoginLogicTest, EntryEntersANamedRoleAndCreatesANamelessOne) {
    role->Name("张三");
    login.AckLogin();
    EXPECT_EQ(world, (std::vector<std::string>{"EnterScene_Before", "EnterMainCity 11"}));
    EXPECT_TRUE(login.m_bEnterWorld);
    world.clear();
    // The name alone decides where entry leads. Without one, no scene is entered and the game goes
    // to role creation.
    role->Name("");
    login.AckLogin();
    EXPECT_TRUE(world.empty());
    EXPECT_EQ(GameMain::GetInstance().GetGameState(), GameMain::eCreate);
    // A new role's registration reaches the advert network once its
    // component is on the root object.
    fx.GetWorld().CreateNode("Tervalo")->AddComponent<TouTiaoAds>();
    // Calls made while the component was being added are dropped, so the one counted below comes
    // from AckLogin.
    fx.Bridge().ClearCalls();
    login.AckLogin();
    EXPECT_EQ(fx.Bridge().CallsTo("TTADS_Register").size(), 1u);
}

TEST_F(LoginLogicTest, TheRealNameCheckStopsEntryUnlessTheAlternateSkinDropsIt) {
    role->Name("张三");
    login.m_bNeedIDCardCheck = true;
    login.AckLogin();
    EXPECT_TRUE(realName.IsShow()) << "the real-name screen";
    EXPECT_TRUE(world.empty());
    // The switch is static and shared with other tests, so it is on for this one call and turned
    // back before any check can end the test.
    CommonDefine::m_bComCore = true;
    login.AckLogin();
    CommonDefine::m_bComCore = false;
    EXPECT_FALSE(login.m_bNeedIDCardCheck);
    EXPECT_EQ(world.back(), "EnterMainCity 11");
}

TEST_F(LoginLogicTest, AForcedUpdateCannotBeLeftAndOpensOnlyAWebAddressOnce) {
    stage::AppInfo::ResetInstance();
    stage::AppInfo::GetInstance().SetEditor(true);
    std::vector<std::string> opened;
    // The sink holds a reference to the local list, so the AppInfo instance is reset at the end of
    // the test, before the list goes out of scope.
    stage::AppInfo::GetInstance().SetOpenURLSink([&opened](const std::string& u) { opened.push_back(u); });
    role->AccountName("abc123");
    login.m_bForceUpdate = true;
    login.SetMustUpdate("https://example.test/get", "new things");
    login.MustUpdate();
    // The text is built in parts: T304, a line break and the account, then another line break and
    // the note if there is one. With neither account nor note it is just T304 and the line break,
    // as the next test expects.
    EXPECT_EQ(BoxText(), "T304\nabc123\nnew things");
    EXPECT_TRUE(Shown("MessageBox/Buttons/Button_Confirm"));
    EXPECT_FALSE(Shown("MessageBox/Buttons/Button_No"));
    // A forced update cannot be dismissed: the box is still up after two confirmations, yet the
    // page was opened once, not twice.
    CloseBox();
    CloseBox();
    EXPECT_EQ(BoxText(), "T304\nabc123\nnew things");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/get"});
    box.ClearEnable();
    login.SetMustUpdate("file:///etc/passwd", "");
    login.JumpDownCallBack(true);
    EXPECT_EQ(opened.size(), 1u);
    stage::AppInfo::ResetInstance();
}

TEST_F(LoginLogicTest, ADeclinedUpdateEntersAtOnceWhenTheDataIsLoaded) {
    role->Name("张三");
    login.m_bForceUpdate = false;
    // Entry is held back while the question is open. Declining lifts that, and since the data has
    // already arrived there is no later event to wait for, so the click itself must enter the
    // city.
    login.m_bCanEnter = false;
    LoginNet::GetInstance().m_bDataLoaded = true;
    login.MustUpdate();
    EXPECT_EQ(BoxText(), "T304\n");
    Click("MessageBox/Buttons/Button_No");
    EXPECT_EQ(BoxText(), "");
    EXPECT_TRUE(login.m_bCanEnter);
    EXPECT_EQ(world.back(), "EnterMainCity 11");
}

TEST_F(LoginLogicTest, TheResultBoxesThatStay) {
    struct Case {
        void (LoginLogic::*ack)();
        bool panel;
        const char* text;
        bool stays;
    };
    const Case cases[] = {
        {&LoginLogic::AckPasswordErr, true, "T1066", false}, {&LoginLogic::AckServerIDErr, true, "T1151", false},
        {&LoginLogic::AckOtherOnline, true, "T1075", true},  {&LoginLogic::AckDeleteAccount, true, "T937", false},
        {&LoginLogic::AckDeleteAccount, false, "T937", true}, {&LoginLogic::LoginError, true, "T281", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        login.m_bShowNewAccount = c.panel;
        login.SetEnterOKBtnEnable(false);
        (login.*c.ack)();
        EXPECT_EQ(BoxText(), c.text);
        // Enter is switched off before each call and comes back only where the panel is open to
        // use it.
        EXPECT_EQ(EnterEnabled(), c.panel);
        CloseBox();
        EXPECT_EQ(BoxText(), c.stays ? c.text : "");
        box.ClearEnable();
    }
}

TEST_F(LoginLogicTest, TheExitMarksItsSaveAutomaticUntilTheRolesSaveRuns) {
    GameState& state = GameState::GetInstance();
    state.ExitGameAutoSave(false);
    // The mark is set on every exit and taken back by the save. With no data loaded the role is
    // not saved, so the mark outlives the first call; the second finds data, saves and clears it.
    LoginNet::GetInstance().m_bDataLoaded = false;
    LoginLogic::SendExitMsg();
    EXPECT_TRUE(state.ExitGameAutoSave()) << "no data loaded: the save did not run and the mark waits";
    LoginNet::GetInstance().m_bDataLoaded = true;
    LoginLogic::SendExitMsg();
    EXPECT_FALSE(state.ExitGameAutoSave()) << "the save took the mark";
    EXPECT_EQ(world, std::vector<std::string>{});
}

TEST_F(LoginLogicTest, LogOutClearsTheRoleAfterTwoSecondsAndReturnsToTheLogin) {
    stage::LogCapture log;
    role->OnlyID(1001);
    LoginNet::GetInstance().m_bDataLoaded = true;
    LoginNet::m_bReLogin = true;
    LoginNet::GetInstance().m_bPlatLogined = true;
    GameMain::GetInstance().SwitchGameState(GameMain::eGame);
    login.LogOut();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "LogOut"));
    EXPECT_EQ(LoginNet::GetInstance().m_eCurState, eCS_LogOut);
    EXPECT_EQ(world, std::vector<std::string>{});
    EXPECT_FALSE(GameState::GetInstance().ExitGameAutoSave()) << "the exit save took its mark";
    CharInfo saved;
    // No frame has run since LogOut, so the save was written within the call. It has to come
    // before the clearing two seconds later, or an emptied role would be written over the player's
    // record.
    ASSERT_TRUE(saves->ReadCharData(saved));
    EXPECT_EQ(saved.m_baseinfo->GetOnlyID(), 1001) << "the exit save was written";
    // At 1.9 s the game state is unchanged; two more frames pass the two-second limit and the
    // clearing runs.
    Frames(19);
    EXPECT_EQ(GameMain::GetInstance().GetGameState(), GameMain::eGame);
    Frames(2);
    EXPECT_EQ(LoginNet::GetInstance().m_eCurState, eCS_Normal);
    EXPECT_EQ(GameMain::GetInstance().GetGameState(), GameMain::eLogin);
    EXPECT_FALSE(LoginNet::m_bReLogin);
    EXPECT_FALSE(LoginNet::GetInstance().m_bPlatLogined);
    EXPECT_TRUE(MsgMgr::GetInstance().LogOutLogin());
    EXPECT_EQ(world, (std::vector<std::string>{"Clean 0"}));
    EXPECT_EQ(GamePlayerMgr::GetInstance().GetMaster(), nullptr) << "the main role goes";
    EXPECT_EQ(role->OnlyID(), 0) << "its data cleared first";
    EXPECT_TRUE(std::filesystem::exists(saves->SavePath())) << "the save stays";
}

TEST_F(LoginLogicTest, TheLoginConversationsResultsReachTheScreen) {
    role->OnlyID(1001);
    role->AccountName("abc123");
    WriteSave();
    select.SetLastServerID(1);
    select.SetSelectServerID(1);
    login.SetAccountInfoID("other1");
    LoginNet::GetInstance().AckLogin(0, "", 0);
    EXPECT_EQ(Parked(), std::vector<std::string>{"abc123_1"}) << "the first login swaps the save";
    struct Case {
        std::int32_t nRet;
        const char* box;
    };
    // Results -1 and 9 have no box of their own and fall back to the general T281.
    const Case cases[] = {{1, "T1066"}, {3, "T304\nother1"}, {7, "T937"}, {10, "T1075"},
                          {12, "T1151"}, {-1, "T281"},        {9, "T281"}};
    stage::LogCapture quiet;
    for (const Case& c : cases) {
        LoginNet::GetInstance().m_strTmpAccount = "other1";
        LoginNet::GetInstance().AckLogin(c.nRet, "", 0);
        EXPECT_EQ(BoxText(), c.box) << c.nRet;
        // Some of these boxes stay when closed, so the box is cleared and hidden directly instead
        // of through CloseBox.
        box.ClearEnable();
        box.SetVisible(false);
    }
    // Another device holds the account: outside the panel no box, the role's data is set aside.
    LoginNet::GetInstance().AckLogin(2, "", 0);
    EXPECT_EQ(BoxText(), "");
    EXPECT_EQ(role->AccountName(), "");
}

TEST_F(LoginLogicTest, AnAcceptedAccountChangeWritesItsSaveAndAsksForARestart) {
    LoginNet& net = LoginNet::GetInstance();
    // A refused change is thrown away with its data, so the accepted case needs a new one.
    const auto pending = [&net] {
        net.m_pChangeAccountInfo = std::make_unique<CAccountData>();
        net.m_pChangeAccountInfo->lOnlyID = 2002;
        net.m_pChangeAccountInfo->strAccount = "moved";
        net.m_pChangeAccountInfo->strPassWord = "key";
    };
    stage::PushButton* download = settings.View()->GetButton_DownloadfileObject();
    ASSERT_NE(download, nullptr);
    // The button is switched off first, so finding it enabled after the refusal shows that the
    // callback did it.
    download->SetEnabled(false);
    pending();
    login.CoverSaveDataCallBack(false);
    EXPECT_EQ(net.m_pChangeAccountInfo, nullptr) << "a refused change is dropped";
    EXPECT_TRUE(download->Enabled()) << "the save download may be tried again";
    EXPECT_FALSE(std::filesystem::exists(saves->SavePath()));
    EXPECT_EQ(BoxText(), "");

    pending();
    login.CoverSaveDataCallBack(true);
    CharInfo written;
    // The record is read back from the device, not from the role, so the new id and account are
    // known to be in the file that the restart will load.
    ASSERT_TRUE(saves->ReadCharData(written));
    EXPECT_EQ(written.m_baseinfo->GetOnlyID(), 2002) << "a fresh save for the new account";
    EXPECT_EQ(written.m_baseinfo->m_strAccountName, "moved");
    EXPECT_EQ(BoxText(), "T286");
    CloseBox();
    EXPECT_EQ(BoxText(), "T286") << "the restart prompt stays";
}

TEST_F(LoginLogicTest, ThePlatformIdentityIsNeverSaved) {
    stage::AppInfo::ResetInstance();
    stage::AppInfo::GetInstance().SetEditor(true);
    OldPlayer();
    stage::KeyValueStore::GetInstance().SetInt(LoginLogic::kFcmTipKey, 16);
    Save("TapTestAccount", "tap1234");
    Save("TapTestPassword", "tappw99");
    login.SetVisible(true);
    Click("Login/Button_Agree");
    Click("Login/btn_login_OtherWay");
    // The identity is held in memory for the login alone. The settings remember just the kind of
    // login, and neither the account nor the password is written, which the checks below confirm
    // for settings and vault.
    EXPECT_EQ(TypedLogin(), "tap1234 tappw99");
    EXPECT_EQ(Config::GetInstance().GetValue("LastLoginType").value_or(""), "taptap");
    EXPECT_NE(Config::GetInstance().GetValue("AccountName").value_or(""), "tap1234");
    EXPECT_FALSE(GameCredentials::Find("", Config::kPasswordKey).has_value());
    EXPECT_TRUE(Shown("Login/TapTapLogin"));
    EXPECT_FALSE(Shown("Login/input"));
    // The next showing opens the game-platform panel with the saved nick name.
    LoginLogic::TapInfo = {};
    // TapInfo has just been emptied, so the name shown after this hide and show can no longer come
    // from memory.
    login.SetVisible(false);
    login.SetVisible(true);
    EXPECT_TRUE(login.TapTapLogin);
    EXPECT_EQ(Text("Login/Label_UserName_taptap"), "NickName");
    stage::AppInfo::ResetInstance();
}

}  // namespace
