#pragma once
// The base of the collision shapes (phys.box, phys.sphere, phys.capsule,
// phys.mesh, phys.heightfield). A live collider (enabled, node active) is
// seen by the CollisionWorld of its world; queries read the node's current
// world transform, so a move through the Placement shows at once.
//
// Settings common to all: isTrigger, enabled. The shape settings are
// written through setters that note the write (CollisionWrites).

#include "Stage/math/Bounds.h"
#include "Stage/physics/CollisionWrites.h"
#include "Stage/physics/RayHit.h"
#include "Stage/scene/NodeComponent.h"

#include <array>
#include <bit>
#include <cstdint>

namespace stage {

class PhysicsBody;

class Collider : public NodeComponent {
public:
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger) { Write(trigger_, trigger); }

    int Layer() const;
    // The body on this node or a parent, as the engine attaches them.
    PhysicsBody* AttachedBody() const;
    // A body or a walker moves this collider (otherwise it is static).
    bool IsMoved() const;

    virtual Bounds WorldBounds() const = 0;
    // The nearest hit along a unit direction within [0, maxDistance]; false
    // from inside a solid and for back faces of surfaces.
    virtual bool RaycastShape(const Vector3& origin, const Vector3& dir, float maxDistance, RayHit& hit) const = 0;
    // The shape's point nearest to p (p itself inside a solid).
    virtual Vector3 ClosestPoint(const Vector3& p) const = 0;
    // Round shapes: the core segment and radius (a sphere's is a point).
    virtual bool Core(Vector3& /*a*/, Vector3& /*b*/, float& /*radius*/) const { return false; }

    // Everything a shape test reads of this collider besides its node's
    // placement, to the bit: a pass that keeps a result worked out from the
    // shape compares it the next time to know the result still holds. A
    // shape read from elsewhere with no count of its changes says so
    // (`keepable` false) and is never kept.
    struct ShapeState {
        std::array<std::uint32_t, 8> bits{};
        const void* source = nullptr;
        std::uint64_t revision = 0;
        bool trigger = false;
        bool keepable = true;
        // Read from an object with changes of its own (a mesh): compared
        // again even while no collider setter ran.
        bool elsewhere = false;
        bool operator==(const ShapeState&) const = default;
    };
    virtual ShapeState Shape() const;

    void ReadSettings(const SettingsReader& s) override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    Collider() = default;
    Collider(const Collider& o) : NodeComponent(o), trigger_(o.trigger_) {}
    // The shape's fields change through here, so a pass that kept a result
    // hears of it (CollisionWrites).
    template <class T>
    static void Write(T& field, const T& value) {
        CollisionWrites::Store(field, value);
    }
    // The node's world matrix with its scale, as shapes are placed.
    Vector3 ToWorld(const Vector3& local) const;
    static void Put(ShapeState& s, std::size_t at, float v) { s.bits[at] = std::bit_cast<std::uint32_t>(v); }
    static void Put(ShapeState& s, std::size_t at, const Vector3& v) {
        for (int i = 0; i < 3; ++i) Put(s, at + static_cast<std::size_t>(i), v[i]);
    }

private:
    bool trigger_ = false;
};

}  // namespace stage
