#pragma once
// The manager of the MainVersionResource resources (type eRT_MainVersionInfo, cache time 1.0 s, unloadable).

#include "HaldenEngine/Resource/ResourceManager.h"

class MainVersionResourceManager : public ResourceManager {
public:
    MainVersionResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
