#pragma once
// The manager of model bundles (type eRT_Model, cache time 30 s).

#include <memory>

#include "HaldenEngine/Resource/ModelResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class ModelResourceManager : public ResourceManager {
public:
    ModelResourceManager() : ResourceManager(eRT_Model, "ModelResourceManager") {
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<ModelResource>(descriptor);
    }
};
