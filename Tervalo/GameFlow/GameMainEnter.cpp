// Map entering: which map and position the main role enters, and the
// set-up of a generated map once its elements arrived.

#include <memory>
#include <string>
#include <vector>

#include "HaldenEngine/CommonXML/CommonXML.h"
#include "HaldenEngine/CommonXML/enumCharAttr.h"
#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Download/BackDownLoadMgr.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/Creatures/GameItemMgr.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/Battle/FightPlacing.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Battle/FightStartNet.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/MainRole/MainRoleSlots.h"
#include "Tervalo/Network/LogicCommonNet.h"
#include "Tervalo/PlayerData/AutoSceneData.h"
#include "Tervalo/PlayerData/AutoSceneDataInfo.h"
#include "Tervalo/PlayerData/BaseDataInfo.h"
#include "Tervalo/PlayerData/CMapInfo.h"
#include "Tervalo/PlayerData/CharInfo.h"
#include "Tervalo/ServerFight/FightVerifyMgr.h"
#include "Tervalo/ServerFight/ServerFightMgrEx.h"
#include "Tervalo/Story/MapPlotMgr.h"
#include "Tervalo/UI/UIUpdate.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/BossDropBoxes.h"
#include "Tervalo/World/GameMainLogic.h"
#include "Tervalo/World/MainProbeLogic.h"
#include "Tervalo/World/TableCommonWorld.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/World/MapScenePoints.h"
#include "Tervalo/World/WorldHubRows.h"
#include "Tervalo/World/StationModels.h"
#include "TervaloUtil/Common/TableCommon.h"
#include "TervaloUtil/Tables/eString_EnumType.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Config/GlobleConfig_IP.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

using MapRow = std::shared_ptr<const CWorldMapCfgPair>;

MapRow MapRowOf(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    // Null stands for a table that is not there as well as for a missing row, so callers need a
    // single test.
    return table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
}

// The saved position of the base block, (0, 0) without one.
stage::Vector2 SavedPos(CMainRole& role) {
    // The y of the returned vector holds the world's z. EnterMainCity reads (0, 0) as "nothing
    // saved", so a role without a base block falls back to the map's own start point.
    const BaseDataInfo* base = role.GetCharInfo().m_baseinfo;
    return base ? stage::Vector2{base->m_vecPos.x, base->m_vecPos.z} : stage::Vector2{0.0f, 0.0f};
}

// Turns a ground position into the world vector for the position reports, with height 0.
stage::Vector3 Flat(float x, float z) { return stage::Vector3{x, 0.0f, z}; }

void InitMinimapWeights() {
    // The minimap logic may not exist at this moment; the weights are left alone then.
    if (BigMinimapLogic* minimap = BigMinimapLogic::GetInstance()) minimap->InitWeightInfo();
}


}  // namespace

