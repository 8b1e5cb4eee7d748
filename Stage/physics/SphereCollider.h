#pragma once
// phys.sphere: a sphere about the centre, the radius scaled by the node's
// largest scale component. Settings: center, radius.

#include "Stage/physics/Collider.h"

namespace stage {

class SphereCollider : public CopyableComponent<SphereCollider, Collider> {
public:
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& c) { Write(center_, c); }
    float Radius() const { return radius_; }
    void SetRadius(float r) { Write(radius_, r); }

    Vector3 WorldCentre() const { return ToWorld(center_); }
    float WorldRadius() const;

    Bounds WorldBounds() const override;
    bool RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const override;
    Vector3 ClosestPoint(const Vector3& p) const override;
    bool Core(Vector3& a, Vector3& b, float& r) const override;
    void ReadSettings(const SettingsReader& s) override;
    ShapeState Shape() const override;

    // The nearer crossing of a ray from outside with a sphere, within the
    // distance; shared with the capsule's end caps.
    static bool RaySphere(const Vector3& origin, const Vector3& dir, const Vector3& c, float r, float maxDistance,
                          float& t);

private:
    Vector3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace stage
