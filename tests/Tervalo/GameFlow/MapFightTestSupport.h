#pragma once
// The map points', boss boxes' and map fights' tests share: a recording
// stand-in for what the hub asks of the game (tiles handed out from a
// queue, rays, creature creation, the fight managers), a main-role host that
// keeps the request-48 calls, and a fixture that resets the hub, the tables,
// the random source and the message queue.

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
#include "Tervalo/Creatures/CItem.h"
#include "Tervalo/GameFlow/GameLogicHost.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Fight/Fight.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/GameFlow/MapFightHost.h"
#include "Tervalo/Heroes/CHero.h"
#include "Tervalo/Heroes/GameHeroMgr.h"
#include "Tervalo/Items/CCharItem.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleHost.h"
#include "Tervalo/Messages/NetworkMsg.h"
#include "Tervalo/Network/JasonMsgRouter.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/CHeroTable.h"
#include "TervaloUtil/Tables/CItemTable.h"
#include "TervaloUtil/Tables/CMapPointTable.h"
#include "TervaloUtil/Tables/CNpcOperateTable.h"
#include "TervaloUtil/Tables/CNpcTable.h"
#include "TervaloUtil/Tables/CSceneMapPointTable.h"
#include "TervaloUtil/Tables/CStringTable.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Net/MsgMgr.h"
#include "Utilites/Net/MsgMgrInstance.h"
#include "Utilites/Net/NetworkUtility.h"
#include "tests/Tervalo/Heroes/RosterTestSupport.h"

