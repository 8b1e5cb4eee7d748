#pragma once
// A bounding-volume hierarchy over a triangle list, for exact ray and
// nearest-point queries on meshes. Rays see front faces only (clockwise as
// seen from the origin). Ties in distance go to the lower triangle index, so
// the hierarchy answers exactly what a loop over every triangle answers.

#include "Stage/math/Bounds.h"
#include "Stage/math/Vectors.h"

#include <cstdint>
#include <vector>

namespace stage {

class TriangleHierarchy {
public:
    struct Hit {
        float t = 0.0f;  // in units of the given direction
        int triangle = -1;
        Vector3 normal{0.0f};  // unit face normal
    };

    // Indices in threes; a bad index leaves its triangle out.
    void Build(const std::vector<Vector3>& vertices, const std::vector<int>& indices);
    bool Empty() const { return tris_.empty(); }
    const Bounds& GetBounds() const { return bounds_; }
    std::size_t TriangleCount() const { return tris_.size(); }

    bool Raycast(const Vector3& origin, const Vector3& dir, float maxT, Hit& hit) const;
    // The same answer by testing every triangle (tests and benchmarks).
    bool RaycastBruteForce(const Vector3& origin, const Vector3& dir, float maxT, Hit& hit) const;
    Vector3 ClosestPoint(const Vector3& p) const;

    // Front-face ray against one triangle; t in units of dir.
    static bool RayTriangle(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, const Vector3& c,
                            float& t);
    static Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c);

private:
    struct Tri {
        Vector3 a, b, c;
        int index;
    };
    struct Node {
        Vector3 mn, mx;
        std::uint32_t first;  // leaf: first triangle; inner: right child
        std::uint32_t count;  // 0 for inner nodes (the left child follows)
    };
    std::uint32_t BuildNode(std::uint32_t first, std::uint32_t count);
    void TestTri(const Tri& tri, const Vector3& o, const Vector3& d, Hit& best) const;

    std::vector<Tri> tris_;
    std::vector<Node> nodes_;
    Bounds bounds_;
};

}  // namespace stage
