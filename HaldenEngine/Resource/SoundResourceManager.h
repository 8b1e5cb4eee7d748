#pragma once
// The manager of sound bundles (type eRT_Sound, cache time 60 s).

#include <memory>

#include "HaldenEngine/Resource/SoundResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class SoundResourceManager : public ResourceManager {
public:
    SoundResourceManager() : ResourceManager(eRT_Sound, "SoundResourceManager") {
        m_fCacheTime = 60.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<SoundResource>(descriptor);
    }
};
