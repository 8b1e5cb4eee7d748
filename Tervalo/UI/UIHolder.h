#pragma once
// Object templates kept by an asset ("ObjPrefabs": entry names); nothing in
// the game reads them.

#include <memory>
#include <vector>

#include "Stage/scene/NodeComponent.h"

namespace stage {
class NodeTemplate;
}

class UIHolder : public stage::CopyableComponent<UIHolder> {
public:
    void ReadSettings(const stage::SettingsReader& s) override;

    std::vector<std::shared_ptr<const stage::NodeTemplate>> ObjPrefabs;
};
