#pragma once
// What the land change and the map entering ask of other owners or of owners
// whose answers a test must see: the requests to the server (flight,
// map loaded, position log), the caches and effects of the scene, the
// light, sun and weather, the follow camera and the camera zoom, the
// minimap, probe and world-map screens, the fight screens and records, the quests and the tournament, and the generated
// map's points and boss boxes of the logic hub. The game installs its own
// answers (GameMain::SetLandChangeHost); tests install a recording double.
// The base calls the owners that exist (the entity managers, the effect
// manager, the game clock, the weather, the cut-scenes, the requests, the
// passed areas and the string table) and stands in for the others: nothing
// shows, nothing is placed, no quest is counted and no fight is a
// tournament fight. The camera calls reach GameMainCamera and CameraZoom.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Tervalo/World/SceneItemPoint.h"


class LandChangeHost {
public:
    LandChangeHost() = default;
    virtual ~LandChangeHost();
    LandChangeHost(const LandChangeHost&) = delete;
    LandChangeHost& operator=(const LandChangeHost&) = delete;

    // ---- requests (LogicCommonNet)
    // Request 46: a flight to the map, nKind 0 or 1 (new exploration map).
    virtual void ReqFlyToMap(std::int32_t nMapID, std::int32_t nKind);
    // Request 47 with the map and the role's position.
    virtual void ReqSendMapLoader(std::int32_t nMapID, const stage::Vector3& pos);
    // Request 205, the position log (sent only while the server's position
    // log switch is on).
    virtual void ReqChangeMainRolePos(const std::string& strTag, const stage::Vector3& pos);
    // GameMainNet.SendReqMovePos.
    virtual void SendReqMovePos(bool bMove, const std::string& strInfo);
    // MainProbeLogic.ReqReturnMainCity.
    virtual void ReqReturnMainCity(bool b1, bool b2, bool b3, bool b4);

    // ---- caches, effects and resources
    virtual void ForceClearAllCachedEntity();
    // EntityManager.SetGlobalCacheTime of static entities.
    virtual void SetStaticEntityCacheTime(float fSeconds);
    // Scene.SetSceneCacheTime of the current scene.
    virtual void SetCurSceneCacheTime(std::int32_t nKind, float fSeconds);
    virtual void DeleteAllEffect();
    // ResourceManagerFactory.DestroyAllUnloadedResourceAndGC.
    virtual void DestroyUnloadedResourceAndGC();
    // EntityManager.DeletePreloadEntity of role and scene dependence.
    virtual void DeletePreloadEntities();
    virtual void LoadCut(const std::string& strName);
    virtual void DestroyCut(const std::string& strName);

    // ---- light, sun, weather, cameras and the agent
    virtual void ReLoadLightInfo();
    virtual void UpdateHeroLight();
    virtual int GetCurLightMapIndex();
    virtual void GameTimeUpdateView();
    virtual void PauseSunAndWeather(bool bPause);
    // The zoom component of the main camera (CameraZoom).
    virtual void SetCameraZoomEnabled(bool bEnabled);
    // GameMainCamera: the fight camera, its view, the tournament view and,
    // for other scenes, the distances and angles of the scene row.
    virtual void SetFightCamera(bool bFight);
    virtual void SetCameraView(float fView);
    virtual void CompetionView();
    struct FollowView {
        float fFreeDistMin = 0.0f;
        float fDistance = 0.0f;
        float fAngleY = 0.0f;
        float fViewAngle = 0.0f;
        float fOffsetY = 0.0f;
    };
    virtual void SetFollowView(const FollowView& view);
    // GameMainCamera.SetEditorReferenceTransform.
    virtual void SetEditorReferenceTransform();
    // A generated scene's generator configuration entry applies its light
    // and render settings; false without a generator or entry.
    virtual bool ApplyGeneratedLight(const std::string& strCfgName);
    // The orthographic size of the UI camera (GameData's).
    virtual float UICameraOrthographicSize();

    // ---- screens and records
    virtual void ShowBattleAnim(bool bShow);
    virtual void SetPlayEndCut(bool bPlay);
    virtual void ShowLastHitEffect(bool bShow);
    virtual void ClearFightVerifyData();
    virtual void CheckDieHero();
    virtual void BuildMinimapBorder();
    virtual void InitMinimapWeights();
    virtual void SetCurSelWorldMapID(std::int32_t nMapID);
    virtual void SetProbeCanShowTips(bool bShow);
    virtual void ClearMapPlot();
    virtual void ShowAutoGenMapFogOfWar(bool bShow);
    virtual void CreateAutoGenerateMapTex();
    // LogicCommon.ClearMapPointInfo and TableCommon.ClearSaveData.
    virtual void ClearMapPointInfo(std::int32_t nMapID);
    virtual void ClearPointSaveData(std::int32_t nMapID);
    virtual void ShowTips(const std::string& strText);
    // TournData.IsTournFight.
    virtual bool IsTournFight();
    // GameQuestMgr.GetQuestCount of the relive quest (Common.xml's).
    virtual std::int32_t ReliveQuestCount();
    // CHero.UpdateEquipModel of the main hero character.
    virtual void UpdateMainHeroEquipModel();
    // TableCommon.IsPassMapArena.
    virtual bool IsPassMapArena(std::int32_t nArenaID);
    // Text 1029 of the string table with the area name; empty without it.
    virtual std::string TreasureHouseLockedText(const std::string& strAreaName);

    // ---- the generated map's points and boss boxes (the logic hub)
    // The map point of the running map fight; 0 without one.
    virtual std::int32_t CurSceneMapPointID();
    virtual void SetCurAutoSceneData(std::int32_t nMapID, bool bFlag);
    virtual bool RecoverSceneMap(bool bCheck);
    virtual bool RecoverSceneMapFlag();
    virtual bool InOldAutoMap();
    virtual void InOldAutoMap(bool bValue);
    virtual void FillSceneMapPointRandom_Server(bool bResetPos);
    virtual void UpdateSceneMapPoint(bool bFlag);
    virtual void SaveAutoMapInfo();
    virtual void LoadSceneMapPointResource();
    virtual void LoadOtherModel();
    virtual bool IsAdventureMap();
    virtual void ChangeMapInfo(bool bHasFogRecord);
    // The hub's boss drop points (a list, in the server's order); null
    // while the hub keeps none.
    virtual std::vector<SceneItemPoint>* BossDropItemPoints();
    virtual void ClearBossDropItemPoint();
    virtual float AutoPickDistance();
    // The walkable search of a generated map, and a random horizontal
    // direction elsewhere; (0, 0, 0) when nothing was found.
    virtual stage::Vector3 RandomPosInRange(const stage::Vector3& origin, float fRadius, float fMinRadius);
    virtual stage::Vector3 RandomPosInRangeEx(const stage::Vector3& origin, float fRadius, float fMinRadius);
    // Request 330 with the boss box points.
    virtual void ReqCheckBossBoxPos();
    virtual void LoadBossDropTreasureMapPointResource();
    // The layer-tile vertices of a random walkable tile for the main role
    // (GameLogicManager.RandomGetWalkableTile); none without a tile.
    virtual std::optional<std::vector<stage::Vector3>> RandomWalkableTileVertices();
    // UnManagedHelper.rand: 0 to nCount - 1.
    virtual std::int32_t Rand(std::int32_t nCount);
};
