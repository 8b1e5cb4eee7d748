// The selected server: the default choice, the preference "ChangeServer",
// and the addresses the message manager is handed.

#include <gtest/gtest.h>

#include <string>

#include "Stage/core/LogSink.h"
#include "Stage/input/AppInfo.h"
#include "Stage/prefs/AppFolders.h"
#include "Stage/prefs/KeyValueStore.h"
#include "Tervalo/Account/SelectServerLogic.h"
#include "Tervalo/Account/ServerAddress.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Tervalo/GameFlow/GameMsgMgrServices.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Utilites/Defines/CommonDefine.h"
#include "tests/Stage/TempDir.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

// Makes one list entry. The addresses and the default mark come in through `extra`, usually from
// Addr; the other attributes are the same for every entry.
std::string Server(int id, const std::string& extra) {
    return "<server area=\"1\" id=\"" + std::to_string(id) + "\" name=\"S\" " + extra + " ver=\"0\" new=\"0\"/>";
}

// The alternative address is fixed at alt.example:7000, which the com core case below expects
// back. A `defsel` of 1 marks the entry as a default.
std::string Addr(const std::string& ip, int port, const std::string& back, int backPort, int defsel = 0) {
    return "ip=\"" + ip + "\" port=\"" + std::to_string(port) + "\" Backip=\"" + back + "\" Backport=\"" +
           std::to_string(backPort) + "\" ip1=\"alt.example\" port1=\"7000\" defsel=\"" + std::to_string(defsel) +
           "\"";
}

// Feeds server lists as XML text to the shared list and asks the screen's logic which server is
// selected, without loading the screen's document. The list and the com core switch are shared
// state, so both are put back around each test.
class SelectServerLogicTest : public logictest::LogicFixture {
protected:
    void SetUp() override {
        LogicFixture::SetUp();
        ServerListXML::ResetInstance();
        JasonMsgRouter::ResetInstance();
        CommonDefine::m_bComCore = false;
        stage::AppInfo::GetInstance().SetVersion("1.2.3");
        // The address test sets its choice on `logic` and reads the result from the message
        // manager's services, which are not given the object; the registry is where it can be
        // looked up.
        host->registry[eUI_SelectServer] = &logic;
    }
    void TearDown() override {
        CommonDefine::m_bComCore = false;
        ServerListXML::ResetInstance();
        LogicFixture::TearDown();
    }
    // The entries are wrapped in one root element, so several of them can simply be joined into
    // one string.
    static void Load(const std::string& body) {
        ServerListXML::Instance().LoadXML(stage::NullableString("<L>" + body + "</L>"));
    }
    SelectServerLogic logic;
};

TEST_F(SelectServerLogicTest, DefaultIsTheLastMarkedEntryElseTheHighestNumber) {
    struct Case {
        std::string body;
        int selected;
    };
    // In the first list nothing is marked and 9 is the highest number. In the second both 3 and 5
    // are marked, and 5 wins because it comes later, although 9 is higher. A list without servers
    // gives 0.
    const Case cases[] = {
        {Server(3, Addr("a", 1, "b", 2)) + Server(9, Addr("a", 1, "b", 2)) + Server(5, Addr("a", 1, "b", 2)), 9},
        {Server(3, Addr("a", 1, "b", 2, 1)) + Server(9, Addr("a", 1, "b", 2)) + Server(5, Addr("a", 1, "b", 2, 1)),
         5},
        {"<other/>", 0},
    };
    for (const Case& c : cases) {
        ServerListXML::ResetInstance();
        // A selection stays once it is made, so each list needs a screen that has not chosen yet.
        SelectServerLogic fresh;
        Load(c.body);
        EXPECT_EQ(fresh.GetSelectServerID(), c.selected) << c.body;
        // This is true for the marked list as well, so it does not mean that no entry carries a
        // default mark.
        EXPECT_TRUE(fresh.NoDefServerID());
    }
}

TEST_F(SelectServerLogicTest, AnAbsentNumberConnectsToTheHighestServer) {
    Load(Server(3, Addr("a", 1, "b", 2)) + Server(9, Addr("h9", 1, "b", 2)));
    // 42 is not in the list. The number is kept as it was set, while the server data comes from 9,
    // so the two can disagree.
    logic.SetSelectServerID(42);
    EXPECT_EQ(logic.GetSelectServerID(), 42);
    ASSERT_NE(logic.GetSelectServerInfo(), nullptr);
    EXPECT_EQ(logic.GetSelectServerInfo()->nServerID, 9);
}

TEST_F(SelectServerLogicTest, ChangeServerSurvivesARestart) {
    stagetest::TempDir folder;
    // The folder is changed before the store is reset, so the store opened next works in this
    // test's own directory.
    stage::AppFolders::SetPersistentDataPath(folder.Path());
    stage::KeyValueStore::ResetInstance();
    SelectServerLogic::ReadProfileConfig();
    EXPECT_EQ(SelectServerLogic::ChangeServer, 0);
    SelectServerLogic::WriteProfileConfig(true);
    // A restart: the store is read again from its file.
    stage::KeyValueStore::ResetInstance();
    SelectServerLogic::ReadProfileConfig();
    EXPECT_EQ(SelectServerLogic::ChangeServer, 1);
    // The store is dropped before the folder goes back to its default, and the static flag is
    // cleared for later tests.
    stage::KeyValueStore::ResetInstance();
    stage::AppFolders::ResetToDefaults();
    SelectServerLogic::ChangeServer = 0;
}

