#pragma once
// The manager of the QuestResource resources (type eRT_QuestRes, cache time 30 s, the manager default, never unloads).

#include "HaldenEngine/Resource/ResourceManager.h"

class QuestResourceManager : public ResourceManager {
public:
    QuestResourceManager();
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override;
};
