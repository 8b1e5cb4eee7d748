/*
 * Builds, restores or reuses a generated map for a loading scene and plants its border objects.
 * LoadGeneratedScene remembers the scene and either keeps the standing map or starts a rebuild,
 * whose callback configures the generators, requests border bounds, saves the state and completes
 * the scene's steps. Planting waits until missing bounds are measured on temporary entities. The
 * callbacks share the current configuration, which must be set before bounds are requested.
 */
#include "HaldenEngine/Scene/GeneratedMapHost.h"

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Scene/AutoSceneMapInfos.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "HaldenEngine/Scene/SceneData.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kCreateFailed = 0xFFFFFFFFu;

template <typename T>
stage::ComponentRef<T> Take(stage::SceneNode* node) {
    return stage::ComponentRef<T>(node != nullptr ? node->GetComponent<T>() : nullptr);
}

// The user object travels in the entity's record. The load callbacks cast it to the exact type
// stored, a std::int32_t for a model to measure or a shared MapGameObjeInfo for a planted object;
// another type makes the cast yield null.
std::uint32_t CreateStatic(ResType type, std::int32_t resID, std::any user, EntityInitNotify notify) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_eResType = type;
    info->m_nResID = static_cast<std::uint32_t>(resID);
    info->m_bStatic = true;
    info->m_UserObject = std::move(user);
    return EntityManager::CreateEntity(eStaticEntity, std::move(notify), std::move(info));
}

void AddDistinct(std::vector<std::int32_t>& ids, std::int32_t id) {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

}  // namespace

GeneratedMapHost::GeneratedMapHost() { InitMeshGenrator(); }

void GeneratedMapHost::InitMeshGenrator() {
    stage::World& world = stage::World::GetInstance();
    stage::SceneNode* cave = world.Find("ProducalMapGenerator");
    m_ProducalMapGenerator = stage::NodeRef(cave);
    m_AutoMapGenerator = Take<MapGenerator>(cave);
    m_MeshGenerator = Take<MeshGenerator>(cave);
    m_AutoSceneMapInfos = Take<AutoSceneMapInfos>(cave);
    stage::SceneNode* dungeon = world.Find("MapGenerator2D");
    m_ProducalMapGenerator2D = stage::NodeRef(dungeon);
    m_AutoMapGenerator2D = Take<DungeonMap>(dungeon);
}

bool GeneratedMapHost::IsAutoGenMap(const SceneData* row) { return row != nullptr && row->m_bAutoGenerateMap; }

// The raw scene pointer is used only while its alive flag reads true; a scene that gave no flag is
// taken to outlive this host.
IGeneratedScene* GeneratedMapHost::Loading() const {
    return m_loadingAlive && !*m_loadingAlive ? nullptr : m_loading;
}

bool GeneratedMapHost::Is2DMap() const {
    const SceneData* row = Loading() != nullptr ? Loading()->Row() : nullptr;
    return row != nullptr && row->m_AutoGenMapType == eAutoGenMapType_2D;
}

// A dungeon map switches on the parent of its generator node and returns, leaving the cave parts
// as they are. Any other map, also one without a configuration, shows the cave walls and the
// border folder.
void GeneratedMapHost::ShowGenerator(const AutoGenMapInfo* info) {
    const bool is2D = info != nullptr && info->m_autoSceneCfgInfo && info->m_autoSceneCfgInfo->Is2DDungeon;
    if (is2D) {
        if (stage::SceneNode* node = m_ProducalMapGenerator2D.Get(); node != nullptr && node->Parent() != nullptr) {
            node->Parent()->SetActive(true);
        }
        return;
    }
    MeshGenerator* mesh = m_MeshGenerator.Get();
    if (mesh == nullptr) return;
    if (stage::SurfaceRenderer* walls = mesh->walls.Get(); walls != nullptr && walls->Node() != nullptr) {
        walls->Node()->SetActive(true);
    }
    if (stage::SceneNode* self = mesh->stage::NodeComponent::Node()) {
        if (stage::SceneNode* folder = self->FindChild("BorderObjectsFolder")) folder->SetActive(true);
    }
}

