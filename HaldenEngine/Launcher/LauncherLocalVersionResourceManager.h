#pragma once
// The manager of the LauncherLocalVersion resources (type eRT_launch_localversion, cache time 0.1 s).

#include "HaldenEngine/Resource/ResourceManager.h"

class LauncherLocalVersionResourceManager : public ResourceManager {
public:
    LauncherLocalVersionResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
