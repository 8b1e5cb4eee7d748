#pragma once
// The manager of animator configurations (type eRT_AnimatorControlHelper, cache time 30 s, never
// destroys a released resource).

#include <memory>

#include "HaldenEngine/Resource/AnimatorControllerHelperResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class AnimatorControllerHelperResourceManager : public ResourceManager {
public:
    AnimatorControllerHelperResourceManager()
        : ResourceManager(eRT_AnimatorControlHelper, "AnimatorControllerHelperResourceManager") {
        m_bCanUnload = false;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<AnimatorControllerHelperResource>(descriptor);
    }
};
