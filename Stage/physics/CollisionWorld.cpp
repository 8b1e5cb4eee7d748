/*
 * Keeps the colliders of one world in creation order and runs ray and sphere queries over them.
 * The list holds weak pointers, and ForLive is the one loop that turns them into live colliders
 * for the queries. A ray query is checked and normalised first; each collider then passes the
 * layer and trigger rules, a bounds test and the exact shape test, from cheap to dear. Creation
 * order decides ties, so Add must keep the list sorted.
 */
#include "Stage/physics/CollisionWorld.h"

#include "Stage/physics/Collider.h"
#include "Stage/physics/PerWorld.h"
#include "Stage/physics/ShapeDistance.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>
#include <cmath>

namespace stage {

namespace {

// Writes dir, the unit direction, only on success; with unit length, ray parameters are world
// distances. An infinite maxDistance passes, a negative or NaN one does not.
bool ValidQuery(const RayQuery& q, Vector3& dir) {
    const float len = vec::Magnitude(q.direction);
    if (!std::isfinite(len) || len == 0.0f) return false;
    if (!std::isfinite(q.origin.x) || !std::isfinite(q.origin.y) || !std::isfinite(q.origin.z)) return false;
    if (std::isnan(q.maxDistance) || q.maxDistance < 0.0f) return false;
    dir = q.direction / len;
    return true;
}

// Intersects the ray's stretches between the three pairs of bounds planes; an empty overlap is a
// miss. With x from 2 to 4, origin 0 and d.x = 0.5, the stretch is 4 to 8, so a limit of 3 misses.
// An origin inside the bounds passes, as t0 starts at 0.
bool RayMeetsBounds(const Bounds& b, const Vector3& o, const Vector3& d, float maxDistance) {
    float t0 = 0.0f;
    float t1 = maxDistance;
    const Vector3 mn = b.Min();
    const Vector3 mx = b.Max();
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0.0f) {
            if (o[i] < mn[i] || o[i] > mx[i]) return false;
            continue;
        }
        float a = (mn[i] - o[i]) / d[i];
        float c = (mx[i] - o[i]) / d[i];
        if (a > c) std::swap(a, c);
        t0 = std::max(t0, a);
        t1 = std::min(t1, c);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

CollisionWorld& CollisionWorld::Of(World& world) {
    // One per world; a world's entry outlives it harmlessly (its weak
    // pointers expire with the colliders). Never destroyed: the static
    // world's teardown at exit still disables its colliders after every
    // function-local static is gone.
    static auto& worlds = *new PerWorld<CollisionWorld>;
    return worlds.Of(world);
}

void CollisionWorld::Add(Collider& c) {
    // Removing first keeps a collider from being listed twice, and also clears expired entries, so
    // the search below runs on a sorted list.
    Remove(c);
    ++changes_;
    // Sorted by creation and not by time of enabling: with 3, 7 and 9 listed, switching 7 off and
    // on puts it back before 9, so ties between equal distances don't change.
    auto it = std::upper_bound(colliders_.begin(), colliders_.end(), c.CreationIndex(),
                               [](std::uint64_t idx, const std::weak_ptr<NodeComponent>& w) {
                                   auto s = w.lock();
                                   return !s || idx < s->CreationIndex();
                               });
    colliders_.insert(it, c.weak_from_this());
}

void CollisionWorld::Remove(Collider& c) {
    // Counts even when the collider was not listed. A needless step costs a caller a fresh
    // collection; a missed one would leave it with a dangling pointer.
    ++changes_;
    CollisionWrites::Note();
    std::erase_if(colliders_, [&](const std::weak_ptr<NodeComponent>& w) {
        auto s = w.lock();
        return !s || s.get() == &c;
    });
}

std::vector<Collider*> CollisionWorld::Colliders() const {
    std::vector<Collider*> out;
    CollectColliders(out);
    return out;
}

template <class F>
void CollisionWorld::ForLive(F&& f) const {
    // By index and without a copy: a query runs no game code that could
    // change the list (a filter only reads).
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        // The lock keeps the collider alive while f runs. The raw pointers that f may gather carry
        // no such hold.
        const auto s = colliders_[i].lock();
        if (s && s->IsLive()) f(static_cast<Collider*>(s.get()));
    }
}

void CollisionWorld::CollectColliders(std::vector<Collider*>& out) const {
    out.clear();
    ForLive([&](Collider* c) { out.push_back(c); });
}

void CollisionWorld::CollectSolidOf(const PhysicsBody& body, std::vector<Collider*>& out) const {
    out.clear();
    ForLive([&](Collider* c) {
        if (c->AttachedBody() == &body && !c->IsTrigger()) out.push_back(c);
    });
}

bool CollisionWorld::Accepts(const Collider& c, std::uint32_t mask, TriggerOption triggers) const {
    if (triggers == TriggerOption::Ignore && c.IsTrigger()) return false;
    // Layer 3 needs bit 3 of the mask, value 8. The layer must lie in 0 to 31, since a wider shift
    // of a 32-bit value is undefined.
    return (mask >> c.Layer()) & 1u;
}

std::optional<RayHit> CollisionWorld::Raycast(const RayQuery& q, const Filter& accept) const {
    Vector3 dir;
    if (!ValidQuery(q, dir)) return std::nullopt;
    std::optional<RayHit> best;
    float limit = q.maxDistance;
    ForLive([&](Collider* c) {
        if (!Accepts(*c, q.layerMask, q.triggers) || (accept && !accept(*c))) return;
        if (!RayMeetsBounds(c->WorldBounds(), q.origin, dir, limit)) return;
        RayHit hit;
        // Strictly nearer: an equal distance keeps the earlier collider.
        if (c->RaycastShape(q.origin, dir, limit, hit) && (!best || hit.distance < best->distance)) {
            hit.collider = c;
            hit.node = c->Node();
            hit.layer = c->Layer();
            // The limit shrinks with each nearer hit, so later colliders whose bounds begin beyond
            // it skip the shape test.
            limit = hit.distance;
            best = hit;
        }
    });
    return best;
}

std::vector<RayHit> CollisionWorld::RaycastAll(const RayQuery& q) const {
    std::vector<RayHit> out;
    RaycastAll(q, out);
    return out;
}

void CollisionWorld::RaycastAll(const RayQuery& q, std::vector<RayHit>& out) const {
    out.clear();
    Vector3 dir;
    if (!ValidQuery(q, dir)) return;
    ForLive([&](Collider* c) {
        if (!Accepts(*c, q.layerMask, q.triggers)) return;
        // The full distance stays the limit here, because hits behind the nearest one count as
        // well.
        if (!RayMeetsBounds(c->WorldBounds(), q.origin, dir, q.maxDistance)) return;
        RayHit hit;
        if (!c->RaycastShape(q.origin, dir, q.maxDistance, hit)) return;
        hit.collider = c;
        hit.node = c->Node();
        hit.layer = c->Layer();
        out.push_back(hit);
    });
    // Stable, in place (a ray meets few colliders; std::stable_sort would
    // take a buffer): the colliders are already in creation order.
    for (std::size_t i = 1; i < out.size(); ++i) {
        const RayHit hit = out[i];
        std::size_t j = i;
        // The strict comparison keeps ties in order: 5, 2a, 2b becomes 2a, 5, 2b and then 2a, 2b,
        // 5.
        for (; j > 0 && hit.distance < out[j - 1].distance; --j) out[j] = out[j - 1];
        out[j] = hit;
    }
}

std::size_t CollisionWorld::RaycastNonAlloc(const RayQuery& q, RayHit* buffer, std::size_t capacity) const {
    // All hits are gathered and sorted before the cut, so a short buffer gets the nearest: hits at
    // 1, 4 and 6 with capacity 2 store 1 and 4 and return 2.
    const auto all = RaycastAll(q);
    const std::size_t n = std::min(capacity, all.size());
    std::copy_n(all.begin(), n, buffer);
    return n;
}

std::vector<Collider*> CollisionWorld::OverlapSphere(const Vector3& centre, float radius, std::uint32_t layerMask,
                                                     TriggerOption triggers) const {
    std::vector<Collider*> out;
    if (!std::isfinite(radius) || radius < 0.0f) return out;
    // The cube around the sphere, given by its full edge length, rules out distant colliders
    // cheaply.
    Bounds probe(centre, Vector3(radius * 2.0f));
    ForLive([&](Collider* c) {
        if (!Accepts(*c, layerMask, triggers) || !c->WorldBounds().Intersects(probe)) return;
        // A segment with both ends at the centre is a point, so this is the centre's distance to
        // the shape. Touching at exactly the radius counts as overlap.
        if (ShapeDistance::SegmentToShape(centre, centre, *c) <= radius) out.push_back(c);
    });
    return out;
}

}  // namespace stage
