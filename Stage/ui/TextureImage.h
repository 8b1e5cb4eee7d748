#pragma once
// An image widget drawn from a texture of its own (not an atlas): the
// texture's name and pixel size, the part of it shown, and the material.
//
// Settings (beyond Widget's): texture, textureSize [w, h], uvRect
// [x, y, w, h], shader.

#include "Stage/ui/Widget.h"

#include <string>

namespace stage {

class TextureImage : public CopyableComponent<TextureImage, Widget> {
public:
    void ReadSettings(const SettingsReader& s) override;

    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string name);
    int TextureWidth() const { return textureWidth_; }
    int TextureHeight() const { return textureHeight_; }
    void SetTextureSize(int w, int h);
    const Rect& UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& r);
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string s);

    // The widget's material, made on first use with the texture and shader.
    std::shared_ptr<UiMaterial> GetOrCreateMaterial();

    // Takes the texture's pixel size times the shown part.
    void MakePixelPerfect() override;

private:
    std::string texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
    std::string shader_ = "Unlit/Transparent Colored";
};

}  // namespace stage
