/*
 * Reads typed values out of one JSON settings object for the components of a document. Getters
 * look a key up through Raw; a missing key quietly gives the default or an empty list, while a
 * value of the wrong kind is logged through Mismatch with the reader's context. Node settings are
 * paths resolved from the document's root node, and Nested and NestedList make readers for inner
 * objects that share the same root, context and entry source. Nothing here throws on purpose for
 * bad settings: reading goes on with a fallback.
 */
#include "Stage/scene/SettingsReader.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include <cmath>
#include <limits>

namespace stage {

namespace {
// One object that lasts for the whole process, so a reference to it stays valid for any reader
// made from it.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}
}  // namespace

SettingsReader::SettingsReader(const nlohmann::json& settings, SceneNode* documentRoot, std::string context)
    : settings_(settings.is_object() ? settings : EmptyObject()), root_(documentRoot), context_(std::move(context)) {
    // Null counts as no settings and passes without a message; a list, number or text is reported,
    // and either way the reader acts as if it were empty.
    if (!settings.is_object() && !settings.is_null()) {
        spdlog::error("{}: settings must be an object; ignored", context_);
    }
}

// True for a key whose value is null as well; only an absent key gives false.
bool SettingsReader::Has(std::string_view key) const { return settings_.contains(key); }

const nlohmann::json* SettingsReader::Raw(std::string_view key) const {
    auto it = settings_.find(key);
    return it == settings_.end() ? nullptr : &*it;
}

// A plain integer is the mask itself, while a list names layers: 8 selects layer 3 alone, but [8]
// selects layer 8, which is mask 256, and [0, 3] gives 1 | 8 = 9.
std::uint32_t SettingsReader::GetLayerMask(std::string_view key, std::uint32_t def) const {
    const auto* v = Raw(key);
    if (!v) return def;
    // Going through 64 bits lets -1 be written for all 32 layers.
    if (v->is_number_integer()) return static_cast<std::uint32_t>(v->get<std::int64_t>());
    if (!v->is_array()) {
        Mismatch(key, "a layer mask or a list of layers");
        return def;
    }
    std::uint32_t mask = 0;
    for (int layer : GetInts(key)) {
        // A layer out of range is logged and left out, as the shift is only defined for 0..31; the
        // other layers in the list still count.
        if (layer >= 0 && layer < 32) mask |= 1u << layer;
        else spdlog::error("{}: {} names layer {}, not 0..31", context_, key, layer);
    }
    return mask;
}

std::optional<std::vector<std::uint8_t>> SettingsReader::ReadEntry(std::string_view name) const {
    // entries_ is optional, so it is tested before the call; the two messages tell a document
    // without an entry source from one that lacks this entry.
    if (!entries_) {
        spdlog::error("{}: entry \"{}\" asked for, but the document has no bundle or folder", context_, name);
        return std::nullopt;
    }
    auto bytes = entries_(name);
    if (!bytes) spdlog::error("{}: no entry named \"{}\"", context_, name);
    return bytes;
}

void SettingsReader::Mismatch(std::string_view key, const char* wanted) const {
    spdlog::error("{}: setting \"{}\" is not {}; the default is used", context_, key, wanted);
}

int SettingsReader::GetInt(std::string_view key, int def) const {
    const auto* v = Raw(key);
    if (!v) return def;
    if (v->is_number_integer()) {
        // Read at 64 bits before narrowing, so that 4294967296 is refused and not cut down to 0. A
        // number written with a fraction, such as 3.0, is not an integer here and gives the
        // default.
        const auto i = v->get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) return static_cast<int>(i);
    } else if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(u);
    }
    Mismatch(key, "a 32-bit integer");
    return def;
}

float SettingsReader::GetFloat(std::string_view key, float def) const {
    const auto* v = Raw(key);
    if (!v) return def;
    // Integers are accepted as well, so 2 reads as 2.0.
    if (v->is_number()) return v->get<float>();
    Mismatch(key, "a number");
    return def;
}

bool SettingsReader::GetBool(std::string_view key, bool def) const {
    const auto* v = Raw(key);
    if (!v) return def;
    // Only true and false count; 0, 1 and texts such as "true" are reported and give the default.
    if (v->is_boolean()) return v->get<bool>();
    Mismatch(key, "true or false");
    return def;
}

std::string SettingsReader::GetString(std::string_view key, const std::string& def) const {
    const auto* v = Raw(key);
    if (!v) return def;
    if (v->is_string()) return v->get<std::string>();
    Mismatch(key, "a text");
    return def;
}

// All or nothing: one element that is not a text drops the whole list. An empty result can
// therefore mean an absent key, a bad value or a list that really is empty.
std::vector<std::string> SettingsReader::GetStrings(std::string_view key) const {
    std::vector<std::string> out;
    const auto* v = Raw(key);
    if (!v) return out;
    if (!v->is_array()) {
        Mismatch(key, "a list of texts");
        return out;
    }
    for (const auto& e : *v) {
        if (e.is_string()) {
            out.push_back(e.get<std::string>());
        } else {
            Mismatch(key, "a list of texts");
            return {};
        }
    }
    return out;
}

