/*
 * Keeps a widget's own texture name, pixel size, shown part and shader, and passes them to the
 * material once there is one. The setters store first and then update an existing material, so
 * values set earlier wait in the fields until GetOrCreateMaterial builds it from them.
 */
#include "Stage/ui/TextureImage.h"

#include "Stage/scene/SettingsReader.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {

void TextureImage::ReadSettings(const SettingsReader& s) {
    Widget::ReadSettings(s);
    texture_ = s.GetString("texture", texture_);
    if (s.Has("textureSize")) {
        const auto v = s.GetInts("textureSize");
        // Exactly two numbers are taken; any other count is logged and the old size stays.
        if (v.size() == 2) SetTextureSize(v[0], v[1]);
        else spdlog::error("{}: textureSize is not [w, h]; ignored", s.Context());
    }
    if (s.Has("uvRect")) {
        const auto v = s.GetFloats("uvRect");
        if (v.size() == 4) SetUvRect({v[0], v[1], v[2], v[3]});
        else spdlog::error("{}: uvRect is not [x, y, w, h]; ignored", s.Context());
    }
    shader_ = s.GetString("shader", shader_);
}

void TextureImage::SetTexture(std::string name) {
    texture_ = std::move(name);
    if (Material()) Material()->SetMainTexture(texture_);
    MarkChanged();
}

void TextureImage::SetTextureSize(int w, int h) {
    // A negative size becomes 0, which MakePixelPerfect treats as unknown.
    textureWidth_ = std::max(0, w);
    textureHeight_ = std::max(0, h);
}

void TextureImage::SetUvRect(const Rect& r) {
    uvRect_ = r;
    MarkChanged();
}

void TextureImage::SetShader(std::string s) {
    shader_ = std::move(s);
    if (Material()) Material()->SetShader(shader_);
}

std::shared_ptr<UiMaterial> TextureImage::GetOrCreateMaterial() {
    if (!Material()) {
        auto m = std::make_shared<UiMaterial>(shader_);
        m->SetMainTexture(texture_);
        SetMaterial(m);
    }
    return Material();
}

void TextureImage::MakePixelPerfect() {
    // Without a known texture size the widget keeps its present dimensions.
    if (textureWidth_ <= 0 || textureHeight_ <= 0) return;
    // The sign of the shown part is dropped: a 256-pixel texture with a uvRect width of 0.5 or
    // -0.5 gives 128.
    SetDimensions(static_cast<int>(std::lround(static_cast<float>(textureWidth_) * std::fabs(uvRect_.width))),
                  static_cast<int>(std::lround(static_cast<float>(textureHeight_) * std::fabs(uvRect_.height))));
}

}  // namespace stage
