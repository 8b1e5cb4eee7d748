#pragma once
// The shader manager: one shared material per shader kind and per shader
// name, read once from the shared-materials pack, and the set-up of a
// material for its kind (render queue, colours, animation parameters, the
// current scene's character colours). Registered as "ShaderMgr"; it takes
// part in no frame pass.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "HaldenEngine/Scene/ShaderType.h"
#include "Stage/math/Vectors.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CamBlendSkyBoxData;
class Resource;

namespace stage {
class Material;
}

class ShaderManager : public Singleton, public InstanceHolder<ShaderManager> {
public:
    using MaterialPtr = std::shared_ptr<stage::Material>;
    // False without a current scene; otherwise block is the scene's camera
    // block, null while the scene has none yet. The scene manager fills it.
    using CameraBlockSource = std::function<bool(const CamBlendSkyBoxData*& block)>;

    ShaderManager() : Singleton(false) {}

    // Reads the shared-materials pack; the first material of a kind or a
    // shader name stays, ST_MAX names are skipped.
    void OnMaterialsLoaded(const std::shared_ptr<Resource>& res);
    // Exact and case-sensitive; ST_MAX for any other name.
    static ShaderType GetShaderEnumTypeByName(std::string_view strMatName);
    // None for ST_ORIGIN and before the pack is read.
    MaterialPtr GetMaterial(ShaderType eType) const;
    MaterialPtr GetMaterialByShaderName(const std::string& shaderName) const;
    bool IsLoaded() const { return bIsLoaded; }

    static void UpdateMaterial(stage::Material& mat, ShaderType type, const stage::Vector4& color, float alpha);
    static void SetCameraBlockSource(CameraBlockSource source) { s_cameraBlock = std::move(source); }

protected:
    bool bIsLoaded = false;
    std::shared_ptr<Resource> allMaterialsRes;
    DictionaryView<std::int32_t, MaterialPtr> dicShaderMaterials;
    DictionaryView<std::string, MaterialPtr> dicStringMaterials;

private:
    // False when the update is to stop: no scene, or no camera block yet.
    static bool ApplySceneColours(stage::Material& mat);

    static inline CameraBlockSource s_cameraBlock;
};
