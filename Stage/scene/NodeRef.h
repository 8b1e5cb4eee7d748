#pragma once
// A weak reference to a scene node. It reads as null once the node is
// destroyed (also while something else still holds the node's memory), so
// game code that keeps a node across frames checks it like a nullable object.

#include <memory>

namespace stage {

class SceneNode;

class NodeRef {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    explicit NodeRef(const std::shared_ptr<SceneNode>& node) : node_(node), raw_(node.get()) {}
    explicit NodeRef(SceneNode* node);

    // The node, or null when empty or destroyed.
    SceneNode* Get() const;
    SceneNode* operator->() const { return Get(); }
    SceneNode& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsNull() const { return Get() == nullptr; }
    void Reset() {
        node_.reset();
        raw_ = nullptr;
    }

    // Two references are equal when they name the same live node, or both
    // read as null.
    bool operator==(const NodeRef& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const SceneNode* n) const { return Get() == n; }

private:
    // The weak pointer only says whether the memory is still there; reading
    // the node through the plain pointer saves the lock and release that game
    // code would otherwise pay at every check of every frame.
    std::weak_ptr<SceneNode> node_;
    SceneNode* raw_ = nullptr;
};

}  // namespace stage
