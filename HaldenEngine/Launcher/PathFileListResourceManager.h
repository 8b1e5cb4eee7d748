#pragma once
// The manager of the PathchFileList resources (type eRT_PatchVersionFileList, cache time 1.0 s, unloadable).

#include "HaldenEngine/Resource/ResourceManager.h"

class PathFileListResourceManager : public ResourceManager {
public:
    PathFileListResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
