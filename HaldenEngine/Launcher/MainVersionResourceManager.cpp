/*
 * Ties the type eRT_MainVersionInfo to its resource class: the base manager gets the type, and
 * CreateResource makes a new MainVersionResource on each call.
 */
#include "HaldenEngine/Launcher/MainVersionResourceManager.h"

#include "HaldenEngine/Launcher/MainVersionResource.h"

MainVersionResourceManager::MainVersionResourceManager() : ResourceManager(eRT_MainVersionInfo, "MainVersionResourceManager") {
    m_fCacheTime = 1.0f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> MainVersionResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<MainVersionResource>(descriptor);
}
