#pragma once
// The manager of the IniResource resources (type eRT_IniRes, cache time 0.1 s, unloadable).

#include "HaldenEngine/Resource/ResourceManager.h"

class IniResourceManager : public ResourceManager {
public:
    IniResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
