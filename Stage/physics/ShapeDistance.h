#pragma once
// Distances between segments and collider shapes, and shape overlap, for
// sphere queries, trigger pairs and the walker's sweep. Round shapes use
// their core segment exactly; for the others the distance along the segment
// is minimised by ternary search over the shape's closest point, exact for
// convex shapes (boxes) and a close bound for meshes and height fields.

#include "Stage/math/Vectors.h"

namespace stage {

class Collider;

class ShapeDistance {
public:
    static Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p);
    // Distance from the segment [a, b] to the shape (0 when they meet), and
    // the two nearest points when asked.
    static float SegmentToShape(const Vector3& a, const Vector3& b, const Collider& shape,
                                Vector3* onSegment = nullptr, Vector3* onShape = nullptr);
    // The shapes meet (touching counts).
    static bool Overlap(const Collider& x, const Collider& y);
    // The same for shapes whose world bounds are known to meet.
    static bool OverlapWithin(const Collider& x, const Collider& y);
};

}  // namespace stage
