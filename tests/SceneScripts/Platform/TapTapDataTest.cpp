// The game-platform account on a scripted account SDK: the platform login
// in its three roads and its failures, the update dialog, the SDK's start,
// and the routines without callers. No log line ever holds the user's
// object id (a platform login's password), its session token or the
// client token: the fixture checks every line of every test.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SceneScripts/Platform/TapTapData.h"
#include "Stage/core/LogSink.h"
#include "Stage/device/AccountSdk.h"
#include "Stage/device/CrashReporter.h"
#include "Stage/input/AppInfo.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Platform/PlatformSdkSettings.h"
#include "Stage/prefs/AppFolders.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

using stage::AccountProfile;
using stage::AccountUser;
using stage::SdkFailure;

// The token SetUp puts into the SDK settings. TearDown searches the log for this same constant, so
// a test that scripts another token would escape that check.
constexpr const char* kClientToken = "secret-client-token";

// The session token is derived from the object id: User("obj-keep", "Kept") carries
// "sess-obj-keep". TearDown looks for the prefixes "obj-" and "sess-", so an id that does not
// begin with "obj-" would slip past the leak check.
AccountUser User(const std::string& objectId, const std::string& nick) {
    return AccountUser{objectId, "sess-" + objectId, {{"nickname", nick}, {"avatar", std::string("a.png")}}};
}

// The union id and the e-mail are fixed because TearDown searches for exactly these texts; change
// them in both places together. The name differs from the nicknames the tests use, which shows
// whose name reaches the login screen.
AccountProfile Profile(const std::string& openid) {
    AccountProfile p;
    p.name = "Tap Player";
    p.openid = openid;
    p.unionid = "union-77";
    p.email = "player@example.com";
    return p;
}

class TapTapDataTest : public ::testing::Test {
protected:
    // The settings come before the component, which looks at the app id when it starts: with an
    // empty one it would log an error in every test.
    void SetUp() override {
        PlatformSdkValues v;
        v.ClientID = "client-1";
        v.ClientToken = kClientToken;
        v.AppID = "app-1";
        PlatformSdkSettings::SetValues(v);
        LoginLogic::TapInfo = {};
        // The login screen's controller (no document) in the registry; the
        // settings it keeps go to a folder of the test.
        stage::AppFolders::SetPersistentDataPath(folder.Path());
        // The Config is dropped after the data path has moved to the test's folder, so the
        // instance Logins() reads is made with that path.
        GameCredentials::Install(stage::CredentialVault::InMemory());
        Config::ResetInstance();
        // The platform login finds its screen through this row. The registry holds a plain pointer
        // to a member of the fixture, so the hub must be emptied before the fixture goes.
        logic->registry[eUI_Login] = &login;
        logictest::Install(logic);
        TapTapData::Install();
        tap = fx.GetWorld().CreateNode("TapTap")->AddComponent<TapTapData>();
        // One frame lets the component start before the test body uses it.
        fx.Step();
    }
    // The leak check runs first, over what the log gathered during the test. A test that calls
    // log.Clear() takes the earlier lines out of the check.
    void TearDown() override {
        for (const std::string& line : log.Messages()) {
            for (const char* secret : {"obj-", "sess-", kClientToken, "player@example.com", "union-77"}) {
                EXPECT_EQ(line.find(secret), std::string::npos) << line;
            }
        }
        // These are process-wide, so what stays here would reach the next test: the hub would
        // still lead to this fixture's login screen, and TapInfo would still hold its account.
        Logic::Hub() = LogicHubRows{};
        LogicInstanceCaches::ResetCaches();
        Config::ResetInstance();
        GameCredentials::Install(nullptr);
        stage::AppFolders::ResetToDefaults();
        LoginLogic::TapInfo = {};
        TapTapData::Instance.Reset();
        PlatformSdkSettings::ResetToDefaults();
    }
    stage::AccountSdk& Sdk() { return stage::AccountSdk::GetInstance(); }
    // Compares the whole line and its level, where log.Contains is content with a part. The tests
    // use that to show that nothing follows a prefix such as "TAPLog:sessionToken:".
    bool Logged(stage::LogLevel level, const std::string& line) const {
        for (const auto& e : log.Entries()) {
            if (e.level == level && e.message == line) return true;
        }
        return false;
    }
    // Eight frames are enough for the longest chain scripted here: the remembered user, a failed
    // profile, a new login and its profile.
    void Run() { fx.Step(8); }
    // The platform logins the login screen took since the last call, as
    // "Logined <account> <password> <nickname>": it keeps the nickname and
    // marks the login type in its settings, and logs in with TapInfo.
    std::vector<std::string> Logins() {
        // The login type serves as the mark of a login. It is blanked once read, so a second call
        // reports only a newer login; two logins between calls would show as one.
        Config& config = Config::GetInstance();
        if (config.GetValue("LastLoginType").value_or("") != "taptap") return {};
        config.SetValue("LastLoginType", "");
        const auto& t = LoginLogic::TapInfo;
        // Account and password come from TapInfo but the nickname from the settings. An absent
        // nickname leaves the line ending in a space.
        return {"Logined " + t.Account + " " + t.pswd + " " + config.GetValue("TapNickName").value_or("")};
    }

