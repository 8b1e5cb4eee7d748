#pragma once
// The component of the mesh-cook pack's model: every texture-bake result of
// the offline baking, each named.
//
// Settings: m_meshCookCtrl (a list of texture-bake results as MeshCookingData
// writes one).

#include "Stage/render/TextureBakeResult.h"
#include "Stage/scene/NodeComponent.h"

#include <memory>
#include <vector>

class MeshCookingDataHolder : public stage::CopyableComponent<MeshCookingDataHolder> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;

    std::vector<std::shared_ptr<stage::TextureBakeResult>> m_meshCookCtrl;
};
