/*
 * Ties the type eRT_launch_localversion to its resource class: the constructor hands the type to
 * the base manager, and CreateResource makes a new LauncherLocalVersion on each call.
 */
#include "HaldenEngine/Launcher/LauncherLocalVersionResourceManager.h"

#include "HaldenEngine/Launcher/LauncherLocalVersion.h"

LauncherLocalVersionResourceManager::LauncherLocalVersionResourceManager() : ResourceManager(eRT_launch_localversion, "LauncherLocalVersionResourceManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> LauncherLocalVersionResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<LauncherLocalVersion>(descriptor);
}
