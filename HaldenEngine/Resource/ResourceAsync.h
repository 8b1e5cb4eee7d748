#pragma once
// The scene component that runs the factory's asynchronous delivery pass:
// every waitSecond seconds, while asynchronous resource delivery is on
// (GlobleConfig::m_bAsyncResource), one callback of all asynchronous
// managers is delivered. The root scene script puts one on its own node;
// without it the bone resources' callbacks are never delivered.
//
// The pass is a repeating timer of the component's routines: it keeps the
// frames of a routine waiting waitSecond seconds in a loop, and while no
// asynchronous manager has a finished load queued its frames re-arm it
// without calling the pass.

#include "Stage/scene/NodeComponent.h"

class ResourceAsync : public stage::CopyableComponent<ResourceAsync> {
public:
    float waitSecond = 0.05f;

    void ReadSettings(const stage::SettingsReader& settings) override;
    void OnStart() override;

private:
    static void Deliver(void* self);
    static bool HasDelivery(void* self);
};
