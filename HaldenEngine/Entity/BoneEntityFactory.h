#pragma once
// The manager of the bone kind: it makes bone entities.

#include "HaldenEngine/Entity/EntityManager.h"

class BoneEntityFactory : public EntityManager {
public:
    BoneEntityFactory() : EntityManager(eBoneEntity, false, false) {}
    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override;
};
