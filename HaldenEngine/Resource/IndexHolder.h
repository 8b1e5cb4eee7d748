#pragma once
// A data holder of a skinned part's model: the skeleton index of each bone
// of the part's skinned renderer.
//
// Settings: boneIndics (a list of integers).

#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <vector>

class IndexHolder : public stage::CopyableComponent<IndexHolder> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;

    std::vector<std::int32_t> boneIndics;
};
