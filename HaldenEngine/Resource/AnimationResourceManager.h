/*
 * Configures the base manager for animation clips and supplies the concrete resource type:
 * CreateResource wraps a descriptor in an AnimationResource, whose constructor sets the download
 * priority.
 */
#pragma once
// The manager of animation-clip bundles (type eRT_AnimationClip, cache time 60 s).

#include <memory>

#include "HaldenEngine/Resource/AnimationResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class AnimationResourceManager : public ResourceManager {
public:
    AnimationResourceManager() : ResourceManager(eRT_AnimationClip, "AnimationResourceManager") {
        m_fCacheTime = 60.0f;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<AnimationResource>(descriptor);
    }
};
