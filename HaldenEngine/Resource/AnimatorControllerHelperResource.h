#pragma once
// One of the animator configurations: one asset taken from its bundle by name and
// instantiated by its users; downloaded with highest priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class AnimatorControllerHelperResource : public Resource {
public:
    explicit AnimatorControllerHelperResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_Highest;
    }
};
