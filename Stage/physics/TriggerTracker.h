#pragma once
// Trigger enter and leave of one world, decided at the end of each fixed
// step from the positions of that moment (not swept). A pair is a trigger
// collider and another collider whose shapes meet and whose layers collide,
// with a body or a walker on at least one side (two static colliders report
// nothing). Enter is reported at the first step the pair exists, leave at
// the first step it does not, also when a side was disabled, deactivated or
// destroyed, so a volume that keeps an "inside" flag sees it cleared. Both
// nodes' components hear each report, pairs in the order they began.
// A step in which no collider changed (the same live colliders, shapes,
// layers, placements, bodies and layer matrix) reports nothing and is
// skipped after a look at what the pair tests read; a collider that stands
// keeps the world bounds worked out for it. While no collider setter ran
// (CollisionWrites) and no placement moved, that look is a few numbers.

#include <cstdint>
#include <memory>
#include <vector>

#include "Stage/math/Bounds.h"
#include "Stage/physics/Collider.h"
#include "Stage/scene/Placement.h"
#include "Stage/scene/SceneChangeWake.h"

namespace stage {

class Collider;
class FrameLoop;
class NodeComponent;
class PhysicsBody;
class SceneNode;
class World;

class TriggerTracker {
public:
    static TriggerTracker& Of(World& world);
    // The loop's fixed steps report the trigger zones of the world, without
    // moving bodies (PhysicsStep does both).
    static void Attach(FrameLoop& loop);

    void Step(World& world);
    // Ends the pairs of a collider that stops being live, at once, while
    // both nodes can still hear it.
    void Drop(World& world, const Collider& collider);
    std::size_t PairCount() const { return pairs_.size(); }
    void Clear() {
        pairs_.clear();
        seenValid_ = false;
        SceneChangeWake::Note();
    }
    // The last step found nothing changed, and the next one would too until
    // something is written (nothing read from elsewhere, no placement moved
    // since): a pass that rests on it wakes on SceneChangeWake.
    bool WouldStandUnwritten() const {
        // A shape read from elsewhere changes with no write to hear of.
        return lastSkipped_ && seenKeepable_ && elsewhere_.empty() && seenAt_ == Placement::ChangeCount();
    }
    // Steps that ran the pair tests; one that found nothing changed (or did
    // not run, its handler resting) adds nothing.
    std::uint64_t TestedSteps() const { return tested_; }

private:
    struct Pair {
        std::weak_ptr<NodeComponent> trigger;
        std::weak_ptr<NodeComponent> other;
        std::weak_ptr<SceneNode> triggerNode;
        std::weak_ptr<SceneNode> otherNode;
    };
    // What a pair test reads of each collider, taken once a step: the node,
    // the body it moves with, whether a body or a walker moves it, its layer.
    struct Facts {
        const SceneNode* node;
        const PhysicsBody* body;
        bool moved;
        bool trigger;
        int layer;
    };
    static bool CanPair(const Facts& trigger, const Facts& other);
    static bool Same(const Pair& p, const Collider& trigger, const Collider& other);
    // The pairs that meet now, into current_.
    void CurrentPairs(World& world);
    static void SendLeave(World& world, const Pair& p);

    std::vector<Pair> pairs_;  // in the order they began
    // Scratch of Step, kept so that a step without changes allocates nothing.
    std::vector<Collider*> all_;
    std::vector<Facts> facts_;
    // The body and the moved flag of each collider of movedFor_ follow from
    // the nodes above it: worked out again only when the tree changed (its
    // version) or the colliders did, not every step.
    struct Carried {
        const PhysicsBody* body;
        bool moved;
    };
    // What the last pair tests read of each collider of all_, in its
    // order: its bounds are worked out at its first pair test (a pair whose
    // bounds miss cannot meet) and kept while the collider stands.
    struct Seen {
        const Collider* collider;
        std::uint64_t index;  // creation index: a new collider at an old address is new
        Collider::ShapeState shape;
        int layer;
        bool boundsKnown;
        Bounds bounds;
    };
    // The collider as it was seen: same shape, layer and placement since
    // seenAt_.
    bool Stands(const Collider& c, const Seen& seen, bool noneMoved) const;
    // True when nothing the pair tests read changed since the last ones:
    // then the pairs are the same and the step reports nothing.
    bool NothingChanged(World& world);
    // The same while no collider was written, added, removed or put on
    // another layer since: only the placements and the shapes read from
    // elsewhere are looked at, the placements only when one moved.
    bool NothingWritten(bool noneMoved) const;
    // The live colliders into all_: the last ones while neither the
    // collision world nor the tree changed since.
    void Collect(World& world);
    // seen_ for the colliders of all_, carrying what stands.
    void Remember();

    std::vector<Seen> seen_;
    std::vector<Seen> seenBefore_;
    std::uint64_t seenAt_ = 0;       // Placement::ChangeCount before the last tests
    std::uint64_t seenTree_ = 0;     // the tree version then
    std::uint64_t seenMatrix_ = 0;   // the layer matrix's changes then
    std::uint64_t seenWrites_ = 0;   // CollisionWrites::Count then
    std::uint64_t seenLayers_ = 0;   // SceneNode::LayerChanges then
    bool seenKeepable_ = false;      // every shape seen could be kept
    std::vector<std::size_t> elsewhere_;  // indexes in all_ of shapes read from elsewhere
    // When all_ was collected: the collision world's changes and the tree's
    // version (a component is freed only with a new version, and a new
    // world at the same address has a version of its own).
    std::uint64_t collected_ = 0;
    std::uint64_t collectedTree_ = 0;
    bool seenValid_ = false;         // the pairs are the last tests' (no Drop or Clear since)
    std::uint64_t tested_ = 0;
    bool lastSkipped_ = false;       // the last step found nothing changed
    std::vector<Collider*> movedFor_;
    std::vector<Carried> carried_;
    std::uint64_t movedVersion_ = 0;
    std::vector<std::size_t> triggers_;  // indexes of the triggers in all_
    std::vector<std::pair<Collider*, Collider*>> current_;
    std::vector<Pair> stillOn_;
    std::vector<Pair> left_;
    std::vector<Pair> began_;
};

}  // namespace stage
