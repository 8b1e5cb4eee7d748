#pragma once
// A scene path: a node whose ordered children are the points. A move along
// it follows a Catmull-Rom curve through every point, with the end points
// doubled so that the curve starts on the first point and ends on the last.
// The points are taken when the path is read, so a move is not disturbed by
// later changes of the nodes.
//
//   PathMover path = PathMover::FromNode("CameraPath_01", /*reversed*/ false);
//   node.GetPlacement().SetWorldPosition(path.PointAt(0.5f));

#include "Stage/math/Vectors.h"

#include <optional>
#include <string_view>
#include <vector>

namespace stage {

class SceneNode;

class PathMover {
public:
    PathMover() = default;
    explicit PathMover(std::vector<Vector3> points, bool reversed = false);

    // The world positions of the children of the node found by the name or
    // path (World::Find); nothing (logged) when there is no such node or it
    // has no children.
    static std::optional<PathMover> FromNode(std::string_view pathName, bool reversed = false);
    static std::optional<PathMover> FromNode(const SceneNode& path, bool reversed = false);

    const std::vector<Vector3>& Points() const { return points_; }
    // The curve at t in [0, 1] (clamped): the first point at 0, the last at 1,
    // point k of n at k / (n - 1).
    Vector3 PointAt(float t) const;
    // The length of the polyline through the points (for a move by speed).
    float Length() const;

private:
    std::vector<Vector3> points_;
};

}  // namespace stage
