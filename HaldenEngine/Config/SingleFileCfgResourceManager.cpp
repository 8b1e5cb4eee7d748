/*
 * Gives the base manager its resource type, cache time and unload flag, and wraps each descriptor
 * handed to CreateResource in a new SingleFileCfg.
 */
#include "HaldenEngine/Config/SingleFileCfgResourceManager.h"

#include "HaldenEngine/Config/SingleFileCfg.h"

SingleFileCfgResourceManager::SingleFileCfgResourceManager() : ResourceManager(eRT_SingleFileCfg, "SingleFileCfgResourceManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> SingleFileCfgResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<SingleFileCfg>(descriptor);
}
