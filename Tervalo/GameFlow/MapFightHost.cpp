/*
 * Answers the logic hub's questions about the current scene and creates world objects on its
 * behalf. Scene questions go to the scene manager and its generated map, rays go to the collision
 * world, and creation goes to GameMain, whose returned ids are passed back unchanged. The class
 * keeps no state, so each answer reflects the scene and world at the moment of the call.
 */
#include "Tervalo/GameFlow/MapFightHost.h"

#include "HaldenEngine/Scene/GeneratedMapHost.h"
#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/scene/World.h"
#include "Tervalo/Creatures/CBiology.h"
#include "Tervalo/GameFlow/GameMain.h"
#include "TervaloUtil/Tables/CMonsterTable.h"

namespace {

// The obstacle layer's mask (render layer 13).
constexpr std::uint32_t kObstacleMask = 1u << 13;

}  // namespace

MapFightHost::~MapFightHost() = default;

// ---- the scene

bool MapFightHost::HasMapGenerator() {
    // Tests only that a generator object is present. IsAutoGenMap below decides from the scene's
    // table row instead, so the two answers can differ.
    return SceneManager::GetInstance().GenMap().m_AutoMapGenerator.Get() != nullptr;
}

std::shared_ptr<TileMeshData::TileInfo> MapFightHost::RandomGetWalkableTile(const std::vector<stage::Vector3>& taken) {
    return SceneManager::GetInstance().GenMap().RandomGetWalkableTile(taken);
}

// A current scene without a table row counts as not generated.
bool MapFightHost::IsAutoGenMap() {
    SceneManager& scenes = SceneManager::GetInstance();
    const auto row = scenes.GetMapData(scenes.GetCurSceneID());
    return row && GeneratedMapHost::IsAutoGenMap(row.get());
}

// Reports only whether something was hit within fDistance; the hit itself is discarded. Colliders
// on layers other than the obstacle layer are left out by the mask and do not block the ray.
bool MapFightHost::HasCollision(const stage::Vector3& origin, const stage::Vector3& direction, float fDistance) {
    stage::RayQuery q;
    q.origin = origin;
    q.direction = direction;
    q.maxDistance = fDistance;
    q.layerMask = kObstacleMask;
    return stage::CollisionWorld::Of(stage::World::GetInstance()).Raycast(q).has_value();
}

stage::Vector3 MapFightHost::RandomPosInRange(const stage::Vector3& pos, float fRadius, float fMinRadius) {
    return SceneManager::RandomPosInRange(pos, fRadius, fMinRadius);
}

// ---- world creatures and items

std::uint64_t MapFightHost::CreateMonster(std::int32_t nMonsterID, float x, float z, float fAngle, bool bShowName,
                                          std::int32_t nPointIndex) {
    return GameMain::GetInstance().CreateMonster(nMonsterID, x, z, fAngle, tEntity_Class_Monster, bShowName,
                                                 nPointIndex);
}

std::uint64_t MapFightHost::CreateNpc(std::int32_t nNpcID, float x, float z, float fAngle, bool bTransport,
                                      bool bShowName, std::int32_t nPointIndex, std::int32_t nHideMapEnterID) {
    return GameMain::GetInstance().CreateNpc(nNpcID, x, z, fAngle, bTransport, bShowName, nPointIndex, false,
                                             nHideMapEnterID);
}

std::uint64_t MapFightHost::CreateItem(std::int32_t nItemID, std::int32_t nCount, float x, float z, float fAngle,
                                       std::int32_t nPointIndex, bool bBox, float fProtectTime, bool bBossDropBox) {
    // GameMain takes the item id and count as 16-bit values, so both must lie between 0 and 65535
    // to arrive unchanged; 65536 would arrive as 0.
    return GameMain::GetInstance().CreateItem(static_cast<std::uint16_t>(nItemID), static_cast<std::uint16_t>(nCount),
                                              x, z, fAngle, nPointIndex, bBox, fProtectTime, bBossDropBox, false);
}

// A table that is not available gives false, just like an id without a row.
bool MapFightHost::HasMonsterRow(std::int32_t nMonsterID) {
    const auto& table = CMonsterTable::Instance();
    return table && table->GetMonsterPair(nMonsterID) != nullptr;
}

// Can only switch a name on. An id with no matching creature, for example one already removed, is
// ignored.
void MapFightHost::ShowBiologyName(std::uint64_t uOnlyID) {
    if (const auto creature = GameMain::GetInstance().FindBiology(uOnlyID)) creature->ShowName(true);
}

void MapFightHost::ClearID() { GameMain::ClearID(); }
