/*
 * Drives the payment bridge from both ends: the calls of the game and platform go in, and the
 * results are read from the message queue, the recording SDK bridge, the captured log, the receipt
 * list and the files in a temporary folder. A reported receipt goes into m_configInfo and
 * Check.ini, and to the queue if login screen and role exist; the server's confirmation then
 * removes it. Orders, the daily restore check and the device identifier follow paths of their own.
 * Much of the state is static or in singletons, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/device/NamedObjectMessenger.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/FileOps.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Stage/runtime/DateTime.h"
#include "Stage/runtime/NumberText.h"
#include "Tervalo/Account/LoginLogic.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/GameTableCommonPlayer.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Messages/MsgC_PM_ComCoreB.h"
#include "Tervalo/Messages/MsgAckAliOrder.h"
#include "Tervalo/Messages/MsgReqAliOrder.h"
#include "Tervalo/Messages/Msg_P_C_HWOrder.h"
#include "Tervalo/Messages/Msg_P_C_Order.h"
#include "Tervalo/Messages/Msg_C_S_Req_TapCert.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/Quests/GameQuestMgr.h"
#include "Tervalo/Messages/Msg_C_P_HWOrderEnd.h"
#include "Tervalo/Messages/Msg_C_S_ComCoreOrder.h"
#include "Tervalo/Messages/Msg_P_C_OrderEnd.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/NetworkHelper.h"
#include "Tervalo/Purchase/Purchase.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/CDiamondTableFixture.h"
#include "Utilites/Core/ResetRegistry.h"
#include "Utilites/Crypto/CipherSettings.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Defines/CommonDefine.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"
#include "tests/Utilites/ExternalTool.h"

namespace {

using externaltool::ReadFile;
using externaltool::WriteFile;

// A receipt verification (request 6) as the server gets it.
struct Rc {
    std::string receipt;
    int server;
    std::string id;
    // The opposite of the message's m_bBuy: true for a receipt sent as a restore, false for a
    // purchase.
    bool restore;
    bool operator==(const Rc&) const = default;
};

// Fails the n-th call of one step of a crash-safe write.
struct FaultOps : stage::FileOps {
    // The chosen step fails on every call while the other two go through to the real file
    // operations, so a save stops at exactly that point.
    enum Step { kWrite, kSync, kRename } step;
    explicit FaultOps(Step s) : step(s) {}
    bool Write(int fd, const std::uint8_t* data, std::size_t size) override {
        return step != kWrite && FileOps::Write(fd, data, size);
    }
    bool Sync(int fd) override { return step != kSync && FileOps::Sync(fd); }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to, int* error) override {
        if (step == kRename) {
            // The caller may pass no place for the error code, so it is written only when there is
            // one.
            if (error) *error = 5;
            return false;
        }
        return FileOps::Rename(from, to, error);
    }
};

// The bridge in a game with the login screen and the main role 1001: the
// product table prices item 5 at "￥6", the role has bought two of its
// non-consumables, and the payment SDK is the world's recording bridge.
class PurchaseTest : public logictest::LogicFixture {
protected:
    void SetUp() override {
        LogicFixture::SetUp();
        folder = externaltool::TempPath("purchase");
        // The folder has to exist and be the data path before a receipt is stored, because File()
        // looks for Check.ini there.
        std::filesystem::create_directories(folder);
        stage::AppFolders::SetPersistentDataPath(folder);
        stage::KeyValueStore::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkHelper::InstallCallBacks();
        Purchase::ResetStatics();
        CommonDefine::m_strBundleID = "com.tervalo.test";
        // The blocks are registered before the role is made; RestoreCount() later reaches into the
        // role's m_baseinfo.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        MakeRole();
        // A plain pointer to the fixture's own member. A test erases the entry to play a missing
        // login screen and can put it back.
        host->registry[eUI_Login] = &login;
        tablefixture::Install<CDiamondTable, CDiamondTableFixture>({
            {{"m_nID", "5"}, {"m_strName", "Pack5"}, {"m_strRMB", "￥6"}},
            {{"m_nID", "6"}, {"m_nCanBuyCount", "1"}, {"m_nQuestID", "921"}},
            {{"m_nID", "7"}, {"m_nCanBuyCount", "1"}, {"m_nQuestID", "922"}},
        });
        TableCommon::Instance().SetPlayer(std::make_unique<GameTableCommonPlayer>());
        // Products 6 and 7 can be bought once and are tied to quests 921 and 922. With both quests
        // at 1 the role owns two such products, which is the 2 in the restore text
        // "1001Seperator2Seperator-1".
        GameQuestMgr::GetInstance().SetQuest_Server(921, 1);
        GameQuestMgr::GetInstance().SetQuest_Server(922, 1);
    }
    void TearDown() override {
        ResetRegistry::ResetAll();
        Purchase::ResetStatics();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        stage::KeyValueStore::ResetInstance();
        stage::AppFolders::ResetToDefaults();
        CommonDefine::ResetToDefaults();
        LogicFixture::TearDown();
    }
    static void MakeRole() { GamePlayerMgr::GetInstance().CreateMaster(1001)->OnlyID(1001); }
    // Returns a reference so that a test can set the counter as well as read it. It goes through
    // the main role without a check, so it may be called only while a role exists.
    static int& RestoreCount() { return GamePlayerMgr::GetInstance().GetMaster()->GetCharInfo().m_baseinfo->m_nRestoreCheckCount; }
    // The receipt verifications queued, in order.
    static std::vector<Rc> Sent() {
        std::vector<Rc> out;
        for (const auto& m : Queued()) {
            // Other message types in the queue are passed over, so an empty result does not mean
            // an empty queue.
            if (auto* rc = dynamic_cast<MsgC_PM_ComCoreB*>(m.get())) {
                out.push_back({rc->m_szComCore.Value(), rc->m_sMsgHead.m_nServerID,
                               rc->m_szOriginalTransactionID.Value(), !rc->m_bBuy});
            }
        }
        return out;
    }
    // The payment SDK's calls of that method, by their order text (the first
    // argument, before the activity).
    std::vector<std::string> SdkCalls(std::string_view method) {
        std::vector<std::string> out;
        for (const auto& call : fx.Bridge().CallsTo(method)) {
            out.push_back(call.args.empty() ? "" : stage::BridgeAs<std::string>(call.args.front()));
        }
        return out;
    }
    // The identifier asks: "object.method(certificate)".
    std::vector<std::string> OaidAsks() {
        std::vector<std::string> out;
        for (const auto& call : fx.Bridge().CallsTo("GetOAID")) {
            const auto& a = call.args;
            // The three texts are counted from the end of the arguments, so whatever stands before
            // them does not matter; a call with fewer than three is skipped.
            if (a.size() < 3) continue;
            const std::size_t n = a.size();
            out.push_back(stage::BridgeAs<std::string>(a[n - 3]) + "." + stage::BridgeAs<std::string>(a[n - 2]) + "(" +
                          stage::BridgeAs<std::string>(a[n - 1]) + ")");
        }
        return out;
    }
    static std::vector<std::string> CertRequests() {
        std::vector<std::string> out;
        for (const auto& m : Queued()) {
            if (auto* req = dynamic_cast<Msg_C_S_Req_TapCert*>(m.get())) out.push_back(req->szData.Value());
        }
        return out;
    }
    std::string File() const { return ReadFile(folder / "Check.ini"); }
    // Copies the shared pointers, so the messages a test has picked stay alive when the queue is
    // cleared or reset afterwards.
    static std::vector<std::shared_ptr<MsgBase>> Queued() {
        std::vector<std::shared_ptr<MsgBase>> out;
        for (const auto& m : MsgMgrInstance::GetInstance().m_lstMsg) out.push_back(m);
        return out;
    }
    // Keeps the order of the list, which the failed-save test compares as the order in which
    // receipts were added.
    static std::vector<std::string> Keys(const Purchase& p) {
        std::vector<std::string> keys;
        for (const auto& [k, v] : p.m_configInfo) keys.push_back(k);
        return keys;
    }

    std::filesystem::path folder;
    LoginLogic login;
    // Stands on no scene node, so GetPurchaseObject() does not find it. Tests that go by the
    // object's name add a component of their own.
    Purchase purchase;
};

// ---------------------------------------------------------------- order text

// The server gets the whole order; the log names its product, amount and
// pay type with the advertising id and the account name masked.
TEST_F(PurchaseTest, RechargeOrderIsQueuedAsRequest13WithItsExactText) {
    // A static switch, not an argument of StartPay; the queued order carries it as m_bTapPlay.
    Purchase::TapPlay_H5Pay = true;
    stage::LogCapture log;
    purchase.StartPay("", "idfa1", "acc", 0, "com.x.gold", 0.0121f, "Gold", 1, "com.tervalo.test", 0);
    const std::string expected =
        "APPId=idfa1&UserID=acc&UItemID=0&ItemName=com.x.gold&Money=0.01&Subject=Gold&PayType=1&"
        "CustomData=com.tervalo.test&ForSDK=0";
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info,
                             "request string APPId=***&UserID=***&UItemID=0&ItemName=com.x.gold&Money=0.01&"
                             "Subject=Gold&PayType=1&CustomData=com.tervalo.test&ForSDK=0"));
    EXPECT_FALSE(log.Contains(stage::LogLevel::Info, "idfa1"));
    // Searched with its "&", so that the three letters inside some other word do not count as the
    // account name.
    EXPECT_FALSE(log.Contains(stage::LogLevel::Info, "acc&"));
    const auto queued = Queued();
    ASSERT_EQ(queued.size(), 1u);
    auto* order = dynamic_cast<MsgReqAliOrder*>(queued[0].get());
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->m_szOrderInfo.Value(), expected);
    EXPECT_EQ(order->m_szPlatform.Value(), "");
    EXPECT_TRUE(order->m_bTapPlay);
}

TEST_F(PurchaseTest, MoneyHasTwoDecimalsOfTheFloatsExactValueHalvesAwayFromZero) {
    // The expected texts: python3 Decimal(float32 value).quantize(Decimal("0.01"), ROUND_HALF_UP).
    const std::string script =
        "import struct,sys\n"
        "from decimal import Decimal, ROUND_HALF_UP\n"
        "for v in sys.argv[1:]:\n"
        "  f=struct.unpack('<f',struct.pack('<f',float(v)))[0]\n"
        "  print(Decimal(f).quantize(Decimal('0.01'), ROUND_HALF_UP))\n";
    const std::vector<float> values = {0.0121f, 0.125f, 0.005f, 2.675f, 1000000.0f, 0.015f, 19.995f, 6.0f};
    std::string args;
    // The script packs the parsed text into a 32-bit float again, so it rounds the value the
    // bridge holds and not the decimal text.
    for (float v : values) args += " " + stage::FloatToString(v);
    const std::string path = (folder / "money.py").string();
    WriteFile(path, script);
    const auto result = externaltool::RunCommand(externaltool::Python() + " " + path + args);
    ASSERT_EQ(result.status, 0);
    std::istringstream lines(result.out);
    for (float v : values) {
        std::string want;
        // The script prints one line per argument in the same order, so the two loops stay in
        // step.
        std::getline(lines, want);
        EXPECT_EQ(Purchase::MoneyText(v), want) << v;
    }
    // Two fixed results next to the computed ones: 0.125 is an exact half in binary and goes up,
    // while 2.675f is stored slightly below its decimal text and goes down.
    EXPECT_EQ(Purchase::MoneyText(0.125f), "0.13");
    EXPECT_EQ(Purchase::MoneyText(2.675f), "2.67");
}

TEST_F(PurchaseTest, OrderTextsAreCountedInUtf16Units) {
    const std::string base = Purchase::OrderText("", "", 0, "", 1.0f, "", 1, "", 0);
    // The text around the subject is plain ASCII, so its byte count equals its UTF-16 count.
    // StartPay below must get the same other arguments, or the room worked out here would not fit.
    const std::size_t room = 1024 - base.size();
    // "支" is one UTF-16 unit and three UTF-8 bytes.
    std::string subject;
    // Filled this way the order is exactly 1024 units long but far more in bytes, so a limit
    // counted in bytes would refuse it.
    for (std::size_t i = 0; i < room; ++i) subject += "支";
    purchase.StartPay("", "", "", 0, "", 1.0f, subject, 1, "", 0);
    EXPECT_EQ(Queued().size(), 1u);
    stage::LogCapture log;
    // One more unit makes 1025: the order is refused with an error and the queue still holds only
    // the first.
    purchase.StartPay("", "", "", 0, "", 1.0f, subject + "x", 1, "", 0);
    EXPECT_EQ(Queued().size(), 1u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "message length > 1024 "));
}

TEST_F(PurchaseTest, CheckLengthTakesTextsUpToTheLimitInUtf16Units) {
    struct Case {
        stage::NullableString text;
        int limit;
        bool ok;
        const char* error;
    };
    // A null text is refused without a log line, an empty one passes at limit 0 and fails only at
    // -1. The error puts the text directly before "length > ", so "abc" at limit 2 logs "abclength
    // > 2".
    const Case cases[] = {
        {stage::NullableString(), 10, false, nullptr},
        {stage::NullableString(""), 0, true, nullptr},
        {stage::NullableString("abc"), 3, true, nullptr},
        {stage::NullableString("abc"), 2, false, "abclength > 2"},
        {stage::NullableString("支付"), 2, true, nullptr},
        {stage::NullableString("支付"), 1, false, "支付length > 1"},
        {stage::NullableString(""), -1, false, "length > -1"},
    };
    for (const Case& c : cases) {
        stage::LogCapture log;
        EXPECT_EQ(Purchase::CheckLength(c.text, c.limit), c.ok) << c.text.Value() << " " << c.limit;
        if (c.error) {
            EXPECT_TRUE(log.Contains(stage::LogLevel::Error, c.error)) << c.error;
        } else {
            EXPECT_EQ(log.Count(), 0u) << c.text.Value();
        }
    }
}

TEST_F(PurchaseTest, OrderReplyStartsTheChannelItsPayTypeNames) {
    struct Case {
        int payType;
        std::string orderID;
        std::vector<std::string> calls;
    };
    // Type 0 goes to AliPay, 3 to the URL hook, and 1, 2 and 4 all to WXPay. An empty order id
    // starts no channel, whatever the type.
    const std::vector<Case> cases = {
        {0, "o1", {"AliPay info"}}, {3, "o1", {"OpenURL info"}}, {1, "o1", {"WXPay info"}},
        {2, "o1", {"WXPay info"}},  {4, "o1", {"WXPay info"}},   {0, "", {}},
        {3, "", {}},                {1, "", {}},
    };
    std::vector<std::string> opened;
    LogicCommonRows::Hub().openURL = [&](const std::string& order) { opened.push_back(order); };
    for (const Case& c : cases) {
        fx.Bridge().ClearCalls();
        opened.clear();
        purchase.RecvOrder("info", c.payType, c.orderID);
        // The three sources are joined in a fixed order, not by time. That is enough here, as no
        // case expects more than one call.
        std::vector<std::string> calls;
        for (const std::string& order : SdkCalls("StartAliPayWithOrder")) calls.push_back("AliPay " + order);
        for (const std::string& order : SdkCalls("StartWXPay")) calls.push_back("WXPay " + order);
        for (const std::string& order : opened) calls.push_back("OpenURL " + order);
        EXPECT_EQ(calls, c.calls) << c.payType << " " << c.orderID;
    }
}

// ---------------------------------------------------------------- receipts

TEST_F(PurchaseTest, AReportedReceiptIsStoredAndSentOnceStoredButSentEachTime) {
    // The text before "Seperator" is the transaction id, the text after it the receipt.
    purchase.ProvideContent("71Seperatorabc");
    ASSERT_NE(purchase.m_configInfo.Find("71"), nullptr);
    EXPECT_EQ(*purchase.m_configInfo.Find("71"), (CheckInfo{"abc", 0, ""}));
    EXPECT_EQ(File(), "TransID71ServerID:0PlayerName:Detail:abc\n");
    struct stat st {};
    ASSERT_EQ(::stat((folder / "Check.ini").c_str(), &st), 0);
    // Read and write for the owner only, with no rights for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    const auto before = std::filesystem::last_write_time(folder / "Check.ini");
    // The same id with another receipt: the list keeps "abc" and the unchanged write time shows
    // that no save took place, yet the new text is what goes to the server.
    purchase.ProvideContent("71SeperatorOther");
    EXPECT_EQ(purchase.m_configInfo.Find("71")->m_strDetail, "abc");
    EXPECT_EQ(std::filesystem::last_write_time(folder / "Check.ini"), before);
    EXPECT_EQ(Sent(), (std::vector<Rc>{{"abc", 0, "71", false}, {"Other", 0, "71", false}}));
}

TEST_F(PurchaseTest, WithoutLoginScreenOrMainRoleTheReceiptWaitsForTheWorldEntry) {
    // The two conditions are taken away one at a time: receipt 81 arrives without the login
    // screen, 82 with the screen but without a role. Both are stored and neither is sent.
    host->registry.erase(eUI_Login);
    purchase.ProvideContent("81Seperatorr1");
    host->registry[eUI_Login] = &login;
    GamePlayerMgr::ResetInstance();
    purchase.RestoreContent("82Seperatorr2");
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(purchase.m_configInfo.Count(), 2);

    MakeRole();
    // Two different server numbers show that each message takes its own from the stored record.
    purchase.m_configInfo.Find("82")->m_iServerID = 9;
    purchase.VerifyAllReceiptInfo();
    // The order is that of the list. Receipt 82 came in as a restore but goes out here with the
    // restore flag off, like 81.
    EXPECT_EQ(Sent(), (std::vector<Rc>{{"r1", 0, "81", false}, {"r2", 9, "82", false}}));
}

TEST_F(PurchaseTest, SeparatorRulesOfTheTwoReceiptEntryPoints) {
    // ProvideContent drops a receipt whose id is empty, while RestoreContent below stores the same
    // form under the empty key.
    purchase.ProvideContent("Seperatorabc");
    purchase.ProvideContent("no separator");
    EXPECT_EQ(purchase.m_configInfo.Count(), 0);
    EXPECT_TRUE(Sent().empty());

    stage::LogCapture log;
    // A restored receipt without its id is kept; the verification refuses
    // the empty order number.
    purchase.RestoreContent("Seperatorxyz");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, " Error OrderID "));
    EXPECT_NE(purchase.m_configInfo.Find(""), nullptr);
    purchase.RestoreContent("5Seperatorxyz");
    EXPECT_EQ(Sent(), (std::vector<Rc>{{"xyz", 0, "5", true}}));
    purchase.RestoreContent("plain");
    // The text may be a receipt body: the error names no part of it.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Error : a restored transaction without its separator ***"));
    EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "plain"));
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(PurchaseTest, OrderConfirmationForgetsItsReceiptWhetherOrNotItSucceeded) {
    purchase.ProvideContent("77Seperatorr77");
    purchase.ProvideContent("78Seperatorr78");
    stage::LogCapture log;

    // The receipt is given as the number 77 and removed under the text "77". Product 5 supplies
    // the ￥6 of the log line; the last two flags are success and restore.
    purchase.UpdateReceiptInfo(500, 77, 5, true, false);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "ReYunTrack UpdateReceiptInfo  500  ApplePay ￥6"));
    EXPECT_EQ(File(), "TransID78ServerID:0PlayerName:Detail:r78\n");

    // A confirmation without success removes its receipt as well, so it is not sent again at the
    // next world entry.
    purchase.UpdateReceiptInfo(501, 78, 5, false, false);
    EXPECT_EQ(File(), "");

    // Unknown receipt: request 7 still goes out, the file is not touched.
    std::filesystem::remove(folder / "Check.ini");
    purchase.UpdateReceiptInfo(502, 99, 5, true, true);
    EXPECT_FALSE(std::filesystem::exists(folder / "Check.ini"));
    EXPECT_EQ(purchase.m_str, "Purchase :  UpdateReceiptInfo Restore");

    std::vector<std::int64_t> ends;
    for (const auto& m : Queued()) {
        if (auto* end = dynamic_cast<Msg_P_C_OrderEnd*>(m.get())) ends.push_back(end->m_n64OrderID);
    }
    // One end message per confirmation, in order: the failed order 501 and order 502 with its
    // unknown receipt are included.
    EXPECT_EQ(ends, (std::vector<std::int64_t>{500, 501, 502}));
}

TEST_F(PurchaseTest, HuaweiConfirmationQueues157AndLogsThePrice) {
    purchase.ProvideContent("hw1Seperatorr");
    stage::LogCapture log;
    purchase.UpdateReceiptInfoHW("hw1", 5, true, false);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "ReYunTrack UpdateReceiptInfo  hw1   ￥6"));
    EXPECT_EQ(purchase.m_configInfo.Count(), 0);
    const auto queued = Queued();
    // "hw1" is no order number, so ProvideContent stored the receipt without queuing a
    // verification. The single message is therefore the end of the order.
    ASSERT_EQ(queued.size(), 1u);
    auto* end = dynamic_cast<Msg_C_P_HWOrderEnd*>(queued[0].get());
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->m_szHWOrderID.Value(), "hw1");
}

TEST_F(PurchaseTest, BuyRequestRecordsQueuedAreDroppedAtWorldEntry) {
    purchase.AddBuyRequestRecord("o1&p1");
    // A record is kept only if "&" splits it into exactly two parts; one part or three are
    // dropped.
    purchase.AddBuyRequestRecord("only one part");
    purchase.AddBuyRequestRecord("a&b&c");
    EXPECT_EQ(purchase.BuyRequestRecord, (std::vector<std::string>{"o1&p1"}));
    purchase.VerifyAllReceiptInfo();
    EXPECT_TRUE(purchase.BuyRequestRecord.empty());
}

TEST_F(PurchaseTest, AnIdTheFileCannotCarryIsSentButNotStored) {
    stage::LogCapture log;
    // Check.ini is read by lines and labels. A line break in an id would split its entry, and
    // "Detail:" in an id would look like the start of the receipt.
    purchase.ProvideContent("a\nbSeperatorr1");
    purchase.ProvideContent("xDetail:ySeperatorr2");
    EXPECT_EQ(purchase.m_configInfo.Count(), 0);
    // Neither is an order number either: the verification refuses both.
    EXPECT_TRUE(Sent().empty());
    // Two errors for each receipt: one from the refused storing and one from the refused
    // verification.
    EXPECT_EQ(log.Count(stage::LogLevel::Error), 4u);

    // A line break in the receipt, unlike one in the id, gives only a warning and the entry is
    // stored.
    purchase.ProvideContent("okSeperatorline1\nline2");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "line break"));
    EXPECT_EQ(purchase.m_configInfo.Count(), 1);
}

// ---------------------------------------------------------------- the receipt file

TEST_F(PurchaseTest, ReadsHandMadeFilesKeepingWhatItCan) {
    const auto result =
        externaltool::RunCommand(externaltool::Python() + " " + externaltool::Fixture("check_ini.py") + " " +
                                 folder.string());
    ASSERT_EQ(result.status, 0) << result.out;
    struct Case {
        const char* file;
        std::vector<std::pair<std::string, CheckInfo>> entries;
        std::size_t errors;
    };
    // Each case lists the file, the entries expected from it in order, and the number of errors. A
    // bad entry costs only itself: in "bad_server" entry 2 is lost with one error, while 1 and 3
    // stay. Of a repeated id the first entry counts, and a negative server number is accepted.
    const std::vector<Case> cases = {
        {"plain", {{"42", {"abc", 7, ""}}}, 0},
        {"bom_crlf", {{"1", {"x", 0, "bob"}}, {"2", {"y", -3, ""}}}, 0},
        {"continued", {{"5", {"abcdef", 1, ""}}, {"6", {"z", 2, ""}}}, 0},
        {"bad_server", {{"1", {"a", 1, ""}}, {"3", {"c", 3, ""}}}, 1},
        {"out_of_order", {{"2", {"b", 2, ""}}}, 1},
        {"repeated", {{"9", {"first", 1, ""}}, {"10", {"c", 3, ""}}}, 1},
        {"no_labels", {{"4", {"d", 4, ""}}}, 0},
    };
    for (const Case& c : cases) {
        std::filesystem::copy_file(folder / (std::string(c.file) + ".ini"), folder / "Check.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        const std::string before = File();
        stage::LogCapture log;
        // One bridge reads all the files in turn, so each read has to replace the list left by the
        // case before.
        purchase.ReadReceiptInfo();
        std::vector<std::pair<std::string, CheckInfo>> got;
        for (const auto& [k, v] : purchase.m_configInfo) got.emplace_back(k, v);
        EXPECT_EQ(got, c.entries) << c.file;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), c.errors) << c.file;
        EXPECT_EQ(File(), before) << c.file;  // reading never rewrites what is stored
    }
}

TEST_F(PurchaseTest, NoFileCreatesAnEmptyOne) {
    // Puts a receipt in memory first. The read after the file is removed must empty the list to
    // match the new file, not keep T1.
    purchase.ProvideContent("T1Seperatorabc");
    std::filesystem::remove(folder / "Check.ini");
    purchase.ReadReceiptInfo();
    EXPECT_EQ(purchase.m_configInfo.Count(), 0);
    ASSERT_TRUE(std::filesystem::exists(folder / "Check.ini"));
    EXPECT_EQ(File(), "");
    EXPECT_EQ(purchase.m_str, "Purchase : Read 0");
}

TEST_F(PurchaseTest, AFailedSaveKeepsTheOldFileAndTheReceiptsInMemory) {
    purchase.ProvideContent("T1Seperatorabc");
    const std::string old = File();
    for (FaultOps::Step step : {FaultOps::kWrite, FaultOps::kSync, FaultOps::kRename}) {
        FaultOps ops(step);
        // The static pointer refers to a local of this loop round, so it has to be cleared before
        // the round ends. The checks in between do not leave the loop when they fail.
        Purchase::s_fileOps = &ops;
        stage::LogCapture log;
        // The steps count from 0, which gives the ids 60, 61 and 62. They are valid order numbers,
        // so the verification adds no error and the one logged belongs to the save.
        const std::string id = std::to_string(60 + static_cast<int>(step));
        purchase.ProvideContent(id + "Seperatorxyz");
        EXPECT_EQ(File(), old) << step;
        EXPECT_NE(purchase.m_configInfo.Find(id), nullptr) << step;
        EXPECT_EQ(log.Count(stage::LogLevel::Error), 1u) << step;
        Purchase::s_fileOps = nullptr;
    }
    // With the real file operations back, one save writes the whole list, including the three
    // receipts whose own saves failed.
    ASSERT_TRUE(purchase.SaveReceiptInfo());
    Purchase reread;
    reread.ReadReceiptInfo();
    EXPECT_EQ(Keys(reread), (std::vector<std::string>{"T1", "60", "61", "62"}));
}

TEST_F(PurchaseTest, EntryPointsByNameTakeEffectOnTheMainThread) {
    EXPECT_EQ(Purchase::GetPurchaseObject(), nullptr);
    // The node's name is the address that the messenger's Send uses below.
    stage::SceneNode* node = fx.GetWorld().CreateNode("Purchase");
    Purchase* bridge = node->AddComponent<Purchase>();
    ASSERT_EQ(Purchase::GetPurchaseObject(), bridge);

    std::thread platform([] {
        stage::NamedObjectMessenger::GetInstance().Send("Purchase", "ProvideContent", "71Seperatorabc");
        stage::NamedObjectMessenger::GetInstance().Send("Purchase", "ShowProductRegion", "CN");
        stage::NamedObjectMessenger::GetInstance().Send("Purchase", "GetBundleID", "com.tervalo.other");
    });
    platform.join();
    // The platform thread has ended, so all three calls are already posted; the empty list shows
    // that they wait for the next step of the main thread.
    EXPECT_EQ(bridge->m_configInfo.Count(), 0);
    fx.Step(1);
    EXPECT_NE(bridge->m_configInfo.Find("71"), nullptr);
    EXPECT_EQ(bridge->RegionCode, "CN");
    EXPECT_EQ(CommonDefine::GetBundleID(), "com.tervalo.other");
    EXPECT_EQ(Sent().size(), 1u);
}

// The server's payment replies, through the reply router, reach the bridge on
// the scene object of the moment: the order starts its channel, and both
// confirmations end their receipts (a product not bought is a restore). Without
// the object each is logged and nothing is sent.
TEST_F(PurchaseTest, TheServersPaymentRepliesReachTheBridgeOnItsSceneObject) {
    Purchase::InstallReplies();
    stage::SceneNode* node = fx.GetWorld().CreateNode("Purchase");
    Purchase* bridge = node->AddComponent<Purchase>();
    bridge->ProvideContent("hw5Seperatorr");
    // Empties queue and call record, so that what is found afterwards was caused by the replies.
    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    fx.Bridge().ClearCalls();
    // Brings a reply to the state the router is given: the JSON text is read first, then Init and
    // InitJson run on it.
    auto reply = [](auto msg, const char* body) {
        EXPECT_TRUE(msg->ReadJsonText(body)) << body;
        msg->Init(0);
        msg->InitJson();
        return msg;
    };
    // Pay type 2 starts WXPay, as in the table of channels above.
    auto order = reply(std::make_unique<MsgAckAliOrder>(JsonRaw{}), R"({"1PE":"2","2OD":"A-17","3OO":"info=1&x=2"})");
    auto receipt = reply(std::make_unique<Msg_P_C_Order>(JsonRaw{}),
                         R"({"1OD":"9000000001","2SE":"1","3RT":"77","4ID":"5","5IT":"3","6BY":"0"})");
    auto hw = reply(std::make_unique<Msg_P_C_HWOrder>(JsonRaw{}), R"({"1OD":"hw5","2SE":"1","3ID":"5","4BY":"1"})");
    JasonMsgRouter& router = JasonMsgRouter::Instance();
    EXPECT_TRUE(router.ProcessJasonMsg(*order));
    EXPECT_EQ(SdkCalls("StartWXPay"), (std::vector<std::string>{"info=1&x=2"}));
    EXPECT_TRUE(router.ProcessJasonMsg(*receipt));
    EXPECT_EQ(bridge->m_str, "Purchase :  UpdateReceiptInfo Restore");
    EXPECT_TRUE(router.ProcessJasonMsg(*hw));
    EXPECT_EQ(bridge->m_configInfo.Count(), 0);
    std::vector<std::string> ends;
    for (const auto& m : Queued()) {
        if (auto* end = dynamic_cast<Msg_P_C_OrderEnd*>(m.get())) ends.push_back(std::to_string(end->m_n64OrderID));
        if (auto* end = dynamic_cast<Msg_C_P_HWOrderEnd*>(m.get())) ends.push_back(end->m_szHWOrderID.Value());
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"9000000001", "hw5"}));

    fx.GetWorld().DestroyImmediate(node);
    MsgMgrInstance::GetInstance().m_lstMsg.Clear();
    fx.Bridge().ClearCalls();
    stage::LogCapture log;
    // The same three messages go through again. The router still reports them as handled, although
    // no bridge is there to act.
    for (MsgBase* m : std::initializer_list<MsgBase*>{order.get(), receipt.get(), hw.get()}) {
        EXPECT_TRUE(router.ProcessJasonMsg(*m));
    }
    EXPECT_TRUE(SdkCalls("StartWXPay").empty());
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "order reply 1010 without a purchase object"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Warning, "order reply 1429 without a purchase object"));
}

// ---------------------------------------------------------------- restore check

class PurchaseRestoreTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        // 2026-03-01 12:00 UTC: day 60 of the year wherever the device is.
        stage::DateTime::SetUtcClock([] { return stage::DateTime(2026, 3, 1, 12, 0, 0).Ticks(); });
        // Taken after the clock is fixed and through local time, so it is the day the bridge will
        // compute as well: 31 + 28 + 1 = 60.
        today = stage::DateTime::Now().DayOfYear();
    }
    void TearDown() override {
        stage::DateTime::ResetUtcClock();
        PurchaseTest::TearDown();
    }
    static std::vector<std::string> Cards() {
        std::vector<std::string> cards;
        for (const auto& m : Queued()) {
            if (auto* c = dynamic_cast<Msg_C_S_ComCoreOrder*>(m.get())) cards.push_back(c->m_szItemCard.Value());
        }
        return cards;
    }
    // 0 stands for a day never stored. Days of the year start at 1, so it cannot be mistaken for
    // today.
    static int Day() { return stage::KeyValueStore::GetInstance().GetInt("day", 0); }
    int today = 0;
};

TEST_F(PurchaseRestoreTest, RunsOncePerDayAndEveryFourthCheckSendsTheNoResponseText) {
    struct Case {
        int dayBefore;
        bool playerData;
        int counter;
        int counterAfter;
        std::vector<std::string> cards;
        std::size_t errors;
    };
    // The counter goes up by one and at 4 returns to 0 with a message sent: 3 becomes 0 with a
    // text, 1 becomes 2 without. The text joins the role id 1001, the 2 owned products and -1
    // where the platform's information would stand.
    const std::vector<Case> cases = {
        {-1, true, 3, 3, {}, 0},  // already done today: nothing at all
        {0, true, 3, 0, {"1001Seperator2Seperator-1"}, 0},
        {0, true, 1, 2, {}, 0},
        {0, false, 7, 7, {}, 1},  // no player data: logged, the day is still marked
    };
    for (const Case& c : cases) {
        MsgMgrInstance::ResetInstance();
        // A dayBefore below 0 stands for today, whose number is known only at run time.
        stage::KeyValueStore::GetInstance().SetInt("day", c.dayBefore < 0 ? today : c.dayBefore);
        if (c.playerData) {
            RestoreCount() = c.counter;
        } else {
            // Nothing makes the role again, so this case has to stay last: RestoreCount() needs
            // one.
            GamePlayerMgr::ResetInstance();
        }
        stage::LogCapture log;
        purchase.ReqCheckRestoreProduct();
        if (c.playerData) {
            EXPECT_EQ(RestoreCount(), c.counterAfter) << c.counter;
        }
        EXPECT_EQ(Cards(), c.cards) << c.counter;
        EXPECT_EQ(Day(), today);
        EXPECT_EQ(log.Count(stage::LogLevel::Error), c.errors) << c.counter;
    }
}

TEST_F(PurchaseRestoreTest, PlatformRestoreInformationResetsTheCounterAndIsSent) {
    RestoreCount() = 2;
    purchase.CheckRestoreContent("info");
    EXPECT_EQ(RestoreCount(), 0);
    // Without a role the text starts with 0 and leaves out the number of owned products:
    // "0Seperatormore".
    GamePlayerMgr::ResetInstance();
    purchase.CheckRestoreContent("more");
    EXPECT_EQ(Cards(), (std::vector<std::string>{"1001Seperator2Seperatorinfo", "0Seperatormore"}));

    stage::LogCapture log;
    purchase.CheckRestoreContent("");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "RestoreCheck:checkretorecontent info null "));
    // The sending method refuses an empty text itself, with its own error, so a direct call queues
    // nothing either.
    purchase.SendCheckRestoreContentMsg("");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "Order is null "));
    EXPECT_EQ(Cards().size(), 2u);
}

// ---------------------------------------------------------------- device identifier

TEST_F(PurchaseTest, IdentifierErrorsAskForTheCertificateAtMostThreeTimesARun) {
    stage::LogCapture log;
    // Five errors lead to three requests. The fourth and fifth ask nothing, and the limit is
    // logged once, not each time.
    for (int i = 0; i < 5; ++i) purchase.OnGetOAID("Error:x");
    EXPECT_EQ(CertRequests(), std::vector<std::string>(3, "&&Error:x")) << "no system description on this device layer";
    std::size_t limitLines = 0;
    for (const auto& m : log.Messages()) limitLines += m.find("certificate requests made") != std::string::npos;
    EXPECT_EQ(limitLines, 1u);
    EXPECT_EQ(purchase.OAID, "");

    purchase.OnGetOAID("");
    // An empty answer is replaced by a fixed text, so afterwards it differs from the blank value
    // that the errors leave.
    EXPECT_EQ(purchase.OAID, "数据为空");
    purchase.OnGetOAID("oaid-1");
    EXPECT_EQ(purchase.OAID, "oaid-1");
    // The identifier itself is masked in the log; the SDK's errors are not.
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "OAID:***"));
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "OAID:Error:x"));
    EXPECT_FALSE(log.Contains(stage::LogLevel::Error, "oaid-1"));
}

TEST_F(PurchaseTest, TheCertificateIsStoredEncipheredAndAskedWithAgain) {
    // Line breaks, base64 signs and characters outside ASCII must all come back unchanged from the
    // stored file.
    const std::string cert = "-----BEGIN CERT-----\nMIIB+/=\n证书\n-----END CERT-----";
    purchase.OnServerPerm(cert);
    // Besides storing the certificate, the bridge asks for the identifier again and names itself
    // and OnGetOAID as the place for the answer.
    EXPECT_EQ(OaidAsks(), (std::vector<std::string>{"Purchase.OnGetOAID(" + cert + ")"}));
    const std::filesystem::path file = folder / "oaidData.ini";
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // An outside tool reads the file, so the check does not rest on the bridge's own reader:
    // AES-256 in CBC mode under base64, with -A because the base64 text stands on one line.
    const auto result = externaltool::RunCommand(
        "openssl enc -d -aes-256-cbc -K " + externaltool::Hex(CipherSettings::FileKey()) + " -iv " +
        externaltool::Hex(CipherSettings::IV()) + " -base64 -A -in " + file.string());
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(result.out, cert);

    // A new bridge has no certificate in memory, so what it holds after ReadPemFile() comes from
    // the file.
    Purchase reader;
    reader.ReadPemFile();
    EXPECT_TRUE(reader.CertStringLoaded);
    EXPECT_EQ(reader.SavedCertString, cert);

    WriteFile(file, "not base64 at all");
    stage::LogCapture log;
    Purchase damaged;
    // A file that cannot be deciphered is logged and leaves the certificate empty.
    damaged.ReadPemFile();
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "ReadPemFile:"));
    EXPECT_EQ(damaged.SavedCertString, "");
}

TEST_F(PurchaseTest, DeferredSetUpRunsOnce) {
    stage::DeviceFacts device;
    device.uniqueId = "dev-uid";
    stage::AppInfo::GetInstance().SetDevice(device);
    Purchase* bridge = fx.GetWorld().CreateNode("Purchase")->AddComponent<Purchase>();
    int inits = 0;
    PurchaseRows::Hub().initByteDanceAds = [&] { ++inits; };
    // With no advertising id set, the first call puts the device's unique id in its place.
    CommonDefine::m_strIDFA.clear();
    stage::LogCapture log;
    bridge->DoAllInitCallBack();  // the agreement
    bridge->DoAllInitCallBack();  // the world entry
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(CommonDefine::m_strIDFA, "dev-uid");
    EXPECT_TRUE(log.Contains(stage::LogLevel::Info, "IDFA ***"));
    EXPECT_FALSE(log.Contains(stage::LogLevel::Info, "dev-uid"));
    // No certificate is stored yet, so the question carries an empty one. It is asked once
    // although the set-up was called twice.
    EXPECT_EQ(OaidAsks(), (std::vector<std::string>{"Purchase.OnGetOAID()"}));

    // The world entry: the receipts go out again.
    bridge->ProvideContent("91Seperatorw");
    // ProvideContent has already queued receipt 91. Resetting the queue leaves only what
    // OnWorldEntry sends.
    MsgMgrInstance::ResetInstance();
    bridge->OnWorldEntry();
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(Sent(), (std::vector<Rc>{{"w", 0, "91", false}}));
    // The world entry also runs the daily restore check, which shows in the stored day.
    EXPECT_NE(stage::KeyValueStore::GetInstance().GetInt("day", 0), 0);
}

}  // namespace
