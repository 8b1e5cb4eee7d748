/*
 * Drives a scene from its configuration request to its unloading. Each load step either completes
 * at once, when it has nothing to load, or requests a resource whose callback sets the step's
 * flag; both ways end in CheckCallBackWhenSceneLoaded, which runs the registered callback once
 * IsLoaded holds. The configuration comes first, because the steps after it read what it brought.
 * Update finishes the region around the camera, holds the loading screen for the load times and
 * then runs sounds and light maps. Requests share the m_alive flag, and UnloadScene lets go of
 * what the steps took.
 */
#include "HaldenEngine/Scene/Scene.h"

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Entity/TerrainEntity.h"
#include "HaldenEngine/Resource/LightMapResource.h"
#include "HaldenEngine/Resource/LoadProcessInfo.h"
#include "HaldenEngine/Resource/MaterialHolder.h"
#include "HaldenEngine/Resource/NavMeshResource.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Resource/ResourceManagerFactory.h"
#include "HaldenEngine/Resource/SceneCfgResource.h"
#include "HaldenEngine/Scene/AStar.h"
#include "HaldenEngine/Scene/EntityMonoInfo.h"
#include "HaldenEngine/Scene/Quadtree.h"
#include "HaldenEngine/Scene/RenderSettingData.h"
#include "HaldenEngine/Scene/SceneCfg.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "HaldenEngine/Scene/SceneSound.h"
#include "HaldenEngine/Scene/SceneStrategy.h"
#include "Stage/render/CameraView.h"
#include "Stage/render/LightMapTable.h"
#include "Stage/render/LightSource.h"
#include "Stage/render/SceneLook.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"
#include "Utilites/Text/Helper.h"
#include "Utilites/Time/GameSet.h"

#include <algorithm>

namespace {

// Indexed by SceneLoadStep. The seven weights other than the current region's add up to 1.0;
// Update adds the region's share, up to 0.1, while that step is open.
constexpr float kWeights[] = {0.05f, 0.15f, 0.15f, 0.15f, 0.25f, 0.15f, 0.1f, 0.1f};

void LogOther(const char* text) {
    if (GlobleConfig::m_bLogOtherInfo) DebugCustom::LogWarning(text);
}

// A resource callback that does nothing once its scene has gone.
template <class Fn>
ResourceLoadedCallBack Guarded(const std::shared_ptr<bool>& alive, Fn fn) {
    // The callback holds the flag weakly, so a pending request does not keep it alive. The value
    // is tested as well, because GeneratedAlive hands out shared ownership and the flag can then
    // outlive the scene.
    return [weak = std::weak_ptr<bool>(alive), fn](const std::shared_ptr<Resource>& res) {
        if (const auto a = weak.lock(); a && *a) fn(res);
    };
}

}  // namespace

Scene::Scene(Quadtree* quadtree) : m_quadtree(quadtree) {}

// Clears the flag and takes nothing down: the terrain entity, the static NavInstance and the
// light-map table entries are removed by UnloadScene, which has to run before this.
Scene::~Scene() { *m_alive = false; }

float Scene::_GetResWeightByType(int eStep) {
    // A step outside 0 to 7, MLS_UNKNOW included, weighs nothing instead of reading past the
    // table.
    if (eStep < 0 || eStep > MLS_LOAD_NAVMESH) return 0.0f;
    return kWeights[eStep];
}

bool Scene::LoadScene(std::shared_ptr<SceneData> scenedata, std::shared_ptr<LoadProcessInfo> loadProcess,
                      int iCurLightmapIndex) {
    Helper::PrintMemoryInfo("Start LoadScene");
    // A scene that is already loaded ignores the new arguments and reports success.
    if (IsLoaded()) return true;
    m_sceneData = std::move(scenedata);
    m_camera = stage::CameraView::Main(stage::World::GetInstance());
    m_loadProcess = std::move(loadProcess);
    m_mapStrategy = std::make_unique<SceneStrategy>(static_cast<SceneStrategyType>(m_sceneData->uSceneStrategyType),
                                                    0.0f, m_sceneData, m_quadtree);
    // The load process is optional; it is tested for null wherever this file uses it.
    if (m_loadProcess) {
        m_loadProcess->fPercent = 0.0f;
        m_loadProcess->m_bDone = false;
    }
    m_fLoadTime = 0.0f;
    CurTimeLightMapIdx = iCurLightmapIndex;
    CurTransType = 0;
    return _CreateSceneCfg();
}

