/*
 * Turns one JSON variable entry of a template into a typed ScriptValue. Read matches the "type"
 * text against the kind names, then hands "value" to the check for that kind, with helpers for
 * vectors and layer masks. Only the field belonging to the kind is filled; the others keep their
 * defaults. Input of the wrong shape gives nothing instead of a half-read value.
 */
#include "Stage/script/ScriptValue.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace stage {
namespace {

bool ReadLayers(const nlohmann::json& v, std::uint32_t& out) {
    // A plain number is taken as a finished mask, so 9 means layers 0 and 3. Negative numbers are
    // not unsigned and fail the array test below.
    if (v.is_number_unsigned()) {
        out = static_cast<std::uint32_t>(v.get<std::uint64_t>());
        return true;
    }
    if (!v.is_array()) return false;
    out = 0;
    for (const auto& l : v) {
        if (!l.is_number_integer() || l.get<int>() < 0 || l.get<int>() > 31) return false;
        // Each list entry is a bit index from 0 to 31, so [0, 3] gives 1 | 8 = 9. Repeats change
        // nothing and an empty list gives 0.
        out |= 1u << l.get<int>();
    }
    return true;
}

bool ReadVector(const nlohmann::json& v, Vector3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (int k = 0; k < 3; ++k) {
        if (!v[k].is_number()) return false;
        out[k] = v[k].get<float>();
    }
    return true;
}

}  // namespace

const char* ScriptValue::KindName(Kind kind) {
    // Indexed by the enum's value, so the names must stay in the order of Kind. Read searches the
    // same names and stops at Event, so a kind added after Event also needs that bound moved.
    static constexpr const char* kNames[] = {"float", "int", "bool", "vector", "layers", "object", "event"};
    return kNames[static_cast<int>(kind)];
}

std::optional<ScriptValue> ScriptValue::Read(const nlohmann::json& entry) {
    // The object test comes first because value() throws on anything else. A missing type becomes
    // null and is refused here too.
    if (!entry.is_object() || !entry.value("type", nlohmann::json()).is_string()) return std::nullopt;
    const std::string type = entry["type"].get<std::string>();
    ScriptValue out;
    int k = 0;
    while (k <= static_cast<int>(Kind::Event) && type != KindName(static_cast<Kind>(k))) ++k;
    // An unknown type runs past Event; "layers" stops at 4.
    if (k > static_cast<int>(Kind::Event)) return std::nullopt;
    out.kind = static_cast<Kind>(k);
    const auto it = entry.find("value");
    if (it == entry.end() || it->is_null()) return out;  // the kind's default
    const nlohmann::json& v = *it;
    bool ok = false;
    switch (out.kind) {
        case Kind::Float:
            // Whole numbers pass as floats, while Int below refuses 2.0.
            ok = v.is_number() && std::isfinite(v.get<double>());
            if (ok) out.f = v.get<float>();
            break;
        case Kind::Int:
            ok = v.is_number_integer();
            if (ok) out.i = v.get<int>();
            break;
        case Kind::Bool:
            ok = v.is_boolean();
            if (ok) out.b = v.get<bool>();
            break;
        case Kind::Vector: ok = ReadVector(v, out.v); break;
        case Kind::Layers: ok = ReadLayers(v, out.layers); break;
        case Kind::Object:
        case Kind::Event:
            ok = v.is_string();
            if (ok) out.text = v.get<std::string>();
            break;
    }
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace stage
