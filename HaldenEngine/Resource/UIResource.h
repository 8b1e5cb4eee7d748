#pragma once
// A screen bundle: the screen's object template, instantiated by the screen
// framework; downloaded with high priority.

#include <memory>
#include <utility>

#include "HaldenEngine/Resource/Resource.h"

class UIResource : public Resource {
public:
    explicit UIResource(std::shared_ptr<ResInfo> descriptor) : Resource(std::move(descriptor)) {
        m_ResLoadPriority = eRLP_High;
    }

    // A new instance of the screen while the resource is loaded, else null.
    stage::SceneNode* InstantiateUI() { return IsLoaded() ? Instantiate() : nullptr; }
};
