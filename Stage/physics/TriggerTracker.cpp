#include "Stage/physics/TriggerTracker.h"

#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/physics/ShapeDistance.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>
#include <map>

namespace stage {

namespace {

bool CanPair(const Collider& trigger, const Collider& other) {
    if (trigger.Node() == other.Node()) return false;
    if (!trigger.IsMoved() && !other.IsMoved()) return false;
    const auto* body = trigger.AttachedBody();
    if (body && body == other.AttachedBody()) return false;
    return LayerCollisionMatrix::GetInstance().Collide(trigger.Layer(), other.Layer());
}

// The node of a report, unless it is gone.
SceneNode* Alive(const std::weak_ptr<SceneNode>& w, std::shared_ptr<SceneNode>& keep) {
    keep = w.lock();
    return keep && !keep->IsDestroyed() ? keep.get() : nullptr;
}

}  // namespace

TriggerTracker& TriggerTracker::Of(World& world) {
    static std::map<const World*, TriggerTracker> trackers;
    return trackers[&world];
}

bool TriggerTracker::Same(const Pair& p, const Collider& trigger, const Collider& other) {
    return p.trigger.lock().get() == &trigger && p.other.lock().get() == &other;
}

void TriggerTracker::CurrentPairs(World& world) {
    current_.clear();
    CollisionWorld::Of(world).CollectColliders(colliders_);
    const std::vector<Collider*>& all = colliders_;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            Collider* a = all[i];
            Collider* b = all[j];
            if (!a->isTrigger && !b->isTrigger) continue;
            if (!a->isTrigger) std::swap(a, b);
            if (CanPair(*a, *b) && ShapeDistance::Overlap(*a, *b)) current_.emplace_back(a, b);
        }
    }
}

void TriggerTracker::SendLeave(World& world, const Pair& p) {
    std::shared_ptr<SceneNode> kt, ko;
    SceneNode* t = Alive(p.triggerNode, kt);
    SceneNode* o = Alive(p.otherNode, ko);
    if (t && ko) world.SendTriggerLeave(*t, *ko);
    if (o && kt) world.SendTriggerLeave(*o, *kt);
}

void TriggerTracker::Drop(World& world, const Collider& collider) {
    std::vector<Pair> ended;
    std::erase_if(pairs_, [&](const Pair& p) {
        const bool mine = p.trigger.lock().get() == &collider || p.other.lock().get() == &collider;
        if (mine) ended.push_back(p);
        return mine;
    });
    for (const Pair& p : ended) SendLeave(world, p);
}

void TriggerTracker::Step(World& world) {
    CurrentPairs(world);
    const auto& current = current_;
    std::vector<Pair> kept;
    std::vector<Pair> left;
    for (Pair& p : pairs_) {
        const bool still = std::any_of(current.begin(), current.end(), [&](const auto& c) {
            return Same(p, *c.first, *c.second);
        });
        (still ? kept : left).push_back(std::move(p));
    }
    std::vector<Pair> began;
    for (const auto& entry : current) {
        // Named copies: clang 14 cannot capture structured bindings.
        auto* const t = entry.first;
        auto* const o = entry.second;
        const bool known = std::any_of(kept.begin(), kept.end(), [&](const Pair& p) { return Same(p, *t, *o); });
        if (!known) {
            began.push_back({t->weak_from_this(), o->weak_from_this(), t->Node()->weak_from_this(),
                             o->Node()->weak_from_this()});
        }
    }
    pairs_ = kept;
    pairs_.insert(pairs_.end(), began.begin(), began.end());
    for (const Pair& p : left) SendLeave(world, p);
    for (const Pair& p : began) {
        std::shared_ptr<SceneNode> kt, ko;
        SceneNode* t = Alive(p.triggerNode, kt);
        SceneNode* o = Alive(p.otherNode, ko);
        if (t && o) {
            world.SendTriggerEnter(*t, *o);
            world.SendTriggerEnter(*o, *t);
        }
    }
}

}  // namespace stage
