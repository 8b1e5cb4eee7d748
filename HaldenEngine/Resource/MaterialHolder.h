#pragma once
// A data holder of bundle templates: the materials a bundle carries (the
// shared-materials pack, sky boxes), in document order.
//
// Settings: arrMaterials (inline stage.material/1 objects or entry names).

#include "Stage/render/Material.h"
#include "Stage/scene/NodeComponent.h"

#include <memory>
#include <vector>

class MaterialHolder : public stage::CopyableComponent<MaterialHolder> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;

    std::vector<std::shared_ptr<stage::Material>> arrMaterials;
};
