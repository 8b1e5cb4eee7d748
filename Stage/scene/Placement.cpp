#include "Stage/scene/Placement.h"

#include "Stage/scene/SceneNode.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace stage {

namespace {

// The inverse of the last parent a world position was set under, with the
// creation index (unique in the process) and change count of that parent
// and of each node above it: the name plates of a frame all stand under one
// parent, which is inverted once rather than for every plate. The matrix is
// the one worked out afresh, so the positions are the same to the bit.
struct ParentInverse {
    static constexpr std::size_t kMaxDepth = 8;
    std::array<std::pair<std::uint64_t, std::uint64_t>, kMaxDepth> chain{};
    std::size_t depth = 0;
    Matrix4 inverse{1.0f};

    bool IsOf(const SceneNode* parent) const {
        std::size_t i = 0;
        for (const SceneNode* n = parent; n != nullptr; n = n->Parent(), ++i) {
            if (i == depth || chain[i] != std::pair(n->CreationIndex(), n->GetPlacement().Changes())) return false;
        }
        return i == depth;
    }

    // A chain deeper than the kept one is never kept (depth stays 0, which
    // no parent matches).
    void Take(const SceneNode* parent) {
        inverse = parent->GetPlacement().WorldToLocal();
        depth = 0;
        const SceneNode* n = parent;
        for (; n != nullptr && depth < kMaxDepth; n = n->Parent()) {
            chain[depth++] = {n->CreationIndex(), n->GetPlacement().Changes()};
        }
        if (n != nullptr) depth = 0;
    }
};

thread_local ParentInverse keptParent;

}  // namespace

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

std::uint64_t Placement::Chain() const {
    if (chain_ != kChainUnknown) return chain_;
    const Placement* p = ParentPlacement();
    // The parent's chain is kept first: a kept chain always has one above it.
    chain_ = p ? std::max(stamp_, p->Chain()) : stamp_;
    return chain_;
}

void Placement::ForgetChain() {
    if (chain_ == kChainUnknown) return;
    chain_ = kChainUnknown;
    ForgetChainBelow();
}

void Placement::ForgetChainBelow() {
    for (const auto& ch : owner_->Children()) ch->placement_.ForgetChain();
}

Vector3 Placement::WorkOutWorldPosition() const {
    const Placement* p = ParentPlacement();
    if (!p) return localPosition_;
    // Taken before the work: a change made meanwhile has a later number.
    const std::uint64_t at = ChangeCount();
    if (worldAt_ != 0) {
        // Nothing placed anywhere since the value was kept: no walk up the parents.
        if (worldAt_ == at) return worldPosition_;
        if (StandsSince(worldAt_)) {
            // Still right now (the chain was worked out again and is kept):
            // the next read takes it without coming here.
            worldAt_ = at;
            return worldPosition_;
        }
    }
    worldPosition_ = p->TransformPoint(localPosition_);
    worldAt_ = at;
    return worldPosition_;
}

Vector3 Placement::LocalPositionFor(const Vector3& pos) const {
    const SceneNode* parent = owner_->Parent();
    if (!parent) return pos;
    if (!keptParent.IsOf(parent)) keptParent.Take(parent);
    return mat::MultiplyPoint3x4(keptParent.inverse, pos);
}

void Placement::SetWorldPosition(const Vector3& pos) { Set(localPosition_, LocalPositionFor(pos)); }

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
