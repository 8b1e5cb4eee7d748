#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Tervalo/Messages/JasonMsgRoutes.h"
#include "Tervalo/Messages/MsgCatalogue.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "tests/TestPaths.h"

namespace {

using stage::LogCapture;
using stage::LogLevel;

struct CatalogueLine {
    int number;
    std::string cls;
};

std::vector<CatalogueLine> ReadCatalogueFixture() {
    std::ifstream in(std::string(TERVALO_FIXTURES_DIR) + "/msg_catalogue.txt");
    std::vector<CatalogueLine> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        CatalogueLine c;
        s >> c.number >> c.cls;
        out.push_back(c);
    }
    return out;
}

TEST(NetworkMsgTest, EveryCatalogueNumberGivesItsOwnClass) {
    const auto lines = ReadCatalogueFixture();
    ASSERT_EQ(lines.size(), 525u);
    LogCapture log;
    std::set<std::string> classes;
    for (const auto& c : lines) {
        std::unique_ptr<MsgBase> msg = NetworkMsg::GetMsgByType(c.number);
        ASSERT_TRUE(msg) << c.number;
        EXPECT_EQ(msg->GetClassName(), c.cls) << c.number;
        msg->Init(0);
        EXPECT_EQ(msg->m_sMsgHead.m_stMsgType, c.number) << c.cls;
        classes.insert(msg->GetClassName());
    }
    EXPECT_EQ(classes.size(), 525u);
    EXPECT_EQ(log.Count(), 0u);
    // Two calls give two objects.
    EXPECT_NE(NetworkMsg::GetMsgByType(46).get(), NetworkMsg::GetMsgByType(46).get());
}

TEST(NetworkMsgTest, NumbersOutsideTheRangesGiveNothingSilently) {
    LogCapture log;
    for (int n : {1, 0, -1, -32768, 403, 700, 1001, 2721, 9999, 40000}) {
        EXPECT_EQ(NetworkMsg::GetMsgByType(n), nullptr) << n;
    }
    EXPECT_EQ(log.Count(), 0u);
}

TEST(NetworkMsgTest, GapsInsideTheRangesAreLogged) {
    for (int n : {76, 77, 78, 79, 80, 153, 1012, 2719}) {
        LogCapture log;
        EXPECT_EQ(NetworkMsg::GetMsgByType(n), nullptr) << n;
        EXPECT_EQ(log.Messages(), std::vector<std::string>{"not find msg,type=" + std::to_string(n)});
    }
}

TEST(NetworkMsgTest, SingleEntriesOfTheCatalogue) {
    EXPECT_STREQ(NetworkMsg::GetMsgByType(2)->GetClassName(), "Msg_C_S_Login");
    EXPECT_STREQ(NetworkMsg::GetMsgByType(402)->GetClassName(), "Msg_C_S_Req_QovuRcResult");
    EXPECT_STREQ(NetworkMsg::GetMsgByType(1002)->GetClassName(), "Msg_S_C_Ack_CharInfo");
    EXPECT_STREQ(NetworkMsg::GetMsgByType(2720)->GetClassName(), "Msg_S_C_Versify_Parameter");
    EXPECT_STREQ(NetworkMsg::GetMsgByType(1230)->GetClassName(), "Msg_S_C_AckSleep");
    auto flyMap = NetworkMsg::GetMsgByType(1285);
    EXPECT_STREQ(flyMap->GetClassName(), "Msg_S_C_AckFlyMap");
    flyMap->Init(0);
    EXPECT_EQ(flyMap->m_sMsgHead.m_stMsgType, 1285);
    for (int n : {1627, 1628, 1632}) {
        const MsgCatalogueEntry* e = MsgCatalogue::Find(n);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->direction, MsgDirection::Request);
        EXPECT_FALSE(e->json);
        EXPECT_FALSE(e->registered);
    }
    // 1272, the quest NPC point, is made and registered like every routed reply.
    const MsgCatalogueEntry* late = MsgCatalogue::Find(1272);
    ASSERT_NE(late, nullptr);
    EXPECT_STREQ(late->className, "Msg_S_C_AckAddQuestNpc");
    EXPECT_TRUE(late->inFactory);
    EXPECT_TRUE(late->registered);
}

TEST(MsgCatalogueTest, BodyKindByNumber) {
    const std::set<int> binary = {4,    141,  155,  160,  161,  202,  207,  235,  303,  1627, 1628, 1632, 1002,
                                  1032, 1033, 1046, 1111, 1125, 1215, 1216, 1221, 1247, 1248, 1315, 1535, 1539,
                                  2120, 2332, 2335, 2336, 2642, 2666, 2674, 2677, 2678, 2710, 2715, 2720};
    ASSERT_EQ(binary.size(), 38u);
    for (int n = -5; n <= 2800; ++n) EXPECT_EQ(MsgCatalogue::IsJasonMsg(n), binary.count(n) == 0) << n;
    for (const MsgCatalogueEntry& e : MsgCatalogue::Entries()) {
        EXPECT_EQ(e.json, NetworkMsg::RawMakerOf(e.number) != nullptr) << e.number;
        EXPECT_EQ(e.json, MsgCatalogue::IsJasonMsg(e.number)) << e.number;
    }
}

