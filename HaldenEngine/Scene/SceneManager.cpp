/*
 * Carries out scene changes in two steps and answers questions about the current scene. GoScene
 * only records the wanted id, load info and light-map index; the next SingletonUpdate lets
 * _GoOhterScene unload the old scene and call LoadScene. That needs a row stored earlier through
 * FillSceneData, and builds a Scene over the quadtree owned here. While a change is pending
 * m_bChangingMap keeps IsLoaded false. Entities and shaders reach the scene state through the
 * callbacks set in the constructor.
 */
#include "HaldenEngine/Scene/SceneManager.h"

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "HaldenEngine/Scene/Quadtree.h"
#include "HaldenEngine/Scene/Scene.h"
#include "HaldenEngine/Scene/SceneCfg.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/core/ChanceSource.h"
#include "Stage/core/FrameClock.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Data/DataBlockFactoryManager.h"
#include "Utilites/Data/eDBType.h"
#include "Utilites/Logging/DebugCustom.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kGroundMask = 0x40000000u;  // layer 30
constexpr std::uint32_t kDefaultMask = 1u;

}  // namespace

SceneManager::SceneManager() : Singleton(true), m_quadtree(std::make_unique<Quadtree>()) {
    EntityManager::Init();
    // The seams of the entities: the ground under a model, whether the world
    // is loaded (placements wait for it), and the current scene's camera block.
    Entity::SetGroundHeight([](float x, float z) { return GetTerrainHeight({x, 0.0f, z}); });
    DynamicEntity::SetSceneLoaded([] { return GetInstance().IsLoaded(); });
    // Two different misses reach ShaderManager: false means there is no scene, while true with a
    // null block means the scene has no camera data, and only the second is logged there.
    ShaderManager::SetCameraBlockSource([](const CamBlendSkyBoxData*& block) {
        const Scene* scene = GetInstance().GetCurScene();
        if (scene == nullptr) return false;
        block = scene->GetCamBlendSkyBoxData();
        return true;
    });
    InitMeshGenrator();
}

// May run again: an earlier branch is cleared when no generator is found. The stored function
// captures this, so a copy must not outlive the manager.
void SceneManager::InitMeshGenrator() {
    m_genMap->InitMeshGenrator();
    if (!m_genMap->m_AutoMapGenerator) {
        m_AutoMapGenerator = nullptr;
        return;
    }
    m_AutoMapGenerator = [this](Scene& scene) { m_genMap->LoadGeneratedScene(scene); };
}

SceneManager::~SceneManager() {
    // The scene uses the tree; it goes first.
    m_curScene.reset();
}

bool SceneManager::InitModule() {
    InitDataBlock();
    return true;
}

void SceneManager::InitDataBlock() { SceneCfg::RegisterDataBlocks(DataBlockFactoryManager::GetInstance()); }

void SceneManager::UnInitDataBlock() {
    DataBlockFactoryManager& r = DataBlockFactoryManager::GetInstance();
    r.UnRegEntityFactory("lights", eDB_Lights);
    r.UnRegEntityFactory("shadow", eDB_Shadow);
    r.UnRegEntityFactory("cameradata", eDB_CameraData);
    r.UnRegEntityFactory("entityList", eDB_EntityList);
    r.UnRegEntityFactory("rendersetting", eDB_RenderSetting);
    r.UnRegEntityFactory("block", eDB_Block);
    r.UnRegEntityFactory("heights", eDB_Heights);
    r.UnRegEntityFactory("mapPoint", eDB_MapPoint);
    DataBlockFactoryManager::ResetInstance();
}

bool SceneManager::UnInitModule() {
    UnloadAllScene();
    EntityManager::Shutdown();
    UnInitDataBlock();
    m_iCurSceneID = kNoScene;
    m_iLastSceneID = kNoScene;
    return true;
}

void SceneManager::FillSceneData(std::shared_ptr<SceneData> data) {
    if (!data) return;
    m_mapSceneData.Add(data->nMapID, std::move(data));
}

// The first node given for an id is stored and takes that id as its index. A later node does not
// replace it; if its own index differs, it gets the stored node as an in-neighbour.
void SceneManager::FillMapNode(std::uint32_t id, std::shared_ptr<GraphNode> node) {
    if (!node) return;
    std::shared_ptr<GraphNode> stored;
    if (!m_mapGraph.TryGetValue(id, stored)) {
        node->index = id;
        m_mapGraph.Set(id, std::move(node));
        return;
    }
    if (stored->index != node->index) node->inNeighbors.push_back(stored);
}

