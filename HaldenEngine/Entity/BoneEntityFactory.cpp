/*
 * Makes shared bone entities for the entity manager, and answers null when the base info is
 * missing or the handle is zero.
 */
#include "HaldenEngine/Entity/BoneEntityFactory.h"

#include "HaldenEngine/Entity/BoneEntity.h"

EntityManager::EntityPtr BoneEntityFactory::CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                                                         std::uint32_t uHandle) {
    if (!info || uHandle == 0) return nullptr;
    return std::make_shared<BoneEntity>(uHandle, std::move(notify), eBoneEntity, std::move(info));
}
