#pragma once
// The manager of the ConfigResource resources (type eRT_ConfigRes, cache time 0.1 s, unloadable).

#include "HaldenEngine/Resource/ResourceManager.h"

class ConfigPackManager : public ResourceManager {
public:
    ConfigPackManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
