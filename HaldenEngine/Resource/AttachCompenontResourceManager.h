/*
 * Leaves the work to the shared manager base and supplies only what differs for attached
 * components: the type, the name, the cache time and the class of resource made per descriptor.
 */
#pragma once
// The manager of attached-component bundles (type eRT_AttachCompenont, cache time 60 s).

#include <memory>

#include "HaldenEngine/Resource/AttachCompenontResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class AttachCompenontResourceManager : public ResourceManager {
public:
    AttachCompenontResourceManager() : ResourceManager(eRT_AttachCompenont, "AttachCompenontResourceManager") {
        m_fCacheTime = 60.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<AttachCompenontResource>(descriptor);
    }
};
