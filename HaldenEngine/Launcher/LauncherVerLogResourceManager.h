#pragma once
// The manager of the LauncherVerLog resources (type eRT_launch_verlog, cache time 0.1 s).

#include "HaldenEngine/Resource/ResourceManager.h"

class LauncherVerLogResourceManager : public ResourceManager {
public:
    LauncherVerLogResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
