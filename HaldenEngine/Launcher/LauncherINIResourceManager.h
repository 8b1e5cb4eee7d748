#pragma once
// The manager of the LauncherINI resources (type eRT_launch_ini, cache time 0.1 s).

#include "HaldenEngine/Resource/ResourceManager.h"

class LauncherINIResourceManager : public ResourceManager {
public:
    LauncherINIResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
