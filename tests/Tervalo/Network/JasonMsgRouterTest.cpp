// The reply router: the routing table and its typed handlers, the hold queue
// while a world loads, the replies it handles itself and the server list in
// pieces.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/JasonMsgRoutes.h"
#include "Tervalo/Messages/MsgAckAliOrder.h"
#include "Tervalo/Messages/MsgAckAliQueryOrSet.h"
#include "Tervalo/Messages/Msg_P_C_HWOrder.h"
#include "Tervalo/Messages/Msg_P_C_Order.h"
#include "Tervalo/Messages/Msg_S_C_AckReturnMainCity.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AdsBuff.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ChangeSave.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ServerList.h"
#include "Tervalo/Messages/Msg_S_C_ServerTime.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Messages/Routes/CMainRoleRoutes.h"
#include "Tervalo/Messages/Routes/ExchNetRoutes.h"
#include "Tervalo/Messages/Routes/LoginNetRoutes.h"
#include "Tervalo/Messages/Routes/MainBattleNetRoutes.h"
#include "Tervalo/Messages/Routes/MainProbeLogicRoutes.h"
#include "Tervalo/Messages/Routes/PetNetRoutes.h"
#include "Tervalo/Messages/Routes/TournNetRoutes.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/Network/NetworkWiring.h"
#include "Utilites/Time/CServerTime.h"
#include "Utilites/Net/JasonMsgProcess.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

struct FakeJasonServices final : IJasonMsgServices {
    int state = JasonMsgRouter::eGame;
    bool mainRole = true;
    bool purchase = true;
    std::vector<std::string> calls;
    std::vector<std::string> serverLists;

    int GetGameState() override { return state; }
    bool HasMainRole() override { return mainRole; }
    bool HasPurchaseObject() override { return purchase; }
    void RecvOrder(const std::string& info, int payType, const std::string& id) override {
        calls.push_back("RecvOrder " + info + " " + std::to_string(payType) + " " + id);
    }
    void UpdateReceiptInfo(std::int64_t id, std::int64_t src, int item, bool ok, bool restore) override {
        calls.push_back("UpdateReceiptInfo " + std::to_string(id) + " " + std::to_string(src) + " " +
                        std::to_string(item) + " " + std::to_string(ok) + " " + std::to_string(restore));
    }
    void UpdateReceiptInfoHW(const std::string& id, int item, bool ok, bool restore) override {
        calls.push_back("UpdateReceiptInfoHW " + id + " " + std::to_string(item) + " " + std::to_string(ok) + " " +
                        std::to_string(restore));
    }
    void ServerPassBuyItem(const std::string& data) override { calls.push_back("ServerPassBuyItem " + data); }
    void ShowMessageBox(const std::string& title, const std::string& text) override {
        calls.push_back("Box " + title + " " + text);
    }
    void LoadServerListXML(const std::string& content) override { serverLists.push_back(content); }
};

// A reply as the message layer hands it over: read from its body text into
// its class, its header stamped with its number.
template <class T>
std::unique_ptr<T> Reply(const std::string& body) {
    auto m = std::make_unique<T>(JsonRaw{});
    EXPECT_TRUE(m->ReadJsonText(body)) << body;
    m->Init(0);
    m->InitJson();
    return m;
}

std::unique_ptr<MsgBase> Numbered(int number) {
    std::unique_ptr<MsgBase> m = NetworkMsg::GetMsgByType(number);
    if (m) m->Init(0);
    if (!m) {
        m = std::make_unique<MsgJason>();
        m->m_sMsgHead.m_stMsgType = static_cast<int16_t>(number);
    }
    return m;
}

// A feature owner of the routing table: notes "Owner.Handler" for each reply
// handed to it, with the first slot of the return-to-city reply.
struct FeatureOwner {
    std::string name;
    std::vector<std::pair<std::string, std::string>>& routed;
    const bool& result;

