#pragma once
// The manager of texture bundles (type eRT_Tex, cache time 60 s).

#include <memory>

#include "HaldenEngine/Resource/TextureResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class TextureResourceManager : public ResourceManager {
public:
    TextureResourceManager() : ResourceManager(eRT_Tex, "TextureResourceManager") {
        m_fCacheTime = 60.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<TextureResource>(descriptor);
    }
};
