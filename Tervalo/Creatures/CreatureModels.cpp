/*
 * Makes bone models for creatures and turns entity handles into typed references. MakeBoneModel
 * passes the new handle through Made, so a failed creation and an entity of the wrong kind both
 * come out as null.
 */
#include "Tervalo/Creatures/CreatureModels.h"

#include "HaldenEngine/Entity/BoneEntity.h"
#include "HaldenEngine/Entity/EntityBaseInfo.h"
#include "HaldenEngine/Entity/EntityManager.h"
#include "Tervalo/Creatures/CBiology.h"

std::shared_ptr<DynamicEntity> CreatureModels::Made(std::uint32_t uHandle) {
    if (uHandle == 0 || uHandle == EntityManager::kInvalidHandle) return nullptr;
    std::shared_ptr<Entity> entity;
    // A handle missing from the map leaves entity null, and the cast passes that null on.
    EntityManager::_GetEntityMap(false).TryGetValue(uHandle, entity);
    return std::dynamic_pointer_cast<DynamicEntity>(entity);
}

std::shared_ptr<DynamicEntity> CreatureModels::MakeBoneModel(CBiology& creature, std::uint32_t uResId,
                                                             std::any userObject) {
    auto info = std::make_shared<EntityBaseInfo>();
    info->m_bStatic = false;
    info->m_nResID = uResId;
    info->m_eResType = eRT_Bone;
    info->m_UserObject = std::move(userObject);
    // Capturing a shared_ptr here would keep the creature alive until the load finished; the weak
    // one is locked only for the length of the call.
    std::weak_ptr<CBiology> weak = creature.weak_from_this();
    const EntityInitNotify loaded = [weak](Entity* entity, const std::any&) {
        if (auto self = weak.lock()) self->OnEntityLoaded(entity, nullptr);
    };
    std::shared_ptr<DynamicEntity> made = Made(EntityManager::CreateEntity(eBoneEntity, loaded, info));
    // Made accepts any dynamic entity, so the narrower kind is tested here; the returned pointer
    // stays of the wider type.
    return dynamic_cast<BoneEntity*>(made.get()) ? made : nullptr;
}
