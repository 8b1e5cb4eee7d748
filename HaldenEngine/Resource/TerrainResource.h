#pragma once
// One of the terrain bundles: one asset taken from its bundle by name and
// instantiated by its users; downloaded with high priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class TerrainResource : public Resource {
public:
    explicit TerrainResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }
};
