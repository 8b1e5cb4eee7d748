#pragma once
// One of the animation-clip bundles: one asset taken from its bundle by name and
// instantiated by its users; downloaded with normal priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class AnimationResource : public Resource {
public:
    explicit AnimationResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_Normal;
    }
};
