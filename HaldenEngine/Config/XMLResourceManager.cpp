/*
 * Sets up the base manager for XML resources and makes a new XMLResource for each descriptor.
 */
#include "HaldenEngine/Config/XMLResourceManager.h"

#include "HaldenEngine/Config/XMLResource.h"

XMLResourceManager::XMLResourceManager() : ResourceManager(eRT_XMLRes, "XMLResourceManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> XMLResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<XMLResource>(descriptor);
}
