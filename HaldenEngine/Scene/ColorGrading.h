#pragma once
// A full-screen effect that recolours every frame of its camera through a
// 3D colour table made from a 2D strip: d square slices of d x d side by
// side, d^2 pixels wide and d high. Without a strip the 16^3 identity table
// is used; on a device without 3D textures the frame is copied unchanged.
// It disables itself when the device has no image effects or the grading
// shader is missing.
//
// Settings: shader (a shader name).

#include <memory>
#include <string>

#include "Stage/render/PostEffect.h"
#include "Stage/scene/NodeComponent.h"

namespace stage {
class Material;
class PixelImage;
class VolumeTable;
}  // namespace stage

class ColorGrading : public stage::CopyableComponent<ColorGrading>, public stage::PostEffect {
public:
    static constexpr int kIdentitySide = 16;

    std::string shader;
    std::shared_ptr<stage::PixelImage> lutTexture;
    std::shared_ptr<stage::VolumeTable> converted3DLut;
    std::string basedOnTempTex;

    void ReadSettings(const stage::SettingsReader& s) override;
    void OnCreated() override;
    void OnDestroyed() override { converted3DLut.reset(); }
    void OnPostEffect(stage::RenderTarget& source, stage::RenderTarget& destination) override;

    // Made from the shader on first use.
    const std::shared_ptr<stage::Material>& material();
    // A strip of height d whose width is d^2 (the height is the integer
    // square root of the width).
    static bool ValidDimensions(const stage::PixelImage* strip);
    void Convert(const stage::PixelImage* temp2DTex, const std::string& path);
    void SetIdentityLut();

private:
    std::shared_ptr<stage::Material> m_Material;
};