    bool Note(const char* handler, std::string first = "") {
        routed.emplace_back(name + "." + handler, std::move(first));
        return result;
    }
    template <class T>
    bool ProcessMsg(T&) { return Note("ProcessMsg"); }
    template <class T>
    bool OnMsgAckControl_Model(T&) { return Note("OnMsgAckControl_Model"); }
    template <class T>
    bool OnMsgAckControl_ModelEx(T&) { return Note("OnMsgAckControl_ModelEx"); }
    template <class T>
    bool OnMsgAckBuffList(T&) { return Note("OnMsgAckBuffList"); }
    template <class T>
    bool OnMsgAddBuffer(T&) { return Note("OnMsgAddBuffer"); }
    bool OnMsgAckAdsBuff(Msg_S_C_Ack_AdsBuff&) { return Note("OnMsgAckAdsBuff"); }
    bool OnMsgAckReturnMainCity(Msg_S_C_AckReturnMainCity& reply) {
        return Note("OnMsgAckReturnMainCity", reply.strJ1.Value());
    }
};

std::unique_ptr<Msg_S_C_Ack_ServerList> Piece(int index, const std::string& bytes, std::uint32_t total) {
    auto m = std::make_unique<Msg_S_C_Ack_ServerList>();
    m->Init(0);
    m->nIndex = index;
    m->nDataLength = static_cast<std::uint32_t>(bytes.size());
    m->nMAXDataLength = total;
    m->szDataInfo.assign(bytes.begin(), bytes.end());
    return m;
}

class JasonMsgRouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        JasonMsgRouter::ResetInstance();
        JasonMsgProcess::ResetInstance();
        LogicCommonNet::ResetInstance();
        CServerTime::ResetInstance();
        services = std::make_shared<FakeJasonServices>();
        Router().SetServices(services);
        NetworkWiring::Install();
        Own<CMainRoleRoutes>("CMainRole");
        Own<ExchNetRoutes>("ExchNet");
        Own<LoginNetRoutes>("LoginNet");
        Own<MainBattleNetRoutes>("MainBattleNet");
        Own<MainProbeLogicRoutes>("MainProbeLogic");
        Own<PetNetRoutes>("PetNet");
        Own<TournNetRoutes>("TournNet");
    }

    void TearDown() override {
        JasonMsgRouter::ResetInstance();
        JasonMsgProcess::ResetInstance();
        LogicCommonNet::ResetInstance();
        CServerTime::ResetInstance();
        LogicCommon::ResetStatics();
    }

    static JasonMsgRouter& Router() { return JasonMsgRouter::Instance(); }

    template <class Routes>
    void Own(const char* name) {
        owners.push_back(FeatureOwner{name, routed, featureResult});
        ASSERT_TRUE(Routes::Register(Router().Handlers(), owners.back())) << name;
    }
    // As a reply's own processing does it.
    static bool Process(MsgBase& m) { return JasonMsgProcess::Instance().ProcessJasonMsg(&m); }

    std::vector<std::string> RoutedHandlers() const {
        std::vector<std::string> names;
        for (const auto& r : routed) names.push_back(r.first);
        return names;
    }

    std::shared_ptr<FakeJasonServices> services;
    std::vector<std::pair<std::string, std::string>> routed;  // "Owner.Handler", first slot text
    bool featureResult = true;
    std::deque<FeatureOwner> owners;
};

