/*
 * Keeps the pack's materials in two tables, by kind and by shader name, and writes colours, fade
 * values and render queues into materials that callers pass in. OnMaterialsLoaded fills the tables
 * from a temporary instance of the resource; until it has run, both getters return null.
 * UpdateMaterial does not use the tables. For the kinds that depend on the scene it first calls
 * ApplySceneColours, which reads the camera block through the source installed by SceneManager.
 */
#include "HaldenEngine/Scene/ShaderManager.h"

#include <array>
#include <utility>

#include "HaldenEngine/Resource/MaterialHolder.h"
#include "HaldenEngine/Resource/Resource.h"
#include "HaldenEngine/Scene/CamBlendSkyBoxData.h"
#include "Stage/core/FrameClock.h"
#include "Stage/render/Material.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The material names of the pack's own kinds. The UI toolkit's kinds (9 to
// 22) have no names of their own in this pack.
constexpr std::array<std::pair<std::string_view, ShaderType>, 9> kNames{{
    {"LorvikDiffuse", ST_DIFFUSE},
    {"Outline", ST_OUTLINE},
    {"XRay", ST_XRAY},
    {"LorvikToony", ST_TOONY},
    {"Dissolve", ST_DISSOLVE},
    {"LorvikNoiseShader", ST_NOISE},
    {"Transparent", ST_TRANSPARENT},
    {"LorvikToonyTransparent", ST_TOONYTRANSPARENT},
    {"LorvikPremultipliedMaskColored", ST_PREMULTIPLIEDMASK},
}};

// The render queues by kind, from the shaders' own settings.
constexpr int kQueueDiffuse = 2200;
constexpr int kQueueOutline = 2300;
constexpr int kQueueXRay = 2100;
constexpr int kQueueDissolve = 2310;
constexpr int kQueueTransparent = 3000;

stage::Colour ToColour(const stage::Vector4& v) { return {v.x, v.y, v.z, v.w}; }

// Each call stamps the current time, so calling it again during a fade moves the start. The alpha
// value goes into _Speed, not into a colour.
void SetTimedFade(stage::Material& mat, float alpha) {
    mat.SetFloat("_StartTime", stage::FrameClock::GetInstance().TimeSinceWorldLoad());
    mat.SetFloat("_Speed", alpha);
}

}  // namespace

void ShaderManager::OnMaterialsLoaded(const std::shared_ptr<Resource>& res) {
    allMaterialsRes = res;
    stage::SceneNode* obj = res ? res->Instantiate() : nullptr;
    const MaterialHolder* holder = obj ? obj->GetComponent<MaterialHolder>() : nullptr;
    if (holder != nullptr) {
        for (const MaterialPtr& mat : holder->arrMaterials) {
            if (!mat) continue;
            const ShaderType type = GetShaderEnumTypeByName(mat->Name());
            // A material whose name is not in kNames is left out of both tables, so
            // GetMaterialByShaderName cannot find it either.
            if (type == ST_MAX) continue;
            dicShaderMaterials.Add(static_cast<std::int32_t>(type), mat);
            dicStringMaterials.Add(mat->Shader(), mat);
        }
    }
    // Comes after the loop because the holder being read is a component of this node.
    if (obj != nullptr) stage::World::GetInstance().DestroyImmediate(obj);
    // Set even when the resource or holder was missing; the getters then search the tables and
    // return null for what was not added.
    bIsLoaded = true;
}

// The match is exact and case-sensitive: "Dissolve" gives ST_DISSOLVE, while "dissolve" gives
// ST_MAX.
ShaderType ShaderManager::GetShaderEnumTypeByName(std::string_view strMatName) {
    for (const auto& [name, type] : kNames)
        if (name == strMatName) return type;
    return ST_MAX;
}

ShaderManager::MaterialPtr ShaderManager::GetMaterial(ShaderType eType) const {
    MaterialPtr mat;
    if (eType == ST_ORIGIN || !bIsLoaded) return mat;
    dicShaderMaterials.TryGetValue(static_cast<std::int32_t>(eType), mat);
    return mat;
}

ShaderManager::MaterialPtr ShaderManager::GetMaterialByShaderName(const std::string& shaderName) const {
    MaterialPtr mat;
    if (bIsLoaded) dicStringMaterials.TryGetValue(shaderName, mat);
    return mat;
}

void ShaderManager::UpdateMaterial(stage::Material& mat, ShaderType type, const stage::Vector4& color, float alpha) {
    switch (type) {
        case ST_DIFFUSE:
            mat.SetMainColour(ToColour(color));
            mat.SetRenderQueue(kQueueDiffuse);
            break;
        case ST_OUTLINE:
            mat.SetColour("_RimColor", ToColour(color));
            mat.SetRenderQueue(kQueueOutline);
            break;
        case ST_XRAY:
            if (!ApplySceneColours(mat)) return;
            mat.SetColour("_XRayColor", ToColour(color));
            mat.SetRenderQueue(kQueueXRay);
            break;
        // These two kinds ignore both color and alpha; their colours come from the scene alone.
        case ST_TOONY:
        case ST_NOISE:
            if (!ApplySceneColours(mat)) return;
            mat.SetRenderQueue(kQueueDiffuse);
            break;
        case ST_DISSOLVE:
            if (!ApplySceneColours(mat)) return;
            mat.SetColour("_DissColor", ToColour(color));
            SetTimedFade(mat, alpha);
            mat.SetRenderQueue(kQueueDissolve);
            break;
        case ST_TOONYTRANSPARENT:
            if (!ApplySceneColours(mat)) return;
            SetTimedFade(mat, alpha);
            mat.SetRenderQueue(kQueueTransparent);
            break;
        case ST_TRANSPARENT: mat.SetRenderQueue(kQueueTransparent); break;
        // Kinds without a case, such as ST_PREMULTIPLIEDMASK, leave the material unchanged.
        default: break;
    }
}

bool ShaderManager::ApplySceneColours(stage::Material& mat) {
    const CamBlendSkyBoxData* block = nullptr;
    // No source or no scene fails silently, while a scene without a block logs a warning. Both
    // checks precede the first write, so on false the material is untouched and UpdateMaterial
    // returns without setting a queue.
    if (!s_cameraBlock || !s_cameraBlock(block)) return false;
    if (block == nullptr) {
        DebugCustom::LogWarning("loading scene,envData null");
        return false;
    }
    mat.SetColour("_Color", block->MainColor);
    mat.SetColour("_RimColor", block->RimColor);
    mat.SetFloat("_RimPower", block->fPower);
    mat.SetColour("_SColor", block->ShadowColor);
    mat.SetColour("_LColor", block->HighLightColor);
    mat.SetFloat("_Cutoff", block->fCutOff);
    return true;
}
