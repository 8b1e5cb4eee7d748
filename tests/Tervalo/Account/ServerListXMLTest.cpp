// The server list's reader and look-ups on small documents.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Tervalo/Account/ServerListXML.h"
#include "Tervalo/Messages/Msg_S_C_Ack_ServerList.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Utilites/Defines/CommonDefine.h"

namespace {

// Feeds small generated XML documents to the ServerListXML singleton, either directly through
// LoadXML or as message pieces passed through JasonMsgRouter, and checks the entries, look-ups and
// logged errors that follow. Server writes one entry, Doc wraps entries in the root element, and
// Piece turns a stretch of bytes into a message. The list, the router and the test-server switch
// are global, so the fixture resets them before and after a test. Tests that route pieces must
// call InstallReplies after that reset and before the first piece.
std::string Server(int id, int ver, const std::string& extra = "defsel=\"0\"") {
    return "<server area=\"1\" id=\"" + std::to_string(id) + "\" name=\"S" + std::to_string(id) +
           "\" ip=\"10.0.0." + std::to_string(id) + "\" port=\"9000\" Backip=\"10.1.0.1\" Backport=\"9001\" "
           "ip1=\"10.2.0.1\" port1=\"9002\" ver=\"" + std::to_string(ver) + "\" new=\"1\" " + extra + "/>";
}

std::string Doc(const std::string& body) { return "<ServerList>" + body + "</ServerList>"; }

// One piece of the server's list as the message layer hands it over.
std::unique_ptr<Msg_S_C_Ack_ServerList> Piece(int index, const std::string& bytes, std::uint32_t total) {
    auto m = std::make_unique<Msg_S_C_Ack_ServerList>();
    m->Init(0);
    m->nIndex = index;
    // The length is taken from the bytes, so a piece made here states its own size truthfully. A
    // false length needs a hand-built frame, as in the capping test below.
    m->nDataLength = static_cast<std::uint32_t>(bytes.size());
    // The total is whatever the caller states and is not compared with the bytes, which lets a
    // test announce 0xFFFFFFFF with a three-byte piece.
    m->nMAXDataLength = total;
    m->szDataInfo.assign(bytes.begin(), bytes.end());
    return m;
}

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
    // Runs the load under a log capture and gives back the messages of level Error, in order. An
    // empty result means that the load reported nothing wrong; other levels are dropped.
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
    // The result is the router's own and says nothing about acceptance: the assembly test gets
    // false for a piece that was taken. Read the outcome from the list instead.
    static bool Route(MsgBase& piece) { return JasonMsgRouter::Instance().ProcessJasonMsg(piece); }
};

TEST_F(ServerListXMLTest, ReadsEveryAttributeAndTheVersionText) {
    // The version text 1.2.3 from SetUp reads as the number 523, which the filter test uses as the
    // client's version.
    EXPECT_EQ(ServerListXML::ClientVersion(), 523);
    // A defsel of 2 must still read as true, so the flag is not a comparison with 1. The unknown
    // element is passed over without an error and without an entry.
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
    // Number 5 appears twice, at versions 100 and 600. For client 523 the 600 and the 700 are too
    // high, which leaves 5 at version 100 and 3 at version 0, two servers in all.
    Load(Doc(Server(5, 100) + Server(5, 600) + Server(9, 700) + Server(3, 0)));
    const ServerListXML::ServerMap at523 = List().GetServerList(523);
    ASSERT_EQ(at523.Count(), 2);
    EXPECT_EQ(at523.Get(5)->nVersion, 100);
    EXPECT_EQ(at523.Find(9), nullptr);
    // The bound is inclusive: at 600 the second entry of number 5 is allowed and wins over the
    // first, while 9 at version 700 stays out.
    const ServerListXML::ServerMap at600 = List().GetServerList(600);
    EXPECT_EQ(at600.Get(5)->nVersion, 600);
    // The number keeps the place where it first appeared.
    std::vector<int> order;
    for (const auto& entry : at600) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<int>{5, 3}));
    // Two and not four: the count matches the filtered map (5 and 3), not the entries read.
    EXPECT_EQ(List().GetServerCount(), 2);
}

TEST_F(ServerListXMLTest, LookUpFallsBackToTheLastAnswerOrTheHighestNumber) {
    Load(Doc(Server(2, 0) + Server(8, 0) + Server(4, 0)));
    // Before any server has been found by number, the answer is the highest number, 8, and not the
    // last one in the document, 4.
    EXPECT_EQ(List().GetServerInfo(0)->nServerID, 8);
    EXPECT_EQ(List().GetServerInfo(4)->nServerID, 4);
    // This depends on the look-up just before it: -1 repeats the last answer, 4. An unknown
    // positive number such as 77 goes to the highest number instead.
    EXPECT_EQ(List().GetServerInfo(-1)->nServerID, 4);
    EXPECT_EQ(List().GetServerInfo(77)->nServerID, 8);
}

