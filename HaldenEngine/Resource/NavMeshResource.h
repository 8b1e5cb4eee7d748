#pragma once
// One of the navigation data, downloaded with normal priority. It reads its
// bundle as the base class does; the scene layer adds the reading of its
// content.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class NavMeshResource : public Resource {
public:
    explicit NavMeshResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_Normal;
    }
};
