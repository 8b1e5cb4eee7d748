// The login conversation's requests, its parameter login and its replies.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Messages/Msg_C_S_ChangeAccount.h"
#include "Tervalo/Messages/Msg_C_S_Login.h"
#include "Tervalo/Messages/Msg_C_S_ReqBindAccount.h"
#include "Tervalo/Messages/Msg_C_S_ReqChangePassword.h"
#include "Tervalo/Messages/Msg_C_S_Req_IDCard_Check.h"
#include "Tervalo/Messages/Msg_C_S_Req_TapCert.h"
#include "Tervalo/Messages/Msg_C_S_SendMergeASData.h"
#include "Tervalo/Messages/Msg_C_S_SendTTData.h"
#include "Tervalo/Messages/Msg_C_S_VefiryCode.h"
#include "Tervalo/Messages/Msg_S_C_AckVersifyDataKey.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"

namespace {

// Calls LoginNet's requests with no connection opened and inspects the messages they leave in
// MsgMgrInstance's queue; replies are handed straight to ProcessMsg. Only() expects exactly one
// queued message, so a test that makes several requests resets MsgMgrInstance between them. The
// singletons and the lock are shared by the whole process, which is why Reset runs both before and
// after each test.
class LoginNetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        NetworkHelper::InstallCallBacks();
        // The version and the bundle id are what a login reports when no parameter login replaces
        // them: szGameName carries the id, and nVersion is 523 for 1.2.3.
        stage::AppInfo::GetInstance().SetVersion("1.2.3");
        CommonDefine::m_strBundleID = "com.tervalo.test";
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        LoginNet::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        // A request that takes the lock gets no reply here, and a lock left over would keep the
        // next test's bind or password request from being queued.
        LogicCommonNet::IsLock(false);
    }
    static LoginNet& Net() { return LoginNet::GetInstance(); }
    static std::vector<std::shared_ptr<MsgBase>> Queued() {
        std::vector<std::shared_ptr<MsgBase>> out;
        // Copies the shared pointers, not the messages, so the caller looks at the same objects
        // that wait in the queue.
        for (const auto& m : MsgMgrInstance::GetInstance().m_lstMsg) out.push_back(m);
        return out;
    }
    template <class M>
    static M* Only() {
        // The returned raw pointer outlives this local list because the queue still owns the
        // message; it is valid until MsgMgrInstance is reset. An empty queue or a message of
        // another type gives null. The size check is an EXPECT because gtest's ASSERT macros
        // cannot be used in a function that returns a value.
        const auto queued = Queued();
        EXPECT_EQ(queued.size(), 1u);
        return queued.empty() ? nullptr : dynamic_cast<M*>(queued.back().get());
    }
};

TEST_F(LoginNetTest, RememberedLoginCarriesItsIdentityAndLogsNoPasswordNorAccountName) {
    // Set by hand in place of the server's key reply; the login must carry it back unchanged.
    Net().m_lVersifyRandKey = 77;
    stage::LogCapture capture;
    Net().ReqLoginEx(1001, "wn23456789", "a2b3c4", false);
    auto* login = Only<Msg_C_S_Login>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->n64AccountID, 1001);
    EXPECT_EQ(login->szAccountName.Value(), "wn23456789");
    EXPECT_EQ(login->szPassword.Value(), "a2b3c4");
    EXPECT_EQ(login->szGameName.Value(), "com.tervalo.test");
    EXPECT_EQ(login->nVersion, 523);
    EXPECT_EQ(login->nReLogin, 0);
    EXPECT_EQ(login->lVefiryRandKey, 77);
    EXPECT_EQ(login->nNewAccount, 0);
    // Searching for the secrets alone would also pass if nothing were logged, so the masked line
    // with *** must be found too.
    bool logged = false;
    for (const std::string& line : capture.Messages()) {
        EXPECT_EQ(line.find("a2b3c4"), std::string::npos) << line;
        EXPECT_EQ(line.find("wn23456789"), std::string::npos) << line;
        logged |= line.find("ReqLoginEx,OnlyID = 1001 ,AccountName = ***") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    LoginNet::m_bReLogin = true;
    // Drops the first login so that Only() finds just the second. The pointer login must not be
    // used after this.
    MsgMgrInstance::ResetInstance();
    Net().ReqLoginEx(1001, "wn23456789", "a2b3c4", false);
    EXPECT_EQ(Only<Msg_C_S_Login>()->nReLogin, 1);
}

