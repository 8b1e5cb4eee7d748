#pragma once
// One loaded world scene. The scene manager makes one per scene change; it
// loads its pieces in a fixed order (configuration first, then light maps,
// navigation, sky box, terrain, necessary resources and the big minimap),
// each completing in its resource callback, counts as loaded when they are
// in, runs its loaded callback once, and afterwards keeps the region around
// the camera built, waits out the minimum and maximum load times, plays the
// ambient sounds and keeps the light maps of the time of day.

#include "HaldenEngine/Scene/AreaSearch.h"
#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/MapPoint.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/SceneLightMapSetting.h"
#include "HaldenEngine/Scene/eTerrainType.h"
#include "Stage/math/Bounds.h"
#include "Stage/math/Vectors.h"
#include "Stage/nav/NavigationService.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/runtime/OrderedMap.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CamBlendSkyBoxData;
class Entity;
class LightMapResource;
class LoadProcessInfo;
class Quadtree;
class Resource;
class SceneCfgResource;
class SceneStrategy;

namespace stage {
class CameraView;
class PixelImage;
class SceneNode;
}  // namespace stage

class Scene : public IGeneratedScene {
public:
    using CallbackWhenSceneLoaded = std::function<void()>;
    using Setting = SceneLightMapSetting;

    enum SceneLoadStep : std::int32_t {
        MLS_UNKNOW = -1,
        MLS_BENGIN = 0,
        MLS_LOAD_TERRAIN = 1,
        MLS_LOAD_RESCFG = 2,
        MLS_LOAD_SKYBOX = 3,
        MLS_LOAD_LIGHTMAP = 4,
        MLS_LOAD_NECESSARY = 5,
        MLS_LOAD_CURREGION = 6,
        MLS_LOAD_NAVMESH = 7,
    };

    static constexpr int LightMapSuitCount = Setting::kSuitCount;
    static constexpr int lightmapCount = 2;
    static constexpr std::uint32_t kMonsterCfgResID = 123456789;

    // The scene's tree is the scene manager's; the scene only uses it.
    explicit Scene(Quadtree* quadtree);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    bool LoadScene(std::shared_ptr<SceneData> scenedata, std::shared_ptr<LoadProcessInfo> loadProcess,
                   int iCurLightmapIndex);
    bool IsLoaded() const;
    void Update(float fTime, float fDTime);
    bool UnloadScene();
    void SetCallBackWhenSceneLoaded(CallbackWhenSceneLoaded callback);
    void CheckCallBackWhenSceneLoaded();

    // The generated-map steps (the scene manager's GeneratedMapHost).
    const SceneData* Row() const override { return m_sceneData.get(); }
    void SetLightMapLoaded(bool loaded) override { LightMapLoaded = loaded; }
    void CompleteGeneratedSteps() override { CallbackGenMapCreated(); }
    std::shared_ptr<const bool> GeneratedAlive() const override { return m_alive; }
    // Every load step but the necessary resources completes at once.
    void CallbackGenMapCreated();

    const std::shared_ptr<SceneData>& GetSceneData() const { return m_sceneData; }
    void SetTransType(int transType) { CurTransType = transType; }
    const std::string& UpdateCurSceneBlock(const stage::Vector3& vPos);
    const std::string& GetCurBlockName() const { return CurSceneBlockName; }
    void SetSceneCacheTime(bool bCache, float fCacheTime);
    void ResetCurRegion() { m_bCurRegionLoaded = false; }
    // False until the configuration has loaded; then the grid path finder's
    // answer (blocked, or outside its grid).
    bool IsBlockInBlockSpace(std::int32_t blockx, std::int32_t blockz) const;
    // The extent in x and z of the boxes the configuration placed (its
    // ground and what stands on it): where a walk can end. Nothing before
    // the configuration placed any.
    std::optional<stage::Bounds> PlacedExtent() const;
    // The configuration's heights, when it holds them; 0 otherwise.
    float GetTerrainHeight(float x, float z) const;
    eTerrainType GetTerrainTypeFast(float, float) const { return eTT_None; }
    float GetNecessaryDownLoadProcess() const { return 0.0f; }
    void UpdateMapEnv() {}
    const std::vector<MapPoint>* GetMapPoints() const { return m_listMapPoints; }
    const CamBlendSkyBoxData* GetCamBlendSkyBoxData() const;
    const std::shared_ptr<stage::PixelImage>& GetBigMiniMap() const { return m_bMiniMapTex; }
    void SetMiniMapTex(std::shared_ptr<stage::PixelImage> tex);
    static float _GetResWeightByType(int eStep);

    // The area search under the current block model (found once per block
    // and cached): the empty name and nothing added without one.
    std::string GetTerrainLayer(const stage::Vector3& vPos, stage::SceneNode*& go, std::int32_t& iBuildID,
                                AreaSearch::ColliderType& contrlType);
    void GetTerrainLayerInfos(const stage::Vector3& vPos, std::vector<const AreaSearch::ColliderAreaData*>& zoneInfos,
                              const AreaSearch::TerrainLayerInfo*& terrainLayerInfo);

    // ---- light maps ----
    void UpdateLightMaps();
    void TranslateLightMap(int iFrom, int iTransToLightMapIdx, int transType);
    void DoTranslateLightMap(bool TransLight);
    void ChangeLightMap();
    bool AllLightMapLoaded() const;
    void UnLoadLightMaps(Setting& setting);
    void UnLoadAllLightMaps();
    void UnLoadOtherLayerMapRes(Setting& setting);
    struct LerpTextures {
        std::shared_ptr<stage::PixelImage> src, dest, shadowMask;
    };
    LerpTextures GetLerpLightMap(const Setting& setting, int iFrom, int iTo) const;
    // The block set's resource name: "mdl_Scene_X" and "mdl_Scene-X" both
    // give "ltm_X_time<k+1>".
    static std::string LightMapName(const std::string& modelName, int k);
    // The name the change path once built for a dash-named block: "ltm-X_…".
    static std::string OldLightMapName(const std::string& modelName, int k);
    // Rebuilds the table during a pixel blend: the blending block's entry
    // takes its mixed texture. Nothing calls it.
    void LightMapLerping();

