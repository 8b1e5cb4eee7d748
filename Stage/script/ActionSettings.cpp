/*
 * Turns one action's JSON settings into typed values for its ReadSettings hook. The getters pass a
 * key and a kind to Value, which resolves a variable or parses the plain value, and they fall back
 * to the default when it gives nothing. Values are copied out, so a variable changed later does
 * not alter what was already read.
 */
#include "Stage/script/ActionSettings.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/script/ScriptMachine.h"

#include <spdlog/spdlog.h>


namespace stage {

// The settings and the machine are held by reference, so both must outlive this object;
// ScriptMachine::Build makes it as a temporary for a single ReadSettings call.
ActionSettings::ActionSettings(const nlohmann::json& settings, const ScriptMachine& machine, std::string context)
    : settings_(settings), machine_(machine), context_(std::move(context)) {}

bool ActionSettings::Has(std::string_view key) const { return settings_.is_object() && settings_.contains(key); }

// The value under the key as the kind wanted: the variable it names, or the
// plain value read as that kind. Nothing when the key is missing; a value of
// another kind is logged and gives nothing.
std::optional<ScriptValue> ActionSettings::Value(std::string_view key, ScriptValue::Kind kind) const {
    using Kind = ScriptValue::Kind;
    if (!settings_.is_object()) return std::nullopt;
    const auto it = settings_.find(key);
    if (it == settings_.end()) return std::nullopt;
    std::optional<ScriptValue> v;
    if (it->is_object() && it->contains("var")) {
        const auto& var = (*it)["var"];
        const ScriptValue* found = var.is_string() ? machine_.Variable(var.get<std::string>()) : nullptr;
        if (!found) {
            spdlog::error("{}: setting {} names no variable ({})", context_, key, var.dump());
            return std::nullopt;
        }
        v = *found;
        // Two conversions apply, to variables only: Int to Float and Object to Event. An Int
        // variable 3 asked for as Float gives 3.0, while a Float variable asked for as Int fails
        // the kind check below.
        if (v->kind == Kind::Int && kind == Kind::Float) v->f = static_cast<float>(v->i);
        if ((v->kind == Kind::Int && kind == Kind::Float) || (v->kind == Kind::Object && kind == Kind::Event))
            v->kind = kind;
    } else {
        // Wrapped as a type and value pair, a plain setting goes through the same reader as a
        // template variable.
        v = ScriptValue::Read({{"type", ScriptValue::KindName(kind)}, {"value", *it}});
    }
    if (!v || v->kind != kind) {
        spdlog::error("{}: setting {} is no {}; the default is used", context_, key, ScriptValue::KindName(kind));
        return std::nullopt;
    }
    return v;
}

float ActionSettings::GetFloat(std::string_view key, float def) const {
    const auto v = Value(key, ScriptValue::Kind::Float);
    return v ? v->f : def;
}

int ActionSettings::GetInt(std::string_view key, int def) const {
    const auto v = Value(key, ScriptValue::Kind::Int);
    return v ? v->i : def;
}

bool ActionSettings::GetBool(std::string_view key, bool def) const {
    const auto v = Value(key, ScriptValue::Kind::Bool);
    return v ? v->b : def;
}

Vector3 ActionSettings::GetVector(std::string_view key, const Vector3& def) const {
    const auto v = Value(key, ScriptValue::Kind::Vector);
    return v ? v->v : def;
}

std::uint32_t ActionSettings::GetLayers(std::string_view key, std::uint32_t def) const {
    const auto v = Value(key, ScriptValue::Kind::Layers);
    return v ? v->layers : def;
}

std::string ActionSettings::GetString(std::string_view key, const std::string& def) const {
    const auto v = Value(key, ScriptValue::Kind::Event);
    return v ? v->text : def;
}

SceneNode* ActionSettings::GetObject(std::string_view key) const {
    SceneNode* owner = machine_.Node();
    const std::string path = GetString(key);
    // A setting rejected by Value also arrives here as an empty path and gives the owner, which
    // may be null.
    if (path.empty()) return owner;
    // A node under the owner wins over one the world would find by the same path.
    if (owner)
        if (SceneNode* n = owner->FindChild(path)) return n;
    SceneNode* n = World::GetInstance().Find(path);
    if (!n) spdlog::error("{}: setting {}: no node \"{}\"", context_, key, path);
    return n;
}

}  // namespace stage
