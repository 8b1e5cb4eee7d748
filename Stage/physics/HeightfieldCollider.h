#pragma once
// phys.heightfield: the surface of a TerrainField (the one on the same node
// unless set), two triangles a cell, facing up. Rays walk the cells under
// their path, so a probe costs the cells it crosses, not the field.

#include "Stage/physics/Collider.h"
#include "Stage/scene/ComponentRef.h"

namespace stage {

class TerrainField;

class HeightfieldCollider : public CopyableComponent<HeightfieldCollider, Collider> {
public:
    TerrainField* Field() const;
    void SetField(TerrainField* field);

    Bounds WorldBounds() const override;
    bool RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const override;
    // The surface point under p along the local surface normal.
    Vector3 ClosestPoint(const Vector3& p) const override;
    ShapeState Shape() const override;

private:
    bool CellHit(const TerrainField& f, int x, int z, const Vector3& o, const Vector3& d, float maxT,
                 RayHit& hit) const;

    ComponentRef<TerrainField> field_;
};

}  // namespace stage
