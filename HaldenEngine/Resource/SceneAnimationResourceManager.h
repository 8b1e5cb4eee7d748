#pragma once
// The manager of scene-animation bundles (type eRT_SceneAnim, cache time 30 s, never destroys a
// released resource).

#include <memory>

#include "HaldenEngine/Resource/SceneAnimationResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class SceneAnimationResourceManager : public ResourceManager {
public:
    SceneAnimationResourceManager() : ResourceManager(eRT_SceneAnim, "SceneAnimationResourceManager") {
        m_bCanUnload = false;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<SceneAnimationResource>(descriptor);
    }
};
