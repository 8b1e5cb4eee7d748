/*
 * Builds a sprite atlas from JSON and answers lookups by sprite name. FromBytes parses and hands
 * over to FromDocument, which checks the format, fills in texture, shader and size, and passes
 * each usable sprite to AddSprite. The sprites sit in a vector in document order, while index_
 * maps each name to its position there, so the two must change together. A wrong format or sprite
 * list gives null; a bad sprite entry costs just that entry or the bad field in it.
 */
#include "Stage/ui/SpriteAtlas.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cmath>

namespace stage {

namespace {

constexpr double kMaxPixels = 65536.0;

// Reads exactly four numbers into out and drops fractions, so 12.9 becomes 12. The finite and
// range checks come before the cast, since converting an out-of-range double to int is undefined.
// On false, out may be partly written, so callers use it only after true.
bool ReadFour(const nlohmann::json& j, int out[4], bool allowNegative) {
    if (!j.is_array() || j.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!j[i].is_number()) return false;
        const double v = j[i].get<double>();
        if (!std::isfinite(v) || v > kMaxPixels || v < (allowNegative ? -kMaxPixels : 0.0)) return false;
        out[i] = static_cast<int>(v);
    }
    return true;
}

}  // namespace

// The material takes Name() rather than name, which has been moved into the base by then.
SpriteAtlas::SpriteAtlas(std::string name)
    : Asset(std::move(name)), material_(std::make_shared<UiMaterial>("Unlit/Transparent Colored", Name())) {}

void SpriteAtlas::SetTexture(std::string t) {
    texture_ = std::move(t);
    material_->SetMainTexture(texture_);
}

void SpriteAtlas::SetTextureSize(int w, int h) {
    textureWidth_ = w < 0 ? 0 : w;
    textureHeight_ = h < 0 ? 0 : h;
}

void SpriteAtlas::AddSprite(Sprite sprite) {
    auto it = index_.find(sprite.name);
    if (it != index_.end()) {
        sprites_[it->second] = std::move(sprite);
        return;
    }
    // The name is copied into the index before the sprite is moved from below.
    index_[sprite.name] = sprites_.size();
    sprites_.push_back(std::move(sprite));
}

// The pointer goes into the vector, so a later AddSprite that grows it, or ClearSprites, leaves it
// dangling.
const SpriteAtlas::Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> SpriteAtlas::SpriteNames() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& s : sprites_) out.push_back(s.name);
    return out;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromDocument(const nlohmann::json& doc, const std::string& name) {
    if (!doc.is_object()) {
        spdlog::error("Atlas {}: not a JSON object", name);
        return nullptr;
    }
    auto fmt = doc.find("format");
    if (fmt == doc.end() || !fmt->is_string() || fmt->get<std::string>() != kFormat) {
        spdlog::error("Atlas {}: format is not \"{}\"", name, kFormat);
        return nullptr;
    }
    // The document's own name wins when it is a non-empty string; log lines keep using the
    // caller's.
    std::string atlasName = name;
    if (auto it = doc.find("name"); it != doc.end() && it->is_string() && !it->get<std::string>().empty()) {
        atlasName = it->get<std::string>();
    }
    auto atlas = std::make_shared<SpriteAtlas>(atlasName);
    if (auto it = doc.find("texture"); it != doc.end() && it->is_string()) atlas->SetTexture(it->get<std::string>());
    if (auto it = doc.find("shader"); it != doc.end() && it->is_string()) atlas->material_->SetShader(it->get<std::string>());
    if (auto it = doc.find("size"); it != doc.end()) {
        // A fractional size such as [512.5, 512] is refused here, and the atlas keeps 0 by 0.
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number_integer() && (*it)[1].is_number_integer() &&
            (*it)[0].get<std::int64_t>() >= 0 && (*it)[0].get<std::int64_t>() <= 65536 &&
            (*it)[1].get<std::int64_t>() >= 0 && (*it)[1].get<std::int64_t>() <= 65536) {
            atlas->SetTextureSize(static_cast<int>((*it)[0].get<std::int64_t>()),
                                  static_cast<int>((*it)[1].get<std::int64_t>()));
        } else {
            spdlog::error("Atlas {}: size is not [width, height]; ignored", name);
        }
    }
    auto sprites = doc.find("sprites");
    if (sprites == doc.end()) return atlas;
    if (!sprites->is_array() || sprites->size() > kMaxSprites) {
        spdlog::error("Atlas {}: sprites is not a list of at most {} entries", name, kMaxSprites);
        return nullptr;
    }
    std::size_t index = 0;
    for (const auto& s : *sprites) {
        // Counted before the checks, so logged positions start at 1 and include skipped entries.
        ++index;
        // An entry that is not an object gets end() for both, which the test below catches before
        // it reads either.
        auto n = s.is_object() ? s.find("name") : s.end();
        auto r = s.is_object() ? s.find("rect") : s.end();
        int rect[4];
        if (n == s.end() || !n->is_string() || n->get<std::string>().empty() || r == s.end() || !ReadFour(*r, rect, false)) {
            spdlog::error("Atlas {}: sprite {} has no name or no rect [x, y, width, height]; left out", name, index);
            continue;
        }
        Sprite sp;
        sp.name = n->get<std::string>();
        sp.x = rect[0];
        sp.y = rect[1];
        sp.width = rect[2];
        sp.height = rect[3];
        int four[4];
        if (auto b = s.find("border"); b != s.end()) {
            if (ReadFour(*b, four, false)) {
                sp.borderLeft = four[0];
                sp.borderBottom = four[1];
                sp.borderRight = four[2];
                sp.borderTop = four[3];
            } else {
                spdlog::error("Atlas {}: sprite {} has a bad border; ignored", name, sp.name);
            }
        }
        if (auto p = s.find("padding"); p != s.end()) {
            if (ReadFour(*p, four, false)) {
                sp.paddingLeft = four[0];
                sp.paddingBottom = four[1];
                sp.paddingRight = four[2];
                sp.paddingTop = four[3];
            } else {
                spdlog::error("Atlas {}: sprite {} has a bad padding; ignored", name, sp.name);
            }
        }
        atlas->AddSprite(std::move(sp));
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromBytes(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    // With exceptions turned off, a parse failure comes back as a discarded value instead of a
    // throw.
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) {
        spdlog::error("Atlas {}: not valid JSON", name);
        return nullptr;
    }
    return FromDocument(doc, name);
}

}  // namespace stage
