/*
 * Finds the TerrainField on the loaded object, tunes it for cheap drawing and keeps a reference to
 * it. LoadGameObjectByRes fills m_curTerrain, which UpdateEntityInfo and SetLightMapIndex test
 * before use and Destroy empties.
 */
#include "HaldenEngine/Entity/TerrainEntity.h"

#include "Stage/render/TerrainField.h"
#include "Stage/scene/SceneNode.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// Far details cost more than they show on a phone screen.
constexpr float kPixelError = 50.0f;
constexpr float kBaseMapDistance = 70.0f;

}  // namespace

TerrainEntity::TerrainEntity(std::uint32_t Handle, EntityInitNotify notify, std::shared_ptr<EntityBaseInfo> entityInfo)
    : StaticEntity(Handle, std::move(notify), eTerrainEntity, std::move(entityInfo)) {}

bool TerrainEntity::Update(float fTime, float fDTime) { return Entity::Update(fTime, fDTime); }

void TerrainEntity::Destroy() {
    StaticEntity::Destroy();
    m_curTerrain.Reset();
}

// The base call comes first because it fills m_Object, which is searched below. An object without
// a TerrainField keeps its own settings and layer.
void TerrainEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    StaticEntity::LoadGameObjectByRes(res);
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    m_curTerrain = stage::ComponentRef<stage::TerrainField>(obj->GetComponent<stage::TerrainField>());
    stage::TerrainField* terrain = m_curTerrain.Get();
    if (terrain == nullptr) return;
    terrain->castShadows = false;
    // Zero distances and zero density leave no trees or ground details to draw.
    terrain->treeDistance = 0.0f;
    terrain->detailObjectDistance = 0.0f;
    terrain->detailObjectDensity = 0.0f;
    terrain->pixelError = kPixelError;
    terrain->basemapDistance = kBaseMapDistance;
    SetLayer(kTerrainLayer);
}

void TerrainEntity::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    // The scene follows terrain loading through its own flag, so the
    // progress is left as it is.
    SetCastShadow(false);
    SetRenderQueue(res);
    // A terrain without a record keeps its place silently; only a missing terrain is logged.
    if (m_curTerrain && m_EntityBaseInfo) SetPos(m_EntityBaseInfo->m_vPos);
    else if (!m_curTerrain) DebugCustom::LogWarning("scene config has no matching terrain: " + m_strName.Value());
    SetActive(m_bActive);
}

// An index given before loading is dropped, not kept for later.
void TerrainEntity::SetLightMapIndex(std::int32_t iIndex) {
    if (IsInited() && m_curTerrain) m_curTerrain->lightMapIndex = iIndex;
}

stage::TerrainField* TerrainEntity::GetTerrain() const { return m_curTerrain.Get(); }
