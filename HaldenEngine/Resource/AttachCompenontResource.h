#pragma once
// One of the attached-component bundles: one asset taken from its bundle by name and
// instantiated by its users; downloaded with high priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class AttachCompenontResource : public Resource {
public:
    explicit AttachCompenontResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }
};