TEST_F(ServerListXMLTest, TestEntryAnswersEveryLookUpWhileTheSwitchIsOn) {
    // The test element has neither ip1, port1 nor defsel, and is still accepted. It is kept apart
    // from the ordinary servers and reached through TestServer.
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
    // The name is missing here too, but the case test below loads an entry without one, so it is
    // the missing port that stops the load.
    const std::string noPort = "<server area=\"1\" id=\"3\" ip=\"x\" Backip=\"\" Backport=\"0\" ip1=\"\" port1=\"0\" "
                               "ver=\"0\" new=\"0\" defsel=\"0\"/>";
    // In the first case servers 1 and 2 are kept and 4, which follows the bad entry, is not read.
    // An id that is no number, a text that is not XML and a root without entries count as errors
    // as well.
    const std::vector<Case> cases = {
        {Doc(Server(1, 0) + Server(2, 0) + noPort + Server(4, 0)), 2},
        {Doc(Server(1, 0) + "<server id=\"x1\"/>"), 1},
        {"not xml at all", 0},
        {"<ServerList/>", 0},
    };
    for (const Case& c : cases) {
        // Each case starts with a new list, so the entry count belongs to this text alone.
        ServerListXML::ResetInstance();
        // Exactly one error is expected, as the load stops at the first fault rather than
        // reporting further ones.
        EXPECT_EQ(Load(c.text).size(), 1u) << c.text;
        EXPECT_EQ(List().Entries().size(), c.entries) << c.text;
    }
}

TEST_F(ServerListXMLTest, AttributeNamesAreCaseSensitive) {
    // Written as backip, the attribute counts as absent. A missing text reads as empty and the
    // entry stays, whereas a missing port stops the load.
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
    // The total equals this piece's length, so a single piece completes the list.
    piece->nMAXDataLength = static_cast<std::uint32_t>(net.size());
    piece->szDataInfo.assign(net.begin(), net.end());
    // The reader takes its pieces from the reply router.
    ServerListXML::InstallReplies();
    JasonMsgRouter::Instance().ProcessJasonMsg(*piece);
    EXPECT_TRUE(List().IsNetServerListLoaded());
    ASSERT_EQ(List().Entries().size(), 1u);
    EXPECT_EQ(List().Entries()[0]->nServerID, 6);
    // Once the server's list is in, a later file load changes nothing, so number 6 stays in place
    // of number 1.
    Load(Doc(Server(1, 0)));
    EXPECT_EQ(List().Entries()[0]->nServerID, 6);
}

// The server's list comes in pieces through the reply router; it is read
// once the last piece is in.
TEST_F(ServerListXMLTest, TheServersListAssemblesFromItsPieces) {
    ServerListXML::InstallReplies();
    const std::string doc = Doc(Server(6, 0));
    const auto total = static_cast<std::uint32_t>(doc.size());
    // The cuts fall at bytes 40 and 80; the document is longer than 80 bytes, so the third piece
    // is not empty.
    const std::string a = doc.substr(0, 40), b = doc.substr(40, 40), c = doc.substr(80);
    EXPECT_FALSE(Route(*Piece(0, a, total)));  // the route gives false
    Route(*Piece(1, b, total));
    Route(*Piece(1, b, total));  // repeated: ignored
    EXPECT_TRUE(List().Entries().empty());
    // 40 and 40 make 80. Had the repeated piece been counted, this would be 120 and the text would
    // be spoilt.
    EXPECT_EQ(List().ServerListData().nCurLength, 80);
    Route(*Piece(2, c, total));
    ASSERT_EQ(List().Entries().size(), 1u);
    EXPECT_EQ(List().Entries()[0]->nServerID, 6);
    EXPECT_TRUE(List().IsNetServerListLoaded());
    // A list already loaded ignores every further piece.
    const std::string other = Doc(Server(8, 0));
    Route(*Piece(0, other, static_cast<std::uint32_t>(other.size())));
    EXPECT_EQ(List().Entries()[0]->nServerID, 6);
}

