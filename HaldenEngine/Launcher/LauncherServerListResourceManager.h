#pragma once
// The manager of the LauncherServerList resources (type eRT_launch_serverlist, cache time 0.1 s).

#include "HaldenEngine/Resource/ResourceManager.h"

class LauncherServerListResourceManager : public ResourceManager {
public:
    LauncherServerListResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
