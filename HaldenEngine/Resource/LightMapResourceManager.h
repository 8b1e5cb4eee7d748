/*
 * Supplies the base manager with the light-map type, name and cache time, and makes a
 * LightMapResource from each descriptor passed to CreateResource.
 */
#pragma once
// The manager of light-map bundles (type eRT_LightMap, cache time 15 s).

#include <memory>

#include "HaldenEngine/Resource/LightMapResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class LightMapResourceManager : public ResourceManager {
public:
    LightMapResourceManager() : ResourceManager(eRT_LightMap, "LightMapResourceManager") {
        m_fCacheTime = 15.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<LightMapResource>(descriptor);
    }
};
