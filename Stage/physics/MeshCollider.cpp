/*
 * Answers world-space queries by carrying them into the mesh's own space, asking a triangle
 * hierarchy there and carrying the result back. The queries go through Hierarchy(), which resolves
 * the mesh and rebuilds only when it is stale, so moving the node costs no rebuild. The mesh and
 * the hierarchy are mutable because const queries fill them on demand.
 */
#include "Stage/physics/MeshCollider.h"

#include "Stage/math/Matrix4.h"
#include "Stage/render/GeometryBuffer.h"
#include "Stage/render/RenderDocuments.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

namespace stage {

// The hierarchy is not copied: builtFrom_ starts null, so the copy builds its own at its first
// query with a mesh.
MeshCollider::MeshCollider(const MeshCollider& o) : CopyableComponent(o), mesh_(o.mesh_) {}

const std::shared_ptr<GeometryBuffer>& MeshCollider::Mesh() const {
    // Geometry found here is kept, so the renderer is not asked again unless the mesh is set back
    // to null.
    if (!mesh_ && Node()) {
        if (auto* r = Node()->GetComponent<SurfaceRenderer>()) mesh_ = r->Geometry();
    }
    return mesh_;
}

void MeshCollider::SetMesh(std::shared_ptr<GeometryBuffer> mesh) { mesh_ = std::move(mesh); }

const TriangleHierarchy& MeshCollider::Hierarchy() const {
    const auto& mesh = Mesh();
    if (mesh.get() != builtFrom_ || (mesh && mesh->Revision() != builtRevision_)) {
        if (mesh) hierarchy_.Build(mesh->Vertices(), mesh->AllTriangles());
        else hierarchy_.Build({}, {});
        builtFrom_ = mesh.get();
        builtRevision_ = mesh ? mesh->Revision() : 0;
    }
    return hierarchy_;
}

Bounds MeshCollider::WorldBounds() const {
    const TriangleHierarchy& h = Hierarchy();
    if (h.Empty()) return Bounds(ToWorld(Vector3(0.0f)), Vector3(0.0f));
    const Bounds local = h.GetBounds();
    const Matrix4 m = Node() ? Node()->GetPlacement().LocalToWorld() : Matrix4(1.0f);
    Bounds out;
    out.center = mat::MultiplyPoint3x4(m, local.center);
    // Half extents of the box around the transformed box: each axis adds its absolute reach. Half
    // extents (1, 1, 1) turned 45 degrees about Y give about (1.41, 1, 1.41).
    Vector3 ext(0.0f);
    for (int i = 0; i < 3; ++i) ext += glm::abs(Vector3(m[i])) * local.extents[i];
    out.extents = ext;
    return out;
}

bool MeshCollider::RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const {
    const TriangleHierarchy& h = Hierarchy();
    if (h.Empty() || !Node()) return false;
    const Placement& pl = Node()->GetPlacement();
    // In the mesh's space with the direction unnormalised, the ray parameter
    // stays the world distance.
    const Matrix4 toLocal = pl.WorldToLocal();
    const Vector3 o = mat::MultiplyPoint3x4(toLocal, origin);
    // Do not normalise d: under a node scale of 2 it has half the length of dir, so a hit 10 world
    // units away still has t = 10 and maxDistance needs no conversion.
    const Vector3 d = mat::MultiplyVector(toLocal, dir);
    TriangleHierarchy::Hit local;
    if (!h.Raycast(o, d, maxDistance, local)) return false;
    hit.distance = local.t;
    hit.point = origin + dir * local.t;
    // Normals take the inverse transpose of the local-to-world matrix, which keeps them
    // perpendicular to the surface under uneven scale.
    hit.normal = vec::Normalized(Vector3(glm::transpose(Matrix4(toLocal)) * Vector4(local.normal, 0.0f)));
    hit.triangleIndex = local.triangle;
    return true;
}

Vector3 MeshCollider::ClosestPoint(const Vector3& p) const {
    const TriangleHierarchy& h = Hierarchy();
    if (h.Empty() || !Node()) return p;
    const Placement& pl = Node()->GetPlacement();
    return pl.TransformPoint(h.ClosestPoint(pl.InverseTransformPoint(p)));
}

void MeshCollider::ReadSettings(const SettingsReader& s) {
    Collider::ReadSettings(s);
    if (s.Has("mesh")) mesh_ = RenderDocuments::MeshSetting(s, "mesh");
}

Collider::ShapeState MeshCollider::Shape() const {
    ShapeState s = Collider::Shape();
    const auto& mesh = Mesh();
    s.source = mesh.get();
    s.revision = mesh ? mesh->Revision() : 0;
    s.elsewhere = true;
    return s;
}

}  // namespace stage
