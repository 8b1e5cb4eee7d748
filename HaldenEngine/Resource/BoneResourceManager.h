#pragma once
// The manager of bone bundles (type eRT_Bone, cache time 60 s, delivers its callbacks in the
// factory's asynchronous pass).

#include <memory>

#include "HaldenEngine/Resource/BoneResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class BoneResourceManager : public ResourceManager {
public:
    BoneResourceManager() : ResourceManager(eRT_Bone, "BoneResourceManager") {
        m_fCacheTime = 60.0f;
        m_bLoadAsync = true;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<BoneResource>(descriptor);
    }
};
