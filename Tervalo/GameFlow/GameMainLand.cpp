// Land change and scene loading: whether a scene must load, the camera,
// light, weather and caches for the kind of map, the clean-up of the old
// scene and, once loaded, the map-loaded request.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "HaldenEngine/Config/CsvManager.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneInfo.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "MapGenerator/WeatherInstance.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/render/SceneLook.h"
#include "Tervalo/Account/LoginNet.h"
#include "Tervalo/Battle/FightSetUp.h"
#include "Tervalo/Camera/GameMainCamera.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/MainRole/GameTime.h"
#include "Tervalo/GameFlow/GameLogicManager.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/UI/UIUpdate.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Tervalo/World/WorldMapNet.h"
#include "Tervalo/World/MapScenePoints.h"
#include "TervaloUtil/Tables/CWorldMapCfgTable.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Core/OutsideValue.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Stage/scene/SceneNode.h"

namespace {

using MapRow = std::shared_ptr<const CWorldMapCfgPair>;

// Null when the table is not there, so callers test the row before they read it.
MapRow WorldMapRow(std::int32_t nMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    return table ? table->GetWorldMapCfgPair(nMapID) : nullptr;
}

// The map kind; a missing row (or table) counts as none.
eWorldMapCfg_MapType MapType(std::uint32_t uMapID) {
    const std::shared_ptr<CWorldMapCfgTable>& table = CWorldMapCfgTable::Instance();
    if (!table) return eWorldMapCfg_MapType::eMapType_None;
    const MapRow row = table->GetWorldMapCfgPair(static_cast<std::int32_t>(uMapID));
    return row ? table->GetWordMapType(row.get()) : eWorldMapCfg_MapType::eMapType_None;
}

std::shared_ptr<SceneData> SceneTableRow(std::uint32_t uSceneID) {
    const auto table = CsvManager::GetInstance().GetCsv<SceneInfo>(SceneInfo::kTableNumber);
    return table ? table->GetSceneData(uSceneID) : nullptr;
}

void PauseSunAndWeather(bool bPause) {
    const WeatherInstance& weather = WeatherInstance::GetInstance();
    weather.PauseSun(bPause);
    weather.PauseWeather(bPause);
}

}  // namespace

