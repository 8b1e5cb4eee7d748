#pragma once
// The map points' tests share: a recording
// stand-in for what the hub asks of the game (tiles handed out from a
// queue, rays, creature creation), a main-role host that
// keeps the request-48 calls, and a fixture with the main role that resets
// the hub, the tables, the random source and the message queue.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "Stage/core/ChanceSource.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameFlow/MapFightHost.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/PlayerData/WarOfFogDataInfo.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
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

inline std::string Num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

class RecordingFightHost : public MapFightHost {
public:
    // ---- tiles: handed out in order; none once used up
    std::shared_ptr<TileMeshData::TileInfo> Tile(std::int32_t nIndex, float x, float z) {
        auto tile = std::make_shared<TileMeshData::TileInfo>();
        tile->m_iTileIndex = nIndex;
        tile->m_layerTile.vertices[3] = {x, 0.0f, z};
        tile->m_layerTile.vCenter = {x + 0.5f, 0.0f, z + 0.5f};
        return tile;
    }
    void QueueTiles(std::int32_t nFirst, std::int32_t nCount) {
        for (std::int32_t i = 0; i < nCount; ++i) tiles.push_back(Tile(nFirst + i, 2.0f * (nFirst + i), 1.0f));
    }
    std::shared_ptr<TileMeshData::TileInfo> RandomGetWalkableTile(const std::vector<stage::Vector3>& taken) override {
        ++tileDraws;
        lastTaken = taken;
        if (tiles.empty()) return nullptr;
        auto tile = tiles.front();
        tiles.pop_front();
        return tile;
    }
    bool HasMapGenerator() override { return generator; }
    bool HasCollision(const stage::Vector3& o, const stage::Vector3& d, float fDistance) override {
        rays.push_back("(" + Num(o.x) + "," + Num(o.z) + ")+(" + Num(d.x) + "," + Num(d.z) + ")x" + Num(fDistance));
        return collide && collide(d);
    }
    bool IsAutoGenMap() override { return autoGen; }

    // ---- creatures
    std::uint64_t CreateMonster(std::int32_t id, float x, float z, float a, bool name, std::int32_t tile) override {
        log.push_back("monster " + std::to_string(id) + " at (" + Num(x) + "," + Num(z) + ") " + Num(a) +
                      (name ? " named" : "") + " tile " + std::to_string(tile));
        return ++nextUid;
    }
    std::uint64_t CreateNpc(std::int32_t id, float x, float z, float, bool transport, bool name, std::int32_t tile,
                            std::int32_t hide) override {
        log.push_back("npc " + std::to_string(id) + " at (" + Num(x) + "," + Num(z) + ")" +
                      (transport ? " transport" : "") + (name ? " named" : "") + " tile " + std::to_string(tile) +
                      " hide " + std::to_string(hide));
        return ++nextUid;
    }
    std::uint64_t CreateItem(std::int32_t id, std::int32_t n, float x, float z, float, std::int32_t tile, bool box,
                             float protect, bool boss) override {
        log.push_back("item " + std::to_string(id) + " x" + std::to_string(n) + " at (" + Num(x) + "," + Num(z) +
                      ") tile " + std::to_string(tile) + (box ? " box" : "") + " protect " + Num(protect) +
                      (boss ? " boss" : ""));
        return ++nextUid;
    }
    bool HasMonsterRow(std::int32_t id) override { return id != 404; }
    void ShowBiologyName(std::uint64_t uid) override { log.push_back("name shown " + std::to_string(uid)); }
    void ClearID() override { log.push_back("ClearID"); }

    // ---- places
    stage::Vector3 RandomPosInRange(const stage::Vector3& p, float r, float m) override {
        log.push_back("random pos r " + Num(r) + " min " + Num(m));
        return {p.x + 1.0f, p.y, p.z + 1.0f};
    }

    std::deque<std::shared_ptr<TileMeshData::TileInfo>> tiles;
    int tileDraws = 0;
    std::vector<stage::Vector3> lastTaken;
    bool generator = true;
    std::function<bool(const stage::Vector3&)> collide;
    Log rays;
    bool autoGen = true;
    std::uint64_t nextUid = 500;
    Log log;
};

// Request 48 as the main role hands it on.
class SaveHost : public MainRoleHost {
public:
    struct Save {
        std::vector<SceneItemPoint> points;
        std::int32_t nCount = 0;
        bool bCheck = false;
    };
    void ReqSaveMapElement(const std::vector<SceneItemPoint>& points, std::int32_t nCount, bool bCheck) override {
        saves.push_back({points, nCount, bCheck});
    }
    std::vector<Save> saves;
};

class MapFightTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        GameLogicManager::SetMapFightHost(host);
        CMainRole::SetHost(saveHost);
        // The main role with its data blocks, the gamble NPCs switched on.
        CharInfo::RegisterDataBlocks(DataBlockFactoryManager::GetInstance());
        role = GamePlayerMgr::GetInstance().CreateMaster(GameMain::kLocalPlayerUid);
        ASSERT_NE(role, nullptr);
        role->IsOpenDuBoNPC(true);
    }
    void TearDown() override {
        DropRole();
        Reset();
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
        GameLogicManager::SetMapFightHost(nullptr);
        GameMain::ResetInstance();
        CMainRole::SetHost(nullptr);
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

    std::shared_ptr<RecordingFightHost> host = std::make_shared<RecordingFightHost>();
    std::shared_ptr<SaveHost> saveHost = std::make_shared<SaveHost>();
    std::shared_ptr<CMainRole> role;
};

}  // namespace mapfighttest