std::shared_ptr<GraphNode> SceneManager::GetMapNode(std::uint32_t id) const {
    std::shared_ptr<GraphNode> node;
    m_mapGraph.TryGetValue(id, node);
    return node;
}

// Empties only the row table; the current Scene object stays, but LoadScene fails until
// FillSceneData adds rows again.
bool SceneManager::UnloadAllScene() {
    m_mapSceneData.Clear();
    return true;
}

// Returns true without checking that the id has a row. Repeated calls before the next pass
// overwrite the load info and light-map index, so these belong to the last request.
bool SceneManager::GoScene(std::uint32_t uSceneID, std::shared_ptr<LoadProcessInfo> loadpro, int iCurLightmap) {
    m_iSceneRequests.push_back(uSceneID);
    m_bChangingMap = true;
    CurLightmapIndex = iCurLightmap;
    m_vTempLoadProcess = std::move(loadpro);
    return true;
}

// The change runs first, so a newly built scene gets its first update in the same pass. Update
// does not start pending changes.
void SceneManager::SingletonUpdate(float fTime, float fDTime) {
    _GoOhterScene();
    if (m_curScene) m_curScene->Update(fTime, fDTime);
}

void SceneManager::Update(float fTime, float fDTime) {
    if (m_curScene) m_curScene->Update(fTime, fDTime);
}

void SceneManager::_GoOhterScene() {
    if (!m_bChangingMap || m_iSceneRequests.empty()) return;
    // Both ids move before LoadScene, which finds its row by m_iCurSceneID. Only the newest
    // request counts: from scene 3 with requests 5 and 7, last becomes 3, current becomes 7 and 5
    // is never loaded.
    m_iLastSceneID = m_iCurSceneID;
    m_iCurSceneID = m_iSceneRequests.back();
    if (m_curScene) m_curScene->UnloadScene();
    // When the row is missing, the old Scene object, already unloaded, stays in m_curScene while
    // m_iCurSceneID holds the new id. The flag is cleared either way, so a failed load is not
    // retried.
    if (!LoadScene(m_vTempLoadProcess))
        DebugCustom::LogError("LoadScene--" + std::to_string(m_iCurSceneID) + "  fail!");
    m_bChangingMap = false;
    Entity::NoteSceneLoadStep();
    m_iSceneRequests.clear();
}

bool SceneManager::LoadScene(std::shared_ptr<LoadProcessInfo> loadproce) {
    const std::shared_ptr<SceneData> row = GetMapData(m_iCurSceneID);
    if (!row) return false;
    m_curScene = std::make_unique<Scene>(m_quadtree.get());
    // Set before loading starts, so it is in place if the load finishes inside the call. The
    // manager keeps it for later scenes too.
    if (m_CallbackWhenSceneLoaded) m_curScene->SetCallBackWhenSceneLoaded(m_CallbackWhenSceneLoaded);
    return m_curScene->LoadScene(row, std::move(loadproce), CurLightmapIndex);
}

bool SceneManager::IsLoaded() const { return !m_bChangingMap && m_curScene && m_curScene->IsLoaded(); }

// Leaves the Scene object in place, so GetCurScene still returns it; ClearSceneInfo destroys it
// and resets the ids.
bool SceneManager::UnloadScene() {
    if (m_curScene) m_curScene->UnloadScene();
    return true;
}

void SceneManager::ClearSceneInfo() {
    m_iCurSceneID = kNoScene;
    m_iLastSceneID = kNoScene;
    m_curScene.reset();
}

std::shared_ptr<SceneData> SceneManager::GetMapData(std::uint32_t iSceneID) const {
    std::shared_ptr<SceneData> row;
    m_mapSceneData.TryGetValue(iSceneID, row);
    return row;
}

// uH receives the depth iSize_D, not iSize_H. Without a row both outputs become 0.
bool SceneManager::GetCurMapSize(std::uint32_t& uW, std::uint32_t& uH) const {
    const std::shared_ptr<SceneData> row = GetMapData(m_iCurSceneID);
    uW = row ? static_cast<std::uint32_t>(row->iSize_W) : 0;
    uH = row ? static_cast<std::uint32_t>(row->iSize_D) : 0;
    return static_cast<bool>(row);
}

// A second callback is refused and the first kept, so the old one must be unset before another is
// set.
void SceneManager::SetCallBackWhenSceneLoaded(CallbackWhenSceneLoaded callback) {
    if (m_CallbackWhenSceneLoaded) {
        DebugCustom::LogError("m_CallbackWhenSceneLoaded != null ");
        return;
    }
    m_CallbackWhenSceneLoaded = std::move(callback);
}

