/*
 * Ties the type eRT_PatchVersionFileList to its resource class: the base manager gets the type,
 * and CreateResource makes a new PathchFileList on each call.
 */
#include "HaldenEngine/Launcher/PathFileListResourceManager.h"

#include "HaldenEngine/Launcher/PathchFileList.h"

PathFileListResourceManager::PathFileListResourceManager() : ResourceManager(eRT_PatchVersionFileList, "PathFileListResourceManager") {
    m_fCacheTime = 1.0f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> PathFileListResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<PathchFileList>(descriptor);
}
