#pragma once
// A light (node kind render.light), recording: every value set reads back;
// nothing is lit.
//
// Settings: type ("directional", "point", "spot"), colour, intensity, range,
// spotAngle, cullingMask, renderMode ("auto", "pixel", "vertex"), shadows
// ("none", "hard", "soft"), shadowStrength, shadowBias, cookie (an image
// entry), cookieSize.

#include "Stage/math/Colour.h"
#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace stage {

class Texture;

// The engine's numbering.
enum class LightType { Spot = 0, Directional = 1, Point = 2 };
enum class LightRenderMode { Auto = 0, ForcePixel = 1, ForceVertex = 2 };
enum class ShadowKind { None = 0, Hard = 1, Soft = 2 };

class LightSource : public CopyableComponent<LightSource> {
public:
    void ReadSettings(const SettingsReader& s) override;

    LightType Type() const { return type_; }
    void SetType(LightType t) { type_ = t; }
    const Colour& GetColour() const { return colour_; }
    void SetColour(const Colour& c) { colour_ = c; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    float Range() const { return range_; }
    void SetRange(float r) { range_ = r; }
    float SpotAngle() const { return spotAngle_; }
    void SetSpotAngle(float a) { spotAngle_ = a; }
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t m) { cullingMask_ = m; }
    LightRenderMode RenderMode() const { return renderMode_; }
    void SetRenderMode(LightRenderMode m) { renderMode_ = m; }
    ShadowKind Shadows() const { return shadows_; }
    void SetShadows(ShadowKind k) { shadows_ = k; }
    float ShadowStrength() const { return shadowStrength_; }
    void SetShadowStrength(float s) { shadowStrength_ = s; }
    float ShadowBias() const { return shadowBias_; }
    void SetShadowBias(float b) { shadowBias_ = b; }
    const std::shared_ptr<Texture>& Cookie() const { return cookie_; }
    void SetCookie(std::shared_ptr<Texture> t) { cookie_ = std::move(t); }
    float CookieSize() const { return cookieSize_; }
    void SetCookieSize(float s) { cookieSize_ = s; }

    // The lights on the node and below it, depth-first; inactive nodes only
    // when asked.
    static std::vector<LightSource*> OnNodeAndChildren(const SceneNode& node, bool includeInactive = false);

private:
    LightType type_ = LightType::Point;
    Colour colour_ = Colour::White();
    float intensity_ = 1.0f;
    float range_ = 10.0f;
    float spotAngle_ = 30.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    LightRenderMode renderMode_ = LightRenderMode::Auto;
    ShadowKind shadows_ = ShadowKind::None;
    float shadowStrength_ = 1.0f;
    float shadowBias_ = 0.05f;
    std::shared_ptr<Texture> cookie_;
    float cookieSize_ = 10.0f;
};

}  // namespace stage
