#pragma once
// The manager of the LauncherVersion resources (type eRT_launch_version, cache time 0.1 s).

#include "HaldenEngine/Resource/ResourceManager.h"

class LauncherVersionResourceManager : public ResourceManager {
public:
    LauncherVersionResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
