#pragma once
// phys.mesh: a triangle mesh (a GeometryBuffer, shared with a renderer or
// its own) placed by the node's transform. The hierarchy is rebuilt when the
// mesh is replaced or its Revision changes. With no mesh set, the first
// query takes the geometry of a surface renderer on the same node.
// Settings: mesh (as render.surface reads it).

#include "Stage/physics/Collider.h"
#include "Stage/physics/TriangleHierarchy.h"

#include <memory>

namespace stage {

class GeometryBuffer;

class MeshCollider : public CopyableComponent<MeshCollider, Collider> {
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& o);

    const std::shared_ptr<GeometryBuffer>& Mesh() const;
    void SetMesh(std::shared_ptr<GeometryBuffer> mesh);
    // The hierarchy in the mesh's own space, current with the mesh.
    const TriangleHierarchy& Hierarchy() const;

    Bounds WorldBounds() const override;
    bool RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const override;
    Vector3 ClosestPoint(const Vector3& p) const override;
    void ReadSettings(const SettingsReader& s) override;
    ShapeState Shape() const override;

private:
    mutable std::shared_ptr<GeometryBuffer> mesh_;
    mutable TriangleHierarchy hierarchy_;
    mutable const GeometryBuffer* builtFrom_ = nullptr;
    mutable std::uint64_t builtRevision_ = 0;
};

}  // namespace stage
