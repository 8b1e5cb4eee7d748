#pragma once
// The queries over the live colliders of one world. The engine rules they
// keep (tested in tests/Stage/physics):
//   - the maximum distance is inclusive;
//   - a ray that starts inside a box, sphere or capsule does not hit it;
//   - meshes and height fields are hit on their front faces only
//     (clockwise as seen from the ray's origin);
//   - a disabled collider, one on an inactive node and one whose layer is
//     not in the mask are never hit;
//   - a zero or non-finite direction, or a negative or non-finite distance,
//     hits nothing;
//   - triggers are hit unless the query ignores them;
//   - all-hits give each collider's nearest hit, sorted by distance, ties in
//     collider creation order; overlaps come in creation order.

#include "Stage/physics/RayHit.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace stage {

class Collider;
class NodeComponent;
class PhysicsBody;
class World;

enum class TriggerOption { Hit, Ignore };

struct RayQuery {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
    float maxDistance = std::numeric_limits<float>::infinity();
    std::uint32_t layerMask = 0xFFFFFFFFu;
    TriggerOption triggers = TriggerOption::Hit;
};

class CollisionWorld {
public:
    using Filter = std::function<bool(const Collider&)>;

    static CollisionWorld& Of(World& world);

    void Add(Collider& c);
    void Remove(Collider& c);
    // Moves with every Add and Remove. A collider leaves through Remove
    // before it is freed, so while this stands the colliders collected
    // last are all still there; the live ones are those of them still live.
    std::uint64_t Changes() const { return changes_; }
    // Live colliders in creation order.
    std::vector<Collider*> Colliders() const;
    // The same into `out` (emptied first), whose storage a caller that asks
    // every step keeps.
    void CollectColliders(std::vector<Collider*>& out) const;
    // The live solid colliders attached to `body`, in the same order, into
    // `out` (emptied first).
    void CollectSolidOf(const PhysicsBody& body, std::vector<Collider*>& out) const;

    std::optional<RayHit> Raycast(const RayQuery& q, const Filter& accept = {}) const;
    std::vector<RayHit> RaycastAll(const RayQuery& q) const;
    // The same into `out` (emptied first), whose storage a caller that asks
    // every frame keeps: a ray query then allocates nothing.
    void RaycastAll(const RayQuery& q, std::vector<RayHit>& out) const;
    // The first `capacity` hits of RaycastAll.
    std::size_t RaycastNonAlloc(const RayQuery& q, RayHit* buffer, std::size_t capacity) const;
    std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, std::uint32_t layerMask = 0xFFFFFFFFu,
                                         TriggerOption triggers = TriggerOption::Hit) const;

private:
    bool Accepts(const Collider& c, std::uint32_t mask, TriggerOption triggers) const;
    // f(collider) for each live collider in creation order.
    template <class F>
    void ForLive(F&& f) const;

    std::vector<std::weak_ptr<NodeComponent>> colliders_;  // creation order
    std::uint64_t changes_ = 0;
};

}  // namespace stage
