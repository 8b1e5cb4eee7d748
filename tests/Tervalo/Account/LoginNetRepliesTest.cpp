// The account replies of the login conversation (verify, digest, update
// demand, account change, certificate) and the server switch before a
// login, against the loopback transport as the game server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/testkit/WorldFixture.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Messages/Msg_C_S_Login.h"
#include "Tervalo/Messages/Msg_S_C_AckVefiryCode.h"
#include "Tervalo/Messages/Msg_S_C_Ack_TapCert.h"
#include "Tervalo/Messages/Msg_S_C_ChangeAccount.h"
#include "Tervalo/Messages/Msg_S_C_MustUpdate.h"
#include "Tervalo/Messages/Msg_S_C_VerifyCode.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Purchase/Purchase.h"
#include "Tervalo/PlayerData/RWCharData.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/prefs/FileOps.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "tests/Tervalo/Account/LoginNetFixture.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using logintest::MainRole;

// Calls LoginNet's handlers directly with replies built in the test, and reads the outcome from
// the login screen, the request queue and the loopback transport. The bundle id set here reappears
// in the login request's slots.
class LoginNetRepliesTest : public logintest::LoginNetFixture {
protected:
    void SetUp() override {
        LoginNetFixture::SetUp();
        UIUpdate::ResetInstance();
        stage::AppInfo::GetInstance().SetVersion("1.2.3");
        CommonDefine::m_strBundleID = "com.tervalo.test";
        DataBlockFactoryManager::ResetInstance();
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = std::make_shared<MainRole>();
        role->Remember();
    }
    void TearDown() override {
        GamePlayerMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
        UIUpdate::ResetInstance();
        LoginNetFixture::TearDown();
    }
    // The result number picks the path in the handler: 0 enters, 2 reconnects, and 1 stands for
    // the other values, which send the login again. The flag matters to the 0 path, where it
    // decides whether the data counts as loaded.
    static std::unique_ptr<Msg_S_C_AckVefiryCode> Verify(std::int32_t nRet, bool bClientData) {
        auto msg = Reply<Msg_S_C_AckVefiryCode>();
        msg->m_nRet = nRet;
        msg->m_bClientData = bClientData;
        return msg;
    }
    // The requests 2 the client sent since the last call, decoded.
    std::vector<std::unique_ptr<Msg_C_S_Login>> SentLogins() {
        // Takes all frames waiting at the peer, including those that aren't logins. They are
        // dropped here, so a later look at the transport won't find them.
        std::vector<std::unique_ptr<Msg_C_S_Login>> out;
        for (const auto& frame : transport->PeerTakeSent(0)) {
            if (auto login = msgtest::DecodeAs<Msg_C_S_Login>(frame)) out.push_back(std::move(login));
        }
        return out;
    }
    std::shared_ptr<MainRole> role;
};

