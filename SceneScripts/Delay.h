#pragma once
// Hides its object when it starts and shows it again delayTime seconds of
// game time later.
//
// Settings: delayTime (seconds, default 1).

#include "Stage/scene/NodeComponent.h"

class Delay : public stage::CopyableComponent<Delay> {
public:
    float delayTime = 1.0f;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnStart() override;
    void DelayFunc();

protected:
    void RegisterMethods(stage::MethodTable& methods) override;
};
