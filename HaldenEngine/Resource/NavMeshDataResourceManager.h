/*
 * Plugs navigation data into the shared manager base: it sets the type, name and cache time, and
 * its resources are of class NavMeshResource.
 */
#pragma once
// The manager of navigation data (type eRT_NavMeshData, cache time 1 s).

#include <memory>

#include "HaldenEngine/Resource/NavMeshResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class NavMeshDataResourceManager : public ResourceManager {
public:
    NavMeshDataResourceManager() : ResourceManager(eRT_NavMeshData, "NavMeshDataResourceManager") {
        m_fCacheTime = 1.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<NavMeshResource>(descriptor);
    }
};
