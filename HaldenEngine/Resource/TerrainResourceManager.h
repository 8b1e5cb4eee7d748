#pragma once
// The manager of terrain bundles (type eRT_Terrain, cache time 180 s).

#include <memory>

#include "HaldenEngine/Resource/TerrainResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class TerrainResourceManager : public ResourceManager {
public:
    TerrainResourceManager() : ResourceManager(eRT_Terrain, "TerrainResourceManager") {
        m_fCacheTime = 180.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<TerrainResource>(descriptor);
    }
};
