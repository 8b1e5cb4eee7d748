#include "Stage/script/ActionSettings.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Stage/script/ScriptMachine.h"

#include <spdlog/spdlog.h>

#include <cmath>

namespace stage {

ActionSettings::ActionSettings(const nlohmann::json& settings, const ScriptMachine& machine, std::string context)
    : settings_(settings), machine_(machine), context_(std::move(context)) {}

bool ActionSettings::Has(std::string_view key) const { return settings_.is_object() && settings_.contains(key); }

const nlohmann::json* ActionSettings::Plain(std::string_view key) const {
    if (!settings_.is_object()) return nullptr;
    auto it = settings_.find(key);
    if (it == settings_.end() || (it->is_object() && it->contains("var"))) return nullptr;
    return &*it;
}

const ScriptValue* ActionSettings::Variable(std::string_view key) const {
    if (!settings_.is_object()) return nullptr;
    auto it = settings_.find(key);
    if (it == settings_.end() || !it->is_object()) return nullptr;
    const auto var = it->find("var");
    if (var == it->end() || !var->is_string()) return nullptr;
    const ScriptValue* v = machine_.Variable(var->get<std::string>());
    if (!v) spdlog::error("{}: setting {} names no variable \"{}\"", context_, key, var->get<std::string>());
    return v;
}

void ActionSettings::Mismatch(std::string_view key, const char* wanted) const {
    spdlog::error("{}: setting {} is no {}; the default is used", context_, key, wanted);
}

float ActionSettings::GetFloat(std::string_view key, float def) const {
    if (const ScriptValue* v = Variable(key)) {
        if (v->kind == ScriptValue::Kind::Float) return v->f;
        if (v->kind == ScriptValue::Kind::Int) return static_cast<float>(v->i);
    } else if (const auto* j = Plain(key)) {
        if (j->is_number() && std::isfinite(j->get<double>())) return j->get<float>();
    } else {
        return def;
    }
    Mismatch(key, "number");
    return def;
}

int ActionSettings::GetInt(std::string_view key, int def) const {
    if (const ScriptValue* v = Variable(key)) {
        if (v->kind == ScriptValue::Kind::Int) return v->i;
    } else if (const auto* j = Plain(key)) {
        if (j->is_number_integer()) return j->get<int>();
    } else {
        return def;
    }
    Mismatch(key, "whole number");
    return def;
}

bool ActionSettings::GetBool(std::string_view key, bool def) const {
    if (const ScriptValue* v = Variable(key)) {
        if (v->kind == ScriptValue::Kind::Bool) return v->b;
    } else if (const auto* j = Plain(key)) {
        if (j->is_boolean()) return j->get<bool>();
    } else {
        return def;
    }
    Mismatch(key, "flag");
    return def;
}

Vector3 ActionSettings::GetVector(std::string_view key, const Vector3& def) const {
    if (const ScriptValue* v = Variable(key)) {
        if (v->kind == ScriptValue::Kind::Vector) return v->v;
    } else if (const auto* j = Plain(key)) {
        auto value = ScriptValue::Read({{"type", "vector"}, {"value", *j}});
        if (value) return value->v;
    } else {
        return def;
    }
    Mismatch(key, "vector");
    return def;
}

std::uint32_t ActionSettings::GetLayers(std::string_view key, std::uint32_t def) const {
    if (const ScriptValue* v = Variable(key)) {
        if (v->kind == ScriptValue::Kind::Layers) return v->layers;
    } else if (const auto* j = Plain(key)) {
        auto value = ScriptValue::Read({{"type", "layers"}, {"value", *j}});
        if (value) return value->layers;
    } else {
        return def;
    }
    Mismatch(key, "layer list");
    return def;
}

std::string ActionSettings::GetString(std::string_view key, const std::string& def) const {
    if (const ScriptValue* v = Variable(key)) {
        if (v->kind == ScriptValue::Kind::Event || v->kind == ScriptValue::Kind::Object) return v->text;
    } else if (const auto* j = Plain(key)) {
        if (j->is_string()) return j->get<std::string>();
    } else {
        return def;
    }
    Mismatch(key, "text");
    return def;
}

SceneNode* ActionSettings::GetObject(std::string_view key) const {
    SceneNode* owner = machine_.Node();
    const std::string path = GetString(key);
    if (path.empty()) return owner;
    if (owner)
        if (SceneNode* n = owner->FindChild(path)) return n;
    SceneNode* n = World::GetInstance().Find(path);
    if (!n) spdlog::error("{}: setting {}: no node \"{}\"", context_, key, path);
    return n;
}

}  // namespace stage
