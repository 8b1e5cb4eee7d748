// The platform login end to end: the login screen's platform button, the
// game-platform account on a scripted account SDK, and the login
// conversation over real sockets to the scripted game server (app/gamepeer),
// which answers request 2 only when it carries the platform identity.
//
// PlatformLoginOverSocketsTest runs beside the server that
// tests/fixtures/platform_login_over_sockets.py starts (ctest:
// platform_login_over_sockets), which names the port in
// TERVALO_GAMEPEER_PORT and checks the server's rule log. The refusal of an
// identity the login form does not accept needs no server.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "SceneScripts/Platform/TapTapData.h"
#include "Stage/core/LogSink.h"
#include "Stage/device/AccountSdk.h"
#include "Stage/input/AppInfo.h"
#include "Stage/net/StreamTransport.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Tervalo/Account/AgreementLogic.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameMsgMgrServices.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/Config.h"
#include "Tervalo/PlayerData/GameCredentials.h"
#include "Tervalo/UI/WaitingLogic.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/CacheMsg.h"
#include "Utilites/Net/JasonMsgProcess.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/Account/AccountTestSupport.h"
#include "tests/Tervalo/Account/LoginTestSupport.h"
#include "tests/Tervalo/Network/RouterOwners.h"

namespace {

using namespace std::chrono_literals;

// The session text is derived from the id, so User("ab") has the session "sess-ab". The socket
// test searches the log for that prefix.
stage::AccountUser User(const std::string& objectId) {
    return stage::AccountUser{objectId, "sess-" + objectId, {{"nickname", std::string("TapNick")}}};
}

// Only the openid is filled in; it becomes the account name of the login.
stage::AccountProfile Profile(const std::string& openid) {
    stage::AccountProfile p;
    p.openid = openid;
    return p;
}

// Builds the login screens, an in-memory vault and a scripted platform account, with all screens
// hidden. Much of the state is static, so TearDown clears it and calls the base fixture last.
class PlatformLoginTest : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        // 774 has to be in this list, because the refusal test reads that box's text as "T774".
        Strings({57, 127, 128, 281, 287, 304, 774, 937, 974, 1035, 1036, 1066, 1075, 1151});
        stage::AppFolders::SetPersistentDataPath(folder.Path());
        auto owned = stage::CredentialVault::InMemory();
        // The raw pointer is taken before the move, as owned is empty afterwards. GameCredentials
        // owns the vault from then on, so this pointer is valid only until TearDown installs
        // nullptr.
        vault = owned.get();
        GameCredentials::Install(std::move(owned));
        // Config and the key-value store are reset after the data path points at the temporary
        // folder and again in TearDown, so saved values do not pass between tests.
        Config::ResetInstance();
        stage::KeyValueStore::ResetInstance();
        ResetNet();
        ServerList("1");
        Load(select, "SelectServer");
        Load(agreement, "Agreement");
        Load(waiting, "Waiting");
        Load(login, "Login");
        for (Logic* l : std::initializer_list<Logic*>{&select, &agreement, &waiting, &login}) l->SetVisible(false);
        LocalNow(2026, 3, 16, 12, 0);
        LoginLogic::TapInfo = {};
        TapTapData::Install();
        fx.GetWorld().CreateNode("TapTap")->AddComponent<TapTapData>();
        fx.Step();
    }
    void TearDown() override {
        LoginLogic::TapInfo = {};
        TapTapData::Instance.Reset();
        ResetNet();
        LoginNet::m_bReLogin = false;
        Config::ResetInstance();
        stage::KeyValueStore::ResetInstance();
        GameCredentials::Install(nullptr);
        stage::AppFolders::ResetToDefaults();
        LogicCommon::ResetStatics();
        GlobleConfig::ResetToDefaults();
        AccountFixture::TearDown();
    }
    static void ResetNet() { logintest::ResetLoginNetwork(); }
    // Loads a list with a single local server whose main and backup ports are the same. The base
    // set-up passes "1" as a placeholder, and the socket fixture loads the list again with the
    // real port.
    static void ServerList(const std::string& port) {
        ServerListXML::Instance().LoadXML(stage::NullableString(
            "<L><server area=\"1\" id=\"1\" name=\"S1\" ip=\"127.0.0.1\" port=\"" + port +
            "\" Backip=\"127.0.0.1\" Backport=\"" + port +
            "\" ip1=\"\" port1=\"0\" ver=\"0\" new=\"1\" defsel=\"1\"/></L>"));
    }
    // An old player on the login screen presses the platform button.
    void PressPlatformLogin() {
        role->OnlyID(1001);
        stage::KeyValueStore::GetInstance().SetInt(LoginLogic::kFcmTipKey, 16);
        login.SetVisible(true);
        // The agreement is accepted first, then the platform button is pressed.
        Click("Login/Button_Agree");
        Click("Login/btn_login_OtherWay");
    }
    // A missing key reads as an empty string, so a check that a value differs from an account name
    // also passes when nothing was saved.
    std::string Saved(const std::string& key) const { return Config::GetInstance().GetValue(key).value_or(""); }
    // Looks for the secret inside entry names but compares values as a whole. For "tapuser01" an
    // entry named "x_tapuser01" counts, while a value "x_tapuser01" does not.
    bool VaultHolds(const std::string& secret) const {
        for (const std::string& name : vault->Names()) {
            if (name.find(secret) != std::string::npos || vault->Get(name).value_or("") == secret) return true;
        }
        return false;
    }

    stagetest::TempDir folder;
    stage::CredentialVault* vault = nullptr;
    SelectServerLogic select;
    AgreementLogic agreement;
    WaitingLogic waiting;
    LoginLogic login;
};

