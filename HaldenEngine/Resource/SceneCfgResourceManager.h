/*
 * Plugs scene configurations into the shared ResourceManager: the constructor passes on type and
 * name, CreateResource supplies the concrete SceneCfgResource, and the rest is inherited.
 */
#pragma once
// The manager of scene configurations (type eRT_SceneCfg, cache time 180 s).

#include <memory>

#include "HaldenEngine/Resource/SceneCfgResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class SceneCfgResourceManager : public ResourceManager {
public:
    SceneCfgResourceManager() : ResourceManager(eRT_SceneCfg, "SceneCfgResourceManager") {
        m_fCacheTime = 180.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<SceneCfgResource>(descriptor);
    }
};
