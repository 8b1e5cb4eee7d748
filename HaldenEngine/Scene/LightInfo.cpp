/*
 * Copies a directional light's colour, world rotation, cookie size, mode, mask and shadow values
 * into two fresh records, then stores both at once, so a refused light leaves the earlier capture
 * as it was.
 */
#include "HaldenEngine/Scene/LightInfo.h"

#include "Stage/render/LightSource.h"
#include "Stage/render/Texture.h"
#include "Stage/scene/SceneNode.h"

bool LightInfo::SaveLight(const stage::LightSource& light) {
    if (light.Type() != stage::LightType::Directional) return false;
    LightData captured;
    captured.m_Color = light.GetColour();
    // A light without a node keeps the all-zero quaternion.
    if (const stage::SceneNode* node = light.Node()) {
        const stage::Rotation r = node->GetPlacement().WorldRotation();
        captured.m_quat = {r.x(), r.y(), r.z(), r.w()};
    }
    // The texel width is 1/width: its integer part is 0 but for a one-texel
    // cookie, as the stored assets have it.
    const auto& cookie = light.Cookie();
    // Without a cookie this is 0, not the default 10.
    captured.m_uCookieSize =
        cookie && cookie->Width() > 0 ? static_cast<std::uint32_t>(1.0f / static_cast<float>(cookie->Width())) : 0u;
    captured.m_uLightMode = static_cast<std::uint32_t>(light.RenderMode());
    captured.m_uCullMask = static_cast<std::int32_t>(light.CullingMask());
    captured.m_fIntensity = light.Intensity();
    ShadowData shadow;
    shadow.m_fShadowBias = light.ShadowBias();
    shadow.m_fShadowStrength = light.ShadowStrength();
    shadow.m_uShadowMode = static_cast<std::uint16_t>(light.Shadows());
    // Values not captured, such as the softness pair, fall back to their defaults here.
    lightData = captured;
    shadowData = shadow;
    return true;
}