TEST_F(JasonMsgRouterTest, RoutesByTheTable) {
    LogCapture log;
    const struct {
        int number;
        const char* handler;  // null: not routed
        bool result;
    } cases[] = {
        {1545, "TournNet.ProcessMsg", true},       {1540, "PetNet.ProcessMsg", true},
        {1002, "LoginNet.ProcessMsg", true},       {1087, "MainBattleNet.ProcessMsg", true},
        {1004, "ExchNet.ProcessMsg", false},       // its route gives false whatever the handler says
        {1014, "CMainRole.OnMsgAckControl_ModelEx", true},
        {1040, nullptr, false},                    // accepted and ignored
        {1544, nullptr, false},                    // not routed
    };
    for (const auto& c : cases) {
        routed.clear();
        auto m = Numbered(c.number);
        EXPECT_EQ(Process(*m), c.result) << c.number;
        if (c.handler != nullptr) {
            EXPECT_EQ(RoutedHandlers(), std::vector<std::string>{c.handler}) << c.number;
        } else {
            EXPECT_TRUE(routed.empty()) << c.number;
        }
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未处理的消息：1544"));
    for (const std::string& line : log.Messages()) EXPECT_EQ(line.find("1040"), std::string::npos) << line;
}

TEST_F(JasonMsgRouterTest, MainRoleRoutesNeedTheMainRole) {
    services->mainRole = false;
    auto m = Numbered(1013);
    EXPECT_FALSE(Process(*m));
    EXPECT_TRUE(routed.empty());
    services->mainRole = true;
    EXPECT_TRUE(Process(*m));
    EXPECT_EQ(RoutedHandlers(), std::vector<std::string>{"CMainRole.OnMsgAckControl_Model"});
}

TEST_F(JasonMsgRouterTest, ARouteWithoutItsHandlerIsLoggedAndDropped) {
    LogCapture log;
    TournNetRoutes::Unregister(Router().Handlers());
    auto m = Numbered(1545);
    EXPECT_FALSE(Process(*m));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no handler installed for TournNet.ProcessMsg (reply 1545)"));
    EXPECT_TRUE(routed.empty());
}

TEST_F(JasonMsgRouterTest, ATypedHandlerGetsTheReplyAsItsClass) {
    struct MainProbe {
        std::vector<std::string> seen;
        bool OnMsgAckReturnMainCity(Msg_S_C_AckReturnMainCity& reply) {
            seen.push_back(std::to_string(reply.bCanReturn) + " " + std::to_string(reply.nDelItemOnlyID.size()) +
                           " " + std::to_string(reply.bReturnBindPos));
            return true;
        }
        bool OnMsgAckAdsBuff(Msg_S_C_Ack_AdsBuff&) { return false; }
    } probe;
    MainProbeLogicRoutes::Unregister(Router().Handlers());
    ASSERT_TRUE(MainProbeLogicRoutes::Register(Router().Handlers(), probe));
    // The first entry of a handler stays.
    EXPECT_FALSE(MainProbeLogicRoutes::Register(Router().Handlers(), owners.front()));
    auto back = Reply<Msg_S_C_AckReturnMainCity>(R"({"1CN":"1","2DD":[7,8],"3RS":"1"})");
    EXPECT_TRUE(Process(*back));
    EXPECT_EQ(probe.seen, std::vector<std::string>{"1 2 1"});
    EXPECT_FALSE(Process(*Numbered(1178)));
    EXPECT_TRUE(routed.empty());
    MainProbeLogicRoutes::Unregister(Router().Handlers());
}

TEST_F(JasonMsgRouterTest, AReplyOfAnotherClassThanItsNumbersIsRefused) {
    LogCapture log;
    // A feature route and one of the router's own: a 1178 object under
    // number 1084, an Ali order under the order number 1010.
    Msg_S_C_Ack_AdsBuff buff;
    buff.Init(0);
    buff.m_sMsgHead.m_stMsgType = 1084;
    EXPECT_FALSE(Process(buff));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "reply 1084 is a Msg_S_C_Ack_AdsBuff, not its route's Msg_S_C_AckReturnMainCity; refused"));
    EXPECT_TRUE(routed.empty());
    auto ali = Reply<MsgAckAliOrder>(R"({"1PE":"2","2OD":"A-17","3OO":"x"})");
    ali->m_sMsgHead.m_stMsgType = 1010;
    EXPECT_FALSE(Process(*ali));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "reply 1010 is a MsgAckAliOrder, not its route's Msg_P_C_Order"));
    EXPECT_TRUE(services->calls.empty());
}

TEST_F(JasonMsgRouterTest, ServerTimeReplySetsTheClock) {
    auto m = Reply<Msg_S_C_ServerTime>(R"({"1TE":"Sun Feb 29 23:58:30 2032","2SE":"5000"})");
    EXPECT_TRUE(Process(*m));
    EXPECT_TRUE(CServerTime::Instance().IsInitedTime());
    EXPECT_EQ(CServerTime::Instance().GetServerTime().ToString("yyyy-MM-dd HH:mm:ss"), "2032-02-29 23:58:30");
    auto bad = Reply<Msg_S_C_ServerTime>(R"({"1TE":"Sun Feb 30 23:58:30 2032"})");
    EXPECT_FALSE(Process(*bad));
}

TEST_F(JasonMsgRouterTest, WarningReplyIsAGameError) {
    auto m = Numbered(1011);
    EXPECT_FALSE(Process(*m));
    EXPECT_TRUE(LogicCommon::m_bNotGame);
}