// True means this host has taken the scene over, even if the map is finished later by a callback;
// on false the scene has not been changed.
bool GeneratedMapHost::LoadGeneratedScene(IGeneratedScene& scene) {
    const SceneData* row = scene.Row();
    if (!IsAutoGenMap(row)) return false;
    if (!m_AutoMapGenerator) {
        stage::LogSink::Write(stage::LogLevel::Error, "m_AutoMapGenerator Null");
        return false;
    }
    // Set before anything can call back, because CallbackGenMapCreated finds the scene through
    // these two members.
    m_loading = &scene;
    m_loadingAlive = scene.GeneratedAlive();
    scene.SetLightMapLoaded(true);
    AutoSceneMapInfos* holder = m_AutoSceneMapInfos.Get();
    AutoGenMapInfo* info = holder != nullptr ? holder->GetAutoGenMapInfo(row->m_strAutoSceneCfgName) : nullptr;
    ShowGenerator(info);
    // Without a rebuild the standing map is kept: only light and rendering settings are applied,
    // and the steps complete at once.
    if (!m_bReCreateMap) {
        if (info != nullptr) {
            info->ApplyLight();
            info->ApplyRenderring();
        }
        CallbackGenMapCreated();
        return true;
    }
    DestroyBorderObjects();
    if (info != nullptr && info->m_autoSceneCfgInfo) {
        info->ApplyMapMeshData([this](AutoGenMapInfo* loaded, const AutoGenMapInfo::Textures& layerTexs) {
            CallbackAutoSceneCfgLoaded(loaded, layerTexs);
        });
        return true;
    }
    // With no configuration the cave generator gets null, and the steps are completed here because
    // no callback will follow.
    m_AutoMapGenerator->CreateMap(nullptr);
    CallbackGenMapCreated();
    stage::LogSink::Write(stage::LogLevel::Error, "Not Found MapInfo");
    return true;
}

void GeneratedMapHost::CallbackAutoSceneCfgLoaded(AutoGenMapInfo* info, const AutoGenMapInfo::Textures& layerTexs) {
    if (info == nullptr) {
        stage::LogSink::Write(stage::LogLevel::Error, "MapInfo NULL ");
        return;
    }
    MapGenerator* cave = m_AutoMapGenerator.Get();
    if (cave == nullptr) return;
    AutoSceneCfgInfo cfg = info->m_autoSceneCfgInfo.value_or(AutoSceneCfgInfo{});
    if (DungeonMap* dungeon = m_AutoMapGenerator2D.Get(); cfg.Is2DDungeon && dungeon != nullptr) {
        if (m_bReCoverMap) {
            dungeon->RecoverMap(m_savedMapInfo.Recover2DData, cfg.DungeonMapCfgIndex, cfg.MapSize, cfg.RoomCount,
                                cfg.HallwaysRate);
        } else {
            dungeon->CreateMap(cfg.DungeonMapCfgIndex, cfg.MapSize, cfg.RoomCount, cfg.HallwaysRate);
        }
        int w = cfg.m_iWidth;
        int h = cfg.m_iWidth;
        dungeon->CalcTerrainSize(w, h, cfg.m_fSquareWidth);
        // The configuration holds one width, so the larger side is kept: if the terrain comes out
        // as 40 by 60, m_iWidth becomes 60.
        cfg.m_iWidth = std::max(w, h);
    }
    m_CurAutoMapSceneCfg = cfg;
    cave->SetMapMeshCfg(cfg);
    if (MeshGenerator* mesh = m_MeshGenerator.Get()) mesh->SetLayerData(&layerTexs, cfg.m_lstHeightCmp);
    // Recovering needs a saved cave grid; a missing brush block or noise map is passed as null.
    // With no saved grid a new map is made instead.
    if (m_bReCoverMap && m_savedMapInfo.m_map) {
        const SavedMapInfo& saved = m_savedMapInfo;
        cave->RecoverMap(cfg.m_iBorderWidth, cfg.WalkableGridExpandWidth, *saved.m_map,
                         saved.m_iBaseBrushBlock ? &*saved.m_iBaseBrushBlock : nullptr,
                         saved.m_brushNoiseMap ? &*saved.m_brushNoiseMap : nullptr, m_savedMapInfo.m_lstBorderObjects);
    } else {
        if (m_bReCoverMap) stage::LogSink::Write(stage::LogLevel::Error, "no saved cave map to recover: a new one");
        cave->CreateMap(&cfg);
    }
    // Passes the stored copy, not cfg: when all bounds are known this call reaches
    // OnAllBorderResLoaded directly, which sorts that same object.
    LoadAndGetBorderResBound(&*m_CurAutoMapSceneCfg);
    SaveAutoMapInfo(info->name);
    CallbackGenMapCreated();
}

void GeneratedMapHost::CallbackGenMapCreated() {
    stage::LogSink::Write(stage::LogLevel::Info, "CallbackGenMapCreated ");
    if (IGeneratedScene* scene = Loading()) scene->CompleteGeneratedSteps();
}

void GeneratedMapHost::SaveAutoMapInfo(const std::string& strAutoSceneCfgName) {
    m_savedMapInfo.Save(strAutoSceneCfgName, m_AutoMapGenerator.Get(), m_MeshGenerator.Get(),
                        m_AutoMapGenerator2D.Get());
}

