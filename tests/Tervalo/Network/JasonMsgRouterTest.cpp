// The reply router: the routing table and its typed handlers, the main-role
// routes, the hold queue while a world loads and the replies it handles
// itself (the save-transfer box is pinned with the real box in
// MessageBoxLogicTest).
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/Messages/JasonMsgRoutes.h"
#include "Tervalo/Messages/MsgAckAliOrder.h"
#include "Tervalo/Messages/Msg_S_C_AckReturnMainCity.h"
#include "Tervalo/Messages/Msg_S_C_Ack_AdsBuff.h"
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

// A reply as the message layer hands it over: read from its body text into
// its class, its header stamped with its number.
template <class T>
std::unique_ptr<T> Reply(const std::string& body) {
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A body that
    // fails to read marks the test as failed but still yields an object.
    auto m = std::make_unique<T>(JsonRaw{});
    EXPECT_TRUE(m->ReadJsonText(body)) << body;
    m->Init(0);
    m->InitJson();
    return m;
}

// A number for which no class is made falls back to a plain MsgJason stamped by hand, so the tests
// can also send numbers the message layer does not know.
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
    // This and the result below are references to the fixture's members. All owners therefore
    // write into one list, in the order of the calls, and read the result at the time of each
    // call.
    std::vector<std::pair<std::string, std::string>>& routed;
    const bool& result;

    bool Note(const char* handler, std::string first = "") {
        routed.emplace_back(name + "." + handler, std::move(first));
        return result;
    }
    // The templates accept whatever class a route delivers, so no overload per reply class is
    // needed. They also check nothing: that a reply has the right class is tested elsewhere with
    // exact signatures.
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
    template <class T>
    bool OnMsgAliQueryOrSet(T&) { return Note("OnMsgAliQueryOrSet"); }
    bool OnMsgAckAdsBuff(Msg_S_C_Ack_AdsBuff&) { return Note("OnMsgAckAdsBuff"); }
    // Carries the text of the first slot along, so that two replies of the same number can be told
    // apart: a body with "1CN":"first" is noted with "first".
    bool OnMsgAckReturnMainCity(Msg_S_C_AckReturnMainCity& reply) {
        return Note("OnMsgAckReturnMainCity", reply.strJ1.Value());
    }
};

class JasonMsgRouterTest : public ::testing::Test {
protected:
    // The singletons are reset before anything else, because the state, the wiring and the
    // handlers set up afterwards have to land on the fresh instances. Handlers registered before
    // the router's reset would be lost with the old router.
    void SetUp() override {
        JasonMsgRouter::ResetInstance();
        JasonMsgProcess::ResetInstance();
        LogicCommonNet::ResetInstance();
        CServerTime::ResetInstance();
        GameState::ResetInstance();
        State(JasonMsgRouter::eGame);
        // The player manager's main-role answer, which the router asks for
        // the routes that need the role.
        GameState::Rows().hasMainRole = [this] { return mainRole; };
        NetworkWiring::Install();
        Own<CMainRoleRoutes>("CMainRole");
        Own<ExchNetRoutes>("ExchNet");
        Own<LoginNetRoutes>("LoginNet");
        Own<MainBattleNetRoutes>("MainBattleNet");
        Own<MainProbeLogicRoutes>("MainProbeLogic");
        Own<PetNetRoutes>("PetNet");
        Own<TournNetRoutes>("TournNet");
    }

    // The installed handlers refer to the owners in this fixture, so the router is dropped before
    // the fixture goes. The statics of LogicCommon are reset here because the warning reply sets
    // m_bNotGame, which would otherwise carry over into the next test.
    void TearDown() override {
        JasonMsgRouter::ResetInstance();
        JasonMsgProcess::ResetInstance();
        LogicCommonNet::ResetInstance();
        CServerTime::ResetInstance();
        LogicCommon::ResetStatics();
        GameState::ResetInstance();
    }

    // Takes a plain int, so that tests can pass both the router's constants and bare state
    // numbers.
    static void State(int state) { GameState::GetInstance().SetGameState(static_cast<GameState::eGameState>(state)); }

    static JasonMsgRouter& Router() { return JasonMsgRouter::Instance(); }

    template <class Routes>
    void Own(const char* name) {
        // The handlers keep referring to the owner passed to Register. A deque leaves its existing
        // elements in place when it grows at the end; a vector could move them and leave the
        // earlier handlers dangling.
        owners.push_back(FeatureOwner{name, routed, featureResult});
        // A failed ASSERT leaves this helper but not SetUp, so the remaining owners are still
        // registered.
        ASSERT_TRUE(Routes::Register(Router().Handlers(), owners.back())) << name;
    }
    // As a reply's own processing does it.
    static bool Process(MsgBase& m) { return JasonMsgProcess::Instance().ProcessJasonMsg(&m); }

    // Drops the slot texts, for tests that compare just the handlers reached and their order.
    std::vector<std::string> RoutedHandlers() const {
        std::vector<std::string> names;
        for (const auto& r : routed) names.push_back(r.first);
        return names;
    }

