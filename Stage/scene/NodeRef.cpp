#include "Stage/scene/NodeRef.h"

#include "Stage/scene/SceneNode.h"

namespace stage {

NodeRef::NodeRef(SceneNode* node) {
    if (node) {
        node_ = node->weak_from_this();
        raw_ = node_.expired() ? nullptr : node;
    }
}

SceneNode* NodeRef::Get() const {
    if (node_.expired() || raw_->IsDestroyed()) return nullptr;
    return raw_;
}

}  // namespace stage
