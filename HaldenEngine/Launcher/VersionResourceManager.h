#pragma once
// The manager of the VersionResource resources (type eRT_VersionInfo, cache time 30.0 s, never destroys released resources).

#include "HaldenEngine/Resource/ResourceManager.h"

class VersionResourceManager : public ResourceManager {
public:
    VersionResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
