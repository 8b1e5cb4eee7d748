/*
 * Runs an effect from template to sound. The constructor fixes the lifetime, Init requests the
 * entity, and the load notification places it and starts the sounds. Setters store their value
 * first and touch the entity only once its scene object exists, so position, rotation and scale
 * set earlier are applied at load. Update adds up the shown time that IsAlive compares with the
 * lifetime, and Dead stops the sounds.
 */
#include "HaldenEngine/Effect/EffectObject.h"

#include "HaldenEngine/Effect/EffectEntity.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Resource/ResInfosResource.h"
#include "HaldenEngine/Sound/SoundManager.h"
#include "Stage/core/ChanceSource.h"
#include "Utilites/Config/GlobleConfig.h"
#include "Utilites/Logging/DebugCustom.h"

EffectObject::EffectObject(std::uint32_t uEffectID, std::unique_ptr<EffectData> data, float fDurationTime)
    : m_uEffectID(uEffectID), m_config(std::move(data)) {
    if (!m_config) {
        DebugCustom::LogError("Effect not found! ID:" + std::to_string(uEffectID));
        return;
    }
    // A positive duration from the caller wins: 2.5 gives 2.5 seconds, while 0 or -1 falls back to
    // the template's fLiveTime.
    m_fLifeTime = fDurationTime > 0.0f ? fDurationTime : m_config->fLiveTime;
}

std::uint32_t EffectObject::Init(bool bSound) {
    if (!m_config) {
        DebugCustom::LogError("effect config is null");
        return 0;
    }
    if (!GlobleConfig::m_bCanCreateEffect) return 0;
    // Must be set before the entity is requested, because the load notification calls Sound(),
    // which reads it.
    m_bSound = bSound;
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_bStatic = false;
    info->ilayer = EffectEntity::kEffectLayer;
    info->m_nResID = m_config->nResID;
    info->m_vPos = m_vPosition;
    info->m_vRotate = m_vRot;
    info->m_vScale = m_vScale;
    info->m_eResType = eRT_Effect;
    auto notify = [self = this, token = std::weak_ptr<int>(m_lifeToken)](Entity* entity, const std::any& user) {
        if (!token.expired()) self->OnEntityInitNofity(entity, user);
    };
    const std::uint32_t handle = EntityManager::CreateEntity(eEffectEntity, std::move(notify), std::move(info));
    // A failed creation gives no entity and so no effect.
    const bool made = handle != 0 && handle != EntityManager::kInvalidHandle;
    m_uHandle = made ? handle : 0;
    m_bHasEnt = made && dynamic_cast<EffectEntity*>(EntityManager::GetEntity(handle, false)) != nullptr;
    // Set even when no entity was made; the returned 0 is what tells the caller of the failure.
    m_bInited = true;
    return m_uHandle;
}

EffectEntity* EffectObject::GetEntity() const {
    if (!m_bHasEnt) return nullptr;
    return dynamic_cast<EffectEntity*>(EntityManager::GetEntity(m_uHandle, false));
}

EffectEntity* EffectObject::PlacedEntity() const {
    // An entity can exist before its model has loaded; such a one counts as not placed, and the
    // setters then leave it alone.
    EffectEntity* ent = m_bInited ? GetEntity() : nullptr;
    return ent != nullptr && ent->GetObject() != nullptr ? ent : nullptr;
}

void EffectObject::OnEntityInitNofity(Entity* entity, const std::any&) {
    if (entity == nullptr) return;
    entity->SetPos(m_vPosition);
    entity->SetRot(m_vRot);
    entity->SetScale(m_vScale);
    Sound();
}

void EffectObject::Update(float, float fDTime) {
    if (IsAlive()) m_fShowedTime += fDTime;
}

bool EffectObject::IsAlive() const {
    // The lifetime binds only the eELT_Time type: with 2.0 seconds it ends once the shown time
    // reaches 2.0. Other types stay alive for as long as there is a template.
    return m_config && (m_config->eLiveType != eELT_Time || m_fShowedTime < m_fLifeTime);
}

void EffectObject::SetPosition(const stage::Vector3& vPos) {
    m_vPosition = vPos;
    if (EffectEntity* ent = PlacedEntity()) ent->SetPos(vPos);
}

void EffectObject::SetRotation(const stage::Rotation& vRot) {
    m_vRot = vRot;
    if (EffectEntity* ent = PlacedEntity()) ent->SetRot(vRot);
}

void EffectObject::SetScale(const stage::Vector3& vScale) {
    m_vScale = vScale;
    if (EffectEntity* ent = PlacedEntity()) ent->SetScale(vScale);
}

void EffectObject::SetAlpha(float fAlpha) {
    m_fAlpha = fAlpha;
    if (EffectEntity* ent = PlacedEntity()) ent->SetAlpha(fAlpha);
}

std::string EffectObject::GetName() const {
    if (!m_config) return {};
    std::shared_ptr<ResInfo> info;
    // The resource's name comes first; the template's description stands in when the resource is
    // not in the table.
    if (ResInfosResource::m_mapAllResinfo.TryGetValue(m_config->nResID, info) && info) return info->strName;
    return m_config->strDesc;
}

void EffectObject::Sound() {
    if (!m_bSound || !m_config) return;
    SoundManager& sounds = SoundManager::GetInstance();
    // Sound id 0 means no main sound; a mood sound may still follow.
    if (m_config->uSoundID != 0) m_soundhandle = sounds.PlaySound(m_config->uSoundID, eSG_Effect, nullptr, 1.0f, false);
    const auto& moods = m_config->listMoodSound;
    if (moods.Count() == 0) return;
    stage::ChanceSource& chance = stage::ChanceSource::GetInstance();
    const EffectData::SMoodSoundInfo& mood = moods[chance.Range(0, moods.Count())];
    // The rate is a percentage: with 30, a draw of 29 plays the sound and a draw of 30 does not.
    if (chance.Range(0, 100) < mood.nMoodSoundRate)
        m_umoodsoundhandle = sounds.PlaySound(mood.uMoodSoundID, eSG_Speak, nullptr, 1.0f, false);
}

void EffectObject::Dead() {
    // Each handle goes back to kNoSound after its stop, so a second call does not stop a sound
    // twice.
    for (std::uint32_t* handle : {&m_soundhandle, &m_umoodsoundhandle}) {
        if (*handle == kNoSound) continue;
        SoundManager::GetInstance().StopSound(*handle, false, false);
        *handle = kNoSound;
    }
}
