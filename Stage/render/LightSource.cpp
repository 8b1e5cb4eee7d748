/*
 * Fills a light from its node settings and finds the lights in a subtree. Each read passes the
 * field's current value as the default, so a missing key leaves the field as it was. The three
 * tables give the names that the shared enumeration reader accepts beside the engine's numbers.
 */
#include "Stage/render/LightSource.h"

#include "Stage/render/NamedSetting.h"
#include "Stage/render/PixelImage.h"
#include "Stage/render/RenderDocuments.h"
#include "Stage/scene/SceneNode.h"

namespace stage {

namespace {

// The order of rows is free, since a number is compared with the enumerator's value: "directional"
// and 1 both give Directional.
constexpr std::pair<const char*, LightType> kTypes[] = {
    {"spot", LightType::Spot}, {"directional", LightType::Directional}, {"point", LightType::Point}};
constexpr std::pair<const char*, LightRenderMode> kModes[] = {
    {"auto", LightRenderMode::Auto}, {"pixel", LightRenderMode::ForcePixel}, {"vertex", LightRenderMode::ForceVertex}};
constexpr std::pair<const char*, ShadowKind> kShadows[] = {
    {"none", ShadowKind::None}, {"hard", ShadowKind::Hard}, {"soft", ShadowKind::Soft}};

}  // namespace

void LightSource::ReadSettings(const SettingsReader& s) {
    type_ = ReadNamedSetting(s, "type", type_, kTypes);
    colour_ = s.GetColour("colour", colour_);
    intensity_ = s.GetFloat("intensity", intensity_);
    range_ = s.GetFloat("range", range_);
    spotAngle_ = s.GetFloat("spotAngle", spotAngle_);
    cullingMask_ = s.GetLayerMask("cullingMask", cullingMask_);
    renderMode_ = ReadNamedSetting(s, "renderMode", renderMode_, kModes);
    shadows_ = ReadNamedSetting(s, "shadows", shadows_, kShadows);
    shadowStrength_ = s.GetFloat("shadowStrength", shadowStrength_);
    shadowBias_ = s.GetFloat("shadowBias", shadowBias_);
    // Has is asked first so that settings without a cookie keep the texture already held.
    if (s.Has("cookie")) cookie_ = RenderDocuments::ImageEntry(s, s.GetString("cookie"));
    cookieSize_ = s.GetFloat("cookieSize", cookieSize_);
}

std::vector<LightSource*> LightSource::OnNodeAndChildren(const SceneNode& node, bool includeInactive) {
    return node.GetComponentsInChildren<LightSource>(includeInactive);
}

}  // namespace stage
