/*
 * Supplies SkinnedCompenontResource objects to the shared ResourceManager, which is told the
 * resource type and a name at construction; the only setting changed here is the cache time.
 */
#pragma once
// The manager of skinned-component bundles (type eRT_SkinnedCompenont, cache time 60 s).

#include <memory>

#include "HaldenEngine/Resource/SkinnedCompenontResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class SkinnedCompenontResourceManager : public ResourceManager {
public:
    SkinnedCompenontResourceManager() : ResourceManager(eRT_SkinnedCompenont, "SkinnedCompenontResourceManager") {
        m_fCacheTime = 60.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<SkinnedCompenontResource>(descriptor);
    }
};
