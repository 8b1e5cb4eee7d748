/*
 * Writes placement to the shared record and, once a scene object exists, to that object as well,
 * so values set before the load are not lost. UpdateEntityInfo runs when the object has been made
 * and replays the record onto it. Bind then hands the object to a bone and leaves the parent
 * entity a record for giving it back.
 */
#include "HaldenEngine/Entity/DynamicEntityStandIn.h"

#include "Stage/render/ParticleEmitter.h"
#include "Stage/scene/SceneNode.h"

void DynamicEntityStandIn::SetPos(const stage::Vector3& vPos) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vPos = vPos;
    if (stage::SceneNode* obj = m_Object.Get()) obj->GetPlacement().SetWorldPosition(vPos);
}

// Goes through the virtual SetRot, so a derived kind's own rotation handling applies here too.
void DynamicEntityStandIn::SetDirection(const stage::Vector3& eularAngle, float fRotateAngel, float fVerifyHeight) {
    RotateUpAngel = fRotateAngel;
    VerifyHeight = fVerifyHeight;
    SetRot(stage::Rotation::Euler(eularAngle));
}

void DynamicEntityStandIn::SetRot(const stage::Rotation& vRot) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vRotate = vRot;
    if (stage::SceneNode* obj = m_Object.Get()) obj->GetPlacement().SetWorldRotation(vRot);
}

void DynamicEntityStandIn::SetScale(const stage::Vector3& vScale) {
    if (!m_EntityBaseInfo) return;
    m_EntityBaseInfo->m_vScale = vScale;
    if (stage::SceneNode* obj = m_Object.Get()) obj->GetPlacement().SetLocalScale(vScale);
}

void DynamicEntityStandIn::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    if (m_EntityBaseInfo) {
        const stage::Vector3 pos = m_EntityBaseInfo->m_vPos;
        const stage::Rotation rot = m_EntityBaseInfo->m_vRotate;
        SetPos(pos);
        SetRot(rot);
    }
    // Shadows are switched off on each load, whatever the record held before.
    SetCastShadow(false);
    SetReceShadow(false);
    // An entity hidden while loading has only its flag changed; this passes the flag to the new
    // object.
    SetActive(m_bActive);
    Entity::UpdateEntityInfo(res);
}

void DynamicEntityStandIn::Bind(stage::SceneNode* bone, Entity* parentEntity) {
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr || bone == nullptr) return;
    // Read before SetParent replaces it, since ReParent needs the old parent later.
    stage::SceneNode* before = obj->Parent();
    obj->SetParent(bone, false);
    stage::Placement& p = obj->GetPlacement();
    p.SetLocalPosition(stage::Vector3{0.0f, 0.0f, 0.0f});
    p.SetLocalScale(stage::Vector3{1.0f, 1.0f, 1.0f});
    p.SetLocalRotation(stage::Rotation::Identity());
    if (parentEntity != nullptr) parentEntity->AddChildRecord(obj, before, this);
}

void DynamicEntityStandIn::SetPhotoEffectScale(float fScale) {
    stage::SceneNode* obj = m_Object.Get();
    // The factor multiplies the current size, so calls add up: 2 and then 2 again gives four times
    // the start size.
    if (fScale == 1.0f || obj == nullptr) return;
    for (stage::ParticleEmitter* ps : obj->GetComponentsInChildren<stage::ParticleEmitter>(true))
        ps->SetStartSizeMultiplier(ps->StartSizeMultiplier() * fScale);
}
