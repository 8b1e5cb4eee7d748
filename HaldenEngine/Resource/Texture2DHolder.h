#pragma once
// A data holder of bundle templates: the textures a bundle carries (light
// maps, the shared atlas screen), in document order.
//
// Settings: texs (names of PNG or JPEG entries of the same bundle or folder).

#include "Stage/render/PixelImage.h"
#include "Stage/scene/NodeComponent.h"

#include <memory>
#include <vector>

class Texture2DHolder : public stage::CopyableComponent<Texture2DHolder> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;

    std::vector<std::shared_ptr<stage::PixelImage>> texs;
};
