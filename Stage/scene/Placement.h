#pragma once
// The transform of a scene node: local position, rotation and scale relative
// to the parent, and the world values composed through the parents
// (world = parent world * translate * rotate * scale).

#include "Stage/math/Matrix4.h"
#include "Stage/math/Rotation.h"
#include "Stage/math/Vectors.h"
#include "Stage/scene/LayoutVersion.h"
#include "Stage/scene/SceneChangeWake.h"

#include <atomic>
#include <cstdint>

namespace stage {

class SceneNode;

enum class Space { World, Self };

class Placement {
public:
    explicit Placement(SceneNode& owner) : owner_(&owner) {}
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    // Copies the local values of another placement.
    void CopyLocalFrom(const Placement& o);

    const Vector3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) { Set(localPosition_, p); }
    const Rotation& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Rotation& r) { Set(localRotation_, r.Normalized()); }
    const Vector3& LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { Set(localScale_, s); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& deg) { Set(localRotation_, Rotation::Euler(deg)); }

    // How many times the local values really changed: a cache of world
    // values keeps, for this placement and each one above it, the node's
    // creation index and this count, and is still right while all of them match.
    std::uint64_t Changes() const { return changes_; }
    // The node was put under another parent (or none): the world values
    // kept here and below it are worked out again.
    void NoteParentChanged() {
        stamp_ = NextStamp();
        ForgetChain();
    }

    // The count of all placements' changes now: a value worked out from
    // this placement is still right while StandsSince(the count then).
    static std::uint64_t ChangeCount() { return stamps_.load(std::memory_order_relaxed); }
    // True while neither this placement nor one above it changed or moved to
    // another parent since the count was `at`. Other placements' changes
    // move the count every frame in a scene with anything moving: the
    // newest number of the chain is kept here, so a placement whose own
    // chain stands answers from its own line without a walk up the parents.
    bool StandsSince(std::uint64_t at) const { return chain_ <= at || Chain() <= at; }

    // Kept while the placement stands since it was worked out (the same
    // value to the bit): then one line of the placement is read, and none
    // written.
    Vector3 WorldPosition() const {
        if (worldAt_ != 0 && chain_ <= worldAt_) return worldPosition_;
        return WorkOutWorldPosition();
    }
    void SetWorldPosition(const Vector3& p);
    // The local position SetWorldPosition(p) would store: a caller that
    // adjusts it before storing changes the placement once, not twice.
    Vector3 LocalPositionFor(const Vector3& p) const;
    Rotation WorldRotation() const;
    void SetWorldRotation(const Rotation& r);
    Vector3 EulerAngles() const { return WorldRotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& deg) { SetWorldRotation(Rotation::Euler(deg)); }
    // The world scale as far as a scale can express it (exact without skew).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return WorldRotation() * vec::Forward; }
    Vector3 Right() const { return WorldRotation() * vec::Right; }
    Vector3 Up() const { return WorldRotation() * vec::Up; }

    Matrix4 LocalMatrix() const { return mat::TRS(localPosition_, localRotation_, localScale_); }
    Matrix4 LocalToWorld() const;
    Matrix4 WorldToLocal() const { return mat::Inverse(LocalToWorld()); }

    Vector3 TransformPoint(const Vector3& p) const { return mat::MultiplyPoint3x4(LocalToWorld(), p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return mat::MultiplyPoint3x4(WorldToLocal(), p); }
    // Directions are rotated only; vectors are rotated and scaled.
    Vector3 TransformDirection(const Vector3& d) const { return WorldRotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return WorldRotation().Inverse() * d; }
    Vector3 TransformVector(const Vector3& v) const { return mat::MultiplyVector(LocalToWorld(), v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return mat::MultiplyVector(WorldToLocal(), v); }

    // Self: along the node's own axes (rotation only, not scale).
    void Translate(const Vector3& delta, Space space = Space::Self);
    // Self: about the node's own axes after its rotation; World: about the
    // world axes.
    void Rotate(const Vector3& eulerDeg, Space space = Space::Self);
    void Rotate(const Vector3& axis, float deg, Space space = Space::Self);
    // Turns about the world-space axis through the world-space point, moving
    // and turning the node.
    void RotateAround(const Vector3& point, const Vector3& axis, float deg);
    // Points Forward at the target with Up as close to `up` as possible; a
    // target at the node's own position changes nothing.
    void LookAt(const Vector3& target, const Vector3& up = vec::Up);
    void LookAt(const SceneNode& target, const Vector3& up = vec::Up);
    // Local identity: position 0, no rotation, scale 1.
    void ResetLocal();

    // A watched placement moves LayoutVersion when it changes: the pointer
    // router watches the nodes whose placement decides a hit. The mark stays
    // once set; a node that no longer decides one costs at most a needless
    // fresh hit test.
    void Watch() { watched_ = true; }
    bool Watched() const { return watched_; }

private:
    const Placement* ParentPlacement() const;
    template <class T>
    void Set(T& field, const T& value) {
        if (!LayoutVersion::Store(field, value)) return;
        ++changes_;
        stamp_ = NextStamp();
        // The newest number there is, so the newest of the chain as well;
        // the chains below it are worked out again when next asked.
        if (chain_ != kChainUnknown) {
            chain_ = stamp_;
            ForgetChainBelow();
        }
        if (watched_) LayoutVersion::Note();
    }
    Vector3 WorkOutWorldPosition() const;
    // The newest stamp of this placement and every one above it, worked out
    // (and kept) when not kept.
    std::uint64_t Chain() const;
    // A chain is kept only where the parent's is too, so forgetting stops
    // at a placement that keeps none: a change costs the chains kept below
    // it (those read since the last change), and a placement moved every
    // frame whose children nobody reads costs one look at each child.
    void ForgetChain();
    void ForgetChainBelow();

    // One count of the changes of all placements (any thread): a change
    // gets a number above every one handed out before.
    static std::uint64_t NextStamp() {
        SceneChangeWake::Note();
        return stamps_.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    static inline std::atomic<std::uint64_t> stamps_{0};

    // Kept chain: the newest stamp_ of this placement and those above it;
    // kChainUnknown (never a count: StandsSince's first test fails) when not
    // kept. First, so that it lies on its node's first cache line.
    static constexpr std::uint64_t kChainUnknown = ~std::uint64_t{0};
    mutable std::uint64_t chain_ = kChainUnknown;
    SceneNode* owner_;
    Vector3 localPosition_{0.0f};
    Rotation localRotation_{};
    Vector3 localScale_{1.0f};
    std::uint64_t changes_ = 0;
    std::uint64_t stamp_ = 0;  // the count's number at the last change
    mutable std::uint64_t worldAt_ = 0;  // the count when the world position was kept; 0: not kept
    mutable Vector3 worldPosition_{0.0f};
    bool watched_ = false;
};

}  // namespace stage
