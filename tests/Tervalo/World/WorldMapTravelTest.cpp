// The way from the town out to a peach map as the composed game takes it:
// the HUD's experience button opens the world map through the screen
// registry, its peach button the peach map, a free entry's click sends the
// travel request to the server over the loopback transport, and the
// server's refusal (2339, result 20) shows its tip and frees the lock.

#include <gtest/gtest.h>

#include <memory>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/LogSink.h"
#include "Stage/net/LoopbackTransport.h"
#include "Stage/scene/ComponentFactory.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/Messages/Msg_C_S_ReqFlyToPeachMap.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/UI/MessageTipsLogic.h"
#include "Tervalo/UI/UIMessageManager.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/WorldMapLogic.h"
#include "Tervalo/World/WorldPeachMapLogic.h"
#include "TervaloUtil/Screens/ScreenViews.h"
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
#include "tests/Tervalo/GameFlow/ComposedGameTestSupport.h"
#include "tests/Tervalo/Messages/MsgTestSupport.h"
#include "tests/Tervalo/Network/MsgMgrFixture.h"
#include "tests/Tervalo/TableFixtureSupport.h"
#include "tests/Tervalo/UI/ScreenDocumentSupport.h"

namespace {

class WorldMapTravelTest : public composedtest::ComposedGameTest {
protected:
    void SetUp() override {
        ComposedGameTest::SetUp();
        transport = std::make_shared<stage::LoopbackTransport>();
        CNetworkDLL::SetTransport(transport);
        MsgMgr::GetInstance().SetServices(std::make_shared<msgtest::FakeMsgMgrServices>());
        ScreenViews::Register(stage::ComponentFactory::GetInstance());
        tablefixture::Install<CStringTable, CStringTableFixture>({{{"m_nID", "1094"}, {"m_strInfo", "max"}}});
        tablefixture::Install<CWorldMapCfgTable, CWorldMapCfgTableFixture>({
            {{"m_nMapId", "101"}, {"m_strMapName", "Town"}},
            {{"m_nMapId", "501"}, {"m_strMapName", "P0"}, {"m_nFightBack", "-3"}},
            {{"m_nMapId", "502"}, {"m_strMapName", "P1"}, {"m_nFightBack", "-3"}},
        });
        tablefixture::Install<CWorldMapAreaCfgTable, CWorldMapAreaCfgTableFixture>(
            {{{"m_nID", "1"}, {"m_strName", "East"}, {"m_bCanShowMapBtn", "True"}, {"m_strMapInfos", "101*0*1"}}});
        tablefixture::Install<CWorldMapExporeCfgTable, CWorldMapExporeCfgTableFixture>({
            {{"m_nMapID", "501"}, {"m_strMapType", "PeachMap"}},
            {{"m_nMapID", "502"}, {"m_strMapType", "PeachMap"}, {"m_nPreMapID", "501"}},
        });
        tablefixture::Install<CRefreshConsumeTable, CRefreshConsumeTableFixture>(
            {{{"m_nid", "0"}, {"m_nPeachMapCount", "0"}}});
        CommonXML& xml = CommonXML::Instance();
        xml.m_nPeachMapArenaID = 1;
        xml.m_nPeachMapNeedItemID = 60;
        xml.m_nPeachMapMaxCount = 3;
        role = Role("Hero", 1);
        ASSERT_NE(role, nullptr);
        role->IsOpenPeachMap(true);
        for (auto [map, passed] : {std::pair{101, true}, std::pair{501, true}, std::pair{502, false}}) {
            auto record = std::make_shared<CMapInfo>();
            record->UnLock(true);
            record->bDoneFirstFullExplore(passed);
            role->GetCharInfo().m_waroffoginfo->m_MapData.Set(map, record);
        }
        for (const char* screen : {"GameMain", "WorldMap", "WorldExportMap", "WorldPeachMap", "MessageTips", "MessageBox"})
            ASSERT_NE(screendoc::LoadScreen(screen), nullptr) << screen;
        stage::LogCapture quiet;  // the other screens find no roots here
        GameLogicManager::GetInstance().InitAllLogicsData();
        GameLogicManager::GetInstance().SetCurMapID(1);
        GameMain::GetInstance().SetGameState(GameMain::eGame);
    }
    void TearDown() override {
        for (auto* t : {&CWorldMapAreaCfgTable::m_instance}) *t = nullptr;
        CWorldMapCfgTable::m_instance = nullptr;
        CWorldMapExporeCfgTable::m_instance = nullptr;
        CRefreshConsumeTable::m_instance = nullptr;
        CStringTable::m_instance = nullptr;
        CommonXML::ResetInstance();
        MsgMgr::ResetInstance();
        CNetworkDLL::ResetToDefaults();
        ComposedGameTest::TearDown();
    }
    static Logic* Screen(eAllUIs ui) { return GameLogicManager::GetInstance().FindLogicModule(ui); }
    static void Click(stage::SceneNode* node) { UIMessageManager::GetInstance().OnClick(node); }

    std::shared_ptr<stage::LoopbackTransport> transport;
    std::shared_ptr<CMainRole> role;
};

TEST_F(WorldMapTravelTest, FromTheTownToAPeachMapAndTheServersRefusal) {
    auto* hud = dynamic_cast<GameMainLogic*>(Screen(eUI_GameMain));
    auto* map = dynamic_cast<WorldMapLogic*>(Screen(eUI_WorldMap));
    auto* peach = dynamic_cast<WorldPeachMapLogic*>(Screen(eUI_WorldPeachMap));
    auto* tips = dynamic_cast<MessageTipsLogic*>(Screen(eUI_MessageTips));
    ASSERT_TRUE(hud && map && peach && tips);
    hud->SetVisible(true);
    map->SetVisible(false);
    peach->SetVisible(false);

    Click(hud->GetRootObj()->FindChild("Button_ExperienceMeu"));
    ASSERT_TRUE(map->IsShow());
    Click(map->View()->GetButton_PeachMapObject()->Node());
    ASSERT_TRUE(peach->IsShow());

    MsgMgr::GetInstance().OnConnectServer();
    ASSERT_TRUE(NetworkUtility::IsConnected(0));
    transport->PeerTakeSent(0);
    Click(peach->GetPeachItemByIndex(1)->FindChild("Button_City"));
    std::vector<std::int32_t> travels;
    for (int i = 0; i < 4; ++i) {
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.02f);
        for (const auto& frame : transport->PeerTakeSent(0)) {
            if (auto msg = msgtest::DecodeAs<Msg_C_S_ReqFlyToPeachMap>(frame)) travels.push_back(msg->nMapID);
        }
    }
    EXPECT_EQ(travels, (std::vector<std::int32_t>{502}));

    LogicCommonNet::IsLock(true);
    tips->ClearlstTipsInfo();
    ASSERT_TRUE(transport->PeerWrite(msgtest::JsonFrame(2339, R"({"1RT":"20","2MD":"502"})"), 0));
    NetworkUtility::RecvMessage(0);
    EXPECT_EQ(std::vector<std::string>(tips->Queue().begin(), tips->Queue().end()), (std::vector<std::string>{"max"}));
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

}  // namespace
