/*
 * Creates a LauncherINI for each descriptor it is handed, and marks its resources as unloadable
 * with a short cache time.
 */
#include "HaldenEngine/Launcher/LauncherINIResourceManager.h"

#include "HaldenEngine/Launcher/LauncherINI.h"

LauncherINIResourceManager::LauncherINIResourceManager() : ResourceManager(eRT_launch_ini, "LauncherINIResourceManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> LauncherINIResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<LauncherINI>(descriptor);
}
