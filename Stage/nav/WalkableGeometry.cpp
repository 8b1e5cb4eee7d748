/*
 * Walks a node tree depth first and gathers the colliders it accepts into one list of world-space
 * triangles. Boxes get vertices of their own for each triangle, while a mesh keeps its shared
 * vertices. Everything appends to the same two arrays, so an index counts from the start of the
 * whole vertex list.
 */
#include "Stage/nav/WalkableGeometry.h"

#include "Stage/math/Matrix4.h"
#include "Stage/physics/BoxCollider.h"
#include "Stage/physics/MeshCollider.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/scene/SceneNode.h"

namespace stage {

namespace {

// A given tag replaces the layer test; the mask is then not looked at.
bool Selected(const SceneNode& n, std::uint32_t mask, const std::string& tag) {
    if (!tag.empty()) return n.CompareTag(tag);
    return (mask >> n.Layer()) & 1u;
}

void AddMesh(WalkableGeometry& g, const MeshCollider& c) {
    const auto& mesh = c.Mesh();
    if (!mesh || !c.Node()) return;
    const Matrix4 m = c.Node()->GetPlacement().LocalToWorld();
    // The mesh's indices start at 0, so they are shifted past what is already there: after one box
    // (36 vertices) index 2 becomes 38.
    const int base = static_cast<int>(g.vertices.size());
    for (const Vector3& v : mesh->Vertices()) g.vertices.push_back(mat::MultiplyPoint3x4(m, v));
    for (int i : mesh->AllTriangles()) g.triangles.push_back(base + i);
}

// An inactive node cuts off its whole subtree, while an unselected one leaves out only its own
// colliders.
void Visit(WalkableGeometry& g, const SceneNode& n, std::uint32_t mask, const std::string& tag) {
    if (!n.ActiveInHierarchy()) return;
    if (Selected(n, mask, tag)) {
        for (const BoxCollider* b : n.GetComponents<BoxCollider>()) {
            if (b->IsTrigger() || !b->Enabled()) continue;
            const auto box = b->WorldBox();
            const Vector3 axes[3] = {box.axes[0], box.axes[1], box.axes[2]};
            g.AddBox(box.centre, axes, box.half);
        }
        for (const MeshCollider* m : n.GetComponents<MeshCollider>())
            if (!m->IsTrigger() && m->Enabled()) AddMesh(g, *m);
    }
    for (const auto& child : n.Children()) Visit(g, *child, mask, tag);
}

}  // namespace

WalkableGeometry WalkableGeometry::Collect(const SceneNode& root, std::uint32_t layerMask, const std::string& tag) {
    WalkableGeometry g;
    Visit(g, root, layerMask, tag);
    return g;
}

void WalkableGeometry::AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    triangles.insert(triangles.end(), {base, base + 1, base + 2});
}

void WalkableGeometry::AddBox(const Vector3& centre, const Vector3 (&axes)[3], const Vector3& half) {
    for (int i = 0; i < 3; ++i)
        for (float side : {1.0f, -1.0f}) {
            // u x v points out of the face, as the slope test reads a normal.
            Vector3 u = axes[(i + 1) % 3] * half[(i + 1) % 3];
            Vector3 v = axes[(i + 2) % 3] * half[(i + 2) % 3];
            // For i = 0, u and v run along axes 1 and 2, whose cross product is axis 0; the
            // opposite face needs the reverse, which the swap gives.
            if (side < 0.0f) std::swap(u, v);
            const Vector3 c = centre + axes[i] * (half[i] * side);
            AddTriangle(c - u - v, c + u - v, c - u + v);
            AddTriangle(c + u + v, c - u + v, c + u - v);
        }
}

}  // namespace stage
