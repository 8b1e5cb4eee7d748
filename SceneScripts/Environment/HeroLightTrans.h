#pragma once
// The light that the main role's hero-light and exploration-light tweens
// drive by name, one step at a time: "IntensityValueUpdate" and
// "RangeValueUpdate".

#include "Stage/scene/NodeComponent.h"

namespace stage {
class LightSource;
}

class HeroLightTrans : public stage::CopyableComponent<HeroLightTrans> {
public:
    void OnCreated() override;
    void RegisterMethods(stage::MethodTable& methods) override;

    void IntensityValueUpdate(float intensity);
    void RangeValueUpdate(float range);

private:
    stage::LightSource* lightObj = nullptr;
};
