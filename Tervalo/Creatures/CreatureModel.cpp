/*
 * Asks the entity manager for a bone-resource entity and hands back the manager's shared reference
 * to it, with the load notification tied weakly to the creature.
 */
#include "Tervalo/Creatures/CreatureModel.h"

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "Tervalo/Creatures/CBiology.h"

std::shared_ptr<DynamicEntity> CreateCreatureModel(CBiology& creature, eEntityType type, std::uint32_t uResID,
                                                   std::any userObject) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_nResID = uResID;
    info->m_bStatic = false;
    info->m_eResType = eRT_Bone;
    info->m_UserObject = std::move(userObject);
    // The weak reference lets a creature die while its model is still loading; the notification
    // then does nothing. The creature must already be held by a shared_ptr, or the weak reference
    // is empty and OnEntityLoaded is not reached.
    std::weak_ptr<CBiology> weak = creature.weak_from_this();
    const EntityInitNotify loaded = [weak](Entity* entity, const std::any&) {
        if (auto self = weak.lock()) self->OnEntityLoaded(entity, nullptr);
    };
    const std::uint32_t handle = EntityManager::CreateEntity(type, loaded, info);
    if (handle == 0 || handle == EntityManager::kInvalidHandle) return nullptr;
    std::shared_ptr<Entity> entity;
    EntityManager::_GetEntityMap(false).TryGetValue(handle, entity);
    return std::dynamic_pointer_cast<DynamicEntity>(entity);
}
