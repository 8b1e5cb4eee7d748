#pragma once
// The nine reference points of a widget's rectangle, and the names that
// documents use for them ("topLeft", "top", "topRight", "left", "center",
// "right", "bottomLeft", "bottom", "bottomRight").

#include "Stage/math/Vectors.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace stage {

enum class Pivot : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0, 0) is the bottom-left corner, (1, 1) the top-right one.
Vector2 PivotOffset(Pivot p);
std::optional<Pivot> ParsePivot(std::string_view name);
const char* PivotName(Pivot p);

}  // namespace stage