    // Declared before the world, so it is built first and destroyed last, and also catches what
    // the world logs while it is set up.
    stage::LogCapture log;
    stage::WorldFixture fx;
    stagetest::TempDir folder;
    std::shared_ptr<logictest::ScreenRows> logic = std::make_shared<logictest::ScreenRows>();
    LoginLogic login;
    // Belongs to its node in the world; the fixture only borrows it.
    TapTapData* tap = nullptr;
};

// The open id becomes the account and the object id the password. The nickname is the user's
// "Nick", not the profile's "Tap Player".
TEST_F(TapTapDataTest, AFirstLoginOnADeviceHandsTheOpenIdAndTheObjectIdToTheLoginScreen) {
    EXPECT_EQ(TapTapData::GetInstance(), tap);
    // No current user is scripted, so the CurrentUser call finds none and the login goes on to the
    // SDK's own Login.
    Sdk().ScriptLogin(User("obj-0a1b", "Nick"));
    Sdk().ScriptProfile(Profile("open-1"));
    tap->Login();
    Run();
    EXPECT_EQ(Sdk().Calls(), (std::vector<std::string>{"CurrentUser", "Login", "FetchProfile"}));
    EXPECT_EQ(Logins(), (std::vector<std::string>{"Logined open-1 obj-0a1b Nick"}));
    EXPECT_TRUE(Logged(stage::LogLevel::Info, "TAPLog:login Success:***"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "TAPLog:profile: {\"name\":\"***\""));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "\"unionid\":\"***\",\"email\":\"***\""));
    // The account's own name and open id stay out of the log.
    EXPECT_FALSE(log.Contains(stage::LogLevel::Info, "Nick"));
    EXPECT_FALSE(log.Contains(stage::LogLevel::Info, "open-1"));
}

TEST_F(TapTapDataTest, ARememberedUserIsCheckedByItsProfileAndLoggedInAgainWhenItNoLongerHolds) {
    Sdk().ScriptCurrentUser(User("obj-keep", "Kept"));
    Sdk().ScriptProfile(Profile("open-k"));
    // The remembered road fetches the profile twice, once to check that the user still holds and
    // once for the identity, and each fetch takes one scripted answer.
    Sdk().ScriptProfile(Profile("open-k"));
    tap->Login();
    Run();
    EXPECT_EQ(Sdk().Calls(), (std::vector<std::string>{"CurrentUser", "FetchProfile", "FetchProfile"}));
    EXPECT_TRUE(Logged(stage::LogLevel::Info, "TAPLog:静默 login Success:***"));
    EXPECT_EQ(Logins(), (std::vector<std::string>{"Logined open-k obj-keep Kept"}));

    // A fresh SDK starts with an empty call list, so the second road can be compared from its
    // first call.
    stage::AccountSdk::ResetInstance();
    Sdk().ScriptCurrentUser(User("obj-old", "Old"));
    // The failed check is not the end of the login: it leads to a new Login, whose user "obj-new"
    // replaces the remembered one.
    Sdk().ScriptProfile(SdkFailure{1, "expired"});
    Sdk().ScriptLogin(User("obj-new", "New"));
    Sdk().ScriptProfile(Profile("open-n"));
    tap->Login();
    Run();
    EXPECT_EQ(Sdk().Calls(), (std::vector<std::string>{"CurrentUser", "FetchProfile", "Login", "FetchProfile"}));
    EXPECT_TRUE(Logged(stage::LogLevel::Info, "TAPLog:获取异常，重新调起tap登录:1 message:expired"));
    EXPECT_EQ(Logins(), (std::vector<std::string>{"Logined open-n obj-new New"}));
}