    // Read through the callback each time the router asks, so a test can change it between two
    // replies.
    bool mainRole = true;
    std::vector<std::pair<std::string, std::string>> routed;  // "Owner.Handler", first slot text
    bool featureResult = true;
    std::deque<FeatureOwner> owners;
};

TEST_F(JasonMsgRouterTest, RoutesByTheTable) {
    LogCapture log;
    // Handler and result are separate columns because neither follows from the other: 1004 reaches
    // its handler and still gives false, while 1040 and 1544 give false without reaching one.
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
    // This is what tells the two unhandled numbers apart: 1544 has no route and is logged as an
    // error, whereas 1040 is ignored on purpose and may not appear in any message.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未处理的消息：1544"));
    for (const std::string& line : log.Messages()) EXPECT_EQ(line.find("1040"), std::string::npos) << line;
}

TEST_F(JasonMsgRouterTest, MainRoleRoutesNeedTheMainRole) {
    mainRole = false;
    auto m = Numbered(1013);
    EXPECT_FALSE(Process(*m));
    EXPECT_TRUE(routed.empty());
    mainRole = true;
    // The same object goes in a second time. The first attempt was dropped, not queued, so exactly
    // one call is noted afterwards.
    EXPECT_TRUE(Process(*m));
    EXPECT_EQ(RoutedHandlers(), std::vector<std::string>{"CMainRole.OnMsgAckControl_Model"});
}

TEST_F(JasonMsgRouterTest, ARouteWithoutItsHandlerIsLoggedAndDropped) {
    LogCapture log;
    // Takes out the handler but leaves the route in the table. The outcome is a warning that names
    // the handler, unlike the error for a number without a route.
    TournNetRoutes::Unregister(Router().Handlers());
    auto m = Numbered(1545);
    EXPECT_FALSE(Process(*m));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no handler installed for TournNet.ProcessMsg (reply 1545)"));
    EXPECT_TRUE(routed.empty());
}

TEST_F(JasonMsgRouterTest, ATypedHandlerGetsTheReplyAsItsClass) {
    // A local class cannot have member templates, so both methods name their exact reply class.
    // The test therefore compiles only if the routes hand over these types.
    struct MainProbe {
        std::vector<std::string> seen;
        bool OnMsgAckReturnMainCity(Msg_S_C_AckReturnMainCity& reply) {
            // For the body below this gives "1 2 1": the return flag is set, the list [7,8] has
            // two entries, and the last flag is set.
            seen.push_back(std::to_string(reply.bCanReturn) + " " + std::to_string(reply.nDelItemOnlyID.size()) +
                           " " + std::to_string(reply.bReturnBindPos));
            return true;
        }
        bool OnMsgAckAdsBuff(Msg_S_C_Ack_AdsBuff&) { return false; }
    } probe;
    // The fixture's owner holds these handlers already and a first entry stays, so it has to be
    // removed before the probe can register.
    MainProbeLogicRoutes::Unregister(Router().Handlers());
    ASSERT_TRUE(MainProbeLogicRoutes::Register(Router().Handlers(), probe));
    // The first entry of a handler stays.
    EXPECT_FALSE(MainProbeLogicRoutes::Register(Router().Handlers(), owners.front()));
    auto back = Reply<Msg_S_C_AckReturnMainCity>(R"({"1CN":"1","2DD":[7,8],"3RS":"1"})");
    EXPECT_TRUE(Process(*back));
    EXPECT_EQ(probe.seen, std::vector<std::string>{"1 2 1"});
    // The probe answers false for this reply, and that answer comes back through the router
    // unchanged.
    EXPECT_FALSE(Process(*Numbered(1178)));
    EXPECT_TRUE(routed.empty());
    // The probe is local and is gone before TearDown runs, so its handlers are taken out while it
    // still exists.
    MainProbeLogicRoutes::Unregister(Router().Handlers());
}

TEST_F(JasonMsgRouterTest, AReplyOfAnotherClassThanItsNumbersIsRefused) {
    LogCapture log;
    // A feature route and one of the router's own: a 1178 object under
    // number 1084, an Ali order under the save-transfer number 1144.
    Msg_S_C_Ack_AdsBuff buff;
    buff.Init(0);
    // Overwritten after Init, which stamps the number that belongs to the class.
    buff.m_sMsgHead.m_stMsgType = 1084;
    EXPECT_FALSE(Process(buff));
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "reply 1084 is a Msg_S_C_Ack_AdsBuff, not its route's Msg_S_C_AckReturnMainCity; refused"));
    EXPECT_TRUE(routed.empty());
    // The body is a valid one for its own class, so the refusal below is due to the class and not
    // to the content.
    auto ali = Reply<MsgAckAliOrder>(R"({"1PE":"2","2OD":"A-17","3OO":"x"})");
    ali->m_sMsgHead.m_stMsgType = 1144;
    EXPECT_FALSE(Process(*ali));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "reply 1144 is a MsgAckAliOrder, not its route's Msg_S_C_Ack_ChangeSave"));
}

