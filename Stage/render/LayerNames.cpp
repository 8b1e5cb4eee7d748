/*
 * Keeps a table of 32 names indexed by layer number, searched by name or read by number, and
 * replaces it whole from a JSON document once that has passed its checks.
 */
#include "Stage/render/LayerNames.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <charconv>

namespace stage {

LayerNames::LayerNames() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

int LayerNames::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this an empty name would match the first of
    // them, layer 3 in the built-in table.
    if (name.empty()) return -1;
    // The search runs upwards, so the lowest layer wins when two share a name.
    for (std::size_t i = 0; i < names_.size(); ++i) {
        if (names_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

std::string LayerNames::LayerToName(int layer) const {
    return layer >= 0 && layer < 32 ? names_[static_cast<std::size_t>(layer)] : std::string();
}

std::uint32_t LayerNames::GetMask(std::initializer_list<std::string_view> names) const {
    std::uint32_t mask = 0;
    for (auto n : names) {
        const int layer = NameToLayer(n);
        // With the built-in names, "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

void LayerNames::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        spdlog::error("LayerNames: layer {} is not 0..31", layer);
        return;
    }
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

bool LayerNames::Load(const std::vector<std::uint8_t>& bytes, const std::string& where) {
    // Parsing without exceptions turns malformed text into a discarded value, which the object
    // check below refuses.
    const auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    auto fail = [&](const char* why) {
        spdlog::error("LayerNames: {} is not a layer table ({}); the names stay", where, why);
        return false;
    };
    if (!doc.is_object()) return fail("not a JSON object");
    if (auto f = doc.find("format"); f == doc.end() || !f->is_string() || f->get<std::string>() != kFormat) {
        return fail("wrong format");
    }
    auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_object()) return fail("no layers object");
    // Filled aside, so a bad entry halfway leaves the current names alone. Layers the document
    // omits end up unnamed, built-in ones included.
    std::array<std::string, 32> names;
    for (const auto& [key, value] : layers->items()) {
        int layer = -1;
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), layer);
        // The whole key must be consumed: "8" is layer 8, while "8x" stops early and is refused.
        if (ec != std::errc() || end != key.data() + key.size() || layer < 0 || layer >= 32 || !value.is_string()) {
            return fail("a key is not a layer 0..31 or a name is not a text");
        }
        names[static_cast<std::size_t>(layer)] = value.get<std::string>();
    }
    names_ = std::move(names);
    return true;
}

}  // namespace stage