void SceneManager::UnSetCallBackWhenSceneLoaded() {
    if (!m_CallbackWhenSceneLoaded) DebugCustom::LogWarning("m_CallbackWhenSceneLoaded == null ");
    m_CallbackWhenSceneLoaded = nullptr;
}

// Blocks are half a unit wide, so 3.7 gives 7; the cast cuts toward zero.
bool SceneManager::WorldSpaceToBlock(const stage::Vector2& WorldPos, std::int32_t& x, std::int32_t& y) {
    x = static_cast<std::int32_t>(WorldPos.x * 2.0f);
    y = static_cast<std::int32_t>(WorldPos.y * 2.0f);
    return true;
}

// Gives the centre of the block: 7 becomes 3.5 + 0.25 = 3.75, which WorldSpaceToBlock turns back
// into 7.
stage::Vector2 SceneManager::BlockToWorldSpace(std::int32_t x, std::int32_t y) {
    return {static_cast<float>(x) * 0.5f + 0.25f, static_cast<float>(y) * 0.5f + 0.25f};
}

bool SceneManager::IsBlockInBlockSpace(std::int32_t x, std::int32_t y) const {
    return m_curScene && m_curScene->IsBlockInBlockSpace(x, y);
}

const std::string& SceneManager::UpdateCurSceneBlockName(const stage::Vector3& vPos) {
    static const std::string none;
    return m_curScene ? m_curScene->UpdateCurSceneBlock(vPos) : none;
}

float SceneManager::GetTerrainHeight(const stage::Vector3& vPos) {
    stage::RayQuery q;
    // The ray runs from y 400 down to y -1100. A miss returns -1, which a caller cannot tell from
    // ground at that height.
    q.origin = {vPos.x, 400.0f, vPos.z};
    q.direction = {0.0f, -1.0f, 0.0f};
    q.maxDistance = 1500.0f;
    q.layerMask = kGroundMask;
    const auto hit = stage::CollisionWorld::Of(stage::World::GetInstance()).Raycast(q);
    return hit ? hit->point.y : -1.0f;
}

stage::Vector3 SceneManager::RandomPosInRange(const stage::Vector3& vecPos, float fRadius, float fMinRadius) {
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const stage::CollisionWorld& physics = stage::CollisionWorld::Of(stage::World::GetInstance());
    // A try counts only if its level ray hits something within 100 units and farther off than
    // fMinRadius. With limits 2 and 8, a hit at 12 gives a distance from 2 to 8, and a hit at 5
    // one from 2 to 5. After 60 failed tries, as in open space, vecPos itself is returned.
    for (int attempt = 0; attempt < 60; ++attempt) {
        const float dx = static_cast<float>(chance.Range(-180, 180));
        const float dz = static_cast<float>(chance.Range(-180, 180));
        const stage::Vector3 dir = stage::vec::Normalized(stage::Vector3(dx, 0.0f, dz));
        stage::RayQuery q;
        q.origin = vecPos;
        q.direction = dir;
        q.maxDistance = 100.0f;
        q.layerMask = kDefaultMask;
        const auto hit = physics.Raycast(q);
        if (hit && hit->distance > fMinRadius)
            return vecPos + dir * chance.Range(fMinRadius, std::min(hit->distance, fRadius));
    }
    return vecPos;
}

bool SceneManager::IsInValidRadius(const stage::Vector3& src, const stage::Vector3& dst, float radius) {
    return IsInValidRadius(src.x, src.z, dst.x, dst.z, radius);
}

bool SceneManager::IsInValidRadius(float srcX, float srcY, float tarX, float tarY, float radius) {
    return MathEx::FastDistance(srcX, srcY, tarX, tarY) <= radius * radius;
}

void SceneManager::TranslateLightMap(int iFrom, int iTo, int transType, int iLightTransTime) {
    LightTransTime = iLightTransTime;
    LightTransStartTime = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    if (m_curScene) m_curScene->TranslateLightMap(iFrom, iTo, transType);
}

stage::SceneNode* SceneManager::FindBakeDirLight() {
    stage::SceneNode* obj = stage::World::GetInstance().Find(GlobleConfig::BakeLightsForRender);
    if (obj == nullptr) return nullptr;
    stage::SceneNode* found = nullptr;
    // The loop does not stop at a match, so with several directional lights the last one listed
    // wins.
    for (stage::LightSource* light : obj->GetComponentsInChildren<stage::LightSource>())
        if (light->Type() == stage::LightType::Directional) found = light->Node();
    return found;
}
