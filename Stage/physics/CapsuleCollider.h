#pragma once
// phys.capsule: a capsule about the centre along a local axis (0 x, 1 y,
// 2 z), of the full height (caps included) and radius. Settings: center,
// radius, height, direction.

#include "Stage/physics/Collider.h"

namespace stage {

class CapsuleCollider : public CopyableComponent<CapsuleCollider, Collider> {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    Bounds WorldBounds() const override;
    bool RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const override;
    Vector3 ClosestPoint(const Vector3& p) const override;
    bool Core(Vector3& a, Vector3& b, float& r) const override;
    void ReadSettings(const SettingsReader& s) override;
    ShapeState Shape() const override;
};

}  // namespace stage
