#pragma once
// The manager of terrain entities. Released terrain is never reused: a new
// scene's terrain is always made fresh.

#include "HaldenEngine/Entity/EntityManager.h"

class TerrainEntityFactory : public EntityManager {
public:
    TerrainEntityFactory() : EntityManager(eTerrainEntity, false, false) { m_uCacheMax = 0; }

    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override;
};
