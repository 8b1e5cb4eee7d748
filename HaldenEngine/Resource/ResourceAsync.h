#pragma once
// The scene component that runs the factory's asynchronous delivery pass:
// every waitSecond seconds, while asynchronous resource delivery is on
// (GlobleConfig::m_bAsyncResource), one callback of all asynchronous
// managers is delivered. The root scene script puts one on its own node;
// without it the bone resources' callbacks are never delivered.

#include "Stage/routine/Routine.h"
#include "Stage/scene/NodeComponent.h"

class ResourceAsync : public stage::CopyableComponent<ResourceAsync> {
public:
    float waitSecond = 0.05f;

    void ReadSettings(const stage::SettingsReader& settings) override;
    void OnStart() override;

private:
    stage::Routine Deliver();
};
