#pragma once
// One of the scene-animation bundles: one asset taken from its bundle by name and
// instantiated by its users; downloaded with the priority of its descriptor.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/ModelResource.h"

class SceneAnimationResource : public ModelResource {
public:
    explicit SceneAnimationResource(std::shared_ptr<ResInfo> descriptor) : ModelResource(std::move(descriptor)) {}
};
