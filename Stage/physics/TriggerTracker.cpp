#include "Stage/physics/TriggerTracker.h"

#include "Stage/core/FrameLoop.h"
#include "Stage/physics/Collider.h"
#include "Stage/physics/CollisionWorld.h"
#include "Stage/physics/LayerCollisionMatrix.h"
#include "Stage/physics/PerWorld.h"
#include "Stage/physics/PhysicsBody.h"
#include "Stage/physics/ShapeDistance.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <algorithm>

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
    static auto& trackers = *new PerWorld<TriggerTracker>;
    return trackers.Of(world);
}

bool TriggerTracker::Same(const Pair& p, const Collider& trigger, const Collider& other) {
    return p.trigger.lock().get() == &trigger && p.other.lock().get() == &other;
}

bool TriggerTracker::Stands(const Collider& c, const Seen& seen, bool noneMoved) const {
    if (seen.collider != &c || seen.index != c.CreationIndex() || !seen.shape.keepable) return false;
    if (c.Layer() != seen.layer || !(c.Shape() == seen.shape)) return false;
    return noneMoved || (c.Node() && c.Node()->GetPlacement().StandsSince(seenAt_));
}

void TriggerTracker::Collect(World& world) {
    const CollisionWorld& cw = CollisionWorld::Of(world);
    // Every way a collider stops being live (disabled, removed, destroyed,
    // its node or a parent deactivated or moved out) notes the tree before
    // any hook runs, and its own off hook leaves the collision world next:
    // while both numbers stand, the kept list is what a walk would find.
    if (collectedTree_ == world.TreeVersion() && collected_ == cw.Changes()) return;
    cw.CollectColliders(all_);
    collected_ = cw.Changes();
    collectedTree_ = world.TreeVersion();
}

bool TriggerTracker::NothingChanged(World& world) {
    Collect(world);
    if (!seenValid_ || seenTree_ != world.TreeVersion() ||
        seenMatrix_ != LayerCollisionMatrix::GetInstance().Changes() || seen_.size() != all_.size()) {
        return false;
    }
    // Taken before the look: a change made after it has a later number.
    const std::uint64_t now = Placement::ChangeCount();
    const bool noneMoved = now == seenAt_;
    if (NothingWritten(noneMoved)) {
        seenAt_ = now;
        return true;
    }
    for (std::size_t i = 0; i < all_.size(); ++i) {
        if (!Stands(*all_[i], seen_[i], noneMoved)) return false;
    }
    // Each collider stands since seenAt_ and so since now: the later look
    // may start from here.
    seenAt_ = now;
    return true;
}

bool TriggerTracker::NothingWritten(bool noneMoved) const {
    // Every collider change but these goes through CollisionWrites; an
    // add or a remove too, so all_ holds the colliders seen.
    if (!seenKeepable_ || seenWrites_ != CollisionWrites::Count() || seenLayers_ != SceneNode::LayerChanges()) {
        return false;
    }
    for (const std::size_t i : elsewhere_) {
        if (!(all_[i]->Shape() == seen_[i].shape)) return false;
    }
    if (noneMoved) return true;
    for (const Collider* c : all_) {
        if (!c->Node() || !c->Node()->GetPlacement().StandsSince(seenAt_)) return false;
    }
    return true;
}

void TriggerTracker::Remember() {
    // Both lists are in creation order: one walk pairs the colliders seen
    // before with the ones live now.
    const bool noneMoved = Placement::ChangeCount() == seenAt_;
    seenBefore_.swap(seen_);
    seen_.clear();
    elsewhere_.clear();
    seenKeepable_ = true;
    std::size_t before = 0;
    for (const Collider* c : all_) {
        while (before < seenBefore_.size() && seenBefore_[before].index < c->CreationIndex()) ++before;
        const Seen* old = before < seenBefore_.size() ? &seenBefore_[before] : nullptr;
        // Bounds follow from the shape and the placements alone.
        if (old && Stands(*c, *old, noneMoved)) {
            seen_.push_back(*old);
        } else {
            seen_.push_back({c, c->CreationIndex(), c->Shape(), c->Layer(), false, Bounds{}});
        }
        const Collider::ShapeState& shape = seen_.back().shape;
        seenKeepable_ = seenKeepable_ && shape.keepable;
        if (shape.elsewhere) elsewhere_.push_back(seen_.size() - 1);
    }
}