namespace mapfighttest {

using Log = std::vector<std::string>;

inline std::string Num(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// A box item on the ground whose position the test reads back.
class PlacedItem : public CItem {
public:
    PlacedItem(std::uint64_t uId, float x, float z) : CItem(uId, 1, 1, 0, false, 0.0f, 1, 1), pos{x, 0.5f, z} {}
    stage::Vector3 GetPos() override { return pos; }
    void SetPos(float x, float z, float fHeight) override {
        pos = {x, fHeight, z};
        ++moves;
    }
    stage::Vector3 pos;
    int moves = 0;
};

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
    void SetReCoverMap(bool b) override { log.push_back(std::string("recover map ") + (b ? "on" : "off")); }

    // ---- the role
    bool HasMainRole() override { return role; }
    std::string RoleName() override { return roleName; }
    std::int32_t GetTP() override { return tp; }
    std::int64_t GetTime(std::int32_t nKind) override { return stamps.count(nKind) ? stamps[nKind] : 0; }
    float BufferExpMutChange() override { return expBuff; }
    float BufferLiLianMutChange() override { return liLianBuff; }
    std::optional<float> ViewAttr() override { return view; }
    stage::Vector3 RolePos() override { return rolePos; }
    void SetCharAttr(enumCharAttr e, std::int64_t v) override {
        log.push_back("attr " + std::to_string(static_cast<int>(e)) + " = " + std::to_string(v));
    }
    void ReportMovePos(const std::string& s) override { log.push_back("move pos " + s); }
    void ClearAvatarBiology() override { log.push_back("avatar cleared"); }
    bool IsFirstGame() override { return firstGame; }
    CMapInfo* GetMapInfoByID(std::int32_t) override { return fog.get(); }
    AutoSceneDataInfo* AutoSceneInfo() override { return autoScene.get(); }
    bool IsOpenBoss() override { return openBoss; }
    bool IsOpenDuBoNPC() override { return openDuBo; }
    bool UseServerMonster() override { return serverMonster; }
    bool IsOpenAdventure() override { return openAdventure; }
    bool CanUseServerFight() override { return serverFight; }
    std::optional<std::int32_t> TaskMonsterDiff(std::int32_t, std::int64_t) override { return taskDiff; }
    bool HaveNullBagCount(std::int32_t) override {
        if (freeCells <= 0) return false;
        --freeCells;
        return true;
    }
    std::int64_t AddItemByID(std::int32_t id, std::int32_t count, bool tips) override {
        log.push_back("bag " + std::to_string(id) + " x" + std::to_string(count) + (tips ? " tips" : ""));
        return 9000 + id;
    }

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
    std::optional<MapMonster> FindMapMonster(std::uint64_t) override { return mapMonster; }
    void ClearID() override { log.push_back("ClearID"); }

    // ---- boxes
    std::shared_ptr<CItem> ItemOnPoint(std::int32_t tile) override {
        const auto it = ground.find(tile);
        return it == ground.end() ? nullptr : it->second;
    }
    void ClearBossDropBox() override { log.push_back("boss boxes cleared"); }
    void CheckBossDropItem() override { log.push_back("boss boxes checked"); }
    void CreateEffect(std::uint32_t id, const stage::Vector3& p) override {
        log.push_back("effect " + std::to_string(id) + " at (" + Num(p.x) + "," + Num(p.z) + ")");
    }
    void ReqCreateBossDropBox(std::int32_t tile, std::int32_t map) override {
        log.push_back("request 52 " + std::to_string(tile) + " " + std::to_string(map));
    }
    stage::Vector3 RandomPosInRange(const stage::Vector3& p, float r, float m) override {
        log.push_back("random pos r " + Num(r) + " min " + Num(m));
        return {p.x + 1.0f, p.y, p.z + 1.0f};
    }
    float AutoPickDis() override { return 2.0f; }
    void ShowTips(const std::string& text) override { tips.push_back(text); }

    // ---- the fight side
    bool NeedFightVersify() override { return verify; }
    bool CanLoadMonster(std::int32_t, std::int32_t) override { return canLoad; }
    void ReqServerFightData(std::int32_t p, std::int32_t r, std::int32_t m, std::int32_t, std::int32_t) override {
        log.push_back("server fight " + std::to_string(p) + " row " + std::to_string(r) + " monster " +
                      std::to_string(m));
    }
    void ReqStartFight(std::int32_t p, std::int32_t r, std::int32_t m, std::int32_t, std::int32_t,
                       bool need) override {
        log.push_back("start fight " + std::to_string(p) + " row " + std::to_string(r) + " monster " +
                      std::to_string(m) + (need ? " need monster" : ""));
    }
    void UpdateFightInfo(const CSceneMapPointPair* row, std::int32_t boss, bool load, bool, bool) override {
        log.push_back("fight info row " + std::to_string(row ? row->m_nID : 0) + " monster " + std::to_string(boss) +
                      (load ? " can load" : " wait"));
    }
    void EnterFightMap(std::int32_t n) override { log.push_back("enter fight map " + std::to_string(n)); }
    void HideBattleAnim() override { log.push_back("battle anim hidden"); }
    void LoadCut(const std::string& s) override { log.push_back("cut " + s); }
    void SetVerifyWin(bool w) override { log.push_back(std::string("verify ") + (w ? "win" : "lose")); }
    void ClearBattleDrops() override { log.push_back("drops cleared"); }
    void MarkBoomFight() override { log.push_back("boom fight"); }
    void SetDoneBattleType(std::int32_t n) override { log.push_back("result type " + std::to_string(n)); }
    void SetBeatenElement(std::uint64_t uid, std::int32_t p) override {
        log.push_back("beaten " + std::to_string(uid) + " point " + std::to_string(p));
    }
    std::int32_t RewardHero() override { return rewardHero; }
    void CreateRewardHero(std::int32_t id) override {
        rewardHero = id;
        log.push_back("reward hero " + std::to_string(id));
    }
    void AddDropEquip(std::int64_t uid) override { log.push_back("drop equip " + std::to_string(uid)); }
    void AddDropItem(std::int32_t id, std::int32_t n) override {
        log.push_back("drop item " + std::to_string(id) + " x" + std::to_string(n));
    }
    void AddDropFish(std::int32_t id, std::int32_t n) override {
        log.push_back("fish " + std::to_string(id) + " x" + std::to_string(n));
    }
    std::vector<RedMember> RedMembers() override { return red; }
    std::int32_t GetQuestCount(std::int32_t id) override { return quests.count(id) ? quests[id] : 0; }

    std::deque<std::shared_ptr<TileMeshData::TileInfo>> tiles;
    int tileDraws = 0;
    std::vector<stage::Vector3> lastTaken;
    bool generator = true;
    std::function<bool(const stage::Vector3&)> collide;
    Log rays;
    bool autoGen = true;
    bool role = true;
    std::string roleName = "Ling";
    std::int32_t tp = 0;
    std::map<std::int32_t, std::int64_t> stamps;
    float expBuff = 0.0f;
    float liLianBuff = 0.0f;
    std::optional<float> view;
    stage::Vector3 rolePos{10.0f, 0.0f, 20.0f};
    bool firstGame = false;
    std::unique_ptr<CMapInfo> fog;
    std::unique_ptr<AutoSceneDataInfo> autoScene;
    bool openBoss = true;
    bool openDuBo = true;
    bool serverMonster = false;
    bool openAdventure = false;
    bool serverFight = false;
    std::optional<std::int32_t> taskDiff;
    int freeCells = 100;
    std::uint64_t nextUid = 500;
    std::optional<MapMonster> mapMonster;
    std::map<std::int32_t, std::shared_ptr<CItem>> ground;
    bool verify = false;
    bool canLoad = true;
    std::int32_t rewardHero = 0;
    std::vector<RedMember> red;
    std::map<std::int32_t, std::int32_t> quests;
    Log log;
    Log tips;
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

// A roster hero whose row id is its unique id, in the formation unless told
// otherwise; ready to fight with a weapon in its weapon part and an outer
// skill chosen, unless told otherwise.
struct HeroSpec {
    std::int64_t lOnlyID = 0;
    bool bMain = false;
    bool bWeapon = true;
    bool bSkill = true;
    std::int32_t nState = eHS_Fight;
};

class MapFightTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        NetworkUtility::SetGetMsgByTypeCallBack(&NetworkMsg::GetMsgByType);
        GameLogicManager::SetMapFightHost(host);
        CMainRole::SetHost(saveHost);
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        GameLogicManager::ResetInstance();
        GameLogicManager::SetMapFightHost(nullptr);
        GameLogicManager::SetHost(nullptr);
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
    }
    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }

    static std::shared_ptr<CHero> AddHero(const HeroSpec& spec) {
        S_Hero r = rostertest::Record(spec.lOnlyID, static_cast<std::int32_t>(spec.lOnlyID), spec.nState);
        r.bMainRole = spec.bMain;
        std::shared_ptr<CHero> hero = GameHeroMgr::Instance().AddHero(&r, spec.nState);
        if (spec.bWeapon) hero->GetEquip(2)->m_nItemID = 3001;
        if (spec.bSkill) hero->GetHeroInfo().m_vSelSkill[0] = 101;
        return hero;
    }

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
    static SceneItemPoint Point(std::int32_t nTile, eMapPoint_MatchType type, std::int32_t nID, float x, float z) {
        SceneItemPoint p;
        p.m_iTileIndex = nTile;
        p.m_type = type;
        p.m_iID = nID;
        p.m_vTileCenter = {x, 0.0f, z};
        return p;
    }
    static void AddPoint(const SceneItemPoint& p) { Hub().SceneItemPoints()->Set(p.m_iTileIndex, p); }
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
};

}  // namespace mapfighttest
