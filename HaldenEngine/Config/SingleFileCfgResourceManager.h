#pragma once
// The manager of the SingleFileCfg resources (type eRT_SingleFileCfg, cache time 0.1 s, unloadable).

#include "HaldenEngine/Resource/ResourceManager.h"

class SingleFileCfgResourceManager : public ResourceManager {
public:
    SingleFileCfgResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
