#pragma once
// The shader manager: one shared material per shader kind and per shader
// name, read once from the shared-materials pack, for the entities'
// material swap. Registered as "ShaderMgr"; it takes part in no frame pass.

#include <memory>
#include <string>

#include "HaldenEngine/Scene/ShaderType.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

namespace stage {
class Material;
}

class ShaderManager : public Singleton, public InstanceHolder<ShaderManager> {
public:
    using MaterialPtr = std::shared_ptr<stage::Material>;

    ShaderManager() : Singleton(false) {}

    // None for ST_ORIGIN and before the pack is read.
    MaterialPtr GetMaterial(ShaderType eType) const;

    bool IsLoaded() const { return bIsLoaded; }

protected:
    bool bIsLoaded = false;
    DictionaryView<std::int32_t, MaterialPtr> dicShaderMaterials;
    DictionaryView<std::string, MaterialPtr> dicStringMaterials;
};
