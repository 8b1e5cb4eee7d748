#pragma once
// A projector (node kind render.projector), recording: orthographic or not,
// size, field of view, aspect, near and far planes, the material it casts
// and the layers it ignores.
//
// Settings: orthographic, orthographicSize, fieldOfView, aspectRatio,
// nearClip, farClip, ignoreLayers (a mask or a list of layers), material (an
// inline stage.material/1 object or an entry name).

#include "Stage/scene/NodeComponent.h"

#include <cstdint>
#include <memory>

namespace stage {

class Material;

class TextureProjector : public CopyableComponent<TextureProjector> {
public:
    void ReadSettings(const SettingsReader& s) override;

    bool orthographic = false;
    float orthographicSize = 2.0f;
    float fieldOfView = 60.0f;
    float aspectRatio = 1.0f;
    float nearClip = 0.1f;
    float farClip = 100.0f;
    std::uint32_t ignoreLayers = 0;
    std::shared_ptr<Material> material;
};

}  // namespace stage
