// The world map's messages: the station and peach flights under the lock,
// the station reply's land change, the rebirth point's tips, the map-unlock
// notice and the peach flight's result tips; every reply releases the lock.

#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToMapEx.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToPeachMap.h"
#include "Tervalo/Messages/Msg_S_C_AckBindRelive.h"
#include "Tervalo/Messages/Msg_S_C_AckFlyToMapEx.h"
#include "Tervalo/Messages/Msg_S_C_Ack_FlyToPeachMap.h"
#include "Tervalo/Messages/Msg_S_C_Ack_UnLock.h"
#include "Tervalo/Messages/JasonMsgHandlers.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"
#include "tests/Tervalo/Network/WorldNetTestSupport.h"
#include "tests/Tervalo/UI/LogicTestSupport.h"

namespace {

using landtest::Kind;

// Fixture for the world map replies: a tips screen whose queue can be read back, the string,
// station, map and explore rows the replies look things up in, and the main role whose travelling
// flag they set or clear.
class WorldMapNetTest : public worldnettest::WorldNetFixture {
protected:
    void SetUp() override {
        WorldNetFixture::SetUp();
        // The base set-up installs screen rows of its own, so the host with the tips screen has to
        // go in after it.
        tipsHost->registry[eUI_MessageTips] = &tips;
        logictest::Install(tipsHost);
        CStringTable::m_instance = std::make_shared<CStringTable>();
        // The texts the replies' tips are built from. The spaces in rows 12 and 902 matter,
        // because a name is joined straight on: "missing " before the item's name, " no card"
        // after the map's. The rows with {0} take a name or a level there.
        for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
                 {12, "missing "}, {282, "relogin"}, {300, "no money"}, {608, "relive at {0}"},
                 {675, "closed"}, {902, " no card"}, {1026, "{0} is locked"}, {1029, "pass {0} first"},
                 {1094, "peach max"}, {1132, "level {0}"}}) {
            auto row = std::make_shared<CStringPair>();
            row->m_nID = n;
            row->m_strInfo = text;
            CStringTable::m_instance->m_dic.Set(n, row);
        }
        // Station 3 lies on map 5. The two numbers differ on purpose of the checks: a reply that
        // took the station id for a map id would not come out at Wood.
        auto station = std::make_shared<CStationPair>();
        station->m_nID = 3;
        station->m_nMapID = 5;
        station->m_strName = "Ferry";
        stations->m_dic.Set(3, station);
        Map(5, 5, Kind::Explore)->m_strMapName = "Wood";
        Map(9, 9, Kind::Explore)->m_strMapName = "Peach";
        Scene(5, "wood");
        CWorldMapExporeCfgTable::m_instance = explores = std::make_shared<CWorldMapExporeCfgTable>();
        role = Role();
    }
    // The hub's rows go before the base tears down, since they lead to the tips screen, a member
    // of this fixture. The item table is filled by the peach test alone but reset here for every
    // test, so its row cannot reach a later one.
    void TearDown() override {
        Logic::Hub() = LogicHubRows{};
        CStringTable::ResetStatics();
        CWorldMapExporeCfgTable::ResetStatics();
        CItemTable::ResetStatics();
        WorldNetFixture::TearDown();
    }
    // A copy of the whole queue, so comparing it with a list checks the number and order of the
    // tips as well as their texts, and an empty list means that nothing was shown.
    std::vector<std::string> Tips() const { return {tips.Queue().begin(), tips.Queue().end()}; }
    // Adds the explore row of nMap, with nPre as the map to be passed before it; an nPre of 0
    // stands for no such map.
    void Explore(int nMap, int nPre) {
        auto row = std::make_shared<CWorldMapExporeCfgPair>();
        row->m_nMapID = nMap;
        row->m_nPreMapID = nPre;
        explores->m_dic.Set(nMap, row);
    }

    std::shared_ptr<logictest::ScreenRows> tipsHost = std::make_shared<logictest::ScreenRows>();
    MessageTipsLogic tips;
    // Shared with the table's static instance, so rows added by Explore in the middle of a test
    // are seen by the replies at once.
    std::shared_ptr<CWorldMapExporeCfgTable> explores;
    std::shared_ptr<CMainRole> role;
};

