/*
 * Sets up the resource manager for table packs and makes a CSVListResource for each descriptor
 * passed to CreateResource.
 */
#include "HaldenEngine/Config/CsvListResourceManager.h"

#include "HaldenEngine/Config/CSVListResource.h"

CsvListResourceManager::CsvListResourceManager() : ResourceManager(eRT_CsvList, "CsvListResourceManager") {
    m_fCacheTime = 0.1f;
    m_bCanUnload = true;
}

std::shared_ptr<Resource> CsvListResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<CSVListResource>(descriptor);
}
