/*
 * Sets the base manager's type, cache time and unloading, and makes a new ConfigResource for each
 * descriptor it is given.
 */
#include "HaldenEngine/Config/ConfigPackManager.h"

#include "HaldenEngine/Config/ConfigResource.h"

ConfigPackManager::ConfigPackManager() : ResourceManager(eRT_ConfigRes, "ConfigPackManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> ConfigPackManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<ConfigResource>(descriptor);
}
