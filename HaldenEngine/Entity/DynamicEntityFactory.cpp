/*
 * Builds a plain dynamic entity around a given record, and answers a missing record or a handle of
 * 0 with null instead.
 */
#include "HaldenEngine/Entity/DynamicEntityFactory.h"

#include "HaldenEngine/Entity/DynamicEntity.h"

EntityManager::EntityPtr DynamicEntityFactory::CreateEntity(std::shared_ptr<EntityBaseInfo> info,
                                                            EntityInitNotify notify, std::uint32_t uHandle) {
    if (!info || uHandle == 0) return nullptr;
    return std::make_shared<DynamicEntity>(uHandle, std::move(notify), eDynamicEntity, std::move(info));
}