// Returns true only when the target is the current scene and no load is needed. False covers both
// a refused change and a load that has just started, so it must not be read as failure. The load
// path sets camera, light and weather from the map row, lets BeforeLandChanged clear the old
// scene, then enters eLoading and starts GoScene.
bool GameMain::ChangeLand(std::uint32_t uSceneID, float x, float z, float fDir, std::int32_t /*nTimes*/,
                          bool bFirstEnterWorld, bool bDirectEnterWorld, bool bSameMap, std::int32_t nMapID,
                          std::int32_t nOldMapID, float y) {
    const std::shared_ptr<CMainRole> role = MainPlayer();
    const MapRow mapRow = WorldMapRow(nMapID);
    GlobleConfig::CloseMonsterTrigger(mapRow ? mapRow->m_bIsDisableBoom : false);
    UIUpdate::Instance().SetLastSaveTime();
    // The explored area is saved under the old map's ID before anything is torn down; on the first
    // entry there is no earlier map to save.
    if (role && !bFirstEnterWorld) role->SaveExploredMapData(true, nOldMapID);
    const std::shared_ptr<CWorldMapCfgTable>& maps = CWorldMapCfgTable::Instance();
    const MapRow city = maps ? maps->GetMainCity() : nullptr;
    const bool bSameCity = city && static_cast<std::uint32_t>(city->m_nSceneID) == uSceneID;
    FightSetUp::DestroyPreLoadCut();
    // While the world is still loading, a change is refused unless it is a direct entry, the first
    // entry or a move to the main city's scene.
    if (!bDirectEnterWorld && !bSameCity && !IsWorldLoadComplete() && !bFirstEnterWorld) return false;

    SceneManager& scenes = SceneManager::GetInstance();
    if (!bDirectEnterWorld && uSceneID == scenes.GetCurSceneID() && role) {
        const stage::Vector3 pos = role->GetPos();
        // Only x and z decide whether the role moves, so a target that differs in height alone
        // leaves it in place. A y of 0 means no height was given and picks the overload without
        // one.
        if (pos.x != x || pos.z != z) {
            if (y != 0.0f) role->PlayerFlyToPos(stage::Vector3{x, y, z}, fDir, 0.0f);
            else role->PlayerFlyToPos(x, z, fDir, 0.0f);
        }
        return true;
    }

    // Map ID 0 means the caller named no map, as ChangeLandByMsg does; the logic manager's current
    // map then supplies the row.
    const MapRow row = nMapID != 0 ? mapRow : WorldMapRow(GameLogicManager::GetInstance().CurMapID());
    stage::PathFollower* agent = role ? role->GetNav() : nullptr;
    // Navigation and the ground view are the defaults. The branches below override them for fight,
    // exploration and build maps, so these two lines have to run first.
    if (agent) agent->SetEnabled(true);
    GameMainCamera::ApplyLandView(GameMainCamera::LandView::Ground);

    if (row) {
        if (row->IsMainCity()) GameTime::Instance().ReLoadLightInfo();
        const bool bExploreOrBuild = row->IsExploreMap() || row->IsBuildMap();
        bool b2D = false;
        if (bExploreOrBuild) {
            const std::shared_ptr<SceneData> scene = SceneTableRow(static_cast<std::uint32_t>(row->m_nSceneID));
            // One sign of a flat map is enough. An exploration map that is not IsExploreMapEx, not
            // a T-house map and whose scene is not 2D gets b2D false: rotation 0, the Explore3D
            // view and no navigation agent. With b2D true the rotation is 60 and the ground view
            // stays.
            b2D = row->IsExploreMapEx() || GameState::IsTHouseMap(row->m_nMapId) || (scene && SceneInfo::Is2DMap(*scene));
            CreatureWorld::RotateInWorld = b2D ? 60.0f : 0.0f;
        } else {
            CreatureWorld::RotateInWorld = 60.0f;
        }
        const std::int32_t nBuild = role ? role->GetEnterBuildID() : 0;
        scenes.SetIsInRoom(nBuild > 0);
        // Sun and weather run only on maps that are none of these three kinds, and only outside
        // buildings. A city entered with build ID 5 therefore takes the other branch and pauses
        // them.
        if (!row->IsExploreMap() && !row->IsFightMap() && !row->IsBuildMap() && nBuild < 1) {
            PauseSunAndWeather(false);
        } else {
            const MapRow lastFly = WorldMapRow(GameState::GetInstance().LastFlyMapID());
            // GoScene has not run yet, so the current scene is still the one being left; when the
            // last fly map was a main city, that scene is kept cached for kCityCacheTime.
            if (Scene* cur = scenes.GetCurScene(); lastFly && lastFly->IsMainCity() && cur)
                cur->SetSceneCacheTime(true, kCityCacheTime);
            PauseSunAndWeather(true);
            if (row->IsFightMap()) {
                GameMainCamera::ApplyLandView(GameMainCamera::LandView::Fight);
            } else if (bExploreOrBuild && !b2D) {
                GameMainCamera::ApplyLandView(GameMainCamera::LandView::Explore3D);
            }
            if (bExploreOrBuild && agent) agent->SetEnabled(false);
        }
    }

    // Must succeed before the state switches: an unknown scene ends here, and the state machine
    // never enters eLoading for it.
    if (!BeforeLandChanged(uSceneID, x, z, fDir, 0, false, nMapID)) return false;
    SwitchGameState(eLoading);
    const int nLightMap = mapRow && mapRow->IsMainCity() ? GameTime::Instance().GetCurLightMapIndex() : 0;
    scenes.GoScene(uSceneID, m_sceneProcessInfo, nLightMap);
    GamePointMgr::GetInstance().SetPointer(eCommon);
    if (role) {
        CreatureWorld::EnterScene(role, x, z, fDir, 0.0f, 0.0f, 0.0f, y);
        // A re-login on the same map runs the loaded steps directly, which also sends the
        // map-loaded request.
        if (LoginNet::GetInstance().IsReLogining() && bSameMap) SceneLoadedCallBack();
    }
    return false;
}

