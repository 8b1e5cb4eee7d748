#pragma once
// A model of the normal skin under an open main-menu entry and the resource
// of the model that replaces it.

#include <string>

#include "Stage/scene/NodeRef.h"

namespace stage {
class SettingsReader;
}

struct SkinModelPair {
    std::string OrigModelName;
    std::string NewModelName;
    // Filled when switching on and when the new model has loaded.
    stage::NodeRef Parent;
    stage::NodeRef ParentTransform;
    stage::NodeRef NewGo;
    float Scale = 1.0f;

    static SkinModelPair Read(const stage::SettingsReader& s);
};