void GameMain::EnterMainCity(bool bFirstEnterTheWorld, bool bDirectEnterWorld) {
    const std::shared_ptr<CMainRole> role = MainPlayer();
    if (!role) return;
    CharInfo& info = role->GetCharInfo();
    GameState& shared = GameState::GetInstance();
    // Set before ChangeLand starts a load, because the scene manager's load callback is what
    // clears it again.
    role->m_bIsLoadingMap = true;
    // Clears an old request first, since the generated-map branch below may set a new one for this
    // map; the other way round the new one would be lost.
    role->ClearNeedReResetPos();
    std::int32_t nMap = static_cast<std::int32_t>(role->GetCharAttr(eCharAttr_CurMapID));
    // 0, 1 and negative numbers become map 1, while 2 and above stay as they are.
    if (nMap < 2) nMap = 1;

    if (bFirstEnterTheWorld) {
        // The download check needs both switches: resources coming over HTTP and scene downloads
        // turned on.
        if (GlobleConfig::IsLoadResourceFromHttp() && GlobleConfig_IP::m_bUseDownloadScene)
            BackDownLoadMgr::Instance().CheckNeedDownLoad(nMap);
        // On the first entry the last map comes from the role's attribute. On later entries the
        // direction is reversed: the current map is written to the shared state and to the
        // attribute.
        shared.LastFlyMapID(static_cast<std::int32_t>(role->GetCharAttr(eCharAttr_LastMapID)));
        UIUpdate::Instance().NowUpdateAlert(true);
    } else {
        role->IsEnterFightMap(false);
        // Has to be read before the next line overwrites it. The comparison below needs the old
        // value: coming from 3 to 5 drops the generated map's data, staying on 5 keeps it.
        const std::int32_t nPrevLast = shared.LastFlyMapID();
        shared.LastFlyMapID(nMap);
        role->SetCharAttr(eCharAttr_LastMapID, nMap);
        if (nMap != nPrevLast && info.m_autoSceneinfo) info.m_autoSceneinfo->ClearMapInfo();
        GameTime::Instance().UpdateView();
    }
    GameItemMgr::ClearBossDropItemPoint();
    shared.CurRandAdventureID(0);
    if (bFirstEnterTheWorld) role->CheckEnterWorld(false);

    const MapRow row = MapRowOf(nMap);
    // An unknown map is logged and no land change follows, but the method still runs to its end
    // and records the number.
    if (!row) {
        DebugCustom::LogError("找不到当前地图的配置！ID=" + std::to_string(nMap));
    } else if (row->IsExploreMap() || row->IsBuildMap()) {
        const bool bAuto = GameState::IsAutoGenMap(nMap);
        if (bAuto) {
            // Makes this map's data current before the check below looks at CurAutoSceneData.
            MapScenePoints::SetCurAutoSceneData(row.get(), false);
            AutoSceneDataInfo* autoInfo = info.m_autoSceneinfo;
            // Data with a map number above 0 that belongs to another map is stale: with 7 kept and
            // 9 entered, the kept data and the save data for 9 are cleared and a save is
            // requested. With 0 or 9 kept, nothing is dropped.
            if (autoInfo && autoInfo->CurAutoSceneData && autoInfo->CurAutoSceneData->m_nMapID > 0 &&
                autoInfo->CurAutoSceneData->m_nMapID != nMap) {
                autoInfo->ClearMapInfo();
                TableCommonWorld::ClearSaveData(nMap);
                UIUpdate::Instance().NowSaveData(true);
            }
            // When the generated map cannot be restored, the role is marked with this map's number
            // for a later position reset.
            if (!MapScenePoints::RecoverSceneMap(true)) role->SetNeedReResetPos(nMap);
        }
        GameData::GetInstance().ChangeFristEnterWorldIsExporeMap(true);
        stage::Vector2 pos = SavedPos(*role);
        // Both coordinates have to be exactly 0 to count as missing. The row's start point takes
        // over, and a generated map is left altogether.
        if (pos.x == 0.0f && pos.y == 0.0f) {
            pos = stage::Vector2{row->m_fBronPointX, row->m_fBronPointY};
            DebugCustom::LogError("当前探索地图保存的坐标位置不对！ID=" + std::to_string(nMap));
            if (bAuto) {
                // The return to town replaces this entry.
                if (MainProbeLogic* probe = MainProbeLogic::GetInstance())
                    probe->ReqReturnMainCity(false, false, true, false);
                // Leaving here skips ChangeLand and also the two map records at the end of the
                // method.
                return;
            }
        }
        const float dx = pos.x - row->m_fBronPointX;
        const float dz = pos.y - row->m_fBronPointY;
        // The limit is 5 units, compared as squares to avoid a root: dx 3 and dz 4 give 9 + 16 =
        // 25, which sets the flag. A position replaced by the start point above has distance 0 and
        // does not.
        if (dx * dx + dz * dz >= 25.0f && !role->m_bIsFristMoveing) role->m_bIsFristMoveing = true;
        ChangeLand(static_cast<std::uint32_t>(row->m_nSceneID), pos.x, pos.y, 0.0f, 0, bFirstEnterTheWorld,
                   bDirectEnterWorld, false, nMap, 0, 0.0f);
        LogicCommonNet::ReqChangeMainRolePos("GameMain-EnterMainCity-AutoMap-ChangeLand", Flat(pos.x, pos.y));
    } else if (row->IsMainCity()) {
        WorldMapNet::ReqFlyToMap(nMap, false);
        stage::Vector2 pos{row->m_fBronPointX, row->m_fBronPointY};
        // The first city entry uses the row's start point even if a position is saved. Later
        // entries prefer the saved one.
        if (!m_bInitMap) {
            m_bInitMap = true;
        } else {
            const stage::Vector2 saved = SavedPos(*role);
            // One coordinate other than 0 is enough: (0, 5) is a valid saved position, (0, 0)
            // keeps the start point.
            if (saved.x != 0.0f || saved.y != 0.0f) pos = saved;
        }
        const bool bMoved = ChangeLand(static_cast<std::uint32_t>(row->m_nSceneID), pos.x, pos.y, 0.0f, 0,
                                       bFirstEnterTheWorld, bDirectEnterWorld, false, nMap, 0, 0.0f);
        LogicCommonNet::ReqChangeMainRolePos("GameMain-EnterMainCity-MainCity-ChangeLand", Flat(pos.x, pos.y));
        if (bMoved) {
            // No load follows, so no after-load step sends it.
            WorldMapNet::SendMapLoader(nMap);
            DebugCustom::Log("-------------EnterMainCity.ReqSendMapLoader----bLoaderSucc=true------------");
        }
    } else {
        DebugCustom::LogError("当前地图不是探索地图！ID=" + std::to_string(nMap));
    }
    // Recorded after ChangeLand, other than in EnterFightMap and EnterAdventureMap, which set the
    // number first and hand the old one over as an argument.
    shared.SetCurMapID(nMap);
    BigMapData::GetInstance().CurSelWorldMapID(nMap);
}

