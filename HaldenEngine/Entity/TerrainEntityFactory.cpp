/*
 * Makes one TerrainEntity per call; a missing record or the handle 0 gives null instead, and
 * nothing is built.
 */
#include "HaldenEngine/Entity/TerrainEntityFactory.h"

#include "HaldenEngine/Entity/TerrainEntity.h"

EntityManager::EntityPtr TerrainEntityFactory::CreateEntity(std::shared_ptr<EntityBaseInfo> info,
                                                            EntityInitNotify notify, std::uint32_t uHandle) {
    if (!info || uHandle == 0) return nullptr;
    return std::make_shared<TerrainEntity>(uHandle, std::move(notify), std::move(info));
}
