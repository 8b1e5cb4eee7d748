#pragma once
// One of the scene configurations, downloaded with high priority. It reads its
// bundle as the base class does; the scene layer adds the reading of its
// content.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class SceneCfgResource : public Resource {
public:
    explicit SceneCfgResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }
};