TEST_F(JasonMsgRouterTest, ReplyHeldWhileLoadingIsReleasedInThePlayingState) {
    services->state = JasonMsgRouter::eLoading;
    auto first = Reply<Msg_S_C_AckReturnMainCity>(R"({"1CN":"first"})");
    auto second = Reply<Msg_S_C_AckReturnMainCity>(R"({"1CN":"second"})");
    EXPECT_FALSE(Process(*first));
    EXPECT_FALSE(Process(*second));
    first.reset();  // the message layer drops its own objects after processing
    second.reset();
    EXPECT_EQ(Router().WaitingCount(), 2u);
    // Other replies pass while loading.
    auto other = Numbered(1545);
    EXPECT_TRUE(Process(*other));
    routed.clear();

    for (int state : {JasonMsgRouter::eLoading, 6 /* eArena */, 8 /* eFight */, 1, 9}) {
        services->state = state;
        Router().Update(0.0f, 0.02f);
        EXPECT_TRUE(routed.empty()) << state;
    }
    services->state = JasonMsgRouter::eGame;
    Router().Update(0.0f, 0.02f);
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0], std::make_pair(std::string("MainProbeLogic.OnMsgAckReturnMainCity"),
                                                  std::string("first")));
    services->state = JasonMsgRouter::ePetProbe;
    Router().Update(0.0f, 0.02f);
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(routed[1].second, "second");
    Router().Update(0.0f, 0.02f);
    EXPECT_EQ(routed.size(), 2u);

    // In the playing state the same reply is routed at once.
    auto now = Reply<Msg_S_C_AckReturnMainCity>(R"({"1CN":"now"})");
    EXPECT_TRUE(Process(*now));
    EXPECT_EQ(routed.back().second, "now");
}

TEST_F(JasonMsgRouterTest, EveryHeldNumberCanBeKept) {
    int held = 0;
    for (const JasonMsgRoute& route : JasonMsgRoutes::All()) {
        if (!JasonMsgRoutes::IsHeldWhileLoading(route.number)) continue;
        ++held;
        auto m = Numbered(route.number);
        auto copy = JasonMsgRouter::CopyHeldMsg(*m);
        ASSERT_NE(copy, nullptr) << route.number;
        EXPECT_STREQ(copy->GetClassName(), m->GetClassName());
        EXPECT_EQ(copy->m_sMsgHead.m_stMsgType, route.number);
    }
    EXPECT_EQ(held, 4);
    EXPECT_EQ(JasonMsgRouter::CopyHeldMsg(*Numbered(1545)), nullptr);
}

TEST_F(JasonMsgRouterTest, PaymentRepliesGoToThePurchaseHooks) {
    auto ali = Reply<MsgAckAliOrder>(R"({"1PE":"2","2OD":"A-17","3OO":"info=1&x=2"})");
    EXPECT_TRUE(Process(*ali));
    auto order = Reply<Msg_P_C_Order>(R"({"1OD":"9000000001","2SE":"1","3RT":"77","4ID":"12","5IT":"3","6BY":"0"})");
    EXPECT_TRUE(Process(*order));
    auto hw = Reply<Msg_P_C_HWOrder>(R"({"1OD":"HW-5","2SE":"0","3ID":"31","4BY":"1","5TN":"tok"})");
    EXPECT_TRUE(Process(*hw));
    auto query = Reply<MsgAckAliQueryOrSet>(R"({"1DD":"paid"})");
    EXPECT_TRUE(Process(*query));
    EXPECT_EQ(services->calls, (std::vector<std::string>{
                                   "RecvOrder info=1&x=2 2 A-17",
                                   "UpdateReceiptInfo 9000000001 77 12 1 1",  // not bought: a restored purchase
                                   "UpdateReceiptInfoHW HW-5 31 0 0",
                                   "ServerPassBuyItem paid",
                               }));

    // Without the purchase object or the main role nothing is handed on.
    services->calls.clear();
    services->purchase = false;
    services->mainRole = false;
    for (MsgBase* m : std::initializer_list<MsgBase*>{ali.get(), order.get(), hw.get(), query.get()}) {
        EXPECT_TRUE(Process(*m));
    }
    EXPECT_TRUE(services->calls.empty());
}