// Only makes the map's configuration the current one; when the map has none, the earlier one
// stays.
void GeneratedMapHost::LoadAutoMapBorderObjects(const AutoGenMapInfo& mapInfo) {
    if (mapInfo.m_autoSceneCfgInfo) m_CurAutoMapSceneCfg = mapInfo.m_autoSceneCfgInfo;
}

// Gathers each id once and requests models just for unknown bounds. Ids 7, 7 and 9, with 9 already
// measured, leave 7 to load.
void GeneratedMapHost::LoadAndGetBorderResBound(const AutoSceneCfgInfo* cfg) {
    if (cfg == nullptr || !m_MeshGenerator) return;
    bOnAllBorderResLoaded = false;
    std::vector<std::int32_t> ids;
    for (std::int32_t id : cfg->m_lstResIDs) AddDistinct(ids, id);
    for (const BorderRes& group : cfg->BorderGroupResIDs) {
        for (std::int32_t id : group.ResIDs) {
            if (id > 0) AddDistinct(ids, id);
        }
    }
    for (std::int32_t id : cfg->GroundResIDs) {
        if (id > 0) AddDistinct(ids, id);
    }
    WillLoadBorderResIDs.clear();
    m_BoarderGo.clear();
    stage::Bounds bounds;
    for (std::int32_t id : ids) {
        if (!MapGenerator::GetResBounds(id, bounds)) WillLoadBorderResIDs.push_back(id);
    }
    if (WillLoadBorderResIDs.empty()) {
        OnAllBorderResLoaded();
        return;
    }
    // The waiting list is complete before the first request, since the callback compares its own
    // count with the list's size.
    for (std::int32_t id : WillLoadBorderResIDs) {
        CreateStatic(eRT_Model, id, id, [this](Entity* e, const std::any& user) { OnBorderResLoaded(e, user); });
    }
}

void GeneratedMapHost::OnBorderResLoaded(Entity* entity, const std::any& userObject) {
    if (const auto* record = std::any_cast<std::shared_ptr<MeshGenerator::MapGameObjeInfo>>(&userObject)) {
        stage::LogSink::Write(stage::LogLevel::Error,
                              "OnBorderResLoaded border record " + std::to_string((*record)->m_iResID));
        return;
    }
    const auto* id = std::any_cast<std::int32_t>(&userObject);
    if (id == nullptr || entity == nullptr || entity->GetObject() == nullptr) return;
    // Bounds are taken before the model is moved far off; it exists only to be measured and is
    // deleted by ClearBorderRes.
    MapGenerator::SetResBounds(*entity->GetObject(), *id);
    entity->SetPos({-10000.0f, -10000.0f, 0.0f});
    m_BoarderGo.push_back(entity->GetEntityHandle());
    // With three ids waiting, the third measured model makes the counts equal and ends the wait.
    if (m_BoarderGo.size() == WillLoadBorderResIDs.size()) OnAllBorderResLoaded();
}

void GeneratedMapHost::OnAllBorderResLoaded() {
    bOnAllBorderResLoaded = true;
    ClearBorderRes();
    if (!m_CurAutoMapSceneCfg) return;
    m_CurAutoMapSceneCfg->SortBorderRes();
    if (MeshGenerator* mesh = m_MeshGenerator.Get()) {
        mesh->UpdateBoaderObjects(mesh->meshdata.get(), &*m_CurAutoMapSceneCfg, nullptr);
    }
}

void GeneratedMapHost::ClearBorderRes() {
    for (std::uint32_t handle : m_BoarderGo) {
        if (Entity* entity = EntityManager::GetEntity(handle, true)) entity->SetCacheTime(0.0f);
        EntityManager::DeleteEntity(handle, true);
    }
    m_BoarderGo.clear();
}

// Plants border records once vPos comes within reach. With SquareSize 2 the reach is 10, or 200
// with bPlanAll; a record exactly at that distance waits. Nothing is planted before the border
// bounds are known.
void GeneratedMapHost::UpdateAutoMapBorderObjects(const stage::Vector3& vPos, bool bPlanAll) {
    const SceneData* row = Loading() != nullptr ? Loading()->Row() : nullptr;
    MeshGenerator* mesh = m_MeshGenerator.Get();
    MapGenerator* cave = m_AutoMapGenerator.Get();
    if (!IsAutoGenMap(row) || !m_CurAutoMapSceneCfg || mesh == nullptr || cave == nullptr || !bOnAllBorderResLoaded ||
        m_CurAutoMapSceneCfg->m_lstResIDs.empty()) {
        return;
    }
    const float radius = cave->SquareSize * (bPlanAll ? kPlantAllSquares : kPlantSquares);
    for (const auto& record : mesh->m_lstBorderObjects) {
        if (record->m_bPlanted || stage::vec::Magnitude(record->m_vPos - vPos) >= radius) continue;
        // Marked before the request, so later calls do not request it twice; a failed creation is
        // not tried again until DestroyBorderObjects clears the mark.
        record->m_bPlanted = true;
        const std::uint32_t handle = CreateStatic(
            eRT_Bone, record->m_iResID, record, [this](Entity* e, const std::any& user) { OnBorderEntityLoaded(e, user); });
        if (handle == 0 || handle == kCreateFailed) continue;
        if (Entity* entity = EntityManager::GetEntity(handle, true); entity != nullptr && entity->IsStaticEntity()) {
            m_LstBorderGo.push_back(handle);
        }
    }
}

