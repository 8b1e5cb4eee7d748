/*
 * Implements an entity for scenery: its object is placed from the record, given a layer and name,
 * and can have its materials overridden. LoadGameObjectByRes prepares the object, and
 * UpdateEntityInfo applies the record to it. ApplyMaterial replaces the mesh renderers' materials
 * or refreshes the copies in use, and RestoreMaterial puts the remembered ones back, also on
 * destruction.
 */
#include "HaldenEngine/Entity/StaticEntity.h"

#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Scene/ShaderManager.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/render/Material.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"

namespace {

constexpr std::int32_t kSceneryLayer = 8;
// The record layers that switch received shadows off, and that need a box
// collider for picking.
constexpr std::int32_t kNoReceiveShadowLayer = 10;
constexpr std::int32_t kPickLayerA = 4;
constexpr std::int32_t kPickLayerB = 29;

// Mesh renderers only: a skinned renderer is not one.
std::vector<stage::SurfaceRenderer*> MeshRenderers(const stage::SceneNode& obj) {
    std::vector<stage::SurfaceRenderer*> out;
    for (stage::SurfaceRenderer* r : obj.GetComponentsInChildren<stage::SurfaceRenderer>(true))
        if (dynamic_cast<stage::SkinnedRenderer*>(r) == nullptr) out.push_back(r);
    return out;
}

}  // namespace

StaticEntity::StaticEntity(std::uint32_t Handle, EntityInitNotify notify, eEntityType eType,
                           std::shared_ptr<EntityBaseInfo> entityInfo)
    : Entity(Handle, std::move(notify), eType, std::move(entityInfo)) {}

void StaticEntity::SetActive(bool bActive) {
    // Before the object exists the flag stays, so the object loads as it was made.
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr || m_bActive == bActive) return;
    StoreActive(bActive);
    obj->SetActive(bActive);
}

// Without an object the position is dropped, not stored. The same holds for rotation and scale;
// UpdateEntityInfo sets all three from the record.
void StaticEntity::SetPos(const stage::Vector3& vPos) {
    if (stage::SceneNode* obj = m_Object.Get()) obj->GetPlacement().SetWorldPosition(vPos);
}

// The Euler angles turn the object, while fRotateAngel is only stored in RotateUpAngel. The last
// parameter is ignored.
void StaticEntity::SetDirection(const stage::Vector3& eularAngle, float fRotateAngel, float) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    obj->GetPlacement().SetWorldRotation(stage::Rotation::Euler(eularAngle));
    RotateUpAngel = fRotateAngel;
}

void StaticEntity::SetRot(const stage::Rotation& vRot) {
    if (stage::SceneNode* obj = m_Object.Get()) obj->GetPlacement().SetWorldRotation(vRot);
}

// Scale is local, unlike position and rotation, so the parent's scale still multiplies it.
void StaticEntity::SetScale(const stage::Vector3& vScale) {
    if (stage::SceneNode* obj = m_Object.Get()) obj->GetPlacement().SetLocalScale(vScale);
}

void StaticEntity::Destroy() {
    // Must come before the base call, since restoring needs the object and its renderers.
    RestoreMaterial(ST_MAX);
    // The renderers' own material copies go with the object they belong to;
    // a pooled instance keeps them for its next user.
    Entity::Destroy();
    mrs.clear();
}

void StaticEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    Entity::LoadGameObjectByRes(res);
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    // Only an object still on layer 0 is moved to the scenery layer; one made on layer 11, for
    // instance, keeps it.
    if (obj->Layer() == 0) SetLayer(kSceneryLayer);
    if (!m_strName.IsNullOrEmpty()) obj->SetName(m_strName.Value());
}

void StaticEntity::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    if (m_EntityBaseInfo) {
        const EntityBaseInfo& info = *m_EntityBaseInfo;
        if (info.ilayer == kNoReceiveShadowLayer) SetReceShadow(false);
        stage::SceneNode* obj = m_Object.Get();
        // Checked on the object itself, so an instance that already has a box collider does not
        // get a second one.
        if ((info.ilayer == kPickLayerA || info.ilayer == kPickLayerB) && obj != nullptr &&
            obj->GetComponent<stage::BoxCollider>() == nullptr)
            obj->AddComponent<stage::BoxCollider>();
        SetRenderQueue(res);
        SetPos(info.m_vPos);
        SetScale(info.m_vScale);
        SetRot(info.m_vRotate);
    }
    SetActive(m_bActive);
    Entity::UpdateEntityInfo(res);
}

void StaticEntity::OnInited() { Entity::OnInited(); }

// A new kind on an initialised entity replaces the materials. Otherwise, as when only the colour
// or alpha changed, the copies already in use are updated in place, which avoids making new
// materials.
void StaticEntity::ApplyMaterial(ShaderType eType) {
    if (!m_Object) return;
    Entity::ApplyMaterial(eType);
    if (eType != m_curMatType && IsInited()) {
        OverrideMaterials(eType);
        return;
    }
    for (const auto& mat : m_curMats) ShaderManager::UpdateMaterial(*mat, eType, m_color, m_fAlpha);
}

void StaticEntity::OverrideMaterials(ShaderType eType) {
    // The renderer list is gathered once and reused by later overrides until Destroy clears it; a
    // renderer that has gone since is skipped below.
    if (mrs.empty())
        for (stage::SurfaceRenderer* r : MeshRenderers(*m_Object.Get()))
            mrs.emplace_back(r);
    const std::shared_ptr<stage::Material> shared = ShaderManager::GetInstance().GetMaterial(eType);
    // Leaves before m_curMatType changes, so the next request for this kind tries again.
    if (!shared) return;
    for (const auto& ref : mrs) {
        stage::SurfaceRenderer* r = ref.Get();
        if (r == nullptr) continue;
        const std::shared_ptr<stage::Material> before = r->SharedMaterial();
        // emplace keeps an existing entry, so going from one override to another does not replace
        // the first remembered material with the previous copy.
        m_orgMat.emplace(r->Node()->Name(), before);
        // Each renderer gets its own copy, so its texture, colour and alpha never alter the shared
        // material.
        auto copy = std::make_shared<stage::Material>(*shared);
        // A texture that is not loaded is passed on by name; a renderer without a material gives
        // an empty name.
        if (before && before->MainTexture()) copy->SetMainTexture(before->MainTexture());
        else copy->SetMainTexture(before ? before->MainTextureName() : std::string());
        r->SetSharedMaterial(copy);
        ShaderManager::UpdateMaterial(*copy, eType, m_color, m_fAlpha);
        m_curMats.insert(copy);
    }
    m_curMatType = eType;
}

// Walks the object's renderers afresh and puts back the material remembered under each node's
// name; renderers without an entry are left alone. The given kind becomes the current one, so a
// later ApplyMaterial with a different kind overrides again.
void StaticEntity::RestoreMaterial(ShaderType shadertype) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    for (stage::SurfaceRenderer* r : MeshRenderers(*obj)) {
        const auto it = m_orgMat.find(r->Node()->Name());
        if (it != m_orgMat.end()) r->SetSharedMaterial(it->second);
    }
    m_curMats.clear();
    m_curMatType = shadertype;
}