TEST_F(SelectServerLogicTest, HostAndPortChecks) {
    for (const char* good : {"127.0.0.1", "game-1.example.com", "localhost", "::1", "fe80::1"}) {
        EXPECT_TRUE(ServerAddress::IsUsableHost(good)) << good;
    }
    // The rejected names cover an empty string, spaces and shell characters, a hyphen at either
    // edge of a label, an empty label, a trailing dot and a letter that is no hexadecimal digit in
    // an IPv6 address.
    for (const char* bad : {"", "a b", "-x.com", "x-.com", "a..b", "a.", "host;rm", "$(id)", "a/b", "::g"}) {
        EXPECT_FALSE(ServerAddress::IsUsableHost(bad)) << bad;
    }
    EXPECT_FALSE(ServerAddress::IsUsablePort(0));
    EXPECT_TRUE(ServerAddress::IsUsablePort(1));
    EXPECT_TRUE(ServerAddress::IsUsablePort(65535));
    EXPECT_FALSE(ServerAddress::IsUsablePort(65536));
}

TEST_F(SelectServerLogicTest, TheManagerIsHandedOnlyUsableAddresses) {
    struct Case {
        std::string addr;
        bool comCore;
        bool connects;
        std::string main;
        std::string back;
        std::size_t errors;
    };
    // When one of the two addresses is unusable the other fills both places and one error is
    // logged, as with port 70000, which is above 65535. With both unusable there is no server and
    // there are two errors. With the com core switch on the alternative address is used, and the
    // bad main and backup ones log nothing.
    const Case cases[] = {
        {Addr("10.0.0.1", 9000, "10.0.0.2", 9001), false, true, "10.0.0.1:9000", "10.0.0.2:9001", 0},
        {Addr("bad host", 9000, "10.0.0.2", 9001), false, true, "10.0.0.2:9001", "10.0.0.2:9001", 1},
        {Addr("10.0.0.1", 9000, "", 0), false, true, "10.0.0.1:9000", "10.0.0.1:9000", 1},
        {Addr("10.0.0.1", 70000, "10.0.0.2", 9001), false, true, "10.0.0.2:9001", "10.0.0.2:9001", 1},
        {Addr("10.0.0.1", 0, "x;y", 9001), false, false, "", "", 2},
        {Addr("bad host", 9000, "x;y", 9001), true, true, "alt.example:7000", "", 0},
    };
    GameMsgMgrServices services;
    for (const Case& c : cases) {
        ServerListXML::ResetInstance();
        logic.SetSelectServerID(4);
        Load(Server(4, c.addr));
        CommonDefine::m_bComCore = c.comCore;
        // The capture must exist before the call, or the errors logged by it would be missed.
        stage::LogCapture capture;
        const auto server = services.GetSelectServerInfo();
        std::size_t errors = 0;
        for (const stage::LogEntry& e : capture.Entries()) {
            if (e.level != stage::LogLevel::Error) continue;
            ++errors;
            EXPECT_NE(e.message.find("server 4"), std::string::npos) << e.message;
        }
        EXPECT_EQ(errors, c.errors) << c.addr;
        ASSERT_EQ(server.has_value(), c.connects) << c.addr;
        if (!server) continue;
        EXPECT_EQ(server->nServerID, 4);
        // This branch compares the com core address alone, so the empty backup text in that row is
        // not checked.
        if (c.comCore) {
            EXPECT_EQ(server->strComCoreIP + ":" + std::to_string(server->nComCorePort), c.main);
            continue;
        }
        EXPECT_EQ(server->strServerIP + ":" + std::to_string(server->nServerPort), c.main) << c.addr;
        EXPECT_EQ(server->strBackIP + ":" + std::to_string(server->nBackPort), c.back) << c.addr;
    }
}

// The main role (the player manager's master) with its saved data.
struct SavedRole {
    // The role must be declared before `info`, because members are initialised in this order and
    // the reference is taken from the role.
    std::shared_ptr<CMainRole> role = GamePlayerMgr::GetInstance().CreateMaster(1001);
    CharInfo& info = role->GetCharInfo();
};

TEST_F(SelectServerLogicTest, TheSaveDataServerAndTheNewAccountOfTheDefault) {
    DataBlockFactoryManager::ResetInstance();
    // The blocks are registered before the role is made, since the test writes to its m_baseinfo
    // straight away.
    CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
    auto role = std::make_shared<SavedRole>();
    role->info.m_baseinfo->m_nServerID = 5;
    Load(Server(3, Addr("a", 1, "b", 2)) + Server(9, Addr("a", 1, "b", 2)));

    EXPECT_FALSE(logic.InitOldServerID());  // no only id yet
    EXPECT_EQ(logic.GetSrcLastServerID(), 0);
    EXPECT_FALSE(logic.IsMiniGameNewAccount());
    // Reading the selection has a side effect: it settles on the default 9, and from then on a
    // role without an only id counts as a new account. Setting the id below turns that off again.
    EXPECT_EQ(logic.GetSelectServerID(), 9);
    EXPECT_TRUE(logic.IsMiniGameNewAccount());

    role->info.m_baseinfo->SetOnlyID(1001);
    EXPECT_FALSE(logic.IsMiniGameNewAccount());
    EXPECT_TRUE(logic.InitOldServerID());
    EXPECT_EQ(logic.GetSrcLastServerID(), 5);
    EXPECT_EQ(logic.GetSelectServerID(), 9);  // a selection stays
    SelectServerLogic fresh;
    EXPECT_TRUE(fresh.InitOldServerID());
    // A screen without a selection takes the saved 5, even though the list holds just 3 and 9.
    EXPECT_EQ(fresh.GetSelectServerID(), 5);
    // The save's only id stays, but without the player manager's master
    // there is no old server.
    GamePlayerMgr::ResetInstance();
    EXPECT_FALSE(SelectServerLogic().InitOldServerID());

    GamePlayerMgr::ResetInstance();
    DataBlockFactoryManager::ResetInstance();
}

}  // namespace
