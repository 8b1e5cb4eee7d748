#pragma once
// The manager of screen bundles (type eRT_UI, cache time 60 s).

#include <memory>

#include "HaldenEngine/Resource/UIResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class UIResourceManager : public ResourceManager {
public:
    UIResourceManager() : ResourceManager(eRT_UI, "UIResourceManager") {
        m_fCacheTime = 60.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<UIResource>(descriptor);
    }
};