TEST_F(JasonMsgRouterTest, ServerTimeReplySetsTheClock) {
    // 2032 is a leap year, so 29 February is a real date. The clock is expected to show the text's
    // own time, 23:58:30; the 5000 in the second slot does not shift it.
    auto m = Reply<Msg_S_C_ServerTime>(R"({"1TE":"Sun Feb 29 23:58:30 2032","2SE":"5000"})");
    EXPECT_TRUE(Process(*m));
    EXPECT_TRUE(CServerTime::Instance().IsInitedTime());
    EXPECT_EQ(CServerTime::Instance().GetServerTime().ToString("yyyy-MM-dd HH:mm:ss"), "2032-02-29 23:58:30");
    // 30 February exists in no year. The body itself still reads without error, so it is the
    // handling of the time that gives false.
    auto bad = Reply<Msg_S_C_ServerTime>(R"({"1TE":"Sun Feb 30 23:58:30 2032"})");
    EXPECT_FALSE(Process(*bad));
}

TEST_F(JasonMsgRouterTest, WarningReplyIsAGameError) {
    auto m = Numbered(1011);
    EXPECT_FALSE(Process(*m));
    // The flag is a static of LogicCommon, set as a side effect although the reply itself gives
    // false.
    EXPECT_TRUE(LogicCommon::m_bNotGame);
}

TEST_F(JasonMsgRouterTest, ReplyHeldWhileLoadingIsReleasedInThePlayingState) {
    State(JasonMsgRouter::eLoading);
    auto first = Reply<Msg_S_C_AckReturnMainCity>(R"({"1CN":"first"})");
    auto second = Reply<Msg_S_C_AckReturnMainCity>(R"({"1CN":"second"})");
    // False here does not mean lost: a held reply gives the same result as a refused one, and the
    // waiting count below shows the difference.
    EXPECT_FALSE(Process(*first));
    EXPECT_FALSE(Process(*second));
    // Destroying the originals proves that the queue owns copies. If it kept pointers to them, the
    // later release would read freed objects.
    first.reset();  // the message layer drops its own objects after processing
    second.reset();
    EXPECT_EQ(Router().WaitingCount(), 2u);
    // Other replies pass while loading.
    auto other = Numbered(1545);
    EXPECT_TRUE(Process(*other));
    routed.clear();

    // Leaving the loading state is not enough for a release. Each of these states gets its own
    // Update, and the queue has to stay untouched in all of them.
    for (int state : {JasonMsgRouter::eLoading, 6 /* eArena */, 8 /* eFight */, 1, 9}) {
        State(state);
        Router().Update(0.0f, 0.02f);
        EXPECT_TRUE(routed.empty()) << state;
    }
    State(JasonMsgRouter::eGame);
    // One Update releases one reply, the oldest first: two are waiting, "first" comes out here and
    // "second" needs another call.
    Router().Update(0.0f, 0.02f);
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0], std::make_pair(std::string("MainProbeLogic.OnMsgAckReturnMainCity"),
                                                  std::string("first")));
    // ePetProbe counts as a playing state too, so the second reply is released in it.
    State(JasonMsgRouter::ePetProbe);
    Router().Update(0.0f, 0.02f);
    ASSERT_EQ(routed.size(), 2u);
    EXPECT_EQ(routed[1].second, "second");
    // With the queue empty, a further Update routes nothing.
    Router().Update(0.0f, 0.02f);
    EXPECT_EQ(routed.size(), 2u);

    // In the playing state the same reply is routed at once.
    auto now = Reply<Msg_S_C_AckReturnMainCity>(R"({"1CN":"now"})");
    EXPECT_TRUE(Process(*now));
    EXPECT_EQ(routed.back().second, "now");
}

// Ties two lists together: a number that IsHeldWhileLoading accepts must also be one that
// CopyHeldMsg can copy. Extending the first without the second fails here.
TEST_F(JasonMsgRouterTest, EveryHeldNumberCanBeKept) {
    int held = 0;
    for (const JasonMsgRoute& route : JasonMsgRoutes::All()) {
        if (!JasonMsgRoutes::IsHeldWhileLoading(route.number)) continue;
        ++held;
        auto m = Numbered(route.number);
        auto copy = JasonMsgRouter::CopyHeldMsg(*m);
        ASSERT_NE(copy, nullptr) << route.number;
        // The copy has to keep both its class and its header number, since the router checks one
        // against the other when the reply is routed.
        EXPECT_STREQ(copy->GetClassName(), m->GetClassName());
        EXPECT_EQ(copy->m_sMsgHead.m_stMsgType, route.number);
    }
    // Pins the number of held routes, and with it proves that the loop body ran.
    EXPECT_EQ(held, 4);
    // A number that is not held has no copy, and the answer is null.
    EXPECT_EQ(JasonMsgRouter::CopyHeldMsg(*Numbered(1545)), nullptr);
}

}  // namespace
