/*
 * Builds a sound entity around the given handle and base info, and gives null when the info is
 * missing or the handle is 0.
 */
#include "HaldenEngine/Sound/SoundEntityFactory.h"

#include "HaldenEngine/Sound/SoundEntity.h"

EntityManager::EntityPtr SoundEntityFactory::CreateEntity(std::shared_ptr<EntityBaseInfo> info,
                                                          EntityInitNotify notify, std::uint32_t uHandle) {
    if (!info || uHandle == 0) return nullptr;
    return std::make_shared<SoundEntity>(uHandle, std::move(notify), std::move(info));
}