// Both passes enter the world, confirm the login and free the lock. Only with the server's client
// data may the character count as loaded, sending begin and the time-out stop.
TEST_F(LoginNetRepliesTest, VerifyOkEntersAndLoadsOnlyWithTheServersClientData) {
    for (const bool bClientData : {false, true}) {
        // The second pass must not inherit the first one's results, so LoginNet is made anew and
        // the screen, the send switch and the lock go back to their opposite values.
        LoginNet::ResetInstance();
        Screen().m_fStartLoginTime = 0.0f;
        Screen().m_bEnterWorld = false;
        Mgr().SetCanSendMsg(false);
        LogicCommonNet::IsLock(true);
        EXPECT_TRUE(Net().ProcessMsg(Verify(0, bClientData).get()));
        EXPECT_TRUE(Screen().m_bEnterWorld);
        EXPECT_EQ(Net().m_bDataLoaded, bClientData);
        EXPECT_EQ(Queues().CanSendMsg, bClientData);
        EXPECT_EQ(Screen().m_fStartLoginTime, bClientData ? LoginLogic::kTimerStopped : 0.0f);
        EXPECT_TRUE(LoginNet::m_bReLogin);
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

TEST_F(LoginNetRepliesTest, VerifyTwoReconnectsFourSecondsLaterAndStartsWithTheVerifyRequest) {
    Connect();
    Net().ProcessMsg(Verify(2, false).get());
    EXPECT_FALSE(NetworkUtility::IsConnected(0));
    EXPECT_TRUE(Net().m_bNeedConnect);
    EXPECT_TRUE(Net().m_bCurReLogin);
    // The test moves the clock itself: one millisecond short of the delay the frame must not
    // connect, and the next millisecond must.
    now += MsgMgr::kReConnectDelayMs - 1;
    Frame();
    EXPECT_FALSE(NetworkUtility::IsConnected(0));
    now += 1;
    Frame();
    ASSERT_TRUE(NetworkUtility::IsConnected(0));
    // Discards what was sent while connecting, so the next Sent() shows only what ReqLogin adds.
    Sent();
    // While m_bNeedConnect is set, the login begins with request 3 instead of the login request,
    // and this uses the flag up.
    Net().ReqLogin(false, true);
    EXPECT_EQ(Sent(), std::vector<int>{3});
    EXPECT_FALSE(Net().m_bNeedConnect);
}

TEST_F(LoginNetRepliesTest, VerifyOtherSendsTheTypedOrTheRememberedLoginAtOnce) {
    const auto& logicHost = login.host;
    SelectServerLogic select;
    // The registry holds a plain pointer to an object on this test's stack, so the entry is erased
    // at the end. The cached lookups are reset after both changes, or they could still answer from
    // before.
    logicHost->registry[eUI_SelectServer] = &select;
    LogicInstanceCaches::ResetCaches();
    select.SetSelectServerID(7);
    Connect();
    // An ordinary request waits in the queue to show that the login goes past it; 94 must still be
    // there after the login was sent.
    MsgMgr::GetInstance().InsertMsg(NetworkUtility::CreateMsg(94));
    Screen().m_bShowNewAccount = true;
    Net().m_strTmpAccount = "wn23456789";
    Net().m_strTmpPass = "a2b3c4";
    Net().m_bCurReLogin = true;
    Net().ProcessMsg(Verify(1, false).get());
    // Sent at once, ahead of the queued request; its slots as python3 reads them.
    const auto frames = transport->PeerTakeSent(0);
    ASSERT_EQ(frames.size(), 1u);
    // 3AE and 4PD carry the typed account and password, 6GE the bundle id from SetUp, and 24SD the
    // server chosen above, 7. Reading the raw frame with a separate tool keeps an error shared by
    // our own writer and reader from going unnoticed.
    EXPECT_EQ(msgtest::Python("slots " + msgtest::Hex(frames[0]) +
                              " 1AD 3AE 4PD 6GE 7VN 8AN 9RN 11NT 16DD 18CY 19CN 24SD"),
              "2|1AD=0|3AE=wn23456789|4PD=a2b3c4|6GE=com.tervalo.test|7VN=523|8AN=0|9RN=0|11NT=1|16DD=|18CY=|"
              "19CN=1|24SD=7");
    EXPECT_EQ(Queued(), std::vector<int>{94});

    // Drops the waiting 94, so the empty queue below shows that this login wasn't queued either.
    MsgMgrInstance::ResetInstance();
    // With the login confirmed, the same reply now sends the remembered account 1001, marked as a
    // repeated login and not as a new account.
    LoginNet::m_bReLogin = true;
    Net().ProcessMsg(Verify(1, false).get());
    auto remembered = SentLogins();
    ASSERT_EQ(remembered.size(), 1u);
    EXPECT_EQ(remembered[0]->nNewAccount, 0);
    EXPECT_EQ(remembered[0]->n64AccountID, 1001);
    EXPECT_EQ(remembered[0]->nReLogin, 1);
    EXPECT_TRUE(Queued().empty());
    logicHost->registry.erase(eUI_SelectServer);
    LogicInstanceCaches::ResetCaches();
}

// These replies carry data for someone else: the digest goes to the role's base data, the update
// demand to the login screen and the certificate to the purchase bridge.
TEST_F(LoginNetRepliesTest, DigestUpdateDemandCertificateAndTheIgnoredReplies) {
    auto digest = Reply<Msg_S_C_VerifyCode>();
    digest->m_nIndex = 17;
    digest->m_szVerifyMd5 = "9f86d081884c7d65";
    EXPECT_TRUE(Net().ProcessMsg(digest.get()));
    EXPECT_EQ(role->info.m_baseinfo->m_nID, 17);
    EXPECT_EQ(role->info.m_baseinfo->m_strVerifyMd5, "9f86d081884c7d65");

    auto update = Reply<Msg_S_C_MustUpdate>();
    update->szURL = "https://example.invalid/update";
    update->szText = "new version";
    update->bForceUpdate = true;
    EXPECT_TRUE(Net().ProcessMsg(update.get()));
    // This is the flag the player data waits on, so a pending update keeps a loaded character out
    // of the world.
    EXPECT_FALSE(Screen().m_bCanEnter);
    EXPECT_EQ(Screen().m_strMustUpdateURL, "https://example.invalid/update");
    EXPECT_EQ(Screen().m_strUpdateText, "new version");
    EXPECT_TRUE(Screen().m_bForceUpdate);

    // The certificate goes to the purchase bridge, which keeps it (in a
    // file of the app's folder) and asks again.
    stage::WorldFixture fx;
    // The folder has to be in place before a certificate arrives, since the bridge writes it
    // there.
    const std::filesystem::path folder = externaltool::TempPath("tapcert");
    std::filesystem::create_directories(folder);
    stage::AppFolders::SetPersistentDataPath(folder);
    auto cert = Reply<Msg_S_C_Ack_TapCert>();
    cert->szData = "before";
    EXPECT_TRUE(Net().ProcessMsg(cert.get())) << "no bridge: nothing to keep it";
    // The bridge is looked up in the world by its object name, so the node must be created under
    // kObjectName. Until now there was none, and the reply was still handled.
    Purchase* purchase = fx.GetWorld().CreateNode(Purchase::kObjectName)->AddComponent<Purchase>();
    cert->szData = "";
    EXPECT_TRUE(Net().ProcessMsg(cert.get()));
    EXPECT_EQ(purchase->CertString, "") << "an empty certificate is not kept";
    cert->szData = "cert";
    EXPECT_TRUE(Net().ProcessMsg(cert.get()));
    EXPECT_EQ(purchase->CertString, "cert");
    // Through the router the reply reaches its handler as its own class;
    // one stamped with a number the conversation is not given (no class
    // carries 1135), or with another of its numbers, does not.
    JasonMsgRouter::ResetInstance();
    // The router was just emptied, so LoginNet registers its handlers again; without this the
    // routed reply below would find none.
    LoginNet::Install();
    cert->szData = "routed";
    EXPECT_TRUE(JasonMsgRouter::Instance().ProcessJasonMsg(*cert));
    stage::LogCapture refused;
    // Both messages are still certificate objects and only the number in the head changes. 1135
    // has no handler, while the update demand's number has one that expects another class, so the
    // router must check the class too before it hands the message over.
    for (const std::int16_t number : {std::int16_t{1135}, std::int16_t{Msg_S_C_MustUpdate::kMsgType}}) {
        auto other = Reply<Msg_S_C_Ack_TapCert>();
        other->szData = "other";
        other->m_sMsgHead.m_stMsgType = number;
        EXPECT_FALSE(JasonMsgRouter::Instance().ProcessJasonMsg(*other)) << number;
    }
    // The error names the class the handler expected, which tells a maintainer which number was
    // misused.
    EXPECT_TRUE(refused.Contains(stage::LogLevel::Error, "Msg_S_C_MustUpdate"));
    JasonMsgRouter::ResetInstance();
    EXPECT_EQ(purchase->CertString, "routed") << "the refused ones are not kept";
    stage::AppFolders::ResetToDefaults();
    std::filesystem::remove_all(folder);
}

// The success writes a save under id 2002 and the name "moved"; the refusal must leave neither
// behind.
TEST_F(LoginNetRepliesTest, AccountChangeWritesTheNewAccountsSaveOrRefusesAndEndsTheState) {
    const std::filesystem::path folder = externaltool::TempPath("accountchange");
    std::filesystem::create_directories(folder);
    RWCharData saves(folder.string(), stage::FileOps::Real(), stage::ChanceSource::GetInstance());
    CMainRole::SetSaveFile(&saves);
    stage::LogCapture quiet;
    for (const bool bSucceed : {true, false}) {
        LoginNet::ResetInstance();
        // Without this the refused pass would read back the save of account 2002 from the pass
        // before.
        std::filesystem::remove_all(folder / "save");
        Net().m_eCurState = eCS_ChangeAccount;
        auto ack = Reply<Msg_S_C_ChangeAccount>();
        ack->bSucceed = bSucceed;
        ack->lOnlyID = 2002;
        ack->strAccount = "moved";
        ack->strPassWord = "key";
        EXPECT_TRUE(Net().ProcessMsg(ack.get()));
        // Either answer ends the change; a state left at eCS_ChangeAccount would outlast the
        // request it belongs to.
        EXPECT_EQ(Net().m_eCurState, eCS_Normal);
        // The new account's data is kept only after a success, so a null pointer marks a refusal.
        ASSERT_EQ(Net().m_pChangeAccountInfo != nullptr, bSucceed);
        CharInfo written;
        ASSERT_TRUE(saves.ReadCharData(written));
        EXPECT_EQ(written.m_baseinfo->GetOnlyID(), bSucceed ? 2002 : 0) << "a fresh save for the new account";
        EXPECT_EQ(written.m_baseinfo->m_strAccountName, bSucceed ? "moved" : "") << bSucceed;
    }
    // saves lives on this stack, so the main role must let go of it before the test returns.
    CMainRole::SetSaveFile(nullptr);
    std::filesystem::remove_all(folder);
}

}  // namespace

namespace {

// A switch happens only when the last server and the selected one differ. All eight combinations
// of differing server, open connection and bSelect are covered.
TEST_F(LoginNetRepliesTest, TheServerSwitchBeforeALogin) {
    struct Case {
        bool differs;
        bool open;
        bool bSelect;
        std::size_t connects;  // connect calls made by the switch
        bool connectedAfter;
        std::vector<int> queued;
        bool needCheckClose;
    };
    const Case cases[] = {
        {true, true, true, 1, true, {}, false},   {true, true, false, 0, false, {}, true},
        {true, false, true, 1, true, {}, false},  {true, false, false, 0, false, {3}, false},
        {false, true, true, 0, true, {}, false},  {false, false, true, 0, false, {}, false},
        {false, true, false, 0, true, {3}, false}, {false, false, false, 0, false, {3}, false},
    };
    // For an open connection to another server, bSelect closes it and connects once, while without
    // bSelect it is only closed and the screen is told to check later. Without bSelect the other
    // three rows queue request 3. On the same server, bSelect changes nothing, even when the
    // connection is closed.
    for (const Case& c : cases) {
        LoginNet::ResetInstance();
        MsgMgrInstance::ResetInstance();
        Screen().m_bNeedCheckCloseNet = false;
        // The last connection went to server 7; the selection (no list) reads 0.
        services->server->nServerID = c.differs ? 7 : 0;
        Connect();
        if (!c.open) NetworkUtility::Close(0);
        // Counted after Connect(), so the difference below holds only the connects made by the
        // switch.
        const std::size_t before = transport->ConnectCalls(0).size();
        Net().CheckNeedCloseNetwork(c.bSelect);
        // Names the failing row by its three inputs: "110" is another server, open, without
        // bSelect.
        const std::string row = std::to_string(c.differs) + std::to_string(c.open) + std::to_string(c.bSelect);
        EXPECT_EQ(transport->ConnectCalls(0).size() - before, c.connects) << row;
        EXPECT_EQ(NetworkUtility::IsConnected(0), c.connectedAfter) << row;
        EXPECT_EQ(Queued(), c.queued) << row;
        EXPECT_EQ(Screen().m_bNeedCheckCloseNet, c.needCheckClose) << row;
        // The next row calls Connect() again and must start from a closed connection.
        NetworkUtility::Close(0);
    }
}

// One empty text is enough to refuse the login, and nothing is queued for it. With both present,
// request 3 goes first and the texts wait in LoginNet for the login that follows.
TEST_F(LoginNetRepliesTest, TypedLoginNeedsBothTextsAndKeepsThemInMemory) {
    services->server->nServerID = 0;
    Connect();
    Net().ReqLoginNew("", "a2b3c4");
    Net().ReqLoginNew("wn23456789", "");
    EXPECT_TRUE(Queued().empty());
    stage::LogCapture log;
    Net().ReqLoginNew("wn23456789", "a2b3c4");
    EXPECT_EQ(Queued(), std::vector<int>{3});
    EXPECT_EQ(Net().m_strTmpAccount, "wn23456789");
    EXPECT_TRUE(Net().CheckPassword("a2b3c4"));
    EXPECT_EQ(Screen().m_fStartLoginTime, 0.0f);
    // The password may stay in memory but must not show up in a log line.
    for (const std::string& line : log.Messages()) EXPECT_EQ(line.find("a2b3c4"), std::string::npos) << line;
}

// An empty account is ignored and the earlier text stays; a full pair replaces it.
TEST_F(LoginNetRepliesTest, AccountChangeAnswers) {
    Net().InputCall("", "key");
    EXPECT_TRUE(Net().m_strTmpAccount.empty());
    Net().InputCall("moved", "key");
    EXPECT_EQ(Net().m_strTmpAccount, "moved");
    Net().m_pChangeAccountInfo = std::make_unique<CAccountData>();
    // Declining drops the waiting account data and sends nothing.
    Net().CoverChangeAccountCallBack(false);
    EXPECT_EQ(Net().m_pChangeAccountInfo, nullptr);  // the settings screen's button: SystemSettingScreenTest
    EXPECT_TRUE(Queued().empty());
    // Accepting works although the data is already gone: it marks the change as running and queues
    // request 66, whose reply ends that state.
    Net().CoverChangeAccountCallBack(true);
    EXPECT_EQ(Net().m_eCurState, eCS_ChangeAccount);
    EXPECT_EQ(Queued(), std::vector<int>{66});
}

}  // namespace
