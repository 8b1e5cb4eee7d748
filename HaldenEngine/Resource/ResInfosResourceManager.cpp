#include "HaldenEngine/Resource/ResInfosResourceManager.h"

#include "HaldenEngine/Resource/ResInfosResource.h"

ResInfosResourceManager::ResInfosResourceManager() : ResourceManager(eRT_ResInfos, "ResInfosResourceManager") {
    m_fCacheTime = 1.0f;
}

std::shared_ptr<Resource> ResInfosResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<ResInfosResource>(descriptor);
}
