#pragma once
// Trigger enter and leave of one world, decided at the end of each fixed
// step from the positions of that moment (not swept). A pair is a trigger
// collider and another collider whose shapes meet and whose layers collide,
// with a body or a walker on at least one side (two static colliders report
// nothing). Enter is reported at the first step the pair exists, leave at
// the first step it does not, also when a side was disabled, deactivated or
// destroyed, so a volume that keeps an "inside" flag sees it cleared. Both
// nodes' components hear each report, pairs in the order they began.

#include <cstdint>
#include <memory>
#include <vector>

#include "Stage/math/Bounds.h"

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
    void Clear() { pairs_.clear(); }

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
    // Each collider's world bounds, worked out once a step at its first
    // pair test (a pair whose bounds miss cannot meet), not for every pair.
    std::vector<Bounds> bounds_;
    std::vector<std::uint8_t> boundsKnown_;
    std::vector<Collider*> movedFor_;
    std::vector<Carried> carried_;
    std::uint64_t movedVersion_ = 0;
    std::vector<std::size_t> triggers_;  // indexes of the triggers in all_
    std::vector<std::pair<Collider*, Collider*>> current_;
    std::vector<Pair> kept_;
    std::vector<Pair> left_;
    std::vector<Pair> began_;
};

}  // namespace stage
