#pragma once
// One of the skinned-component bundles, downloaded with high priority. It reads
// its bundle as the base class does; the entity layer adds the reading of
// its bone indices.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class SkinnedCompenontResource : public Resource {
public:
    explicit SkinnedCompenontResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }
};
