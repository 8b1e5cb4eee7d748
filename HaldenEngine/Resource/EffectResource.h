#pragma once
// One of the effect bundles: one asset taken from its bundle by name and
// instantiated by its users; downloaded with high priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/ModelResource.h"

class EffectResource : public ModelResource {
public:
    explicit EffectResource(std::shared_ptr<ResInfo> descriptor) : ModelResource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }
};
