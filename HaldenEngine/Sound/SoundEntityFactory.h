#pragma once
// The manager of sound entities: no pre- or post-update pass, at most 32
// released sounds kept for reuse.

#include "HaldenEngine/Entity/EntityManager.h"

class SoundEntityFactory : public EntityManager {
public:
    SoundEntityFactory() : EntityManager(eSoundEntity, false, false) { m_uPushPoolMax = 32; }

    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override;
};
