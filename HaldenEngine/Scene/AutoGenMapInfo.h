#pragma once
// A generated-map settings asset: the map's generator settings, the
// resource of its terrain layer textures, its lights (the first is the main
// light) and its render settings. Kept as a JSON document; a value of the
// wrong kind is logged and its default used.

#include "HaldenEngine/Scene/LightInfo.h"
#include "HaldenEngine/Scene/RenderSettingInfo.h"
#include "MapGenerator/AutoSceneCfgInfo.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace stage {
class Texture;
}
class Resource;

class AutoGenMapInfo {
public:
    using Textures = std::vector<std::shared_ptr<stage::Texture>>;
    using CallbackMapinfoLoade = std::function<void(AutoGenMapInfo*, const Textures&)>;

    // The main light's culling mask: the scene-configuration light's layers
    // without layer 31.
    static constexpr std::uint32_t kMainLightCullingMask = 0x6008BF11u;

    static std::optional<AutoGenMapInfo> FromJson(const nlohmann::json& doc, const std::string& context);
    nlohmann::json ToJson() const;

    // A layer-texture resource that cannot be requested runs the callback
    // at once, without textures.
    void ApplyMapMeshData(CallbackMapinfoLoade callback);
    // True when the layer-texture resource was requested.
    bool ApplyTexture();
    void OnTextureLoaded(const std::shared_ptr<Resource>& res);
    void ApplyLight() const;
    void ApplyRenderring() const;

    std::string name;
    std::optional<RenderSettingInfo> m_RenderInfo;
    std::int32_t m_iLayerTextureResID = -1;
    std::vector<LightInfo> m_lightData;
    std::optional<AutoSceneCfgInfo> m_autoSceneCfgInfo;
    CallbackMapinfoLoade m_callback;
    std::shared_ptr<Resource> m_resLightMap;
};
