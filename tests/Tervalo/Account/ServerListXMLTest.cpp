// The server list's reader and look-ups on small documents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/GameFlow/GameJasonMsgServices.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ServerList.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Utilites/Defines/CommonDefine.h"

namespace {

std::string Server(int id, int ver, const std::string& extra = "defsel=\"0\"") {
    return "<server area=\"1\" id=\"" + std::to_string(id) + "\" name=\"S" + std::to_string(id) +
           "\" ip=\"10.0.0." + std::to_string(id) + "\" port=\"9000\" Backip=\"10.1.0.1\" Backport=\"9001\" "
           "ip1=\"10.2.0.1\" port1=\"9002\" ver=\"" + std::to_string(ver) + "\" new=\"1\" " + extra + "/>";
}

std::string Doc(const std::string& body) { return "<ServerList>" + body + "</ServerList>"; }

class ServerListXMLTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServerListXML::ResetInstance();
        JasonMsgRouter::ResetInstance();
        CommonDefine::m_bTestServer = false;
        stage::AppInfo::GetInstance().SetVersion("1.2.3");
    }
    void TearDown() override {
        CommonDefine::m_bTestServer = false;
        ServerListXML::ResetInstance();
        JasonMsgRouter::ResetInstance();
    }
    std::vector<std::string> Load(const std::string& text) {
        stage::LogCapture capture;
        List().LoadXML(stage::NullableString(text));
        std::vector<std::string> errors;
        for (const stage::LogEntry& e : capture.Entries()) {
            if (e.level == stage::LogLevel::Error) errors.push_back(e.message);
        }
        return errors;
    }
    static ServerListXML& List() { return ServerListXML::Instance(); }
};

TEST_F(ServerListXMLTest, ReadsEveryAttributeAndTheVersionText) {
    EXPECT_EQ(ServerListXML::ClientVersion(), 523);
    EXPECT_TRUE(Load(Doc(Server(7, 0, "defsel=\"2\"") + "<other id=\"x\"/>")).empty());
    ASSERT_EQ(List().Entries().size(), 1u);
    const ServerInfo& s = *List().Entries()[0];
    EXPECT_EQ(s.nAreaID, 1);
    EXPECT_EQ(s.nServerID, 7);
    EXPECT_EQ(s.strServerName, "S7");
    EXPECT_EQ(s.strServerIP, "10.0.0.7");
    EXPECT_EQ(s.nServerPort, 9000);
    EXPECT_EQ(s.strBackIP, "10.1.0.1");
    EXPECT_EQ(s.nBackPort, 9001);
    EXPECT_EQ(s.strComCoreIP, "10.2.0.1");
    EXPECT_EQ(s.nComCorePort, 9002);
    EXPECT_TRUE(s.bNew);
    EXPECT_TRUE(s.bDefaultSelect);
}

TEST_F(ServerListXMLTest, VersionFilterKeepsTheHighestVersionNotAboveTheClients) {
    Load(Doc(Server(5, 100) + Server(5, 600) + Server(9, 700) + Server(3, 0)));
    const ServerListXML::ServerMap at523 = List().GetServerList(523);
    ASSERT_EQ(at523.Count(), 2);
    EXPECT_EQ(at523.Get(5)->nVersion, 100);
    EXPECT_EQ(at523.Find(9), nullptr);
    const ServerListXML::ServerMap at600 = List().GetServerList(600);
    EXPECT_EQ(at600.Get(5)->nVersion, 600);
    // The number keeps the place where it first appeared.
    std::vector<int> order;
    for (const auto& entry : at600) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<int>{5, 3}));
    EXPECT_EQ(List().GetServerCount(), 2);
}

TEST_F(ServerListXMLTest, LookUpFallsBackToTheLastAnswerOrTheHighestNumber) {
    Load(Doc(Server(2, 0) + Server(8, 0) + Server(4, 0)));
    EXPECT_EQ(List().GetServerInfo(0)->nServerID, 8);
    EXPECT_EQ(List().GetServerInfo(4)->nServerID, 4);
    EXPECT_EQ(List().GetServerInfo(-1)->nServerID, 4);
    EXPECT_EQ(List().GetServerInfo(77)->nServerID, 8);
}

TEST_F(ServerListXMLTest, TestEntryAnswersEveryLookUpWhileTheSwitchIsOn) {
    Load(Doc(Server(2, 0) + "<test area=\"1\" id=\"99\" name=\"T\" ip=\"t\" port=\"1\" Backip=\"b\" Backport=\"2\" "
                            "ver=\"0\" new=\"0\"/>"));
    ASSERT_NE(List().TestServer(), nullptr);
    EXPECT_EQ(List().GetServerInfo(2)->nServerID, 2);
    CommonDefine::m_bTestServer = true;
    EXPECT_EQ(List().GetServerInfo(2)->nServerID, 99);
    EXPECT_EQ(List().GetServerInfo(0)->strComCoreIP, "");
}

TEST_F(ServerListXMLTest, MalformedEntriesStopTheLoadAndKeepWhatCameBefore) {
    struct Case {
        std::string text;
        std::size_t entries;
    };
    const std::string noPort = "<server area=\"1\" id=\"3\" ip=\"x\" Backip=\"\" Backport=\"0\" ip1=\"\" port1=\"0\" "
                               "ver=\"0\" new=\"0\" defsel=\"0\"/>";
    const std::vector<Case> cases = {
        {Doc(Server(1, 0) + Server(2, 0) + noPort + Server(4, 0)), 2},
        {Doc(Server(1, 0) + "<server id=\"x1\"/>"), 1},
        {"not xml at all", 0},
        {"<ServerList/>", 0},
    };
    for (const Case& c : cases) {
        ServerListXML::ResetInstance();
        EXPECT_EQ(Load(c.text).size(), 1u) << c.text;
        EXPECT_EQ(List().Entries().size(), c.entries) << c.text;
    }
}

TEST_F(ServerListXMLTest, AttributeNamesAreCaseSensitive) {
    Load(Doc("<server area=\"1\" id=\"3\" ip=\"x\" port=\"1\" backip=\"y\" Backport=\"2\" ip1=\"\" port1=\"0\" "
             "ver=\"0\" new=\"0\" defsel=\"0\"/>"));
    ASSERT_EQ(List().Entries().size(), 1u);
    EXPECT_EQ(List().Entries()[0]->strBackIP, "");
}

TEST_F(ServerListXMLTest, TheServersListReplacesTheFileOnce) {
    Load(Doc(Server(1, 0)));
    auto piece = std::make_unique<Msg_S_C_Ack_ServerList>();
    const std::string net = Doc(Server(6, 0));
    piece->Init(0);
    piece->nIndex = 0;
    piece->nDataLength = static_cast<std::uint32_t>(net.size());
    piece->nMAXDataLength = static_cast<std::uint32_t>(net.size());
    piece->szDataInfo.assign(net.begin(), net.end());
    // The game's router services hand the assembled text to the reader.
    JasonMsgRouter::Instance().SetServices(std::make_shared<GameJasonMsgServices>());
    JasonMsgRouter::Instance().OnMsgNetServerList(*piece);
    JasonMsgRouter::Instance().SetServices(nullptr);
    ASSERT_EQ(List().Entries().size(), 1u);
    EXPECT_EQ(List().Entries()[0]->nServerID, 6);
    Load(Doc(Server(1, 0)));
    EXPECT_EQ(List().Entries()[0]->nServerID, 6);
}

}  // namespace
