/*
 * Exposes a light's intensity and range as methods callable by name, each with one float. The
 * light is looked up on creation, and until then, or on a node without one, the calls do nothing.
 */
#include "SceneScripts/Environment/HeroLightTrans.h"

#include "Stage/core/MethodTable.h"
#include "Stage/render/LightSource.h"
#include "Stage/scene/SceneNode.h"

void HeroLightTrans::OnCreated() { lightObj = Node()->GetComponent<stage::LightSource>(); }

void HeroLightTrans::RegisterMethods(stage::MethodTable& methods) {
    // The strings are the names callers use, so they must stay in step with them. The lambdas hold
    // this, so the table's entries must not be called after the component is gone.
    methods.AddWith<float>("IntensityValueUpdate", [this](const float& v) { IntensityValueUpdate(v); });
    methods.AddWith<float>("RangeValueUpdate", [this](const float& v) { RangeValueUpdate(v); });
}

void HeroLightTrans::IntensityValueUpdate(float intensity) {
    if (lightObj != nullptr) lightObj->SetIntensity(intensity);
}

void HeroLightTrans::RangeValueUpdate(float range) {
    if (lightObj != nullptr) lightObj->SetRange(range);
}
