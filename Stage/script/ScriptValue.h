#pragma once
// One variable of a script template: float, int, bool, vector, layer list,
// object (a node path; empty means the machine's owner) or event name.

#include "Stage/math/Vectors.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace stage {

struct ScriptValue {
    enum class Kind { Float, Int, Bool, Vector, Layers, Object, Event };
    Kind kind = Kind::Float;
    float f = 0.0f;
    int i = 0;
    bool b = false;
    Vector3 v{0.0f};
    std::uint32_t layers = 0;
    std::string text;  // object path or event name

    // {"name": ..., "type": "float"|"int"|"bool"|"vector"|"layers"|"object"|
    // "event", "value": ...}; nothing for a malformed entry.
    static std::optional<ScriptValue> Read(const nlohmann::json& entry);
    // "float", "int", ... as templates write the kinds.
    static const char* KindName(Kind kind);
};

}  // namespace stage
