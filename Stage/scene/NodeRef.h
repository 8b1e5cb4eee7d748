#pragma once
// A weak reference to a scene node. It reads as null once the node is
// destroyed (also while something else still holds the node's memory), so
// game code that keeps a node across frames checks it like a nullable object.

#include <memory>

namespace stage {

class SceneNode;

// What a reference reads of its node on every check, in a class of its own
// so that the check is made where it is asked without the node's whole
// class: the destroyed mark and the node. A node's first base, so both lie
// at its start, beside the counts of the shared block it is made in.
class NodeLife {
public:
    bool IsDestroyed() const { return destroyed_; }

protected:
    explicit NodeLife(SceneNode* self) : self_(self) {}

private:
    friend class NodeRef;
    friend class SceneNode;
    friend class NodeTemplate;
    friend class World;

    bool destroyed_ = false;
    SceneNode* self_;
};

class NodeRef {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    explicit NodeRef(const std::shared_ptr<SceneNode>& node);
    explicit NodeRef(SceneNode* node);

    // The node, or null when empty or destroyed.
    SceneNode* Get() const {
        if (node_.expired() || life_->destroyed_) return nullptr;
        return life_->self_;
    }
    SceneNode* operator->() const { return Get(); }
    SceneNode& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() {
        node_.reset();
        life_ = nullptr;
    }

    // Two references are equal when they name the same live node, or both
    // read as null.
    bool operator==(const NodeRef& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const SceneNode* n) const { return Get() == n; }

    // Asks for the node's first cache line, where its shared count lies too,
    // ahead of a read. Reads nothing, so a node freed meanwhile is not touched.
    void Prefetch() const { __builtin_prefetch(life_); }

private:
    // The weak pointer only says whether the memory is still there; reading
    // the node through the plain pointer saves the lock and release that game
    // code would otherwise pay at every check of every frame.
    std::weak_ptr<SceneNode> node_;
    const NodeLife* life_ = nullptr;
};

}  // namespace stage
