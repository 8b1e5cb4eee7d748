#pragma once
// The one argument of an operation called by name: none, a text (messages,
// delayed calls, bridge callbacks) or a typed value (the step handlers of
// value tweens are called with the value of each step).

#include "Stage/math/Colour.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"

#include <string>
#include <variant>

namespace stage {

using MethodArgument = std::variant<std::string, float, int, Vector3, Colour, Rotation>;

// The kind's name for diagnostics ("text", "float", ...).
const char* MethodArgumentKind(const MethodArgument& argument);

}  // namespace stage
