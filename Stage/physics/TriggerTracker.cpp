#include "Stage/physics/TriggerTracker.h"

#include "Stage/core/FrameLoop.h"
#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/ShapeDistance.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>
#include <map>

namespace stage {

namespace {

// After the bodies' step of PhysicsStep (order 100), when both are attached.
constexpr int kAttachOrder = 110;

}  // namespace

bool TriggerTracker::CanPair(const Facts& trigger, const Facts& other) {
    if (trigger.node == other.node) return false;
    if (!trigger.moved && !other.moved) return false;
    if (trigger.body && trigger.body == other.body) return false;
    return LayerCollisionMatrix::GetInstance().Collide(trigger.layer, other.layer);
}

namespace {

// The node of a report, unless it is gone.
SceneNode* Alive(const std::weak_ptr<SceneNode>& w, std::shared_ptr<SceneNode>& keep) {
    keep = w.lock();
    return keep && !keep->IsDestroyed() ? keep.get() : nullptr;
}

}  // namespace

TriggerTracker& TriggerTracker::Of(World& world) {
    // Never destroyed, as the collision worlds (see CollisionWorld::Of).
    static auto& trackers = *new std::map<const World*, TriggerTracker>;
    return trackers[&world];
}

bool TriggerTracker::Same(const Pair& p, const Collider& trigger, const Collider& other) {
    return p.trigger.lock().get() == &trigger && p.other.lock().get() == &other;
}

void TriggerTracker::CurrentPairs(World& world) {
    current_.clear();
    CollisionWorld::Of(world).CollectColliders(all_);
    if (movedVersion_ != world.TreeVersion() || movedFor_ != all_) {
        movedVersion_ = world.TreeVersion();
        movedFor_ = all_;
        carried_.clear();
        for (const Collider* c : all_) {
            const PhysicsBody* body = c->AttachedBody();
            carried_.push_back({body, body != nullptr || c->IsMoved()});
        }
    }
    facts_.clear();
    triggers_.clear();
    for (std::size_t i = 0; i < all_.size(); ++i) {
        const Collider& c = *all_[i];
        facts_.push_back({c.Node(), carried_[i].body, carried_[i].moved, c.isTrigger, c.Layer()});
        if (c.isTrigger) triggers_.push_back(i);
    }
    // Every pair (i, j), i before j in creation order, with a trigger on
    // one side: a trigger meets every later collider, any other collider
    // only the later triggers.
    bounds_.resize(all_.size());
    boundsKnown_.assign(all_.size(), 0);
    const auto boundsOf = [this](std::size_t k) -> const Bounds& {
        if (boundsKnown_[k] == 0) {
            bounds_[k] = all_[k]->WorldBounds();
            boundsKnown_[k] = 1;
        }
        return bounds_[k];
    };
    std::size_t nextTrigger = 0;
    for (std::size_t i = 0; i < all_.size(); ++i) {
        while (nextTrigger < triggers_.size() && triggers_[nextTrigger] <= i) ++nextTrigger;
        const auto test = [&](std::size_t t, std::size_t o) {
            if (CanPair(facts_[t], facts_[o]) && boundsOf(t).Intersects(boundsOf(o)) &&
                ShapeDistance::Overlap(*all_[t], *all_[o])) {
                current_.emplace_back(all_[t], all_[o]);
            }
        };
        if (facts_[i].trigger) {
            for (std::size_t j = i + 1; j < all_.size(); ++j) test(i, j);
        } else {
            for (std::size_t k = nextTrigger; k < triggers_.size(); ++k) test(triggers_[k], i);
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

void TriggerTracker::Attach(FrameLoop& loop) {
    loop.AddHandler(FramePhase::PhysicsStep, [] { World& w = World::GetInstance(); Of(w).Step(w); },
                    kAttachOrder, "triggers");
}

void TriggerTracker::Step(World& world) {
    CurrentPairs(world);
    kept_.clear();
    left_.clear();
    for (Pair& p : pairs_) {
        const bool still = std::any_of(current_.begin(), current_.end(), [&](const auto& c) {
            return Same(p, *c.first, *c.second);
        });
        (still ? kept_ : left_).push_back(std::move(p));
    }
    began_.clear();
    for (const auto& entry : current_) {
        // Named copies: clang 14 cannot capture structured bindings.
        auto* const t = entry.first;
        auto* const o = entry.second;
        const bool known = std::any_of(kept_.begin(), kept_.end(), [&](const Pair& p) { return Same(p, *t, *o); });
        if (!known) {
            began_.push_back({t->weak_from_this(), o->weak_from_this(), t->Node()->weak_from_this(),
                              o->Node()->weak_from_this()});
        }
    }
    pairs_.swap(kept_);
    pairs_.insert(pairs_.end(), began_.begin(), began_.end());
    // The reports may step the world again (a zone that moves the role):
    // they read copies, not the scratch.
    if (!left_.empty()) {
        const std::vector<Pair> left = left_;
        for (const Pair& p : left) SendLeave(world, p);
    }
    if (!began_.empty()) {
        const std::vector<Pair> began = began_;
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
}

}  // namespace stage
