#pragma once
// A rectangle in screen or widget space: x, y is the bottom-left corner.

#include "Stage/math/Vectors.h"

namespace stage {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    static Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    float xMin() const { return width < 0 ? x + width : x; }
    float xMax() const { return width < 0 ? x : x + width; }
    float yMin() const { return height < 0 ? y + height : y; }
    float yMax() const { return height < 0 ? y : y + height; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 Size() const { return {width, height}; }
    // The left and bottom edges are inside, the right and top edges outside,
    // so rectangles that tile a screen never both contain a point.
    bool Contains(const Vector2& p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace stage
