#pragma once
// phys.capsule: a capsule about the centre along a local axis (0 x, 1 y,
// 2 z), of the full height (caps included) and radius. Settings: center,
// radius, height, direction.

#include "Stage/physics/Collider.h"

namespace stage {

class CapsuleCollider : public CopyableComponent<CapsuleCollider, Collider> {
public:
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& c) { Write(center_, c); }
    float Radius() const { return radius_; }
    void SetRadius(float r) { Write(radius_, r); }
    float Height() const { return height_; }
    void SetHeight(float h) { Write(height_, h); }
    int Direction() const { return direction_; }
    void SetDirection(int d) { Write(direction_, d); }

    Bounds WorldBounds() const override;
    bool RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const override;
    Vector3 ClosestPoint(const Vector3& p) const override;
    bool Core(Vector3& a, Vector3& b, float& r) const override;
    void ReadSettings(const SettingsReader& s) override;
    ShapeState Shape() const override;

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace stage
