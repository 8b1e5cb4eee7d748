#pragma once
// A data holder placed on object templates inside bundles: the textures
// ("texs", by name) that light maps and the shared-atlas screen read.

#include <string>
#include <vector>

#include "Stage/scene/NodeComponent.h"

class Texture2DHolder : public stage::CopyableComponent<Texture2DHolder> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;

    std::vector<std::string> texs;
};
