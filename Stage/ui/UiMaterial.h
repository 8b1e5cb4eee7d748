#pragma once
// The material of a widget or an atlas as a property bag: a shader name, a
// main texture and named textures, numbers and colours. Nothing is drawn;
// code that sets values reads them back, and tests inspect them.

#include "Stage/math/Colour.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace stage {

class UiMaterial {
public:
    explicit UiMaterial(std::string shader = {}, std::string name = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& Shader() const { return shader_; }
    void SetShader(std::string s) { shader_ = std::move(s); }
    const std::string& MainTexture() const { return mainTexture_; }
    void SetMainTexture(std::string t) { mainTexture_ = std::move(t); }

    void SetTexture(std::string_view property, std::string texture);
    // Empty when not set.
    std::string GetTexture(std::string_view property) const;
    bool HasTexture(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property, float def = 0.0f) const;
    bool HasFloat(std::string_view property) const;
    void SetColour(std::string_view property, const Colour& value);
    Colour GetColour(std::string_view property, const Colour& def = Colour::White()) const;

private:
    std::string shader_;
    std::string name_;
    std::string mainTexture_;
    std::map<std::string, std::string, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Colour, std::less<>> colours_;
};

}  // namespace stage
