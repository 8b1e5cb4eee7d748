#pragma once
// Static entities whose object is there from the start, so a benchmark
// measures the managers' and the scenery's own work and no resource is
// fetched; and the quiet, fresh world they live in.

#include <cstdint>
#include <memory>

#include "HaldenEngine/Entity/EntityManager.h"
#include "HaldenEngine/Entity/EntityParentSingleton.h"
#include "HaldenEngine/Entity/StaticEntity.h"
#include "Stage/core/LogSink.h"
#include "Stage/scene/World.h"

namespace benchents {

class LoadedEntity : public StaticEntity {
public:
    LoadedEntity(std::uint32_t h, EntityInitNotify n, std::shared_ptr<EntityBaseInfo> info)
        : StaticEntity(h, std::move(n), eStaticEntity, std::move(info)) {
        m_bNeedLoadResource = false;
        m_Object = stage::NodeRef(stage::World::GetInstance().CreateNode("bench"));
    }
};

class LoadedFactory : public EntityManager {
public:
    LoadedFactory() : EntityManager(eStaticEntity, false, false) {}
    EntityPtr CreateEntity(std::shared_ptr<EntityBaseInfo> info, EntityInitNotify notify,
                           std::uint32_t uHandle) override {
        if (!info || uHandle == 0) return nullptr;
        return std::make_shared<LoadedEntity>(uHandle, std::move(notify), std::move(info));
    }
};

inline void Setup() {
    stage::LogSinkOptions quiet;
    quiet.quiet = true;
    stage::LogSink::Configure(quiet);
    stage::World::ResetInstance();
    EntityParentSingleton::ResetInstance();
    EntityManager::ResetToDefaults();
    EntityManager::AddFactory(std::make_shared<LoadedFactory>());
}

}  // namespace benchents