void Scene::SetStepText(const char* text) {
    if (m_loadProcess)
        m_loadProcess->strCurInfo = text;
    else
        DebugCustom::LogError("m_loadProcess == null ");
}

std::shared_ptr<ResInfo> Scene::StepInfo(std::int32_t resId) {
    // The catalogue logs a missing number. Without a descriptor the step
    // could never complete and the loading screen would stay up: the caller
    // completes it as failed.
    return ResInfosResource::GetResInfo(static_cast<std::uint32_t>(resId));
}

bool Scene::_CreateSceneCfg() {
    Helper::PrintMemoryInfo("_CreateSceneCfg");
    SetStepText("加载地图配置");
    LogOther("开始加载地图配置!!!");
    if (m_sceneData->m_bAutoGenerateMap) {
        // The generating branch takes over the whole load and reports back through
        // CallbackGenMapCreated, so the steps below are not started. Without a branch the error is
        // logged and the map loads from its configuration like any other.
        if (const SceneManager::GenMapBranch& branch = SceneManager::GetInstance().m_AutoMapGenerator) {
            branch(*this);
            return true;
        }
        DebugCustom::LogError("m_AutoMapGenerator Null");
    }
    const std::shared_ptr<ResInfo> info = StepInfo(m_sceneData->iSceneCfgResID);
    if (!info) {
        // Without a descriptor no callback would come, so the configuration counts as done and the
        // other steps start from here. The region is marked open, as it is after a real load.
        m_bSceneCfgLoaded = true;
        m_bCurRegionLoaded = false;
        StartSteps();
        return true;
    }
    ResourceManagerFactory::LoadResource(
        info, Guarded(m_alive, [this](const std::shared_ptr<Resource>& r) { OnSceneCfgLoaded(r); }));
    return true;
}

void Scene::OnSceneCfgLoaded(const std::shared_ptr<Resource>& res) {
    auto cfgRes = std::dynamic_pointer_cast<SceneCfgResource>(res);
    if (!cfgRes) return;
    Helper::PrintMemoryInfo("OnSceneCfgLoaded 1");
    // Kept before the steps start, since OnTerrainLoaded reads the terrain's light-map index
    // through it.
    m_rescfg = cfgRes;
    const SceneCfg* cfg = cfgRes->GetSceneCfg();
    if (cfg == nullptr) return;
    cfg->ApplyData(m_camera, GlobleConfig::s_MainLight.Get());
    cfg->ApplyRenderSetting();
    std::vector<MapPoint>* points = nullptr;
    cfg->ApplyMapPoint(points);
    // The scene keeps only a pointer to the points, which is why UnloadScene sets it to null.
    m_listMapPoints = points;
    if (!m_mapStrategy) return;
    m_mapStrategy->BuildFromSceneCfg(cfgRes);
    m_bSceneCfgLoaded = true;
    // Opens the region step, which starts out as done. Update closes it once the quadtree reports
    // its first load finished.
    m_bCurRegionLoaded = false;
    Helper::PrintMemoryInfo(" AStar.Init 1");
    Helper::PrintMemoryInfo(" AStar.Init 2");
    StartSteps();
    LogOther("succeeded to load scene config!!!");
    Helper::PrintMemoryInfo("OnSceneCfgLoaded 2");
}

// A step may complete inside its own call. The region flag was cleared before this runs, so
// IsLoaded is still false throughout and the loaded callback cannot fire halfway through the list.
void Scene::StartSteps() {
    _CreateLightMap();
    _CreateNavMeshData();
    _CreateSkyBox();
    _CreateTerrainBase();
    _CreateNecessary();
    _CreateBigMiniMap();
}

