/*
 * Extends the dynamic entity with particle handling. Loading picks the first emitter under the
 * model and, for a model scaled on x, lists every emitter; that list then makes Update simulate
 * them and keeps HasUpdateWork true. Reuse through ReAlive empties the list before the next load
 * fills it.
 */
#include "HaldenEngine/Effect/EffectEntity.h"

#include "Stage/render/ParticleEmitter.h"
#include "Stage/scene/SceneNode.h"

EffectEntity::EffectEntity(std::uint32_t Handle, EntityInitNotify notify, std::shared_ptr<EntityBaseInfo> entityInfo)
    : DynamicEntity(Handle, std::move(notify), eEffectEntity, std::move(entityInfo)) {
    if (m_EntityBaseInfo) {
        m_EntityBaseInfo->m_bCastShadow = false;
        m_EntityBaseInfo->m_bReceShadow = false;
    }
}

void EffectEntity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    DynamicEntity::LoadGameObjectByRes(res);
    stage::SceneNode* obj = m_Object.Get();
    if (obj == nullptr) return;
    const std::vector<stage::ParticleEmitter*> systems = obj->GetComponentsInChildren<stage::ParticleEmitter>(true);
    if (!systems.empty()) m_particleSystem = stage::ComponentRef<stage::ParticleEmitter>(systems.front());
    SetLayer(kEffectLayer);
    // Only x decides: a scale of (1, 2, 2) leaves the list empty and nothing is driven by hand.
    if (GetScale().x == 1.0f) return;
    for (stage::ParticleEmitter* ps : systems) m_lstPSApplyScale.emplace_back(ps);
    if (!m_lstPSApplyScale.empty()) NoteUpdateWork();
}

void EffectEntity::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    Entity::UpdateEntityInfo(res);
    if (m_EntityBaseInfo) {
        // Copied by value, so the three setters work from one snapshot even if one of them changes
        // the record.
        const EntityBaseInfo info = *m_EntityBaseInfo;
        SetPos(info.m_vPos);
        SetScale(info.m_vScale);
        SetRot(info.m_vRotate);
    }
    SetActive(m_bActive);
}

bool EffectEntity::Update(float fTime, float fDTime) {
    if (GetScale().x != 1.0f)
        for (const auto& ref : m_lstPSApplyScale)
            if (stage::ParticleEmitter* ps = ref.Get()) ps->Simulate(fTime, true, true, true);
    return DynamicEntity::Update(fTime, fDTime);
}

void EffectEntity::ReAlive(std::uint32_t uNewHandle, std::shared_ptr<EntityBaseInfo> info, Entity* entSleepObj) {
    DynamicEntity::ReAlive(uNewHandle, std::move(info), entSleepObj);
    if (stage::ParticleEmitter* ps = m_particleSystem.Get()) ps->Clear(true);
    // Loading only appends, so emitters of the previous use would otherwise stay listed beside the
    // new ones.
    m_lstPSApplyScale.clear();
}

// The list is empty for a model unscaled on x, and then the first emitter alone gets the call; in
// a scaled one it gets Stop twice.
void EffectEntity::StopParticles() {
    if (stage::ParticleEmitter* ps = m_particleSystem.Get()) ps->Stop();
    for (const auto& ref : m_lstPSApplyScale)
        if (stage::ParticleEmitter* ps = ref.Get()) ps->Stop();
}

void EffectEntity::Destroy() { DynamicEntity::Destroy(); }
