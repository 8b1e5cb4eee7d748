/*
 * Reads a node's children into a list of points and evaluates a smooth curve through them. Both
 * FromNode forms end in the constructor, which settles the direction once, so PointAt and Length
 * need not know about reversal.
 */
#include "Stage/tween/PathMover.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

namespace stage {

PathMover::PathMover(std::vector<Vector3> points, bool reversed) : points_(std::move(points)) {
    if (reversed) std::reverse(points_.begin(), points_.end());
}

std::optional<PathMover> PathMover::FromNode(std::string_view pathName, bool reversed) {
    const SceneNode* node = World::GetInstance().Find(pathName);
    if (!node) {
        spdlog::error("tween: no path named \"{}\"", pathName);
        return std::nullopt;
    }
    return FromNode(*node, reversed);
}

std::optional<PathMover> PathMover::FromNode(const SceneNode& path, bool reversed) {
    std::vector<Vector3> points;
    for (const auto& child : path.Children())
        if (!child->IsDestroyed()) points.push_back(child->GetPlacement().WorldPosition());
    // Tests the gathered points, so a node whose children are all destroyed also counts as empty.
    if (points.empty()) {
        spdlog::error("tween: the path \"{}\" has no points", path.Name());
        return std::nullopt;
    }
    return PathMover(std::move(points), reversed);
}

// Each section takes an equal share of t whatever its length, so unevenly spaced points change the
// speed along the way.
Vector3 PathMover::PointAt(float t) const {
    if (points_.empty()) return Vector3(0.0f);
    // One point has no section, and the index arithmetic below needs at least one.
    if (points_.size() == 1) return points_.front();
    t = std::clamp(t, 0.0f, 1.0f);
    // Sections between the points; the control points around section i are
    // points i-1 .. i+2, the ends standing in for the missing neighbours.
    const int sections = static_cast<int>(points_.size()) - 1;
    const int last = sections - 1;
    // With 4 points, t = 0.5 gives i = 1 and u = 0.5. At t = 1 the floor is 3, past the last
    // section, so the min holds i at 2 and u becomes 1.
    const int i = std::min(static_cast<int>(std::floor(t * static_cast<float>(sections))), last);
    const float u = t * static_cast<float>(sections) - static_cast<float>(i);
    const Vector3& a = points_[static_cast<std::size_t>(std::max(i - 1, 0))];
    const Vector3& b = points_[static_cast<std::size_t>(i)];
    const Vector3& c = points_[static_cast<std::size_t>(i + 1)];
    const Vector3& d = points_[static_cast<std::size_t>(std::min(i + 2, sections))];
    // At u = 0 this reduces to b and at u = 1 to c, so neighbouring sections join at their shared
    // point.
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                   (-a + c) * u + 2.0f * b);
}

// Measures straight chords, which are never longer than the curve; fewer than two points give 0.
float PathMover::Length() const {
    float length = 0.0f;
    for (std::size_t i = 1; i < points_.size(); ++i) length += vec::Distance(points_[i - 1], points_[i]);
    return length;
}

}  // namespace stage
