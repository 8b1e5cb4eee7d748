/*
 * Creates the INI resources and lets them be unloaded, with a short cache time of 0.1.
 */
#include "HaldenEngine/Config/IniResourceManager.h"

#include "HaldenEngine/Config/IniResource.h"

IniResourceManager::IniResourceManager() : ResourceManager(eRT_IniRes, "IniResourceManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> IniResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<IniResource>(descriptor);
}