TEST_F(PlatformLoginTest, AnObjectIdLongerThanTheLoginFormTakesIsRefusedWithBox774) {
    // 24 characters long; the 12-character id of the socket test is accepted.
    const std::string objectId = "0123456789abcdef01234567";
    stage::AccountSdk::GetInstance().ScriptLogin(User(objectId));
    stage::AccountSdk::GetInstance().ScriptProfile(Profile("tapuser01"));
    PressPlatformLogin();
    fx.Step(6);
    // The object id travels as the password of the login. It is already stored in TapInfo when the
    // form refuses it, so the refusal happens after the account SDK has answered.
    EXPECT_EQ(LoginLogic::TapInfo.pswd, objectId);
    EXPECT_EQ(BoxText(), "T774");
    // The temporary account name is still empty, which shows that the login stopped before the
    // network part began.
    EXPECT_TRUE(LoginNet::GetInstance().m_strTmpAccount.empty()) << "nothing was sent";
    EXPECT_FALSE(VaultHolds(objectId));
}

// Adds the real transport, the message routing and the game's network owners to the base fixture.
// Its tests are skipped when the environment names no port.
class PlatformLoginOverSocketsTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        const char* port = std::getenv("TERVALO_GAMEPEER_PORT");
        // The skip returns before the base set-up runs, so nothing has been created at that point.
        if (port == nullptr) GTEST_SKIP() << "runs beside gamepeer: ctest -R platform_login_over_sockets";
        PlatformLoginTest::SetUp();
        stage::StreamTransportOptions o;
        o.connectTimeout = 2000ms;
        // The transport is chosen before InitSocket, so that the socket layer starts on it.
        CNetworkDLL::SetTransport(std::make_shared<stage::StreamTransport>(o));
        NetworkHelper::InstallCallBacks();
        NetworkUtility::InitSocket();
        GameState::GetInstance().SetGameState(GameMain::eLogin);
        NetworkWiring::Install();
        // The message clock returns now, which nothing here advances, so time stands still for
        // MsgMgr while RunUntil measures its deadline on the real clock.
        MsgMgr::SetMillisecondClock([this] { return now; });
        MsgMgr::GetInstance().SetServices(std::make_shared<GameMsgMgrServices>());
        routertest::InstallGameOwners();
        LoginNet::Install();
        stage::AppInfo::GetInstance().SetVersion("1.2.3");
        CommonDefine::m_strBundleID = "com.tervalo.test";
        // Drops the list with the placeholder port before the one with the server's port is
        // loaded.
        ServerListXML::ResetInstance();
        ServerList(port);
        select.SetVisible(false);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even after a skip in SetUp. The same condition is tested again
        // here, as there is nothing to take down.
        if (std::getenv("TERVALO_GAMEPEER_PORT") == nullptr) return;
        // The connection is closed while the network state still exists; the base TearDown resets
        // it afterwards.
        NetworkUtility::Close(0);
        PlatformLoginTest::TearDown();
    }
    // Frames of the world and of the game's network until the condition holds.
    template <class Condition>
    bool RunUntil(Condition condition, std::chrono::milliseconds timeout = 10s) {
        // The steady clock is used so that a change of the system time cannot shorten or stretch
        // the wait.
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            // Each round runs the world, then the message manager, then receives from the socket,
            // and only then tests the condition, so a message that arrived in this round can
            // already satisfy it.
            fx.Step();
            MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
            NetworkUtility::RecvMessage(0);
            if (condition()) return true;
            // A short pause gives the server process time to answer and keeps the loop from
            // spinning.
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    std::int64_t now = 1'000'000;
};

TEST_F(PlatformLoginOverSocketsTest, APlatformIdentityLogsInAndIsNeverSaved) {
    // Capturing starts before the button is pressed, so the search at the end covers the whole
    // login.
    stage::LogCapture log;
    const std::string objectId = "0a1b2c3d4e5f";
    stage::AccountSdk::GetInstance().ScriptLogin(User(objectId));
    stage::AccountSdk::GetInstance().ScriptProfile(Profile("tapuser01"));
    PressPlatformLogin();
    // Ends the test on a timeout, since the checks below need the player data.
    ASSERT_TRUE(RunUntil([] { return LoginNet::GetInstance().m_bDataLoaded; }));
    EXPECT_EQ(LoginNet::GetInstance().m_strTmpAccount, "tapuser01");
    EXPECT_TRUE(role->GetCharInfo().m_baseinfo) << "the server's player data";
    // The login type and the nickname are saved, but the account name, the object id and the
    // openid must not be.
    EXPECT_EQ(Saved("LastLoginType"), "taptap");
    EXPECT_EQ(Saved("TapNickName"), "TapNick");
    EXPECT_NE(Saved("AccountName"), "tapuser01");
    EXPECT_FALSE(VaultHolds(objectId));
    EXPECT_FALSE(VaultHolds("tapuser01"));
    // The condition is never true, so this simply runs the game for another 300 ms and its result
    // is ignored. Lines logged shortly after the login are then searched as well.
    RunUntil([] { return false; }, 300ms);
    for (const std::string& line : log.Messages()) {
        // Neither the object id, which serves as the password, nor the session text may appear in
        // any captured line.
        EXPECT_EQ(line.find(objectId), std::string::npos) << line;
        EXPECT_EQ(line.find("sess-"), std::string::npos) << line;
    }
}

}  // namespace
