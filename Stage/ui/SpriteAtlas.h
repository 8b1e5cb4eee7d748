#pragma once
// An atlas: named sprites cut from one texture, with borders for sliced
// sprites, and the atlas's material. Sprites keep the order of the document.
//
// Document form ("format": "stage.atlas/1"):
//   { "format": "stage.atlas/1", "name": "ItemAtlas", "texture": "tex_items",
//     "size": [512, 512], "shader": "Unlit/Transparent Colored",
//     "sprites": [ { "name": "Icon_1001", "rect": [0, 0, 64, 64],
//                    "border": [4, 4, 4, 4], "padding": [0, 0, 0, 0] } ] }
// border and padding are [left, bottom, right, top].

#include "Stage/core/Asset.h"
#include "Stage/ui/UiMaterial.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stage {

class SpriteAtlas : public Asset {
public:
    static constexpr const char* kFormat = "stage.atlas/1";
    static constexpr std::size_t kMaxSprites = 100000;

    struct Sprite {
        std::string name;
        int x = 0, y = 0, width = 0, height = 0;
        int borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
        int paddingLeft = 0, paddingBottom = 0, paddingRight = 0, paddingTop = 0;
        bool HasBorder() const { return borderLeft || borderBottom || borderRight || borderTop; }
    };

    explicit SpriteAtlas(std::string name = {});

    // Null (with a logged error) for a document that is not an atlas.
    static std::shared_ptr<SpriteAtlas> FromDocument(const nlohmann::json& doc, const std::string& name);
    static std::shared_ptr<SpriteAtlas> FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name);

    // A sprite of the same name replaces the earlier one in its place.
    void AddSprite(Sprite sprite);
    const Sprite* GetSprite(std::string_view name) const;
    bool HasSprite(std::string_view name) const { return GetSprite(name) != nullptr; }
    const std::vector<Sprite>& Sprites() const { return sprites_; }
    // No sprites left (an atlas whose one sprite follows its texture).
    void ClearSprites() {
        sprites_.clear();
        index_.clear();
    }
    std::vector<std::string> SpriteNames() const;

    const std::string& Texture() const { return texture_; }
    void SetTexture(std::string t);
    int TextureWidth() const { return textureWidth_; }
    int TextureHeight() const { return textureHeight_; }
    void SetTextureSize(int w, int h);
    // Every atlas has a material; its main texture is the atlas's texture.
    const std::shared_ptr<UiMaterial>& Material() const { return material_; }

private:
    std::vector<Sprite> sprites_;
    std::map<std::string, std::size_t, std::less<>> index_;
    std::string texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    std::shared_ptr<UiMaterial> material_;
};

}  // namespace stage
