#pragma once
// The manager of the resource catalogue (type eRT_ResInfos, cache time 1 s).

#include "HaldenEngine/Resource/ResourceManager.h"

class ResInfosResourceManager : public ResourceManager {
public:
    ResInfosResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