TEST_F(TapTapDataTest, AFailedOrCancelledLoginLogsItsErrorAndChangesNothing) {
    struct Case {
        SdkFailure failure;
        const char* line;
    };
    // The first code is reported as a cancellation and its message left out; the other one is
    // logged with its number and message.
    const Case cases[] = {
        {{80002, "cancel"}, "TAPLog:Login Error:登录取消"},
        {{5, "network down"}, "TAPLog:Login Error:5 message:network down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        stage::AccountSdk::ResetInstance();
        // The fields are set by position: nickname, account, password. The values stand for an
        // earlier login, and the checks below show that a failure leaves all three alone.
        LoginLogic::TapInfo = {"Earlier", "acc-earlier", "pw-earlier"};
        Sdk().ScriptLogin(c.failure);
        tap->Login();
        Run();
        EXPECT_TRUE(Logged(stage::LogLevel::Error, c.line));
        EXPECT_TRUE(Logins().empty());
        EXPECT_EQ(LoginLogic::TapInfo.Account, "acc-earlier");
        EXPECT_EQ(LoginLogic::TapInfo.pswd, "pw-earlier");
        EXPECT_EQ(LoginLogic::TapInfo.NickName, "Earlier");
    }
}

TEST_F(TapTapDataTest, WithoutALoginScreenThePlatformLoginEndsInALoggedError) {
    // The cache goes along with the registry row; otherwise a login screen looked up earlier could
    // still be found.
    logic->registry.clear();
    LogicInstanceCaches::ResetCaches();
    Sdk().ScriptLogin(User("obj-none", "None"));
    Sdk().ScriptProfile(Profile("open-none"));
    tap->Login();
    Run();
    EXPECT_TRUE(Logged(stage::LogLevel::Error, "TAPLog:Login Error:no login screen"));
    EXPECT_TRUE(Logins().empty());
}

// Without a scripted profile TapInfo is not rewritten, so the screen logs in with the earlier
// account and password, while the nickname already comes from the new user.
TEST_F(TapTapDataTest, WithoutAProfileTheEarlierIdentityStaysAndTheLoginScreenStillProceeds) {
    LoginLogic::TapInfo = {"", "acc-earlier", "pw-earlier"};
    Sdk().ScriptLogin(User("obj-np", "NoProfile"));
    tap->Login();
    Run();
    EXPECT_EQ(Logins(), (std::vector<std::string>{"Logined acc-earlier pw-earlier NoProfile"}));
    // A nickname that is no text is none.
    stage::AccountSdk::ResetInstance();
    AccountUser odd = User("obj-odd", "");
    // A number in place of the text: it is read as an empty nickname, which is why the expected
    // line ends in a space.
    odd.fields["nickname"] = 17;
    Sdk().ScriptLogin(odd);
    Sdk().ScriptProfile(Profile("open-o"));
    tap->Login();
    Run();
    EXPECT_EQ(Logins(), (std::vector<std::string>{"Logined open-o obj-odd "}));
}

TEST_F(TapTapDataTest, TheUpdateDialogQuitsEntersOrHandsOverToTheStore) {
    struct Case {
        bool force;
        bool cancels;
        const char* line;
        bool quits;
        bool enters;
    };
    // A cancelled dialog quits when the update is forced and enters the game when it is not. An
    // accepted one does neither and only starts the jump to the store.
    const Case cases[] = {
        {true, true, "Update Quit", true, false},
        {false, true, "Update EnterWorld", false, true},
        {true, false, "Update 开始跳转...", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A quit request stays in AppInfo, so the first case's quit would be seen by the next ones
        // without this reset. The enter flag is cleared for the same reason.
        stage::AppInfo::ResetInstance();
            login.m_bCanEnter = false;
        Sdk().SetUpdateDialogCancels(c.cancels);
        tap->DoUpdate("", c.force, "https://example.com/update");
        EXPECT_TRUE(Logged(stage::LogLevel::Error, c.line));
        EXPECT_EQ(stage::AppInfo::GetInstance().QuitRequested(), c.quits);
        EXPECT_EQ(login.m_bCanEnter, c.enters) << "the screen enters without the update";
        EXPECT_EQ(tap->bCancel, c.cancels);
    }
}

TEST_F(TapTapDataTest, InitTapSdkStartsTheSdkAndItsUpdateModuleOutsideTheEditor) {
    stage::AppInfo::GetInstance().SetEditor(true);
    // Drops the lines of the fixture's own start, so that the count of zero below speaks of
    // InitTapSdk alone.
    log.Clear();
    tap->InitTapSdk();
    EXPECT_TRUE(Sdk().Calls().empty());
    EXPECT_EQ(log.Count(), 0u);

    stage::AppInfo::GetInstance().SetEditor(false);
    tap->InitTapSdk();
    EXPECT_TRUE(Logged(stage::LogLevel::Info, "TAPLog:InitTapSdk"));
    ASSERT_TRUE(Sdk().InitConfig().has_value());
    EXPECT_EQ(Sdk().InitConfig()->clientId, "client-1");
    EXPECT_EQ(Sdk().InitConfig()->clientToken, kClientToken);
    EXPECT_EQ(Sdk().InitConfig()->serverUrl, "serverAPI域名地址");
    EXPECT_EQ(Sdk().InitConfig()->region, stage::AccountRegion::China);
    // The update module is started with the same client id and token as the SDK itself.
    EXPECT_EQ(Sdk().UpdateKeys(), std::make_pair(std::string("client-1"), std::string(kClientToken)));

    Sdk().FailInit(SdkFailure{3, "bad client"});
    tap->InitTapSdk();
    EXPECT_TRUE(Logged(stage::LogLevel::Error, "InitTapSdk Error bad client"));
}

TEST_F(TapTapDataTest, AnEmptyAppIdIsLoggedAtStart) {
    // The fixture's own component has already started with "app-1" and logged nothing. Only the
    // second component, started after the settings are emptied, reports the missing id.
    EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "AppID为空"));
    PlatformSdkSettings::SetValues({});
    fx.GetWorld().CreateNode("Other")->AddComponent<TapTapData>();
    fx.Step();
    EXPECT_TRUE(Logged(stage::LogLevel::Error, "AppID为空！！！！"));
}

