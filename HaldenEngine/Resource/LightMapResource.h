#pragma once
// One of the light-map bundles, downloaded with normal priority. It reads its
// bundle as the base class does; the scene layer adds the reading of its
// content.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class LightMapResource : public Resource {
public:
    explicit LightMapResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_Normal;
    }
};