// The number received is used as the scene ID, and ChangeLand gets map ID 0. Tile positions are
// scaled by twice the tile size: with a tile size of 4, x = 10 becomes 80. The message's y is the
// ground plane's z, and the height is passed as 0.
bool GameMain::ChangeLandByMsg(std::int32_t nMapID, std::int32_t x, std::int32_t y) {
    m_stChangeLandInfo.m_uSceneID = static_cast<std::uint32_t>(nMapID);
    const int tile = GlobleConfig::ServerMapTileSize();
    // The server's tile position: a huge one holds at the int32 limits.
    m_stChangeLandInfo.m_x =
        outside::ToInt32(static_cast<float>(x) * 2.0f * static_cast<float>(tile), "land change x");
    m_stChangeLandInfo.m_y =
        outside::ToInt32(static_cast<float>(y) * 2.0f * static_cast<float>(tile), "land change y");
    return ChangeLand(m_stChangeLandInfo.m_uSceneID, static_cast<float>(m_stChangeLandInfo.m_x),
                      static_cast<float>(m_stChangeLandInfo.m_y), m_stChangeLandInfo.m_dir, m_stChangeLandInfo.m_iTimes,
                      false, false, false, 0, 0, 0.0f);
}

// Shifts the last target into the old pair and stores the new one. With all four fields 0 there is
// no previous place, so old is set equal to new: a first call with scene 101, map 5 gives 101/5
// for both, and a next call with 102, 7 gives old 101/5 and new 102/7.
void GameMain::RecordSceneID(std::uint32_t uSceneID, std::int32_t nMapID) {
    const std::uint32_t uNewMap = static_cast<std::uint32_t>(nMapID);
    std::uint32_t uOldScene = m_uNewSceneID;
    std::uint32_t uOldMap = m_uNewMapID;
    if (m_uOldSceneID == 0 && m_uNewSceneID == 0 && m_uOldMapID == 0 && m_uNewMapID == 0) {
        uOldScene = uSceneID;
        uOldMap = uNewMap;
    }
    m_uOldSceneID = uOldScene;
    m_uNewSceneID = uSceneID;
    m_uOldMapID = uOldMap;
    m_uNewMapID = uNewMap;
}

// The short form records map 0 and handles only caches and resources; it does not check the scene,
// touch creatures or install the callback.
bool GameMain::BeforeLandChanged(std::uint32_t uSceneID) {
    RecordSceneID(uSceneID, 0);
    ForceClearCachedEntityBySceneType(uSceneID, m_uOldSceneID);
    SetCacheTimeBySceneType(uSceneID);
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    return true;
}

