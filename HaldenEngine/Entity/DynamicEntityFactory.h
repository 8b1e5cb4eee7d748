#pragma once
// The manager of dynamic entities: movable and animated models, with the
// default cache.

#include "HaldenEngine/Entity/EntityManager.h"

class DynamicEntityFactory : public EntityManager {
public:
    DynamicEntityFactory() : EntityManager(eDynamicEntity, false, false) {}

    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override;
};