    // The light-map state the parts and tests read.
    stage::OrderedMap<std::string, std::shared_ptr<Setting>> LoadedLightMap;
    std::string CurSceneBlockName;
    Entity* CurSceneModel = nullptr;
    stage::ComponentRef<AreaSearch> search;
    bool LightMapLoaded = false;
    int FromTimeLightMapIdx = 0;
    int CurTimeLightMapIdx = 0;
    int CurTransType = 0;
    bool bLastInRoom = false;

    static inline stage::NavigationService::Instance NavInstance;

    // ---- load state (read by tests and the loading screen) ----
    bool m_bTerrainLoaded = false;
    bool m_bSkyBoxLoaded = false;
    bool m_bSceneCfgLoaded = false;
    bool m_bLightMapLoaded = false;
    bool m_bNavMeshDataLoaded = false;
    bool m_bCurRegionLoaded = true;
    bool m_bMiniMapLoaded = false;
    float m_fLoadTime = 0.0f;

private:
    bool _CreateSceneCfg();
    void OnSceneCfgLoaded(const std::shared_ptr<Resource>& res);
    void StartSteps();
    void _CreateLightMap();
    void OnLightmapLoaded(const std::shared_ptr<Resource>& res);
    void _CreateNavMeshData();
    void OnNavMeshDataLoaded(const std::shared_ptr<Resource>& res);
    void _CreateSkyBox();
    void OnSkyBoxLoaded(const std::shared_ptr<Resource>& res);
    void _CreateTerrainBase();
    void OnTerrainLoaded(Entity* entity);
    void _CreateNecessary();
    void OnLoadedNecessary(const std::shared_ptr<Resource>& res);
    void _CreateBigMiniMap();
    void onBigMiniMapLoaded(const std::shared_ptr<Resource>& res);
    void OnLightmapLoadedByTime(const std::shared_ptr<Resource>& res);
    // The descriptor of a step, or null (logged by the catalogue).
    static std::shared_ptr<class ResInfo> StepInfo(std::int32_t resId);
    void SetStepText(const char* text);
    float LoadPercent() const;
    // False while a necessary, non-dynamic resource is held by the scene
    // alone and the maximum load time has not passed.
    bool WaitForNecessary(float fDTime);
    void UpdateMapSound(float fDTime);
    void UnloadHeld(std::shared_ptr<Resource>& res);
    void RequestSet(Setting& setting, int k, const std::string& name);
    void InstallChangeCallback();
    AreaSearch* Search();

    // What the last block search read, kept after a search that changed
    // nothing: the same search again would change nothing either, so it is
    // skipped while all of it stands. The records' entities come and go with
    // Entity::Changes, their objects with the world's tree version; the
    // name and model are compared too, as callers may set them.
    struct RecordsStamp {
        std::size_t records = 0;
        std::uint64_t entityChanges = 0;
        std::uint64_t treeVersion = 0;
        bool operator==(const RecordsStamp&) const = default;
    };
    RecordsStamp RecordsNow() const;
    struct BlockSearchMemo {
        bool valid = false;
        stage::Vector3 pos{0.0f, 0.0f, 0.0f};
        RecordsStamp records;
        const Entity* model = nullptr;
        std::string name;
    };
    bool BlockSearchStands(const stage::Vector3& vPos) const;
    BlockSearchMemo m_blockMemo;
    // The same for the light-map pass: kept after a pass that loaded and
    // let go of no set, with the loading text it wrote (if any).
    struct LightMapMemo {
        bool valid = false;
        RecordsStamp records;
        std::uint32_t loadedStamp = 0;
        const LoadProcessInfo* loadProcess = nullptr;
        bool wroteInfo = false;
        bool anyBlock = false;
    };
    static constexpr const char* kLightMapLoadingText = "加载光照图";
    bool LightMapPassStands() const;
    LightMapMemo m_lightMapMemo;

    CallbackWhenSceneLoaded m_CallbackWhenSceneLoaded;
    std::set<std::uint32_t> m_setPlayedSoundID;
    std::uint32_t m_curSoundHandler = 0xFFFFFFFFu;
    float m_fTimeIntelVal = 0.0f;
    stage::CameraView* m_camera = nullptr;
    std::uint32_t m_entTerrain = 0;
    std::shared_ptr<SceneCfgResource> m_rescfg;
    std::shared_ptr<Resource> m_SkyBoxres;
    std::shared_ptr<Resource> m_resLightMap;
    std::shared_ptr<Resource> m_resNavRes;
    std::shared_ptr<Resource> m_resMonsterCfg;
    std::shared_ptr<Resource> m_resBigMiniMap;
    std::vector<std::shared_ptr<Resource>> m_ressLst;
    std::set<std::uint32_t> m_necessaryIds;
    std::shared_ptr<SceneData> m_sceneData;
    std::shared_ptr<LoadProcessInfo> m_loadProcess;
    std::unique_ptr<SceneStrategy> m_mapStrategy;
    const std::vector<MapPoint>* m_listMapPoints = nullptr;
    std::shared_ptr<stage::PixelImage> m_bMiniMapTex;
    Quadtree* m_quadtree;
    // Callbacks of this scene's requests see this flag cleared once the
    // scene is gone; the resource layer may still deliver them.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
