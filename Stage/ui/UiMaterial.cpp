/*
 * Stores a material's textures, numbers and colours by property name, each kind in a map of its
 * own. The main texture is also held in a separate field, which is the one the texture getters
 * read for "_MainTex".
 */
#include "Stage/ui/UiMaterial.h"

namespace stage {

UiMaterial::UiMaterial(std::string shader, std::string name) : shader_(std::move(shader)), name_(std::move(name)) {}

void UiMaterial::SetTexture(std::string_view property, std::string texture) {
    if (property == "_MainTex") {
        // Copied, not moved, because the map entry below still needs the string.
        mainTexture_ = texture;
    }
    textures_[std::string(property)] = std::move(texture);
}

std::string UiMaterial::GetTexture(std::string_view property) const {
    if (property == "_MainTex") return mainTexture_;
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string() : it->second;
}

bool UiMaterial::HasTexture(std::string_view property) const {
    // An empty name counts as no main texture, while any other property counts as present once
    // set, even to an empty name.
    if (property == "_MainTex") return !mainTexture_.empty();
    return textures_.find(property) != textures_.end();
}

void UiMaterial::SetFloat(std::string_view property, float value) { floats_[std::string(property)] = value; }

float UiMaterial::GetFloat(std::string_view property, float def) const {
    auto it = floats_.find(property);
    // A missing property gives the caller's default and adds no entry.
    return it == floats_.end() ? def : it->second;
}

bool UiMaterial::HasFloat(std::string_view property) const { return floats_.find(property) != floats_.end(); }

void UiMaterial::SetColour(std::string_view property, const Colour& value) { colours_[std::string(property)] = value; }

Colour UiMaterial::GetColour(std::string_view property, const Colour& def) const {
    auto it = colours_.find(property);
    return it == colours_.end() ? def : it->second;
}

}  // namespace stage