void GameMain::EnterFightMap(std::int32_t nFightMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    if (!table) {
        // Without the table no fight can start, yet the battle animation and the fog are still
        // reset as on the normal path, so the screen does not stay in its battle transition.
        if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ShowBattleAnim(false, 0.0f, 0.0f, 0.0f);
        GameData::GetInstance().ChangeFogOfWar(false, false);
        return;
    }
    GameLogicManager& logic = GameLogicManager::GetInstance();
    // The map really used depends on the current map as well and can differ from nFightMapID.
    // Everything below works with nFight.
    const std::int32_t nFight = fightplacing::FightMapOf(*table, nFightMapID, logic.CurMapID());
    const MapRow fight = table->GetWorldMapCfgPair(nFight);
    if (fight) {
        // An empty string means both sides can be placed. The refusal has to stay ahead of the
        // steps below, so the current map number, the fog and the animation are untouched when it
        // returns.
        if (const std::string side = fightplacing::UnplacedSide(*fight); !side.empty()) {
            FightStartNet::Instance().RefuseUnplacedFight(nFight, side);
            return;
        }
    }
    if (GameMainLogic* hud = GameMainLogic::GetInstance()) hud->ShowBattleAnim(false, 0.0f, 0.0f, 0.0f);
    GameData::GetInstance().ChangeFogOfWar(false, false);
    // Read before SetCurMapID replaces it, because ChangeLand needs the map the role comes from.
    const std::int32_t nOld = logic.CurMapID();
    GameState::GetInstance().SetCurMapID(nFight);
    // A missing row skipped the placement check above and stops here, before ChangeLand. The
    // current map number has already been set to nFight by then.
    if (!fight) {
        DebugCustom::LogError("not find fightmap:" + std::to_string(nFight));
        return;
    }
    FightVerifyMgr::Instance().ClearData(false);
    ServerFightMgrEx::Instance().CheckDieHero();
    const std::uint32_t uScene = static_cast<std::uint32_t>(fight->m_nSceneID);
    // The role goes to the fight map's start point, entering directly and not as a first entry
    // into the world.
    ChangeLand(uScene, fight->m_fBronPointX, fight->m_fBronPointY, 0.0f, 0, false, true, false, nFight, nOld, 0.0f);
    LogicCommonNet::ReqChangeMainRolePos("GameMain-EnterFightMap-ChangeLand",
                                         Flat(fight->m_fBronPointX, fight->m_fBronPointY));
    FightSetUp::PreLoadCut(uScene);
}

