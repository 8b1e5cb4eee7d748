/*
 * Ties the type eRT_launch_version to its resource class: the base manager gets the type, and
 * CreateResource makes a new LauncherVersion on each call.
 */
#include "HaldenEngine/Launcher/LauncherVersionResourceManager.h"

#include "HaldenEngine/Launcher/LauncherVersion.h"

LauncherVersionResourceManager::LauncherVersionResourceManager() : ResourceManager(eRT_launch_version, "LauncherVersionResourceManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> LauncherVersionResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<LauncherVersion>(descriptor);
}
