/*
 * Makes one StaticEntity per call; a missing record or the handle 0 gives null instead, so the
 * caller has to check.
 */
#include "HaldenEngine/Entity/StaticEntityFactory.h"

#include "HaldenEngine/Entity/StaticEntity.h"

EntityManager::EntityPtr StaticEntityFactory::CreateEntity(std::shared_ptr<EntityBaseInfo> info,
                                                           EntityInitNotify notify, std::uint32_t uHandle) {
    if (!info || uHandle == 0) return nullptr;
    return std::make_shared<StaticEntity>(uHandle, std::move(notify), eStaticEntity, std::move(info));
}
