#pragma once
// The manager of the dependence bundles. Registered under eRT_Dependence,
// it carries eRT_Model as its own type: only the registration type routes
// requests.

#include <memory>

#include "HaldenEngine/Resource/AssetDependenceResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class AssetDependenceResourceManager : public ResourceManager {
public:
    AssetDependenceResourceManager() : ResourceManager(eRT_Model, "AssetDependenceResourceManager") {}

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<AssetDependenceResource>(descriptor);
    }
};
