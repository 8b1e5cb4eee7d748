#pragma once
// One of the material bundles: one asset taken from its bundle by name and
// instantiated by its users; downloaded with high priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/ModelResource.h"

class MaterialResource : public ModelResource {
public:
    explicit MaterialResource(std::shared_ptr<ResInfo> descriptor) : ModelResource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }
};
