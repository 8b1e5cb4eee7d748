/*
 * Holds its node and component without owning them.
 */
#include "Stage/timeline/SequenceBinding.h"

namespace stage {

// A null or destroyed component leaves the binding empty.
SequenceBinding::SequenceBinding(NodeComponent* component) {
    if (!component || component->IsDestroyed()) return;
    // Weak, so a binding never keeps its component alive.
    component_ = component->weak_from_this();
    if (SceneNode* n = component->Node()) node_ = n->Ref();
}

SceneNode* SequenceBinding::Node() const {
    if (!component_.expired()) {
        auto c = component_.lock();
        return c && !c->IsDestroyed() ? c->Node() : nullptr;
    }
    return node_.Get();
}

}  // namespace stage
