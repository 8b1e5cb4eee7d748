#pragma once
// The result of baking a model's textures into atlases: a name and the atlas
// materials its combined meshes use. Model assets carry them; the mesh
// combiner takes one.

#include "Stage/core/Asset.h"

#include <memory>
#include <vector>

namespace stage {

class Material;

class TextureBakeResult : public Asset {
public:
    explicit TextureBakeResult(std::string name = {}) : Asset(std::move(name)) {}
    std::vector<std::shared_ptr<Material>> materials;
};

}  // namespace stage
