#include "Stage/scene/NodeRef.h"

#include "Stage/scene/SceneNode.h"

namespace stage {

NodeRef::NodeRef(SceneNode* node) {
    if (node) node_ = node->weak_from_this();
}

SceneNode* NodeRef::Get() const {
    auto p = node_.lock();
    if (!p || p->IsDestroyed()) return nullptr;
    return p.get();
}

}  // namespace stage
