#pragma once
// The manager of state-machine templates (type eRT_StateMachineRes, cache time 30 s, never
// destroys a released resource).

#include <memory>

#include "HaldenEngine/Resource/StateMachineResource.h"
#include "HaldenEngine/Resource/ResourceManager.h"

class StateMachineResourceManager : public ResourceManager {
public:
    StateMachineResourceManager() : ResourceManager(eRT_StateMachineRes, "StateMachineResourceManager") {
        m_bCanUnload = false;
    }

    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& descriptor) override {
        return std::make_shared<StateMachineResource>(descriptor);
    }
};
