/*
 * Makes shared component entities for the entity manager, and answers null when the base info is
 * missing or the handle is zero.
 */
#include "HaldenEngine/Entity/CombineEntityFactory.h"

#include "HaldenEngine/Entity/ComponentEntity.h"

EntityManager::EntityPtr CombineEntityFactory::CreateEntity(std::shared_ptr<EntityBaseInfo> info,
                                                            EntityInitNotify notify, std::uint32_t uHandle) {
    if (!info || uHandle == 0) return nullptr;
    return std::make_shared<ComponentEntity>(uHandle, std::move(notify), eComponentEntity, std::move(info));
}
