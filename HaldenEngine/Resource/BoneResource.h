#pragma once
// One of the bone bundles: one asset taken from its bundle by name and
// instantiated by its users; downloaded with high priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class BoneResource : public Resource {
public:
    explicit BoneResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }
};
