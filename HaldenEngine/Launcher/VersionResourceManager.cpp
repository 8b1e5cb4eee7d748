/*
 * Configures the base manager for version resources and makes a VersionResource per descriptor,
 * which also resets part of the static version record.
 */
#include "HaldenEngine/Launcher/VersionResourceManager.h"

#include "HaldenEngine/Launcher/VersionResource.h"

VersionResourceManager::VersionResourceManager() : ResourceManager(eRT_VersionInfo, "VersionResourceManager") {
    m_fCacheTime = 30.0f;
    m_bCanUnload = false;
}

std::shared_ptr<Resource> VersionResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<VersionResource>(descriptor);
}