void Scene::_CreateNavMeshData() {
    // A resource number of -1 means the scene has no navigation data, and the step is done at
    // once.
    if (!m_sceneData || m_sceneData->iNavMeshDataResID == -1) {
        m_bNavMeshDataLoaded = true;
        CheckCallBackWhenSceneLoaded();
        return;
    }
    auto info = ResInfosResource::GetResInfo(static_cast<std::uint32_t>(m_sceneData->iNavMeshDataResID));
    if (!info) {
        DebugCustom::LogError("res == null ");
    } else {
        m_resNavRes = ResourceManagerFactory::LoadResource(
            info, Guarded(m_alive, [this](const std::shared_ptr<Resource>& r) { OnNavMeshDataLoaded(r); }));
    }
    SetStepText("加载光照图");
    LogOther("开始加载光照图!!!");
}

void Scene::OnNavMeshDataLoaded(const std::shared_ptr<Resource>& res) {
    m_bNavMeshDataLoaded = true;
    stage::NavigationService& nav = stage::NavigationService::GetInstance();
    // NavInstance is static and so shared by all scenes: what an earlier load added is removed
    // before the new data goes in, or both would stay registered.
    if (NavInstance.Valid()) nav.Remove(NavInstance);
    NavInstance = {};
    const auto navRes = std::dynamic_pointer_cast<NavMeshResource>(res);
    // A resource of another type, or one without data, leaves NavInstance invalid; the step still
    // counts as done, because its flag was set at the top.
    if (navRes && navRes->GetNavMeshData()) {
        NavInstance = nav.Add(navRes->GetNavMeshData());
        if (!NavInstance.Valid()) DebugCustom::LogError("Nav Data Invalid");
    }
    CheckCallBackWhenSceneLoaded();
}

void Scene::_CreateSkyBox() {
    if (!m_sceneData) DebugCustom::LogError("m_sceneData == null ");
    // A scene without a sky box clears the one in SceneLook, so that the previous scene's sky does
    // not stay. The missing-descriptor case further down completes the step but leaves the current
    // sky as it is.
    if (!m_sceneData || m_sceneData->iSkyBoxMaterialResID == -1) {
        m_bSkyBoxLoaded = true;
        stage::SceneLook::GetInstance().skybox.reset();
        CheckCallBackWhenSceneLoaded();
        return;
    }
    SetStepText("加载天空盒");
    LogOther("开始加载天空盒!!!");
    auto info = StepInfo(m_sceneData->iSkyBoxMaterialResID);
    if (!info) {
        m_bSkyBoxLoaded = true;
        CheckCallBackWhenSceneLoaded();
        return;
    }
    m_SkyBoxres = ResourceManagerFactory::LoadResource(
        info, Guarded(m_alive, [this](const std::shared_ptr<Resource>& r) { OnSkyBoxLoaded(r); }));
}

void Scene::OnSkyBoxLoaded(const std::shared_ptr<Resource>& /*res*/) {
    if (m_SkyBoxres) {
        // The material can only be reached through a MaterialHolder component, so an object is
        // made just to read the first entry and is destroyed in the same call.
        if (stage::SceneNode* obj = m_SkyBoxres->Instantiate()) {
            const MaterialHolder* holder = obj->GetComponent<MaterialHolder>();
            if (holder != nullptr && !holder->arrMaterials.empty())
                stage::SceneLook::GetInstance().skybox = holder->arrMaterials.front();
            stage::World::GetInstance().DestroyImmediate(obj);
        }
        m_bSkyBoxLoaded = true;
        LogOther("完成加载天空盒!!!");
    }
    CheckCallBackWhenSceneLoaded();
}

void Scene::_CreateTerrainBase() {
    if (!m_sceneData) {
        DebugCustom::LogError("m_sceneData == null ");
        return;
    }
    if (m_sceneData->iTerrainResID == -1) {
        m_bTerrainLoaded = true;
        CheckCallBackWhenSceneLoaded();
        return;
    }
    LogOther("开始加载地形!!!");
    SetStepText("加载地形");
    // Only tests that the descriptor exists. The entity below is created from the resource number,
    // and with an unknown number the step is completed here instead.
    if (!StepInfo(m_sceneData->iTerrainResID)) {
        m_bTerrainLoaded = true;
        CheckCallBackWhenSceneLoaded();
        return;
    }
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_eResType = eRT_Terrain;
    info->m_nResID = static_cast<std::uint32_t>(m_sceneData->iTerrainResID);
    info->m_vPos = {0.0f, 0.0f, 0.0f};
    info->m_bCastShadow = false;
    info->m_bReceShadow = true;
    std::weak_ptr<bool> alive = m_alive;
    m_entTerrain = EntityManager::CreateEntity(
        eTerrainEntity,
        [this, alive](Entity* e, const std::any&) {
            // The same test as in Guarded, written out because an entity callback has a different
            // signature from a resource callback.
            if (const auto a = alive.lock(); a && *a) OnTerrainLoaded(e);
        },
        info);
}

