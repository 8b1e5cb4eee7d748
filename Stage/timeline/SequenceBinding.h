#pragma once
// What a track is bound to: a node or one component of a node (an animator,
// a path agent, a camera-rig brain). It reads as empty once the node or
// component is destroyed. The mixer and the clip behaviours of the track
// get it as their player data.

#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"
#include "Stage/scene/SceneNode.h"

#include <memory>

namespace stage {

class SequenceBinding {
public:
    SequenceBinding() = default;
    explicit SequenceBinding(SceneNode* node) : node_(node ? node->Ref() : NodeRef()) {}
    explicit SequenceBinding(NodeComponent* component);

    // The bound node (a component's own node).
    SceneNode* Node() const;
    // The bound component, or the first T on the bound node.
    template <class T>
    T* As() const {
        if (auto c = component_.lock()) return c->IsDestroyed() ? nullptr : dynamic_cast<T*>(c.get());
        SceneNode* n = node_.Get();
        return n ? n->GetComponent<T>() : nullptr;
    }
    bool Empty() const { return Node() == nullptr; }

private:
    NodeRef node_;
    std::weak_ptr<NodeComponent> component_;
};

}  // namespace stage
