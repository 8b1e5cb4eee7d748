#pragma once
// phys.box: a box of the size about the centre, in the node's frame (turned
// with the node, scaled by its lossy scale). Settings: center, size.

#include "Stage/physics/Collider.h"

#include <array>

namespace stage {

class BoxCollider : public CopyableComponent<BoxCollider, Collider> {
public:
    struct OrientedBox {
        Vector3 centre{0.0f};
        std::array<Vector3, 3> axes{vec::Right, vec::Up, vec::Forward};
        Vector3 half{0.5f};
    };

    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& c) { Write(center_, c); }
    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& s) { Write(size_, s); }

    OrientedBox WorldBox() const;
    static bool BoxesMeet(const OrientedBox& a, const OrientedBox& b);

    Bounds WorldBounds() const override;
    bool RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const override;
    Vector3 ClosestPoint(const Vector3& p) const override;
    void ReadSettings(const SettingsReader& s) override;
    ShapeState Shape() const override;

private:
    Vector3 center_{0.0f};
    Vector3 size_{1.0f};
};

}  // namespace stage
