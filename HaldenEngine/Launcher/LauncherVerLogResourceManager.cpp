/*
 * Ties the type eRT_launch_verlog to its resource class: the base manager gets the type, and
 * CreateResource makes a new LauncherVerLog on each call.
 */
#include "HaldenEngine/Launcher/LauncherVerLogResourceManager.h"

#include "HaldenEngine/Launcher/LauncherVerLog.h"

LauncherVerLogResourceManager::LauncherVerLogResourceManager() : ResourceManager(eRT_launch_verlog, "LauncherVerLogResourceManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> LauncherVerLogResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<LauncherVerLog>(descriptor);
}