std::vector<int> SettingsReader::GetInts(std::string_view key) const {
    std::vector<int> out;
    const auto* v = Raw(key);
    if (!v) return out;
    if (!v->is_array()) {
        Mismatch(key, "a list of integers");
        return out;
    }
    for (const auto& e : *v) {
        // The type test comes first because get would throw on a text or an object; the range is
        // checked at 64 bits before the cast below.
        if (!e.is_number_integer() || e.get<std::int64_t>() < std::numeric_limits<int>::min() ||
            e.get<std::int64_t>() > std::numeric_limits<int>::max()) {
            Mismatch(key, "a list of integers");
            return {};
        }
        out.push_back(static_cast<int>(e.get<std::int64_t>()));
    }
    return out;
}

// Whole numbers are accepted among the elements, but one element of another kind empties the
// result, which the vector getters then see as a wrong size.
std::vector<float> SettingsReader::GetFloats(std::string_view key) const {
    std::vector<float> out;
    const auto* v = Raw(key);
    if (!v) return out;
    if (!v->is_array()) {
        Mismatch(key, "a list of numbers");
        return out;
    }
    for (const auto& e : *v) {
        if (!e.is_number()) {
            Mismatch(key, "a list of numbers");
            return {};
        }
        out.push_back(e.get<float>());
    }
    return out;
}

Vector2 SettingsReader::GetVector2(std::string_view key, const Vector2& def) const {
    // Tested first because GetFloats gives an empty list both for an absent key and for a bad
    // value, and only the second should be reported.
    if (!Has(key)) return def;
    const auto f = GetFloats(key);
    if (f.size() != 2) {
        Mismatch(key, "[x, y]");
        return def;
    }
    return {f[0], f[1]};
}

Vector3 SettingsReader::GetVector3(std::string_view key, const Vector3& def) const {
    if (!Has(key)) return def;
    const auto f = GetFloats(key);
    if (f.size() != 3) {
        Mismatch(key, "[x, y, z]");
        return def;
    }
    return {f[0], f[1], f[2]};
}

Vector4 SettingsReader::GetVector4(std::string_view key, const Vector4& def) const {
    if (!Has(key)) return def;
    const auto f = GetFloats(key);
    if (f.size() != 4) {
        Mismatch(key, "[x, y, z, w]");
        return def;
    }
    return {f[0], f[1], f[2], f[3]};
}

// Takes a hex text or a list of three or four numbers; with three, the fourth component is 1, so
// [1, 0, 0] gives {1, 0, 0, 1}. A text that does not parse and a list of another length both fall
// through to the message at the end.
Colour SettingsReader::GetColour(std::string_view key, const Colour& def) const {
    const auto* v = Raw(key);
    if (!v) return def;
    if (v->is_string()) {
        Colour c;
        if (Colour::TryParseHex(v->get<std::string>(), c)) return c;
    } else if (v->is_array()) {
        const auto f = GetFloats(key);
        if (f.size() == 3) return {f[0], f[1], f[2], 1.0f};
        if (f.size() == 4) return {f[0], f[1], f[2], f[3]};
    }
    Mismatch(key, "a colour");
    return def;
}

// An empty path means the root itself, and other paths start at the root's children without its
// name. With no root the result is null and nothing is logged.
SceneNode* SettingsReader::Resolve(const std::string& path, std::string_view key) const {
    if (!root_) return nullptr;
    SceneNode* n = path.empty() ? root_ : root_->FindChild(path);
    if (!n) spdlog::error("{}: setting \"{}\" names the node \"{}\", which the document does not have", context_, key, path);
    return n;
}

NodeRef SettingsReader::GetNodeRef(std::string_view key) const {
    const auto* v = Raw(key);
    // An explicit null is a valid way to name no node, so it is not reported.
    if (!v || v->is_null()) return {};
    if (!v->is_string()) {
        Mismatch(key, "a node path");
        return {};
    }
    return NodeRef(Resolve(v->get<std::string>(), key));
}

std::vector<NodeRef> SettingsReader::GetNodeRefs(std::string_view key) const {
    std::vector<NodeRef> out;
    // A path that is not found still adds an entry, so the results keep the positions of the texts
    // in the list.
    for (const auto& p : GetStrings(key)) out.push_back(NodeRef(Resolve(p, key)));
    return out;
}

// An absent or unsuitable value gives a reader over an empty object, so callers can go on reading
// and receive their defaults without testing first.
SettingsReader SettingsReader::Nested(std::string_view key) const {
    const auto* v = Raw(key);
    if (v && !v->is_object() && !v->is_null()) Mismatch(key, "an object");
    SettingsReader out(v && v->is_object() ? *v : EmptyObject(), root_, context_);
    // The constructor does not take the entry source, so it is handed on here; without it
    // ReadEntry on the inner reader would fail.
    out.entries_ = entries_;
    return out;
}

std::vector<SettingsReader> SettingsReader::NestedList(std::string_view key) const {
    std::vector<SettingsReader> out;
    const auto* v = Raw(key);
    if (!v || v->is_null()) return out;
    if (!v->is_array()) {
        Mismatch(key, "a list of objects");
        return out;
    }
    for (const auto& item : *v) {
        if (!item.is_object()) {
            Mismatch(key, "a list of objects");
            // Only the unsuitable item is dropped, so [{}, 5, {}] gives two readers and later ones
            // move up a position.
            continue;
        }
        out.emplace_back(item, root_, context_);
        out.back().entries_ = entries_;
    }
    return out;
}

}  // namespace stage
