#pragma once
// One of the sound bundles: one asset taken from its bundle by name and
// instantiated by its users; downloaded with highest priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class SoundResource : public Resource {
public:
    explicit SoundResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_Highest;
    }
};
