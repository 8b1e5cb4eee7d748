#include "Stage/scene/Placement.h"

#include "Stage/scene/SceneNode.h"

namespace stage {

void Placement::CopyLocalFrom(const Placement& o) {
    Set(localPosition_, o.localPosition_);
    Set(localRotation_, o.localRotation_);
    Set(localScale_, o.localScale_);
}

const Placement* Placement::ParentPlacement() const {
    const SceneNode* p = owner_->Parent();
    return p ? &p->GetPlacement() : nullptr;
}

Matrix4 Placement::LocalToWorld() const {
    const Placement* p = ParentPlacement();
    return p ? p->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 Placement::WorldPosition() const {
    const Placement* p = ParentPlacement();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Placement::SetWorldPosition(const Vector3& pos) {
    const Placement* p = ParentPlacement();
    Set(localPosition_, p ? p->InverseTransformPoint(pos) : pos);
}

Rotation Placement::WorldRotation() const {
    const Placement* p = ParentPlacement();
    return p ? (p->WorldRotation() * localRotation_).Normalized() : localRotation_;
}

void Placement::SetWorldRotation(const Rotation& r) {
    const Placement* p = ParentPlacement();
    Set(localRotation_, (p ? p->WorldRotation().Inverse() * r : r).Normalized());
}

Vector3 Placement::LossyScale() const {
    const Placement* p = ParentPlacement();
    if (!p) return localScale_;
    // Remove the world rotation from the world matrix; what is left is the
    // scale on the diagonal (exact when no parent shears the child).
    const Matrix4 m = LocalToWorld();
    const Matrix4 r = glm::mat4_cast(WorldRotation().Inverse().quat());
    const Matrix4 s = r * m;
    return {s[0][0], s[1][1], s[2][2]};
}

void Placement::Translate(const Vector3& delta, Space space) {
    const Vector3 d = space == Space::Self ? TransformDirection(delta) : delta;
    SetWorldPosition(WorldPosition() + d);
}

void Placement::Rotate(const Vector3& eulerDeg, Space space) {
    const Rotation e = Rotation::Euler(eulerDeg);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * e);
    } else {
        SetWorldRotation(e * WorldRotation());
    }
}

void Placement::Rotate(const Vector3& axis, float deg, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * Rotation::AngleAxis(deg, axis));
    } else {
        SetWorldRotation(Rotation::AngleAxis(deg, axis) * WorldRotation());
    }
}

void Placement::RotateAround(const Vector3& point, const Vector3& axis, float deg) {
    const Rotation q = Rotation::AngleAxis(deg, axis);
    SetWorldPosition(point + q * (WorldPosition() - point));
    SetWorldRotation(q * WorldRotation());
}

void Placement::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 forward = target - WorldPosition();
    if (vec::SqrMagnitude(forward) < 1e-12f) return;
    SetWorldRotation(Rotation::LookRotation(forward, up));
}

void Placement::LookAt(const SceneNode& target, const Vector3& up) {
    LookAt(target.GetPlacement().WorldPosition(), up);
}

void Placement::ResetLocal() {
    Set(localPosition_, Vector3(0.0f));
    Set(localRotation_, Rotation());
    Set(localScale_, Vector3(1.0f));
}

}  // namespace stage
