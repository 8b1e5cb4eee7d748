/*
 * Creates the quest resources, which are marked as not unloadable and given a cache time of 30.
 */
#include "HaldenEngine/Config/QuestResourceManager.h"

#include "HaldenEngine/Config/QuestResource.h"

QuestResourceManager::QuestResourceManager() : ResourceManager(eRT_QuestRes, "QuestResourceManager") {
    m_fCacheTime = 30.0f;
    m_bCanUnload = false;
}

std::shared_ptr<Resource> QuestResourceManager::CreateResource(const std::shared_ptr<ResInfo>& descriptor) {
    return std::make_shared<QuestResource>(descriptor);
}