void TriggerTracker::CurrentPairs(World& world) {
    current_.clear();
    // all_ holds the live colliders (NothingChanged collected them).
    if (movedVersion_ != world.TreeVersion() || movedFor_ != all_) {
        movedVersion_ = world.TreeVersion();
        movedFor_ = all_;
        carried_.clear();
        for (const Collider* c : all_) {
            const PhysicsBody* body = c->AttachedBody();
            carried_.push_back({body, body != nullptr || c->IsMoved()});
        }
    }
    // Taken before the shapes are read: a write during the tests (none
    // runs game code) would only make the next look the long one.
    seenWrites_ = CollisionWrites::Count();
    seenLayers_ = SceneNode::LayerChanges();
    Remember();
    seenAt_ = Placement::ChangeCount();
    seenTree_ = world.TreeVersion();
    seenMatrix_ = LayerCollisionMatrix::GetInstance().Changes();
    facts_.clear();
    triggers_.clear();
    for (std::size_t i = 0; i < all_.size(); ++i) {
        const Collider& c = *all_[i];
        facts_.push_back({c.Node(), carried_[i].body, carried_[i].moved, c.IsTrigger(), c.Layer()});
        if (c.IsTrigger()) triggers_.push_back(i);
    }
    // Every pair (i, j), i before j in creation order, with a trigger on
    // one side: a trigger meets every later collider, any other collider
    // only the later triggers.
    const auto boundsOf = [this](std::size_t k) -> const Bounds& {
        Seen& seen = seen_[k];
        if (!seen.boundsKnown) {
            seen.bounds = all_[k]->WorldBounds();
            seen.boundsKnown = true;
        }
        return seen.bounds;
    };
    std::size_t nextTrigger = 0;
    for (std::size_t i = 0; i < all_.size(); ++i) {
        while (nextTrigger < triggers_.size() && triggers_[nextTrigger] <= i) ++nextTrigger;
        const auto test = [&](std::size_t t, std::size_t o) {
            if (CanPair(facts_[t], facts_[o]) && boundsOf(t).Intersects(boundsOf(o)) &&
                ShapeDistance::OverlapWithin(*all_[t], *all_[o])) {
                current_.emplace_back(all_[t], all_[o]);
            }
        };
        if (facts_[i].trigger) {
            for (std::size_t j = i + 1; j < all_.size(); ++j) test(i, j);
        } else {
            for (std::size_t k = nextTrigger; k < triggers_.size(); ++k) test(triggers_[k], i);
        }
    }
    // The pairs from here on are these tests' until a Drop or Clear.
    seenValid_ = true;
}

void TriggerTracker::SendLeave(World& world, const Pair& p) {
    std::shared_ptr<SceneNode> kt, ko;
    SceneNode* t = Alive(p.triggerNode, kt);
    SceneNode* o = Alive(p.otherNode, ko);
    if (t && ko) world.SendTriggerLeave(*t, *ko);
    if (o && kt) world.SendTriggerLeave(*o, *kt);
}

void TriggerTracker::Drop(World& world, const Collider& collider) {
    seenValid_ = false;
    SceneChangeWake::Note();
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
    lastSkipped_ = NothingChanged(world);
    if (lastSkipped_) return;
    ++tested_;
    CurrentPairs(world);
    stillOn_.clear();
    left_.clear();
    for (Pair& p : pairs_) {
        const bool still = std::any_of(current_.begin(), current_.end(), [&](const auto& c) {
            return Same(p, *c.first, *c.second);
        });
        (still ? stillOn_ : left_).push_back(std::move(p));
    }
    began_.clear();
    for (const auto& entry : current_) {
        // Named copies: clang 14 cannot capture structured bindings.
        auto* const t = entry.first;
        auto* const o = entry.second;
        const bool known = std::any_of(stillOn_.begin(), stillOn_.end(), [&](const Pair& p) { return Same(p, *t, *o); });
        if (!known) {
            began_.push_back({t->weak_from_this(), o->weak_from_this(), t->Node()->weak_from_this(),
                              o->Node()->weak_from_this()});
        }
    }
    pairs_.swap(stillOn_);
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