void GameMain::EnterAdventureMap(std::int32_t nAdventureMapID) {
    // Runs before the row is looked up, so the fog changes for an unknown map too.
    GameData::GetInstance().ChangeFogOfWar(false, false);
    const MapRow row = MapRowOf(nAdventureMapID);
    if (!row) return;
    GameLogicManager& logic = GameLogicManager::GetInstance();
    if (const std::shared_ptr<CMainRole> role = MainPlayer()) {
        // A view given by the map wins when it is above 0: 6 is used as 6, while 0 or a negative
        // value falls back to the role's own view attribute.
        role->UpdateView(row->m_fDefineView > 0.0f ? row->m_fDefineView
                                                   : mainrole_slot::Float(role->GetCharAttr(eCharAttr_View)));
    }
    // The old number has to be read before the next line replaces it; ChangeLand receives it as
    // the map left behind.
    const std::int32_t nOld = logic.CurMapID();
    GameState::GetInstance().SetCurMapID(nAdventureMapID);
    MainProbeData::GetInstance().IsCanShowTips(true);
    // ChangeLand gets 0 as the map number here, while the adventure map's own number is recorded
    // through SetCurMapID above.
    ChangeLand(static_cast<std::uint32_t>(row->m_nSceneID), row->m_fBronPointX, row->m_fBronPointY, 0.0f, 0, false,
               true, false, 0, nOld, 0.0f);
    LogicCommonNet::ReqChangeMainRolePos("GameMain-EnterAdventureMap-ChangeLand",
                                         Flat(row->m_fBronPointX, row->m_fBronPointY));
}

void GameMain::InstallWorldRows() {
    WorldHubRows& world = WorldHubRows::Hub();
    // The instance is looked up when the row is called, not when it is installed, so the lambda
    // holds no pointer to the machine. A second call simply replaces the entry.
    world.updateAutoGenMap = [] { GetInstance().UpdateAutoGenMap(); };
}

void GameMain::UpdateAutoGenMap() {
    GameLogicManager& logic = GameLogicManager::GetInstance();
    const std::int32_t nCur = logic.CurMapID();
    const std::shared_ptr<CMainRole> role = MainPlayer();
    AutoSceneDataInfo* autoInfo = role ? role->GetCharInfo().m_autoSceneinfo : nullptr;
    const MapRow row = MapRowOf(nCur);
    if (GameState::IsAutoGenMap(nCur)) {
        // The order matters: elements are filled in, then restored, and the map is saved last, so
        // that the saved state contains the result of both steps.
        MapScenePoints::RandomFillSceneMapItem();
        MapScenePoints::RecoverSceneMap(false);
        if (autoInfo) autoInfo->SavedMapInfo(nCur);
        // Tested this late because filling, restoring and saving need just the map number. Without
        // a row the minimap weights and the boss drop boxes are left out.
        if (!row) {
            DebugCustom::LogError("No Find The WorldMapCfgPair! MapID=" + std::to_string(nCur));
            return;
        }
        if (row->IsExploreMap()) InitMinimapWeights();
        BossDropBoxes::GetInstance().LoadBossDropBoxPoint(true);
        return;
    }
    // Reached on maps that are not generated, fight and adventure maps included, since both
    // returns come after it.
    StationModels::GetInstance().LoadOtherModel();
    // Returning before ClearMapInfo keeps the generated map's data through a battle, so the role
    // can come back to that map.
    if (row && row->IsFightMap()) return;
    // An adventure map drops its plot data but, like a fight map, leaves the generated map's data
    // alone.
    if (role && role->IsAdventureMap()) {
        MapPlotMgr::GetInstance().Clear();
        return;
    }
    // On the remaining maps the data of an earlier generated map is no longer needed. The null row
    // is allowed for: it skips the minimap step, and the boxes are still loaded.
    if (autoInfo) autoInfo->ClearMapInfo();
    if (row && (row->IsExploreMapEx() || row->IsTournMap() || row->IsPetSearchMap())) InitMinimapWeights();
    // The flag tells the loader which kind of map it works for: true on the generated path above,
    // false here.
    BossDropBoxes::GetInstance().LoadBossDropBoxPoint(false);
}

