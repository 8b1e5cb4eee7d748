#pragma once
// The manager of effect bundles (type eRT_Effect, cache time 180 s).

#include <memory>

#include "HaldenEngine/Resource/EffectResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class EffectResourceManager : public ResourceManager {
public:
    EffectResourceManager() : ResourceManager(eRT_Effect, "EffectResourceManager") {
        m_fCacheTime = 180.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<EffectResource>(descriptor);
    }
};
