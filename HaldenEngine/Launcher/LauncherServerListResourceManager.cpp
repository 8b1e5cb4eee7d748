/*
 * Ties the type eRT_launch_serverlist to its resource class: the base manager gets the type, and
 * CreateResource makes a new LauncherServerList on each call.
 */
#include "HaldenEngine/Launcher/LauncherServerListResourceManager.h"

#include "HaldenEngine/Launcher/LauncherServerList.h"

LauncherServerListResourceManager::LauncherServerListResourceManager() : ResourceManager(eRT_launch_serverlist, "LauncherServerListResourceManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> LauncherServerListResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<LauncherServerList>(descriptor);
}