void Scene::OnTerrainLoaded(Entity* entity) {
    auto* terrain = dynamic_cast<TerrainEntity*>(entity);
    const SceneCfg* cfg = m_rescfg ? m_rescfg->GetSceneCfg() : nullptr;
    if (terrain != nullptr && cfg != nullptr) {
        // A configuration without a rendersetting block leaves the terrain's own light-map index
        // alone, and the step still completes.
        if (const RenderSettingData* rs = cfg->GetRenderSettingBoxData())
            terrain->SetLightMapIndex(rs->m_nTerrainLightIndex);
        m_bTerrainLoaded = true;
        LogOther("完成加载地形!!!");
    }
    CheckCallBackWhenSceneLoaded();
}

// Closes the steps a generated map does not load by itself, then requests the necessary resources.
// With an empty listRess the check here already passes and runs the loaded callback; otherwise the
// callback waits until the listed numbers are in.
void Scene::CallbackGenMapCreated() {
    m_bNavMeshDataLoaded = true;
    m_bCurRegionLoaded = true;
    m_bTerrainLoaded = true;
    m_bSkyBoxLoaded = true;
    m_bSceneCfgLoaded = true;
    m_bLightMapLoaded = true;
    CheckCallBackWhenSceneLoaded();
    _CreateNecessary();
}

void Scene::_CreateNecessary() {
    if (!m_sceneData) return;
    m_ressLst.clear();
    // This set holds the numbers that are finished, whether loaded or given up. IsLoaded compares
    // its size with the count of distinct listed numbers.
    m_necessaryIds.clear();
    for (std::uint32_t id : m_sceneData->listRess) {
        if (m_necessaryIds.count(id) != 0) continue;
        std::shared_ptr<ResInfo> info = StepInfo(static_cast<std::int32_t>(id));
        if (!info) {
            // A number without a descriptor counts as finished but adds nothing to m_ressLst;
            // otherwise the two sizes in IsLoaded could never match.
            m_necessaryIds.insert(id);
            continue;
        }
        info->resLoadPriority = eRLP_TimeCritical;
        ResourceManagerFactory::LoadResource(
            info, Guarded(m_alive, [this](const std::shared_ptr<Resource>& r) { OnLoadedNecessary(r); }));
    }
    CheckCallBackWhenSceneLoaded();
}

void Scene::OnLoadedNecessary(const std::shared_ptr<Resource>& res) {
    if (!res || !res->GetResInfo()) return;
    // A number listed twice can be requested twice before the first answer arrives. The search
    // here and the set below make the second delivery harmless.
    if (std::find(m_ressLst.begin(), m_ressLst.end(), res) == m_ressLst.end()) m_ressLst.push_back(res);
    m_necessaryIds.insert(res->GetResInfo()->nResID);
    LogOther("完成加载必要模型!!!");
    CheckCallBackWhenSceneLoaded();
}

void Scene::_CreateBigMiniMap() {
    if (m_sceneData && m_sceneData->iBigMiniMapResID >= 0) {
        LogOther(("Load BigMiniMap!!! ResId=" + std::to_string(m_sceneData->iBigMiniMapResID)).c_str());
        SetStepText("开始加载大地图");
        auto info = ResInfosResource::GetResInfo(static_cast<std::uint32_t>(m_sceneData->iBigMiniMapResID));
        m_resBigMiniMap = ResourceManagerFactory::LoadResource(
            info, Guarded(m_alive, [this](const std::shared_ptr<Resource>& r) { onBigMiniMapLoaded(r); }));
        // With a request under way its callback completes the step. A negative number, or a
        // request that returned nothing, falls through and completes it here.
        if (m_resBigMiniMap) return;
    }
    m_bMiniMapLoaded = true;
    CheckCallBackWhenSceneLoaded();
}

