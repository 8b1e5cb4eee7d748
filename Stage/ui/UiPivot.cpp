/*
 * Holds each pivot's document name and its fractional place in a rectangle in one table, read by
 * index for the offset and name, and by an exact, case-sensitive search for parsing.
 */
#include "Stage/ui/UiPivot.h"

#include <array>

namespace stage {

namespace {
struct Entry {
    Pivot pivot;
    const char* name;
    float x, y;
};
// Rows follow the order of the Pivot enumerators, because lookups use the enumerator's value as
// the index; a row out of place would give another pivot's offset and name.
constexpr std::array<Entry, 9> kPivots{{
    {Pivot::TopLeft, "topLeft", 0.0f, 1.0f},
    {Pivot::Top, "top", 0.5f, 1.0f},
    {Pivot::TopRight, "topRight", 1.0f, 1.0f},
    {Pivot::Left, "left", 0.0f, 0.5f},
    {Pivot::Center, "center", 0.5f, 0.5f},
    {Pivot::Right, "right", 1.0f, 0.5f},
    {Pivot::BottomLeft, "bottomLeft", 0.0f, 0.0f},
    {Pivot::Bottom, "bottom", 0.5f, 0.0f},
    {Pivot::BottomRight, "bottomRight", 1.0f, 0.0f},
}};
}  // namespace

Vector2 PivotOffset(Pivot p) {
    const Entry& e = kPivots[static_cast<std::size_t>(p)];
    return {e.x, e.y};
}

std::optional<Pivot> ParsePivot(std::string_view name) {
    for (const Entry& e : kPivots) {
        if (name == e.name) return e.pivot;
    }
    return std::nullopt;
}

const char* PivotName(Pivot p) { return kPivots[static_cast<std::size_t>(p)].name; }

}  // namespace stage