// The station flight asks for the lock first and, when it is held, returns false with nothing
// queued and the travelling flag untouched. The peach flight is sent under the same held lock and
// sets the flag.
TEST_F(WorldMapNetTest, AHeldLockDropsTheStationFlightButNotThePeachFlight) {
    LogicCommonNet::IsLock(true);
    EXPECT_FALSE(WorldMapNet::ReqFlyStation(1, 3));
    EXPECT_FALSE(role->m_bIsFlyMap) << "no reply would end a journey that was never asked for";
    EXPECT_TRUE(Sent<Msg_C_S_ReqFlyToMapEx>().empty());
    WorldMapNet::ReqFlyToPeachMap(9);
    ASSERT_EQ(Sent<Msg_C_S_ReqFlyToPeachMap>().size(), 1u);
    EXPECT_TRUE(role->m_bIsFlyMap);
    EXPECT_FALSE(GameItemMgr::BossScenePoint().has_value());

    // The peach flight left the flag set, so it is cleared along with the lock; otherwise the flag
    // check below would pass even if the station flight did not set it.
    LogicCommonNet::IsLock(false);
    role->m_bIsFlyMap = false;
    EXPECT_TRUE(WorldMapNet::ReqFlyStation(1, 3));
    EXPECT_TRUE(role->m_bIsFlyMap);
    const auto sent = Sent<Msg_C_S_ReqFlyToMapEx>();
    ASSERT_EQ(sent.size(), 1u);
    // The whole body is compared, so a renamed, added or missing key fails here. The second
    // argument, 3, travels under 3DD.
    EXPECT_EQ(BodyPairs(*sent[0]), "1SN=\"1\" 2CD=\"1\" 3DD=\"3\"\n");
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

TEST_F(WorldMapNetTest, TheStationReplyTipsFailuresAndChangesLandToTheStationsMap) {
    const struct {
        int result;
        int station;
        std::vector<std::string> tips;
        // The scene the land changes to, 0 for no change. Result 0 alone is not enough: station 8
        // has no row, so that reply makes no trip and gives no tip, while station 3 leads through
        // map 5 to scene 5. The landing case stands last because nothing here resets NewSceneID
        // between the cases.
        std::uint32_t scene;
    } cases[] = {{14, 3, {"no money"}, 0}, {3, 3, {"relogin"}, 0}, {0, 8, {}, 0}, {0, 3, {}, 5}};
    for (const auto& c : cases) {
        tips.ClearlstTipsInfo();
        // Each round starts as a sent request leaves things, locked and travelling, since the
        // reply before it has released the lock.
        LogicCommonNet::IsLock(true);
        role->m_bIsFlyMap = true;
        Msg_S_C_AckFlyToMapEx msg;
        msg.nResult = c.result;
        msg.nStationID = c.station;
        msg.nPosX = 4;
        msg.nPosY = 6;
        EXPECT_TRUE(WorldMapNet::OnMsgAckFlyStation(msg));
        EXPECT_EQ(Tips(), c.tips) << c.result;
        // Only a trip that lands keeps the role travelling until its map loads.
        EXPECT_EQ(role->m_bIsFlyMap, c.scene != 0) << c.result << " " << c.station;
        EXPECT_EQ(Main().NewSceneID(), c.scene) << c.result << " " << c.station;
        EXPECT_FALSE(LogicCommonNet::IsLock());
    }
}

// A failure gives the plain relogin text, although the station id is valid; success puts the name
// from station row 3 into the {0} of row 608.
TEST_F(WorldMapNetTest, TheRebirthPointReplyNamesTheStation) {
    for (const auto& [result, tip] : {std::pair{2, "relogin"}, std::pair{0, "relive at Ferry"}}) {
        tips.ClearlstTipsInfo();
        Msg_S_C_AckBindRelive msg;
        msg.nResult = result;
        msg.nStationID = 3;
        EXPECT_TRUE(WorldMapNet::OnMsgAckBindRelive(msg));
        EXPECT_EQ(Tips(), std::vector<std::string>{tip});
    }
}

// The record is kept under the low 16 bits of the message's map id: 70000 - 65536 = 4464. Look-ups
// have to use that shortened id, and two map ids that are 65536 apart would share one record.
TEST_F(WorldMapNetTest, TheUnlockNoticeMakesTheRecordUnderASixteenBitMapId) {
    Msg_S_C_Ack_UnLock msg;
    msg.nMapID = 70000;
    msg.bUnLock = true;
    msg.nDoneCount = 3;
    msg.nMaxCount = 9;
    msg.bDoneFirstFullExplore = true;
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(WorldMapNet::AckUnLock(msg));
    const CMapInfo* record = role->GetMapInfoByID(4464);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->MapID(), 4464);
    EXPECT_TRUE(record->UnLock());
    EXPECT_EQ(record->DoneCount(), 3);
    EXPECT_EQ(record->MaxCount(), 9);
    EXPECT_TRUE(record->bDoneFirstFullExplore());
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI());
}

