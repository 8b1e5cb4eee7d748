#pragma once
// The manager of effect entities: at most 64 released effects kept for
// reuse. Effects are never static, whatever their record says.

#include "HaldenEngine/Entity/EntityManager.h"

class EffectEntityFactory : public EntityManager {
public:
    EffectEntityFactory() : EntityManager(eEffectEntity, false, false) { m_uCacheMax = 64; }

    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override;
    // The entity layer's effect-child slot: particles of an effect handed
    // back to its previous parent stop.
    static void InstallEffectStopper();
};
