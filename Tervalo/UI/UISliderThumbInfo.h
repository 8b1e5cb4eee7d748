#pragma once
// A marker on a slider's thumb; its change handler does nothing.

#include "Stage/core/MethodTable.h"
#include "Stage/scene/NodeComponent.h"

class UISliderThumbInfo : public stage::CopyableComponent<UISliderThumbInfo> {
public:
    void SliderOnValueChange() {}

protected:
    void RegisterMethods(stage::MethodTable& t) override {
        t.Add("SliderOnValueChange", [this] { SliderOnValueChange(); });
    }
};