void Scene::onBigMiniMapLoaded(const std::shared_ptr<Resource>& /*res*/) {
    SetMiniMapTex(nullptr);
    m_bMiniMapLoaded = true;
    CheckCallBackWhenSceneLoaded();
}

void Scene::SetMiniMapTex(std::shared_ptr<stage::PixelImage> tex) {
    // A generated map takes the texture it is given. For other maps the argument is ignored and
    // the first texture of the loaded minimap resource is used, or none when there is no such
    // resource or it is empty.
    if (m_sceneData && m_sceneData->m_bAutoGenerateMap) {
        m_bMiniMapTex = std::move(tex);
        return;
    }
    const auto lm = std::dynamic_pointer_cast<LightMapResource>(m_resBigMiniMap);
    m_bMiniMapTex = lm && !lm->GetTex().empty() ? lm->GetTex().front() : nullptr;
}

bool Scene::IsLoaded() const {
    if (!m_sceneData) return false;
    // Turned into a set so that repeats count once: 7, 7, 9 needs two finished numbers, not three.
    // The navigation and big-minimap flags are not part of the test, so those two may still be
    // loading when this turns true.
    std::set<std::uint32_t> listed(m_sceneData->listRess.begin(), m_sceneData->listRess.end());
    return m_bTerrainLoaded && m_bSceneCfgLoaded && m_bSkyBoxLoaded && m_bLightMapLoaded && m_bCurRegionLoaded &&
           m_necessaryIds.size() == listed.size();
}

void Scene::SetCallBackWhenSceneLoaded(CallbackWhenSceneLoaded callback) {
    // The first registration stands until it has run; a later one is dropped with a warning.
    if (m_CallbackWhenSceneLoaded) {
        DebugCustom::LogWarning("当前场景已经注册了回调函数");
        return;
    }
    m_CallbackWhenSceneLoaded = std::move(callback);
}

void Scene::CheckCallBackWhenSceneLoaded() {
    Entity::NoteSceneLoadStep();
    if (!IsLoaded() || !m_CallbackWhenSceneLoaded) return;
    // Moved out and cleared before the call, so a check made from inside the callback cannot run
    // it a second time, and the callback may register a new one.
    CallbackWhenSceneLoaded callback = std::move(m_CallbackWhenSceneLoaded);
    m_CallbackWhenSceneLoaded = nullptr;
    callback();
    SceneManager::GetInstance().UnSetCallBackWhenSceneLoaded();
}

// Needs m_sceneData, which Update has tested. With configuration, terrain and sky box in, the
// light map half downloaded, navigation not begun and one of three necessary resources finished,
// the sum is 0.05 + 0.15 + 0.15 + 0.15 + 0.125 + 0 + 0.05 = 0.675.
float Scene::LoadPercent() const {
    auto term = [](const std::shared_ptr<Resource>& res, bool done, float w) {
        if (done) return w;
        return res ? res->GetDownLoadProcess() * w : 0.0f;
    };
    float p = _GetResWeightByType(MLS_BENGIN);
    p += m_rescfg || m_bSceneCfgLoaded ? term(m_rescfg, m_bSceneCfgLoaded, 0.15f) : 0.0f;
    p += term(m_resLightMap, m_bLightMapLoaded, _GetResWeightByType(MLS_LOAD_LIGHTMAP));
    p += term(m_resNavRes, m_bNavMeshDataLoaded, _GetResWeightByType(MLS_LOAD_NAVMESH));
    if (m_bTerrainLoaded) {
        p += _GetResWeightByType(MLS_LOAD_TERRAIN);
    } else if (const Entity* t = m_entTerrain != 0 ? EntityManager::GetEntity(m_entTerrain, true) : nullptr) {
        p += t->GetDownLoadProcess() * _GetResWeightByType(MLS_LOAD_TERRAIN);
    }
    p += term(m_SkyBoxres, m_bSkyBoxLoaded, _GetResWeightByType(MLS_LOAD_SKYBOX));
    const std::set<std::uint32_t> listed(m_sceneData->listRess.begin(), m_sceneData->listRess.end());
    const float w = _GetResWeightByType(MLS_LOAD_NECESSARY);
    // An empty list gives the full share and also avoids a division by zero.
    p += listed.empty() ? w : w * static_cast<float>(m_necessaryIds.size()) / static_cast<float>(listed.size());
    return p;
}

