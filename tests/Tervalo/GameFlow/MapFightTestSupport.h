#pragma once
// The map points' tests share: a small generated map of known walkable
// tiles in the scene manager (tests/HaldenEngine/Scene/GeneratedTilesKit.h),
// walls on the obstacle layer, the scene the role stands in, monster rows,
// a main-role host that keeps the request-48 calls, and a fixture with the
// main role on a fresh world that resets the hub, the tables, the creature
// managers, the random source and the message queue.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/Resource/LoadProcessInfo.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/testkit/WorldFixture.h"
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/Creatures/CMonster.h"
#include "Tervalo/Creatures/CNpc.h"
#include "Tervalo/Creatures/GameDropItemMgr.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/Creatures/GameMonsterMgr.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/GameServices.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/Messages/Msg_C_S_ReqSaveMapElement.h"
#include "Tervalo/Records/S_SceneItemPoint.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Tervalo/Quests/GameNpcMgr.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CMonsterTable.h"
#include "tests/HaldenEngine/Scene/GeneratedTilesKit.h"
#include "tests/Tervalo/GameFlow/GameFlowTestSupport.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"

namespace mapfighttest {

using Log = std::vector<std::string>;

// Request 48 as queued: its points and its count.
struct Save {
    std::vector<S_SceneItemPoint> points;
    std::int32_t nCount = 0;
};

class MapFightTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // The hub stands from start-up, as in the game.
        GameLogicManager::GetInstance();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        // The main role with its data blocks, the gamble NPCs switched on.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_NE(role, nullptr);
        role->IsOpenDuBoNPC(true);
        // The world's requests and replies reach the hub through its rows.
        GameMain::FillTransitions();
        GameMain::InstallWorldRows();
    }
    void TearDown() override {
        map.reset();
        DropRole();
        ClearCreatures();
        Reset();
    }
    // The world's monsters, NPCs and items made so far.
    static void ClearCreatures() {
        GameMonsterMgr::GetInstance().CleanUp(false);
        GameNpcMgr::GetInstance().CleanUp(false);
        GameDropItemMgr::GetInstance().CleanUp(false);
        GameItemMgr::GetInstance().CleanUp(false);
    }
    // The scene's generated map of these walkable tiles (Row: tiles first ..
    // first + count - 1, tile n at (10 n, 1)).
    gentiles::GeneratedTiles& Tiles(const std::vector<gentiles::Tile>& tiles) {
        map.reset();
        map = std::make_unique<gentiles::GeneratedTiles>(tiles);
        return *map;
    }
    gentiles::GeneratedTiles& TileRow(std::int32_t nFirst, std::int32_t nCount) {
        return Tiles(gentiles::GeneratedTiles::Row(nFirst, nCount));
    }
    // A box of the world on the render layer (13: the obstacles the border
    // rays meet), centred at (x, z), 4 high.
    stage::SceneNode* Wall(float x, float z, float fSizeX, float fSizeZ, int nLayer = 13) {
        stage::SceneNode* node = fx.GetWorld().CreateNode("Wall");
        node->SetLayer(nLayer);
        node->AddComponent<stage::BoxCollider>()->SetSize({fSizeX, 4.0f, fSizeZ});
        node->GetPlacement().SetWorldPosition({x, 0.0f, z});
        return node;
    }
    // The scene manager stands on the scene of this number, its row
    // generated or not (the scene itself is not loaded).
    static void StandOnScene(std::uint32_t nSceneID, bool bAutoGen) {
        SceneManager& scenes = SceneManager::GetInstance();
        scenes.GoScene(nSceneID, std::make_shared<LoadProcessInfo>(), 0);
        scenes.SingletonUpdate(0.0f, 0.0f);
        auto row = std::make_shared<SceneData>();
        row->nMapID = nSceneID;
        row->m_bAutoGenerateMap = bAutoGen;
        scenes.FillSceneData(row);
    }
    // Rows of the monster table with only their numbers.
    static void MonsterRows(std::initializer_list<std::int32_t> ids) {
        if (!CMonsterTable::m_instance) CMonsterTable::m_instance = std::make_shared<CMonsterTable>();
        for (const std::int32_t id : ids) {
            auto row = std::make_shared<CMonsterPair>();
            row->m_nID = id;
            CMonsterTable::m_instance->m_dic.Set(id, row);
        }
    }
    // The game without a main role.
    void DropRole() {
        if (role) role->Destroy();
        role.reset();
        GamePlayerMgr::GetInstance().CleanUp(false);
        GamePlayerMgr::ResetInstance();
    }
    // The role's fog record of the map, made on first use.
    CMapInfo& Fog(std::int32_t nMapID = 7) {
        CMapInfo* record = role->GetMapInfoByID(nMapID);
        if (record == nullptr) {
            role->GetCharInfo().m_waroffoginfo->m_MapData.Set(nMapID, std::make_shared<CMapInfo>());
            record = role->GetMapInfoByID(nMapID);
        }
        return *record;
    }
    AutoSceneDataInfo& AutoScene() { return *role->GetCharInfo().m_autoSceneinfo; }
    void View(float fView) {
        role->SetCharAttr(eCharAttr_View, mainrole_slot::WithFloat(role->GetCharAttr(eCharAttr_View), fView));
    }
    static void Reset() {
        GameLogicManager::ResetInstance();
        GameMonsterMgr::ResetInstance();
        GameNpcMgr::ResetInstance();
        GameDropItemMgr::ResetInstance();
        GameItemMgr::ResetInstance();
        SceneManager::ResetInstance();
        CMonsterTable::ResetStatics();
        GlobleConfig::m_nMonsterOnlyIDStart = 0;
        GameMain::ResetInstance();
        AutoSceneDataInfo::ClearAllAutoMapData();
        stage::ChanceSource::ResetInstance();
        MsgMgr::ResetInstance();
        MsgMgrInstance::ResetInstance();
        NetworkUtility::ResetToDefaults();
        JasonMsgRouter::ResetInstance();
        UIUpdate::ResetInstance();
        CommonXML::ResetInstance();
        CWorldMapCfgTable::ResetStatics();
        CSceneMapPointTable::ResetStatics();
        CMapPointTable::ResetStatics();
        CStringTable::ResetStatics();
        CItemTable::ResetStatics();
        CHeroTable::ResetStatics();
        CNpcTable::ResetStatics();
        CNpcOperateTable::ResetStatics();
        GameHeroMgr::ResetInstance();
        DataBlockFactoryManager::ResetInstance();
    }
    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }

    // A world-map row (exploration unless nFightBack says otherwise) naming
    // its scene-map-point row.
    static void MapRow(std::int32_t nMapID, std::int32_t nSceneMapPoint, std::int32_t nFightBack = 1) {
        if (!CWorldMapCfgTable::m_instance) CWorldMapCfgTable::m_instance = std::make_shared<CWorldMapCfgTable>();
        auto row = std::make_shared<CWorldMapCfgPair>();
        row->m_nMapId = nMapID;
        row->m_nFightBack = nFightBack;
        row->m_nRandMonsterMaxLevel = nSceneMapPoint;
        CWorldMapCfgTable::m_instance->m_dic.Set(nMapID, row);
    }
    static std::shared_ptr<CSceneMapPointPair> SceneMapPointRow(std::int32_t nID) {
        if (!CSceneMapPointTable::m_instance) CSceneMapPointTable::m_instance = std::make_shared<CSceneMapPointTable>();
        auto row = std::make_shared<CSceneMapPointPair>();
        row->m_nID = nID;
        CSceneMapPointTable::m_instance->m_dic.Set(nID, row);
        return row;
    }
    static void Strings(const std::map<std::int32_t, std::string>& rows) {
        if (!CStringTable::m_instance) CStringTable::m_instance = std::make_shared<CStringTable>();
        for (const auto& [id, text] : rows) {
            auto row = std::make_shared<CStringPair>();
            row->m_nID = id;
            row->m_strInfo = text;
            CStringTable::m_instance->m_dic.Set(id, row);
        }
    }
    static constexpr auto& Point = flowtest::ScenePoint;
    static constexpr auto& AddPoint = flowtest::AddScenePoint;
    // The save requests (48) queued so far.
    static std::vector<Save> Saves() {
        std::vector<Save> out;
        for (const Msg_C_S_ReqSaveMapElement* msg : Queued<Msg_C_S_ReqSaveMapElement>()) {
            Save& save = out.emplace_back();
            save.nCount = msg->nElementMaxCount;
            if (!msg->vecElement) continue;
            for (const auto& point : *msg->vecElement) {
                if (point) save.points.push_back(*point);
            }
        }
        return out;
    }
    // The requests queued so far of one class.
    template <class M>
    static std::vector<M*> Queued() {
        std::vector<M*> out;
        const auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;
        for (int i = 0; i < queue.Count(); ++i) {
            if (auto* m = dynamic_cast<M*>(queue.Get(i).get())) out.push_back(m);
        }
        return out;
    }

    stage::WorldFixture fx;
    std::unique_ptr<gentiles::GeneratedTiles> map;
    std::shared_ptr<CMainRole> role;
};

}  // namespace mapfighttest
