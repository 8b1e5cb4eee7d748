#pragma once
// A world effect: a template from the effect table, its placement, its
// lifetime and the sounds it starts, shown through an effect entity. The
// world effect manager owns it and names it by its entity's handle.
//
// The entity is kept by handle and looked up when used, so an entity
// released (and perhaps reused by another effect) is never reached through
// an old pointer; the load notification holds a token of this object and
// does nothing once the object is gone.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "HaldenEngine/Resource/EffectData.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"

class Entity;
class EffectEntity;

class EffectObject {
public:
    static constexpr std::uint32_t kNoSound = 0xFFFFFFFF;

    EffectObject(std::uint32_t uEffectID, std::unique_ptr<EffectData> data, float fDurationTime);
    virtual ~EffectObject() = default;
    EffectObject(const EffectObject&) = delete;
    EffectObject& operator=(const EffectObject&) = delete;

    // ---- virtual operations, in slot order ----
    virtual void OnEntityInitNofity(Entity* entity, const std::any& userObject);
    virtual void Update(float fTime, float fDTime);
    virtual bool IsAlive() const;

    // The entity's handle; 0 when no entity was made.
    std::uint32_t Init(bool bSound);

    void SetPosition(const stage::Vector3& vPos);
    void SetRotation(const stage::Rotation& vRot);
    void SetScale(const stage::Vector3& vScale);
    void SetAlpha(float fAlpha);
    void SetPhotoScale(float fScale) { m_fPhotoScale = fScale; }
    const stage::Vector3& GetPos() const { return m_vPosition; }
    const stage::Rotation& GetRotation() const { return m_vRot; }
    const stage::Vector3& GetScale() const { return m_vScale; }
    float GetPhotoScale() const { return m_fPhotoScale; }
    float GetAlpha() const { return m_fAlpha; }
    float GetLifeTime() const { return m_fLifeTime; }
    float GetShowedTime() const { return m_fShowedTime; }
    const EffectData* GetConfig() const { return m_config.get(); }
    bool IsInited() const { return m_bInited; }

    std::uint32_t GetUID() const { return m_bHasEnt ? m_uHandle : 0; }
    // The entity under the handle while it is this effect's.
    EffectEntity* GetEntity() const;
    std::string GetName() const;
    void Sound();
    void Dead();
    std::uint32_t GetSoundHandle() const { return m_soundhandle; }
    std::uint32_t GetMoodSoundHandle() const { return m_umoodsoundhandle; }

protected:
    // The entity with its scene object, for the setters' immediate apply.
    EffectEntity* PlacedEntity() const;

    std::uint32_t m_uEffectID;
    bool m_bInited = false;
    std::unique_ptr<EffectData> m_config;
    float m_fLifeTime = 0.0f;
    float m_fShowedTime = 0.0f;
    stage::Vector3 m_vPosition{0.0f, 0.0f, 0.0f};
    stage::Rotation m_vRot = stage::Rotation::Identity();
    float m_fAlpha = 1.0f;
    stage::Vector3 m_vScale{1.0f, 1.0f, 1.0f};
    float m_fPhotoScale = 1.0f;
    std::uint32_t m_soundhandle = kNoSound;
    std::uint32_t m_umoodsoundhandle = kNoSound;
    bool m_bSound = true;

private:
    std::uint32_t m_uHandle = 0;
    bool m_bHasEnt = false;
    std::shared_ptr<int> m_lifeToken = std::make_shared<int>(0);
};