void Scene::Update(float /*fTime*/, float fDTime) {
    if (!m_sceneData) return;
    if (!IsLoaded()) {
        float percent = LoadPercent();
        if (!m_bCurRegionLoaded && m_quadtree != nullptr) {
            percent += _GetResWeightByType(MLS_LOAD_CURREGION) * m_quadtree->GetFirstLoadProcess();
            if (m_quadtree->IsFirstLoaded()) {
                m_bCurRegionLoaded = true;
                CheckCallBackWhenSceneLoaded();
            } else if (m_mapStrategy) {
                // The region is built only by these calls, so the quadtree's first load moves
                // forward one Update at a time until it reports that it is finished.
                m_mapStrategy->RebuildSceneEntity(fDTime);
            }
        }
        if (m_loadProcess) m_loadProcess->fPercent = percent;
        // Returns even when the region has just completed the load; the work for a loaded scene
        // begins with the next Update.
        return;
    }
    if (m_loadProcess) m_loadProcess->fPercent = 1.0f;
    if (m_mapStrategy) m_mapStrategy->RebuildSceneEntity(fDTime);
    if (m_loadProcess && !m_loadProcess->m_bDone) {
        if (WaitForNecessary(fDTime)) return;
        // m_fLoadTime grows only after the scene is loaded, and time spent in WaitForNecessary
        // counts towards it. With a minimum of 1.0 and frames of 0.4 it goes 0.4, 0.8, 1.2, so
        // three frames are held and the fourth goes on.
        if (m_fLoadTime < m_sceneData->fMinLoadTime) {
            m_fLoadTime += fDTime;
            return;
        }
    }
    // LightMapLoaded is not the step flag m_bLightMapLoaded. While it is false the loading screen
    // stays up, yet the calls below still run on each Update.
    if (LightMapLoaded && m_loadProcess) m_loadProcess->m_bDone = true;
    UpdateMapSound(fDTime);
    UpdateLightMaps();
}

bool Scene::WaitForNecessary(float fDTime) {
    for (const std::shared_ptr<Resource>& res : m_ressLst) {
        const std::uint32_t id = res->GetResInfo()->nResID;
        // Skips resources listed as dynamic and those that something besides the scene already
        // holds. GetResInfo cannot be null here, as OnLoadedNecessary turns such resources away.
        if (m_sceneData->listRessDyn.count(id) != 0 || res->GetRef() > 1) continue;
        m_fLoadTime += fDTime;
        // Returning at the first resource still waiting adds the frame's time once. When the
        // maximum has passed, the loop runs on and the wait ends even if resources are still
        // unused.
        if (m_fLoadTime < m_sceneData->fMaxLoadTime) return true;
    }
    return false;
}

void Scene::UpdateMapSound(float fDTime) {
    const std::vector<std::uint32_t>& sounds = m_sceneData->listSounds;
    if (sounds.empty()) return;
    SceneSound& sound = SceneSound::Slots();
    // 0xFFFFFFFF stands for no sound. While the sound's entity is still starting or playing the
    // method returns, so the pause below is counted only in silence.
    if (m_curSoundHandler != 0xFFFFFFFFu) {
        if (Entity* e = EntityManager::GetEntity(m_curSoundHandler, false)) {
            if (!e->IsInited()) return;
            if (sound.isPlaying && sound.isPlaying(*e)) return;
        }
    }
    m_fTimeIntelVal -= fDTime;
    if (m_fTimeIntelVal > 0.0f) return;
    if (sound.stop && m_curSoundHandler != 0xFFFFFFFFu) sound.stop(m_curSoundHandler);
    m_curSoundHandler = 0xFFFFFFFFu;
    GameSet::Reseed();
    const std::uint32_t id = sounds[static_cast<std::size_t>(GameSet::random.Range(0, static_cast<int>(sounds.size())))];
    // When as many sounds have been played as are listed, a new round begins, and the last sound
    // of the old round may come first in it.
    if (m_setPlayedSoundID.size() >= sounds.size()) m_setPlayedSoundID.clear();
    // A sound already heard in this round ends the call with the pause still used up, so the next
    // Update draws again.
    if (m_setPlayedSoundID.count(id) != 0) return;
    m_setPlayedSoundID.insert(id);
    if (sound.play) m_curSoundHandler = sound.play(id, eSG_BG, 1.0f, false);
    m_fTimeIntelVal = stage::ChanceSource::GetInstance().Range(GlobleConfig::s_fIntervalRandomMin,
                                                               GlobleConfig::s_fIntervalRandomMax);
}