TEST(MsgCatalogueTest, RegistrationList) {
    const auto registered = MsgCatalogue::RegisteredNumbers();
    EXPECT_EQ(registered.size(), 291u);
    std::set<int> expected = {4, 6};
    for (const MsgCatalogueEntry& e : MsgCatalogue::Entries()) {
        if (e.number >= 1002 && e.inFactory && e.number != 1627 && e.number != 1628 && e.number != 1632) expected.insert(e.number);
    }
    EXPECT_EQ(std::set<int>(registered.begin(), registered.end()), expected);
}

TEST(MsgCatalogueTest, GameStateFilter) {
    auto passing = [](int state) {
        std::vector<int> out;
        for (const MsgCatalogueEntry& e : MsgCatalogue::Entries()) {
            if (MsgCatalogue::PassesStateFilter(e.number, state)) out.push_back(e.number);
        }
        return out;
    };
    EXPECT_EQ(passing(0), (std::vector<int>{2642, 2666, 2674, 2677, 2678, 2710, 2715, 2720}));
    const std::vector<int> login = {1002, 1003, 1011, 1014, 1052, 1057, 1058, 1076, 1084, 1089, 1243, 1249,
                                    1287, 1300, 1352, 1358, 2120, 2311, 2674, 2677, 2678, 2705, 2710, 2715};
    EXPECT_EQ(passing(1), login);
    EXPECT_TRUE(passing(2).empty());
    std::vector<int> create = login;
    create.insert(create.begin() + 8, 1080);
    create.insert(create.begin() + 11, 1183);
    EXPECT_EQ(passing(3), create);
    for (int state : {4, 5, 8, 11, 12, 100}) {
        EXPECT_FALSE(MsgCatalogue::PassesStateFilter(4, state));
        EXPECT_TRUE(MsgCatalogue::PassesStateFilter(2642, state));
        EXPECT_TRUE(MsgCatalogue::PassesStateFilter(77, state));  // no class: passes from state 4 on
        EXPECT_TRUE(MsgCatalogue::PassesStateFilter(-3, state));
    }
    for (int state : {0, 1, 2, 3, -1}) EXPECT_FALSE(MsgCatalogue::PassesStateFilter(77, state));
}

TEST(JasonMsgRoutesTest, RoutesByNumber) {
    auto handler = [](int n) {
        const JasonMsgRoute* r = JasonMsgRoutes::Find(n);
        return r ? std::string(JasonMsgRoutes::HandlerName(r->handler)) : std::string("unrouted");
    };
    EXPECT_EQ(handler(1544), "unrouted");
    EXPECT_EQ(handler(1545), "TournNet.ProcessMsg");
    EXPECT_EQ(handler(1540), "PetNet.ProcessMsg");
    EXPECT_EQ(handler(1040), "ignore");
    EXPECT_EQ(handler(1003), "CServerTime.OnAckServerTime");
    EXPECT_EQ(handler(1084), "MainProbeLogic.OnMsgAckReturnMainCity");
    EXPECT_EQ(handler(2678), "ServerListXML.OnMsgNetServerList");
    EXPECT_TRUE(JasonMsgRoutes::Find(2678)->alwaysFalse);
    EXPECT_TRUE(JasonMsgRoutes::Find(1005)->alwaysFalse);
    EXPECT_FALSE(JasonMsgRoutes::Find(1002)->alwaysFalse);
    const JasonMsgRoute* error = JasonMsgRoutes::Find(1011);
    EXPECT_EQ(handler(1011), "LogicCommonNet.GameError");
    EXPECT_STREQ(error->argument, "true");
    EXPECT_TRUE(error->alwaysFalse);
    EXPECT_TRUE(JasonMsgRoutes::Find(1013)->needsMainRole);
    EXPECT_TRUE(JasonMsgRoutes::Find(1014)->needsMainRole);
    int ignored = 0;
    for (const JasonMsgRoute& r : JasonMsgRoutes::All()) ignored += r.handler == JasonMsgHandler::Ignore;
    EXPECT_EQ(ignored, 24);
    // Every routed number has a class; the router's 1135 has none and can never arrive.
    EXPECT_EQ(JasonMsgRoutes::All().size(), 257u + 24u);
    EXPECT_EQ(JasonMsgRoutes::Find(1135), nullptr);
    for (int n : {1004, 1084, 1091, 1092}) EXPECT_TRUE(JasonMsgRoutes::IsHeldWhileLoading(n)) << n;
    EXPECT_FALSE(JasonMsgRoutes::IsHeldWhileLoading(1093));
}

}  // namespace