TEST_F(LoginNetTest, ParameterLoginNeedsFiveReadableParts) {
    struct Case {
        const char* text;
        bool used;
        std::size_t errors;
    };
    // The text is split at | into game name, version, account id, account name and password. A
    // wrong number of parts is ignored without an error, as with four or six. Five parts with an
    // unreadable number, such as version v or id 1x, are refused with one error. The version may
    // be written with or without dots.
    const Case cases[] = {
        {"com.x|102|1001|acc", false, 0},
        {"com.x|102|1001|acc|pwd|x", false, 0},
        {"com.x|v|1001|acc|pwd", false, 1},
        {"com.x|1.0.2|1x|acc|pwd", false, 1},
        {"", false, 0},
        {"com.x|102|1001|acc|pwd", true, 0},
        {"com.x|1.0.2|1001|acc|pwd", true, 0},
    };
    for (const Case& c : cases) {
        // Rebuilt for each row, so an accepted text cannot carry over. The last row has to be an
        // accepted one, because the login after the loop uses its values.
        LoginNet::ResetInstance();
        stage::LogCapture capture;
        Net().SetLoginParameter(c.text);
        std::size_t errors = 0;
        for (const stage::LogEntry& e : capture.Entries()) errors += e.level == stage::LogLevel::Error ? 1 : 0;
        EXPECT_EQ(Net().m_bUseGMLogin, c.used) << c.text;
        EXPECT_EQ(errors, c.errors) << c.text;
    }
    MsgMgrInstance::ResetInstance();
    // None of these arguments may reach the message: the parameter login replaces id, name and
    // password, and also the bundle id and version from SetUp. Version 1.0.2 goes out as 502 where
    // 1.2.3 gives 523; in both the number is the digits without dots plus 400.
    Net().ReqLoginEx(5, "other", "secret", false);
    auto* login = Only<Msg_C_S_Login>();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->szGameName.Value(), "com.x");
    EXPECT_EQ(login->nVersion, 502);
    EXPECT_EQ(login->n64AccountID, 1001);
    EXPECT_EQ(login->szAccountName.Value(), "acc");
    EXPECT_EQ(login->szPassword.Value(), "pwd");
}

TEST_F(LoginNetTest, AccountRequestsFillTheirSlots) {
    Net().m_lVersifyRandKey = 9;
    Net().SendLoginVefiryCode(false);
    auto* verify = Only<Msg_C_S_VefiryCode>();
    ASSERT_NE(verify, nullptr);
    EXPECT_EQ(verify->m_nIndex, 0);
    EXPECT_EQ(verify->m_szVerifyMd5.Value(), "");
    MsgMgrInstance::ResetInstance();

    // The bind request takes the lock, and it stays taken because no reply comes. That is what
    // holds back the two calls further down, so the count of 1 is this message alone.
    Net().ReqBindAccount("acc", "pw");
    EXPECT_TRUE(LogicCommonNet::IsLock());
    auto* bind = Only<Msg_C_S_ReqBindAccount>();
    ASSERT_NE(bind, nullptr);
    EXPECT_EQ(bind->lLoginKey, 9);
    EXPECT_EQ(bind->strAccount.Value(), "acc");
    // While the lock is taken neither 149 nor 150 goes out.
    Net().ReqBindAccount("acc2", "pw2");
    Net().ReqChangePassword("old", "new");
    EXPECT_EQ(Queued().size(), 1u);
    // Both steps are needed: the free lock lets the password request through, and the empty queue
    // lets Only() find it alone.
    LogicCommonNet::IsLock(false);
    MsgMgrInstance::ResetInstance();
    Net().ReqChangePassword("old", "new");
    auto* pass = Only<Msg_C_S_ReqChangePassword>();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->strOldPassword.Value(), "old");
    EXPECT_EQ(pass->strNewPassword.Value(), "new");
    MsgMgrInstance::ResetInstance();

    Net().ReqIDCardCheck("name", "id");
    EXPECT_EQ(Only<Msg_C_S_Req_IDCard_Check>()->szIDCard.Value(), "id");
    MsgMgrInstance::ResetInstance();
    Net().ReqTapCert("Android&&Error:x");
    EXPECT_EQ(Only<Msg_C_S_Req_TapCert>()->szData.Value(), "Android&&Error:x");
    MsgMgrInstance::ResetInstance();
    Net().SendTTData("code");
    EXPECT_EQ(Only<Msg_C_S_SendTTData>()->szTTData.Value(), "code");
    MsgMgrInstance::ResetInstance();
    Net().SendMergeADData("p", "v", "a");
    EXPECT_EQ(Only<Msg_C_S_SendMergeASData>()->szAID.Value(), "a");
    MsgMgrInstance::ResetInstance();
    // ReqChangeAccount is passed only the id; the account name comes from this member, so it has
    // to be filled before the call.
    Net().m_strTmpAccount = "moved";
    Net().m_strTmpPass = "key";
    Net().ReqChangeAccount(1001);
    EXPECT_EQ(Net().m_eCurState, eCS_ChangeAccount);
    auto* change = Only<Msg_C_S_ChangeAccount>();
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->lOnlyID, 1001);
    EXPECT_EQ(change->strAccount.Value(), "moved");
}

TEST_F(LoginNetTest, RepliesAndNumbers) {
    // The cast gives the null pointer a type, without which no overload could be chosen; a null
    // message is answered with false.
    EXPECT_FALSE(Net().ProcessMsg(static_cast<Msg_S_C_AckVersifyDataKey*>(nullptr)));
    auto key = NetworkUtility::CreateMsg<Msg_S_C_AckVersifyDataKey>(Msg_S_C_AckVersifyDataKey::kMsgType);
    ASSERT_NE(key, nullptr);
    // Larger than 32 bits can hold, so a key cut short on the way would show.
    key->lVersifyRandKey = 123456789012LL;
    EXPECT_TRUE(Net().ProcessMsg(key.get()));
    EXPECT_EQ(Net().m_lVersifyRandKey, 123456789012LL);
    std::int64_t n = 0;
    EXPECT_TRUE(LoginNet::IsNumber("-42", n));
    EXPECT_EQ(n, -42);
    EXPECT_FALSE(LoginNet::IsNumber("4x", n));
    // A failed parse overwrites the output with -1 instead of leaving the -42 of the call before,
    // so callers must go by the returned bool and not expect their old value to survive.
    EXPECT_EQ(n, -1);
    EXPECT_TRUE(Net().CheckPassword(""));
}

}  // namespace
