#pragma once
// The manager of the XMLResource resources (type eRT_XMLRes, cache time 0.1 s, unloadable).

#include "HaldenEngine/Resource/ResourceManager.h"

class XMLResourceManager : public ResourceManager {
public:
    XMLResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
