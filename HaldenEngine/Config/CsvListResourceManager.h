#pragma once
// The manager of the table pack (type eRT_CsvList, cache time 0.1 s, unloadable).

#include "HaldenEngine/Resource/ResourceManager.h"

class CsvListResourceManager : public ResourceManager {
public:
    CsvListResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