TEST_F(ServerListXMLTest, APieceZeroRestartsTheAssembly) {
    ServerListXML::InstallReplies();
    // Two pieces of a first run leave 200 of 250 bytes collected, with the run unfinished.
    Route(*Piece(0, std::string(100, 'a'), 250));
    Route(*Piece(1, std::string(100, 'b'), 250));
    // The server starts over: the list must not complete with zeroed bytes.
    const std::string doc = Doc(Server(6, 0));
    const auto total = static_cast<std::uint32_t>(doc.size());
    Route(*Piece(0, doc.substr(0, 10), total));
    // A latecomer of the first run: it skips index 1 and carries the old total, so it must not
    // join the new assembly.
    Route(*Piece(2, std::string(50, 'c'), 250));
    EXPECT_FALSE(List().IsNetServerListLoaded());
    // One byte more than the new total has room for. The piece is refused whole and the state does
    // not move, so the right piece 1 is still accepted next.
    Route(*Piece(1, doc.substr(10) + "x", total));
    EXPECT_FALSE(List().IsNetServerListLoaded());
    Route(*Piece(1, doc.substr(10), total));
    ASSERT_EQ(List().Entries().size(), 1u);
    EXPECT_EQ(List().Entries()[0]->nServerID, 6);
}

TEST_F(ServerListXMLTest, ServerListPiecesAreCheckedAndCapped) {
    ServerListXML::InstallReplies();
    stage::LogCapture log;
    // A total beyond the cap is refused before anything is allocated.
    Route(*Piece(0, "abc", 0xFFFFFFFFu));
    EXPECT_EQ(List().ServerListData().byServerData.size(), 0u);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "refused"));
    // A piece that starts elsewhere than 0, or overruns the total, is ignored.
    Route(*Piece(1, "abc", 6));
    // Accepted: 4 of 6 bytes are held. The piece after it would make 4 + 3 = 7 and is ignored,
    // which leaves the count at 4.
    Route(*Piece(0, "abcd", 6));
    Route(*Piece(1, "efg", 6));
    EXPECT_EQ(List().ServerListData().nCurLength, 4);
    // An empty piece changes nothing.
    Route(*Piece(1, "", 6));
    // The index stays at 0, so an empty piece does not use up the place of the real piece 1.
    EXPECT_EQ(List().ServerListData().m_nIndex, 0);

    // A piece whose length claims more than its frame holds is read partly
    // by the message layer and dropped here.
    std::vector<std::uint8_t> frame(17 + 12 + 2, 0);
    const std::int32_t length = static_cast<std::int32_t>(frame.size());
    const std::int16_t number = 2678;
    const std::int32_t index = 1;
    const std::uint32_t claimed = 2, total = 6;
    // The frame is 17 header bytes, three four-byte numbers at 17, 21 and 25 (index, claimed
    // length, total) and two data bytes, 31 in all. The header holds the frame length at 0 and the
    // message number at 9.
    std::memcpy(frame.data(), &length, 4);
    std::memcpy(frame.data() + 9, &number, 2);
    std::memcpy(frame.data() + 17, &index, 4);
    std::memcpy(frame.data() + 21, &claimed, 4);
    std::memcpy(frame.data() + 25, &total, 4);
    Msg_S_C_Ack_ServerList whole;
    NativeCursor ok{std::span<const std::uint8_t>(frame)};
    // With the true length of 2 the frame reads well, which shows the layout is right, so the
    // failure below comes from the claim of 5 alone.
    ASSERT_TRUE(whole.Init(ok));
    const std::uint32_t tooMany = 5;
    std::memcpy(frame.data() + 21, &tooMany, 4);
    Msg_S_C_Ack_ServerList partly;
    NativeCursor cut{std::span<const std::uint8_t>(frame)};
    EXPECT_FALSE(partly.Init(cut));
    // The message is routed although its Init failed, to show that the list itself turns it away.
    // The 4 bytes held before are untouched.
    Route(partly);
    EXPECT_EQ(List().ServerListData().nCurLength, 4);
    EXPECT_TRUE(log.Contains(stage::LogLevel::Error, "claims 5 bytes"));
    EXPECT_FALSE(List().IsNetServerListLoaded());
}

// Ill-formed UTF-8 in the server's list reaches the reader as U+FFFD.
TEST_F(ServerListXMLTest, TheServersListIsReadAsValidUtf8) {
    ServerListXML::InstallReplies();
    std::string doc = Doc(Server(6, 0));
    // Both texts are nine bytes long. The byte FF cannot occur in well-formed UTF-8.
    doc.replace(doc.find("name=\"S6\""), 9, "name=\"S\xFF\"");
    // The size is taken from the raw bytes, before the one bad byte grows into the three bytes EF
    // BF BD.
    Route(*Piece(0, doc, static_cast<std::uint32_t>(doc.size())));
    ASSERT_EQ(List().Entries().size(), 1u);
    EXPECT_EQ(List().Entries()[0]->strServerName, "S\xEF\xBF\xBD");
}

}  // namespace
