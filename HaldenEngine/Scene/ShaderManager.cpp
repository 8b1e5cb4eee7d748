#include "HaldenEngine/Scene/ShaderManager.h"

#include "Stage/render/Material.h"

ShaderManager::MaterialPtr ShaderManager::GetMaterial(ShaderType eType) const {
    MaterialPtr mat;
    if (eType == ST_ORIGIN || !bIsLoaded) return mat;
    dicShaderMaterials.TryGetValue(static_cast<std::int32_t>(eType), mat);
    return mat;
}
