// The way from the town out to a peach map as the composed game takes it:
// the HUD's experience button opens the world map through the screen
// registry, its peach button the peach map, a free entry's click sends the
// travel request to the server over the loopback transport, and the
// server's refusal (2339, result 20) shows its tip and frees the lock.

#include <gtest/gtest.h>

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToPeachMap.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/WorldMapLogic.h"
#include "Tervalo/World/WorldPeachMapLogic.h"
#include "TervaloUtil/Tables/CRefreshConsumeTable.h"
#include "TervaloUtil/Tables/CRefreshConsumeTableFixture.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CStringTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapAreaCfgTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTableFixture.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTable.h"
#include "TervaloUtil/Tables/CWorldMapExporeCfgTableFixture.h"
#include "Utilites/Net/CNetworkDLL.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/GameFlow/GameFixture.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"

namespace {

// Wires the real game parts to in-memory ends: the loopback transport stands where the server
// would be, fake services serve the message manager, and small tables hold just the rows the trip
// reads. Tables and XML values go in first, then the main role, and the screens start last, so
// they start with all of it in place. The test then plays both sides, clicking as the player and
// reading or writing frames as the server.
class WorldMapTravelTest : public gamekit::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        transport = std::make_shared<stage::LoopbackTransport>();
        CNetworkDLL::SetTransport(transport);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        // The text the test waits for at the end: the refusal with result 20 has to come out as
        // this row's "max".
        Table<CStringTable, CStringTableFixture>({{{"m_nID", "1094"}, {"m_strInfo", "max"}}});
        Table<CWorldMapCfgTable, CWorldMapCfgTableFixture>({
            {{"m_nMapId", "101"}, {"m_strMapName", "Town"}},
            {{"m_nMapId", "501"}, {"m_strMapName", "P0"}, {"m_nFightBack", "-3"}},
            {{"m_nMapId", "502"}, {"m_strMapName", "P1"}, {"m_nFightBack", "-3"}},
        });
        Table<CWorldMapAreaCfgTable, CWorldMapAreaCfgTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "East"}, {"m_bCanShowMapBtn", "True"}, {"m_strMapInfos", "101*0*1"}}});
        Table<CWorldMapExporeCfgTable, CWorldMapExporeCfgTableFixture>({
            {{"m_nMapID", "501"}, {"m_strMapType", "PeachMap"}},
            {{"m_nMapID", "502"}, {"m_strMapType", "PeachMap"}, {"m_nPreMapID", "501"}},
        });
        Table<CRefreshConsumeTable, CRefreshConsumeTableFixture>({{{"m_nid", "0"}, {"m_nPeachMapCount", "0"}}});
        CommonXML& xml = CommonXML::Instance();
        xml.m_nPeachMapArenaID = 1;
        xml.m_nPeachMapNeedItemID = 60;
        xml.m_nPeachMapMaxCount = 3;
        role = MainRole("Hero").Map(101).Map(501).Map(502, false).OnMap(1).Role();
        // A fatal failure here ends SetUp, and googletest then skips the test body, so a missing
        // role is never dereferenced.
        ASSERT_NE(role, nullptr);
        role->IsOpenPeachMap(true);
        StartScreens({"GameMain", "WorldMap", "WorldExportMap", "WorldPeachMap", "MessageTips", "MessageBox"});
    }

    std::shared_ptr<stage::LoopbackTransport> transport;
    std::shared_ptr<CMainRole> role;
};

TEST_F(WorldMapTravelTest, FromTheTownToAPeachMapAndTheServersRefusal) {
    auto* hud = dynamic_cast<GameMainLogic*>(Show("GameMain"));
    auto* map = dynamic_cast<WorldMapLogic*>(Screen("WorldMap"));
    auto* peach = dynamic_cast<WorldPeachMapLogic*>(Screen("WorldPeachMap"));
    auto* tips = dynamic_cast<MessageTipsLogic*>(Screen("MessageTips"));
    // Each cast gives null both for a screen that is missing and for one of another class, so this
    // one check covers both before the pointers are used.
    ASSERT_TRUE(hud && map && peach && tips);
    // Both maps are hidden by hand, so the later IsShow checks can pass only if the clicks opened
    // them.
    map->SetVisible(false);
    peach->SetVisible(false);

    Click(hud, "Button_ExperienceMeu");
    ASSERT_TRUE(map->IsShow());
    UIMessageManager::GetInstance().OnClick(map->View()->GetButton_PeachMapObject()->Node());
    ASSERT_TRUE(peach->IsShow());

    MsgMgr::GetInstance().OnConnectServer();
    ASSERT_TRUE(NetworkUtility::IsConnected(0));
    // Throws away whatever connecting has already sent, so that the frames collected below come
    // from after this point.
    transport->PeerTakeSent(0);
    // The index counts from zero: 1 is the second peach map, 502, as the expected request shows.
    UIMessageManager::GetInstance().OnClick(peach->GetPeachItemByIndex(1)->FindChild("Button_City"));
    std::vector<std::int32_t> travels;
    // The request need not leave in the same frame as the click, so four updates of 0.02 s are
    // pumped and the frames of each are gathered. Since the whole list is compared, a request sent
    // twice would fail as well.
    for (int i = 0; i < 4; ++i) {
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
        for (const auto& frame : transport->PeerTakeSent(0)) {
            // Frames of other messages decode to null here and are passed over.
            if (auto msg = msgtest::DecodeAs<Msg_C_S_ReqFlyToPeachMap>(frame)) travels.push_back(msg->nMapID);
        }
    }
    EXPECT_EQ(travels, (std::vector<std::int32_t>{502}));

    // The lock is set by hand, so finding it open at the end shows that the reply released it.
    LogicCommonNet::IsLock(true);
    // Empties the queue first, because the check below compares the whole of it and an earlier tip
    // would break it.
    tips->ClearlstTipsInfo();
    ASSERT_TRUE(transport->PeerWrite(msgtest::JsonFrame(2339, R"({"1RT":"20","2MD":"502"})"), 0));
    // The reply is handled inside this call: the tip and the lock are checked right after it, with
    // no update between.
    NetworkUtility::RecvMessage(0);
    EXPECT_EQ(std::vector<std::string>(tips->Queue().begin(), tips->Queue().end()), (std::vector<std::string>{"max"}));
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

}  // namespace
