#pragma once
// A data holder of a skinned part's model: its bone names (no code of the
// game reads them).
//
// Settings: boneNames (a list of texts).

#include "Stage/scene/NodeComponent.h"

#include <string>
#include <vector>

class StringHolder : public stage::CopyableComponent<StringHolder> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;

    std::vector<std::string> boneNames;
};
