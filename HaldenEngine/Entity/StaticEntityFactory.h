#pragma once
// The manager of static entities: scenery, with the default cache.

#include "HaldenEngine/Entity/EntityManager.h"

class StaticEntityFactory : public EntityManager {
public:
    StaticEntityFactory() : EntityManager(eStaticEntity, false, false) {}

    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override;
};
