#pragma once
// The manager of material bundles (type eRT_Material, cache time 30 s, never destroys a released
// resource).

#include <memory>

#include "HaldenEngine/Resource/MaterialResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class MaterialResourceManager : public ResourceManager {
public:
    MaterialResourceManager() : ResourceManager(eRT_Material, "MaterialResourceManager") {
        m_bCanUnload = false;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<MaterialResource>(descriptor);
    }
};