// Reads m_quadtree without a test; UpdateCurSceneBlock checks it before either use.
Scene::RecordsStamp Scene::RecordsNow() const {
    return RecordsStamp{m_quadtree->GetmScenEntitiesObjs().size(), Entity::Changes(),
                        stage::World::GetInstance().TreeVersion()};
}

bool Scene::BlockSearchStands(const stage::Vector3& vPos) const {
    const BlockSearchMemo& m = m_blockMemo;
    return m.valid && m.pos == vPos && m.records == RecordsNow() && m.model == CurSceneModel &&
           m.name == CurSceneBlockName;
}

const std::string& Scene::UpdateCurSceneBlock(const stage::Vector3& vPos) {
    if (m_quadtree == nullptr) return CurSceneBlockName;
    if (BlockSearchStands(vPos)) return CurSceneBlockName;
    const Entity* const modelBefore = CurSceneModel;
    bool renamed = false;
    // Goes through all the records without stopping, so where blocks overlap the last match gives
    // the model and the name. Outside every block both keep their last values.
    for (const EntityMonoInfo& record : m_quadtree->GetmScenEntitiesObjs()) {
        Entity* e = record.GetEntity();
        if (e == nullptr || !e->IsInited()) continue;
        const stage::Vector3 mn = record.info->m_bound.Min(), mx = record.info->m_bound.Max();
        // Height is ignored and the edges do not count: in a box from 0 to 10 in x, a position at
        // 10 is outside.
        if (!(vPos.x > mn.x && vPos.x < mx.x && vPos.z > mn.z && vPos.z < mx.z)) continue;
        CurSceneModel = e;
        const std::string& name = record.info->m_strName.Value();
        if (name == CurSceneBlockName) continue;
        // The cached area search belongs to the block being left; dropping it makes Search look
        // under the new model.
        search.Reset();
        CurSceneBlockName = name;
        renamed = true;
        // Light maps are switched only when a set is already held for the new block.
        if (LoadedLightMap.Find(name) != nullptr) DoTranslateLightMap(true);
    }
    // A search that renamed (two overlapping blocks rename twice a search)
    // or moved the model is run again; one that changed nothing is kept.
    m_blockMemo.valid = !renamed && modelBefore == CurSceneModel;
    if (m_blockMemo.valid) {
        m_blockMemo.pos = vPos;
        m_blockMemo.records = RecordsNow();
        m_blockMemo.model = CurSceneModel;
        if (m_blockMemo.name != CurSceneBlockName) m_blockMemo.name = CurSceneBlockName;
    }
    return CurSceneBlockName;
}

std::optional<stage::Bounds> Scene::PlacedExtent() const {
    if (m_quadtree == nullptr) return std::nullopt;
    std::optional<stage::Bounds> extent;
    for (const EntityMonoInfo& record : m_quadtree->GetmScenEntitiesObjs()) {
        if (record.info == nullptr) continue;
        // Starts from the first record's box rather than an empty one at the origin, which would
        // stretch the extent to include 0, 0.
        if (!extent) {
            extent = record.info->m_bound;
        } else {
            extent->Encapsulate(record.info->m_bound);
        }
    }
    return extent;
}

AreaSearch* Scene::Search() {
    stage::SceneNode* obj = CurSceneModel != nullptr ? CurSceneModel->GetObject() : nullptr;
    if (obj == nullptr) return nullptr;
    // Looked up once and kept until a change of block or an unload resets it.
    if (!search) search = stage::ComponentRef<AreaSearch>(obj->GetComponentInChildren<AreaSearch>());
    return search.Get();
}

std::string Scene::GetTerrainLayer(const stage::Vector3& vPos, stage::SceneNode*& go, std::int32_t& iBuildID,
                                   AreaSearch::ColliderType& contrlType) {
    AreaSearch* area = Search();
    // Without an area search the three output arguments keep whatever the caller put in them.
    return area != nullptr ? area->GetTerrainLayerName(vPos, go, iBuildID, contrlType) : std::string();
}

