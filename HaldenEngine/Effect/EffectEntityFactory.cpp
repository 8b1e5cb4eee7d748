/*
 * Builds effect entities for the entity manager and gives the entity layer a callback that stops
 * an effect's particles.
 */
#include "HaldenEngine/Effect/EffectEntityFactory.h"

#include "HaldenEngine/Effect/EffectEntity.h"

EntityManager::EntityPtr EffectEntityFactory::CreateEntity(std::shared_ptr<EntityBaseInfo> info,
                                                           EntityInitNotify notify, std::uint32_t uHandle) {
    if (!info || uHandle == 0) return nullptr;
    info->m_bStatic = false;
    return std::make_shared<EffectEntity>(uHandle, std::move(notify), std::move(info));
}

void EffectEntityFactory::InstallEffectStopper() {
    Entity::SetEffectStopper([](Entity& effect) {
        // The slot receives a plain Entity, so other kinds fall through the cast untouched.
        if (auto* e = dynamic_cast<EffectEntity*>(&effect)) e->StopParticles();
    });
}