// The parent is set first and the world position and rotation after it, so they hold whatever the
// parent's transform is. The scale multiplies the model's own: 1.5 with m_fScale 2 gives 3.
void GeneratedMapHost::OnBorderEntityLoaded(Entity* entity, const std::any& userObject) {
    const auto* record = std::any_cast<std::shared_ptr<MeshGenerator::MapGameObjeInfo>>(&userObject);
    if (record == nullptr || entity == nullptr || entity->GetObject() == nullptr) return;
    const MeshGenerator::MapGameObjeInfo& r = **record;
    stage::SceneNode& obj = *entity->GetObject();
    obj.SetParent(r.parent.Get(), true);
    stage::Placement& p = obj.GetPlacement();
    p.SetLocalScale(p.LocalScale() * r.m_fScale);
    p.SetWorldPosition(r.m_vPos);
    p.SetWorldRotation(stage::Rotation(r.m_Rot.x, r.m_Rot.y, r.m_Rot.z, r.m_Rot.w));
    p.Rotate(stage::vec::Up, 90.0f, stage::Space::Self);
    // Forward is read after the quarter turn, so the shift of 2 units follows the new facing;
    // taken earlier, it would go sideways.
    p.SetWorldPosition(p.WorldPosition() + p.Forward() * 2.0f);
    entity->SetLayer(kBorderLayer);
}

void GeneratedMapHost::DestroyBorderObjects() {
    for (std::uint32_t handle : m_LstBorderGo) {
        if (Entity* entity = EntityManager::GetEntity(handle, true)) entity->Destroy();
    }
    m_LstBorderGo.clear();
    // The rebuild restores these same records; left marked, none would be
    // planted again.
    if (MeshGenerator* mesh = m_MeshGenerator.Get()) {
        for (const auto& record : mesh->m_lstBorderObjects) record->m_bPlanted = false;
    }
}

// A dungeon draw reuses one tile object, so the next draw overwrites the tile returned before; the
// dungeon's y becomes world z. Without a dungeon tile the cave generator draws instead.
std::shared_ptr<TileMeshData::TileInfo> GeneratedMapHost::DrawWalkableTile() {
    float x = 0.0f;
    float y = 0.0f;
    int index = 0;
    if (DungeonMap* dungeon = m_AutoMapGenerator2D.Get(); Is2DMap() && dungeon != nullptr &&
                                                          dungeon->RandomGetWalkableTile(true, x, y, index)) {
        if (!m_2DTile) m_2DTile = std::make_shared<TileMeshData::TileInfo>();
        m_2DTile->m_layerTile.vertices[3] = {x, 0.0f, y};
        m_2DTile->m_layerTile.vCenter = {x, 0.0f, y};
        m_2DTile->m_iTileIndex = index;
        return m_2DTile;
    }
    MapGenerator* cave = m_AutoMapGenerator.Get();
    return cave != nullptr ? cave->RandomGetWalkableTile(true) : nullptr;
}

// Tries up to 20 draws for a tile away from all given positions. If each is crowded, the last one
// is returned anyway; null means that a draw gave no tile.
std::shared_ptr<TileMeshData::TileInfo> GeneratedMapHost::RandomGetWalkableTile(
    const std::vector<stage::Vector3>& lstIndex) {
    std::shared_ptr<TileMeshData::TileInfo> tile;
    for (int draw = 0; draw < kWalkableDraws; ++draw) {
        tile = DrawWalkableTile();
        if (!tile) return nullptr;
        const stage::Vector3& at = tile->m_layerTile.vertices[3];
        const bool crowded = std::any_of(lstIndex.begin(), lstIndex.end(), [&at](const stage::Vector3& p) {
            // The limit is squared, 4 * 4 = 16, so the distance compared with it must be squared
            // too: offsets of 3 and 2 give 13, which is crowded.
            return MathEx::FastDistance(p.x, p.z, at.x, at.z) <= kKeepAwayRadius * kKeepAwayRadius;
        });
        if (!crowded) return tile;
    }
    return tile;
}