void Scene::GetTerrainLayerInfos(const stage::Vector3& vPos, std::vector<const AreaSearch::ColliderAreaData*>& zoneInfos,
                                 const AreaSearch::TerrainLayerInfo*& terrainLayerInfo) {
    if (AreaSearch* area = Search()) area->GetTerrainLayerInfos(vPos, zoneInfos, terrainLayerInfo);
}

bool Scene::IsBlockInBlockSpace(std::int32_t blockx, std::int32_t blockz) const {
    return m_bSceneCfgLoaded && AStar::IsBlock(blockx, blockz);
}

void Scene::SetSceneCacheTime(bool bCache, float fCacheTime) {
    if (m_quadtree != nullptr) m_quadtree->SetSceneCacheTime(bCache, fCacheTime);
}

float Scene::GetTerrainHeight(float x, float z) const {
    if (!IsLoaded() || !m_rescfg) return 0.0f;
    // Scene configurations hold no heights block: without one the height is 0.
    const SceneCfg* cfg = m_rescfg->GetSceneCfg();
    if (cfg == nullptr || cfg->GetTerrainHeightData() == nullptr) return 0.0f;
    return m_rescfg->InterpolTerrainHeight(x, z);
}

const CamBlendSkyBoxData* Scene::GetCamBlendSkyBoxData() const {
    const SceneCfg* cfg = m_rescfg ? m_rescfg->GetSceneCfg() : nullptr;
    return cfg != nullptr ? cfg->GetCamBlendSkyBoxData() : nullptr;
}

void Scene::UnloadHeld(std::shared_ptr<Resource>& res) {
    if (res) ResourceManagerFactory::UnLoadResource(res);
    res.reset();
}

bool Scene::UnloadScene() {
    Helper::PrintMemoryInfo("Before UnloadScene");
    AStar::Release();
    if (SceneSound::Slots().stop && m_curSoundHandler != 0xFFFFFFFFu) SceneSound::Slots().stop(m_curSoundHandler);
    m_curSoundHandler = 0xFFFFFFFFu;
    m_setPlayedSoundID.clear();
    if (m_entTerrain != 0) EntityManager::DeleteEntity(m_entTerrain, true);
    m_entTerrain = 0;
    // The table is emptied before the resource that filled it is released, and is left alone when
    // this scene had no light map.
    if (m_resLightMap) stage::LightMapTable::GetInstance().SetEntries({});
    UnloadHeld(m_resLightMap);
    UnloadHeld(m_resBigMiniMap);
    UnloadHeld(m_resNavRes);
    UnloadHeld(m_resMonsterCfg);
    // The strategy was built from the configuration, so it is torn down before that resource is
    // released.
    if (m_mapStrategy) m_mapStrategy->Destroy();
    // UnloadHeld takes a reference to a pointer to Resource, to which the derived m_rescfg cannot
    // bind, so it is moved into a local of that type first.
    std::shared_ptr<Resource> cfg = std::move(m_rescfg);
    UnloadHeld(cfg);
    UnloadHeld(m_SkyBoxres);
    for (std::shared_ptr<Resource>& res : m_ressLst) UnloadHeld(res);
    m_ressLst.clear();
    m_necessaryIds.clear();
    EntityManager::ImpDeleteEntity();
    if (m_loadProcess) {
        m_loadProcess->fPercent = 0.0f;
        m_loadProcess->m_bDone = false;
    }
    m_fLoadTime = 0.0f;
    // From here on IsLoaded is false and Update returns at once.
    m_sceneData.reset();
    UnLoadAllLightMaps();
    CurSceneBlockName.clear();
    CurSceneModel = nullptr;
    search.Reset();
    // Both memos hold raw pointers or stamps from this scene. Left valid, they could match a later
    // entity at the same address and skip a pass that is needed.
    m_blockMemo.valid = false;
    m_lightMapMemo.valid = false;
    m_listMapPoints = nullptr;
    if (NavInstance.Valid()) stage::NavigationService::GetInstance().Remove(NavInstance);
    NavInstance = {};
    Helper::PrintMemoryInfo("After UnloadScene");
    return true;
}