// Each result code picks its own tip, and the names in it come from the rows: for 24 on map 9 the
// explore row gives pre-map 5, whose name is Wood. Where there is no name to give, as for map 0 or
// a pre-map of 0, no tip is shown. The unknown code 99 is silent too, yet it still ends the trip
// and releases the lock.
TEST_F(WorldMapNetTest, ThePeachFlightsResultCodesAndTheirTips) {
    Explore(9, 5);
    Explore(5, 0);
    CommonXML::Instance().m_nSeasonMapOpenLv = 30;
    const struct {
        int result;
        int map;
        std::vector<std::string> tips;
    } cases[] = {
        {0, 9, {}},
        {4, 9, {}},  // no item is needed
        {13, 9, {"level 30"}},
        {17, 9, {"Peach is locked"}},
        {17, 0, {}},
        {20, 9, {"peach max"}},
        {24, 9, {"pass Wood first"}},
        {24, 5, {}},  // its pre-map is 0
        {32, 9, {"closed"}},
        {33, 9, {"Peach no card"}},
        {99, 9, {}},
    };
    for (const auto& c : cases) {
        tips.ClearlstTipsInfo();
        // Lowered before each reply, so that the check at the end of the round proves this reply
        // raised it and not an earlier one.
        UIUpdate::Instance().NeedUpdateUI(false);
        LogicCommonNet::IsLock(true);
        role->m_bIsFlyMap = true;
        Msg_S_C_Ack_FlyToPeachMap msg;
        msg.nResult = c.result;
        msg.nMapID = c.map;
        EXPECT_TRUE(WorldMapNet::AckFlyToPeachMap(msg));
        EXPECT_EQ(Tips(), c.tips) << c.result << " " << c.map;
        // A refusal ends the trip its request started; a grant lands later.
        EXPECT_EQ(role->m_bIsFlyMap, c.result == 0) << c.result;
        EXPECT_FALSE(LogicCommonNet::IsLock()) << c.result;
        EXPECT_TRUE(UIUpdate::Instance().NeedUpdateUI()) << c.result;
    }
    // Result 4 once more, now with an item asked for: id 44 finds its row, and the name is joined
    // to row 12 as "missing peach token". In the loop above the same code stayed silent.
    CItemTable::m_instance = std::make_shared<CItemTable>();
    auto item = std::make_shared<CItemPair>();
    item->m_nID = 44;
    item->m_strName = "peach token";
    CItemTable::m_instance->m_dic.Set(44, item);
    CommonXML::Instance().m_nPeachMapNeedItemID = 44;
    tips.ClearlstTipsInfo();
    Msg_S_C_Ack_FlyToPeachMap missing;
    missing.nResult = 4;
    WorldMapNet::AckFlyToPeachMap(missing);
    EXPECT_EQ(Tips(), std::vector<std::string>{"missing peach token"});
}

// The router starts empty, so the handler entry can only come from InstallReplies. The released
// lock shows that the reply was really handled, as the peach reply releases it whatever its
// result. The router is reset again at the end to keep these routes out of later tests.
TEST_F(WorldMapNetTest, TheRepliesReachTheirHandlersThroughTheRoutes) {
    JasonMsgRouter::ResetInstance();
    WorldMapNet::InstallReplies();
    Msg_S_C_Ack_FlyToPeachMap msg;
    msg.m_sMsgHead.m_stMsgType = 2339;
    LogicCommonNet::IsLock(true);
    EXPECT_TRUE(JasonMsgRouter::Instance().Handlers().Call(JasonMsgHandler::WorldMapNet_ProcessMsg, msg, nullptr));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    JasonMsgRouter::ResetInstance();
}

}  // namespace