TEST_F(TapTapDataTest, TheRoutinesWithoutCallersLogTheirOutcomesWithoutSecrets) {
    // Must be on before the log-out fails, since its failure is caught by no one and is looked for
    // in the reports.
    stage::CrashReporter::GetInstance().EnableUnhandledExceptionHandler();
    Sdk().ScriptAnonymousLogin(User("obj-guest", "Guest"));
    Sdk().ScriptCurrentUser(User("obj-cur", "Cur"));
    Sdk().ScriptCurrentUser(User("obj-cur", "Cur"));
    Sdk().ScriptProfile(Profile("open-c"));
    Sdk().ScriptTestQualification(true);
    Sdk().ScriptLogout(SdkFailure{9, "not logged in"});
    tap->GuestLogin();
    tap->GetObjectId();
    tap->GetLastLoginInfo();
    tap->OnBonfireTest();
    tap->LoginOut();
    Run();
    EXPECT_TRUE(Logged(stage::LogLevel::Info, "TAPLog:Guest Login Success: ***"));
    EXPECT_TRUE(Logged(stage::LogLevel::Info, "TAPLog:ObjectId:(present)"));
    // A whole-line match: the line ends at the colon, so no token follows it.
    EXPECT_TRUE(Logged(stage::LogLevel::Info, "TAPLog:sessionToken:"));
    EXPECT_TRUE(Logged(stage::LogLevel::Info, "TAPLog:篝火测试:True"));
    EXPECT_FALSE(log.Contains(stage::LogLevel::Info, "TAPLog:Login Out"));
    const auto reports = stage::CrashReporter::GetInstance().Reports();
    ASSERT_EQ(reports.size(), 1u) << "the failed log-out is unhandled";
    EXPECT_EQ(reports[0].error, "not logged in");
}

}  // namespace
