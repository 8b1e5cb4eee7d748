#pragma once
// The manager of baked mesh data (type eRT_MeshCookData, cache time 30 s).

#include <memory>

#include "HaldenEngine/Resource/MeshCookResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class MeshCookResourceManager : public ResourceManager {
public:
    MeshCookResourceManager() : ResourceManager(eRT_MeshCookData, "MeshCookResourceManager") {
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<MeshCookResource>(descriptor);
    }
};
