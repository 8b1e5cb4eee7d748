#pragma once
// One of the baked mesh data: one asset taken from its bundle by name and
// instantiated by its users; downloaded with highest priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class MeshCookResource : public Resource {
public:
    explicit MeshCookResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_Highest;
    }
};
