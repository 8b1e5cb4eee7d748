#include "Stage/script/ScriptValue.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace stage {
namespace {

bool ReadLayers(const nlohmann::json& v, std::uint32_t& out) {
    if (v.is_number_unsigned()) {
        out = static_cast<std::uint32_t>(v.get<std::uint64_t>());
        return true;
    }
    if (!v.is_array()) return false;
    out = 0;
    for (const auto& l : v) {
        if (!l.is_number_integer() || l.get<int>() < 0 || l.get<int>() > 31) return false;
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

std::optional<ScriptValue> ScriptValue::Read(const nlohmann::json& entry) {
    if (!entry.is_object() || !entry.value("type", nlohmann::json()).is_string()) return std::nullopt;
    const std::string type = entry["type"].get<std::string>();
    static const nlohmann::json kNull;
    const auto it = entry.find("value");
    const nlohmann::json& v = it == entry.end() ? kNull : *it;
    ScriptValue out;
    bool ok = true;
    if (type == "float") {
        out.kind = Kind::Float;
        ok = v.is_null() || (v.is_number() && std::isfinite(v.get<double>()));
        if (ok && !v.is_null()) out.f = v.get<float>();
    } else if (type == "int") {
        out.kind = Kind::Int;
        ok = v.is_null() || v.is_number_integer();
        if (ok && !v.is_null()) out.i = v.get<int>();
    } else if (type == "bool") {
        out.kind = Kind::Bool;
        ok = v.is_null() || v.is_boolean();
        if (ok && !v.is_null()) out.b = v.get<bool>();
    } else if (type == "vector") {
        out.kind = Kind::Vector;
        ok = v.is_null() || ReadVector(v, out.v);
    } else if (type == "layers") {
        out.kind = Kind::Layers;
        ok = v.is_null() || ReadLayers(v, out.layers);
    } else if (type == "object" || type == "event") {
        out.kind = type == "object" ? Kind::Object : Kind::Event;
        ok = v.is_null() || v.is_string();
        if (ok && !v.is_null()) out.text = v.get<std::string>();
    } else {
        ok = false;
    }
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace stage
