#pragma once
// The settings of one action in a template, read with the machine's
// variables: a setting {"var": name} reads that variable (of any kind that
// converts), any other value is read as it stands. A missing or mismatched
// setting gives the default (a mismatch is logged).

#include "Stage/math/Vectors.h"
#include "Stage/script/ScriptValue.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stage {

class ScriptMachine;
class SceneNode;

class ActionSettings {
public:
    ActionSettings(const nlohmann::json& settings, const ScriptMachine& machine, std::string context);

    bool Has(std::string_view key) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    int GetInt(std::string_view key, int def = 0) const;
    bool GetBool(std::string_view key, bool def = false) const;
    Vector3 GetVector(std::string_view key, const Vector3& def = Vector3(0.0f)) const;
    // A number (the mask) or a list of layers 0..31.
    std::uint32_t GetLayers(std::string_view key, std::uint32_t def = 0) const;
    std::string GetString(std::string_view key, const std::string& def = {}) const;
    // A text: an event name or a node path, plain or from a variable.
    std::string GetEvent(std::string_view key, const std::string& def = {}) const { return GetString(key, def); }
    // A node path under the owner (then in the world); missing or empty: the
    // machine's owner.
    SceneNode* GetObject(std::string_view key) const;
    const nlohmann::json& All() const { return settings_; }

private:
    std::optional<ScriptValue> Value(std::string_view key, ScriptValue::Kind kind) const;

    const nlohmann::json& settings_;
    const ScriptMachine& machine_;
    std::string context_;
};

}  // namespace stage
