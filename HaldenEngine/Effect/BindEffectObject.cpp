/*
 * Places an effect under a bone of a parent entity. Bind stores the bone and the parent's handle
 * and passes them on at once if the effect entity exists; the load notification reads the stored
 * pair and binds again, so the two may come in either order. The parent is looked up by handle on
 * each use.
 */
#include "HaldenEngine/Effect/BindEffectObject.h"

#include "HaldenEngine/Effect/EffectEntity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "Stage/scene/SceneNode.h"

Entity* BindEffectObject::GetParentEntity() const {
    return m_bSetParenets ? EntityManager::GetEntity(m_parentHandle, m_bParentStatic) : nullptr;
}

void BindEffectObject::Bind(stage::SceneNode* bone, Entity* parentEntity) {
    if (bone == nullptr) return;
    m_tansBone = stage::NodeRef(bone);
    // Only the first parent is taken: a later Bind with another one changes the bone but keeps the
    // old handle.
    if (parentEntity != nullptr && !m_bSetParenets) {
        m_parentHandle = parentEntity->GetEntityHandle();
        m_bParentStatic = parentEntity->IsStaticEntity();
        m_bSetParenets = true;
    }
    if (EffectEntity* ent = GetEntity()) ent->Bind(bone, GetParentEntity());
}

void BindEffectObject::OnEntityInitNofity(Entity*, const std::any&) {
    stage::SceneNode* bone = m_tansBone.Get();
    EffectEntity* ent = GetEntity();
    if (bone == nullptr || ent == nullptr) return;
    m_bEntityLoaded = true;
    Entity* parent = GetParentEntity();
    ent->Bind(bone, parent);
    if (m_fPhotoScale != 1.0f) ent->SetPhotoEffectScale(m_fPhotoScale);
    Sound();
    const stage::SceneNode* parentObj = parent != nullptr ? parent->GetObject() : nullptr;
    if (parentObj == nullptr) return;
    if (parentObj->Layer() != kPortraitLayerA && parentObj->Layer() != kPortraitLayerB) return;
    ent->SetLayer(kPortraitEffectLayer);
    // Replaces the m_fPhotoScale set a few lines above.
    ent->SetPhotoEffectScale(0.5f);
    SetPosition(m_vPosition);
}