bool GameMain::BeforeLandChanged(std::uint32_t uSceneID, float x, float z, float /*fDir*/, std::int32_t /*nTimes*/,
                                 bool /*bMainCity*/, std::int32_t nMapID) {
    FightSetUp::DestroyPreLoadCut();
    SceneManager& scenes = SceneManager::GetInstance();
    const std::shared_ptr<SceneData> scene = scenes.GetMapData(uSceneID);
    const std::shared_ptr<CMainRole> role = MainPlayer();
    if (!scene) {
        // Refused before anything changed: the records, the creatures and
        // the progress stay as they were.
        DebugCustom::LogError(role ? "not found scend ID :" + std::to_string(uSceneID) : std::string("没有配置的场景ID"));
        return false;
    }
    // The records come first because the two cache calls below read the old and new map IDs from
    // them.
    RecordSceneID(uSceneID, nMapID);
    ForceClearCachedEntityBySceneType(uSceneID, m_uOldSceneID);
    SetCacheTimeBySceneType(uSceneID);
    // The same callback every time: once installed it stays (a second
    // install would only be refused with an error).
    if (!scenes.HasCallBackWhenSceneLoaded())
        scenes.SetCallBackWhenSceneLoaded([] { GameMain::GetInstance().SceneLoadedCallBack(); });
    CreatureWorld::CleanBiologyManager(true);
    GameEffectMgr::GetInstance().DeleteAllEffect(false);
    m_sceneProcessInfo->ResetLoadProcess();

    const MapRow cur = WorldMapRow(GameLogicManager::GetInstance().CurMapID());
    const bool bFight = cur && cur->IsFightMap();
    if (role) {
        role->PushCommand(StateID_Stand);
        if (scene->uType != 0) role->DownRide();
        GameMainCamera::ApplySceneKindView(*scene, bFight);
        role->ClearState();
        // A soul target survives the change; any other is dropped, since the creatures were
        // cleaned above.
        if (role->Target() && !role->Target()->IsSoul()) role->SetTarget(nullptr);
        GamePointMgr::GetInstance().s_TargetBiology(nullptr);
    } else {
        GameMainCamera::LookDownOnScene(x, z, *scene);
    }
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
    // Set before ChangeLand calls GoScene, so the flag is already in place when the load starts.
    scenes.GenMap().m_bReCreateMap = MapScenePoints::NeedUpdateGenMap();
    return true;
}

// Clears the cache only between two eMapType_TanSuo maps. Two such maps that share a scene still
// clear it, because their map IDs differ; going from a city to one does not.
void GameMain::ForceClearCachedEntityBySceneType(std::uint32_t uNewSceneID, std::uint32_t uOldSceneID) {
    if (uNewSceneID == uOldSceneID && m_uOldMapID == m_uNewMapID) return;
    if (MapType(m_uNewMapID) == eWorldMapCfg_MapType::eMapType_TanSuo &&
        MapType(m_uOldMapID) == eWorldMapCfg_MapType::eMapType_TanSuo)
        EntityManager::ForceClearAllCachedEntity();
}

// The kind comes from the recorded new map, not from the scene ID passed in. Static entities stay
// cached on eMapType_TanSuo maps and get a cache time of 0 on others.
void GameMain::SetCacheTimeBySceneType(std::uint32_t /*uSceneID*/) {
    const bool bExplore = MapType(m_uNewMapID) == eWorldMapCfg_MapType::eMapType_TanSuo;
    EntityManager::SetGlobalCacheTime(eStaticEntity, bExplore ? kCityCacheTime : 0.0f);
}

// Reached from the scene manager's callback and directly from ChangeLand on a re-login. The role's
// loading flag drops only after the loaded steps are done.
void GameMain::SceneLoadedCallBack() {
    AfterChangeLanded();
    if (const std::shared_ptr<CMainRole> role = MainPlayer()) {
        role->m_bIsLoadingMap = false;
        role->m_lTrigMonster = 0;
    }
}

void GameMain::AfterChangeLanded() {
    GameTime::Instance().UpdateHeroLight(false, true);
    LogicCommon::Instance().Info("changemap");
    // The records have not moved since BeforeLandChanged, so the same decision is made again and
    // also covers entities cached during the load.
    ForceClearCachedEntityBySceneType(m_uNewSceneID, m_uOldSceneID);
    WorldMapNet::SendMapLoaded(false);
    const std::shared_ptr<SceneData> scene = SceneManager::GetInstance().GetMapData(m_uNewSceneID);
    DebugCustom::Log((scene ? scene->strName : std::string()) + "地图加载完成");
    GameMainCamera::getSingleton().SetEditorReferenceTransform();
    // Preloaded entities are deleted before the resource sweep, so that the sweep can free what
    // they held.
    UnloadPreLoadResource();
    ResourceManagerFactory::DestroyAllUnloadedResourceAndGC();
}

void GameMain::UnloadPreLoadResource() {
    EntityManager::DeletePreloadEntity(EntityManager::preloadResType_RoleDepend);
    EntityManager::DeletePreloadEntity(EntityManager::preloadResType_SceneDepend);
}

