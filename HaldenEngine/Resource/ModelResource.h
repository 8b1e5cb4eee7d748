#pragma once
// A model bundle: one object template taken from its bundle by name; it
// downloads with the priority of its descriptor. The base of the material,
// effect and scene-animation resources.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class ModelResource : public Resource {
public:
    explicit ModelResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        if (GetResInfo()) m_ResLoadPriority = GetResInfo()->resLoadPriority;
    }
};
