#pragma once
// The manager of cut scenes (type eRT_CutScene, cache time 30 s, never destroys a released
// resource).

#include <memory>

#include "HaldenEngine/Resource/CutSceneResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class CutSceneResourceManager : public ResourceManager {
public:
    CutSceneResourceManager() : ResourceManager(eRT_CutScene, "CutSceneResourceManager") {
        m_bCanUnload = false;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<CutSceneResource>(descriptor);
    }
};
