/*
 * Builds node references from shared or plain pointers, leaving empty those to nodes no shared
 * pointer owns.
 */
#include "Stage/scene/NodeRef.h"

#include "Stage/scene/SceneNode.h"

namespace stage {

NodeRef::NodeRef(const std::shared_ptr<SceneNode>& node) : node_(node), life_(node.get()) {}

NodeRef::NodeRef(SceneNode* node) {
    if (node) {
        node_ = node->weak_from_this();
        life_ = node_.expired() ? nullptr : node;
    }
}

}  // namespace stage