TEST_F(JasonMsgRouterTest, SaveTransferReplyShowsItsBox) {
    LogCapture log;
    for (const char* result : {"0", "1", "2", "x", ""}) {
        auto m = Reply<Msg_S_C_Ack_ChangeSave>(std::string(R"({"1RT":")") + result + "\"}");
        EXPECT_TRUE(Process(*m));
    }
    // A result that is not a number is no success.
    EXPECT_EQ(services->calls,
              (std::vector<std::string>{"Box 转档 转换成功,请重启游戏", "Box 转档 MD5错误"}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST_F(JasonMsgRouterTest, ServerListAssemblesFromItsPieces) {
    const std::string a(100, 'a'), b(100, 'b'), c(50, 'c');
    EXPECT_FALSE(Process(*Piece(0, a, 250)));  // the route gives false
    Process(*Piece(1, b, 250));
    Process(*Piece(1, b, 250));  // repeated: ignored
    EXPECT_TRUE(services->serverLists.empty());
    EXPECT_EQ(Router().ServerListData().nCurLength, 200);
    Process(*Piece(2, c, 250));
    ASSERT_EQ(services->serverLists.size(), 1u);
    EXPECT_EQ(services->serverLists[0], a + b + c);
    EXPECT_TRUE(Router().IsNetServerListLoaded());
    // A list already loaded ignores every further piece.
    Process(*Piece(0, "x", 1));
    EXPECT_EQ(services->serverLists.size(), 1u);
}

TEST_F(JasonMsgRouterTest, APieceZeroRestartsTheAssembly) {
    Process(*Piece(0, std::string(100, 'a'), 250));
    Process(*Piece(1, std::string(100, 'b'), 250));
    // The server starts over: the list must not complete with zeroed bytes.
    Process(*Piece(0, "<l>", 7));
    Process(*Piece(2, std::string(50, 'c'), 250));
    EXPECT_TRUE(services->serverLists.empty());
    Process(*Piece(1, "ab</l", 7));
    EXPECT_TRUE(services->serverLists.empty());
    Process(*Piece(1, "</l>", 7));
    ASSERT_EQ(services->serverLists.size(), 1u);
    EXPECT_EQ(services->serverLists[0], "<l></l>");
}

TEST_F(JasonMsgRouterTest, ServerListPiecesAreCheckedAndCapped) {
    LogCapture log;
    // A total beyond the cap is refused before anything is allocated.
    Process(*Piece(0, "abc", 0xFFFFFFFFu));
    EXPECT_EQ(Router().ServerListData().byServerData.size(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
    // A piece that starts elsewhere than 0, or overruns the total, is ignored.
    Process(*Piece(1, "abc", 6));
    Process(*Piece(0, "abcd", 6));
    Process(*Piece(1, "efg", 6));
    EXPECT_EQ(Router().ServerListData().nCurLength, 4);
    // An empty piece changes nothing.
    Process(*Piece(1, "", 6));
    EXPECT_EQ(Router().ServerListData().m_nIndex, 0);

    // A piece whose length claims more than its frame holds is read partly
    // by the message layer and dropped here.
    std::vector<std::uint8_t> frame(17 + 12 + 2, 0);
    const std::int32_t length = static_cast<std::int32_t>(frame.size());
    const std::int16_t number = 2678;
    const std::int32_t index = 1;
    const std::uint32_t claimed = 2, total = 6;
    std::memcpy(frame.data(), &length, 4);
    std::memcpy(frame.data() + 9, &number, 2);
    std::memcpy(frame.data() + 17, &index, 4);
    std::memcpy(frame.data() + 21, &claimed, 4);
    std::memcpy(frame.data() + 25, &total, 4);
    Msg_S_C_Ack_ServerList whole;
    NativeCursor ok{std::span<const std::uint8_t>(frame)};
    ASSERT_TRUE(whole.Init(ok));
    const std::uint32_t tooMany = 5;
    std::memcpy(frame.data() + 21, &tooMany, 4);
    Msg_S_C_Ack_ServerList partly;
    NativeCursor cut{std::span<const std::uint8_t>(frame)};
    EXPECT_FALSE(partly.Init(cut));
    Process(partly);
    EXPECT_EQ(Router().ServerListData().nCurLength, 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "claims 5 bytes"));

    // Ill-formed UTF-8 reaches the reader as U+FFFD.
    whole.szDataInfo = {0xFF, 0x3E};
    Process(whole);
    ASSERT_EQ(services->serverLists.size(), 1u);
    EXPECT_EQ(services->serverLists[0], std::string("abcd\xEF\xBF\xBD>"));
}

}  // namespace
