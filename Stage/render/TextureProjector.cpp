/*
 * Reads a projector's settings over its current values, so a key that is absent leaves its member
 * unchanged.
 */
#include "Stage/render/TextureProjector.h"

#include "Stage/render/RenderDocuments.h"
#include "Stage/scene/SettingsReader.h"

namespace stage {

void TextureProjector::ReadSettings(const SettingsReader& s) {
    orthographic = s.GetBool("orthographic", orthographic);
    orthographicSize = s.GetFloat("orthographicSize", orthographicSize);
    fieldOfView = s.GetFloat("fieldOfView", fieldOfView);
    aspectRatio = s.GetFloat("aspectRatio", aspectRatio);
    nearClip = s.GetFloat("nearClip", nearClip);
    farClip = s.GetFloat("farClip", farClip);
    ignoreLayers = s.GetLayerMask("ignoreLayers", ignoreLayers);
    // Tested separately so that a present key yielding no material clears the old one; of several,
    // only the first is kept.
    if (s.Has("material")) {
        auto m = RenderDocuments::MaterialsSetting(s, "material");
        material = m.empty() ? nullptr : m.front();
    }
}

}  // namespace stage
