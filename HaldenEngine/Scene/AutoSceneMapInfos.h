#pragma once
// The holder of the generated-map settings assets, on the generator object
// of the start scene.

#include "HaldenEngine/Scene/AutoGenMapInfo.h"
#include "Stage/scene/NodeComponent.h"

#include <memory>
#include <string_view>
#include <vector>

class AutoSceneMapInfos : public stage::CopyableComponent<AutoSceneMapInfos> {
public:
    // The first held asset of that name, or null.
    AutoGenMapInfo* GetAutoGenMapInfo(std::string_view name) const;

    std::vector<std::shared_ptr<AutoGenMapInfo>> m_AutoGenMapInfo;
};
