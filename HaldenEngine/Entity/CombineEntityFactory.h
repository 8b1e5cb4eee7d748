#pragma once
// The manager of the component kind: it makes component entities.

#include "HaldenEngine/Entity/EntityManager.h"

class CombineEntityFactory : public EntityManager {
public:
    CombineEntityFactory() : EntityManager(eComponentEntity, false, false) {}
    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override;
};
