#pragma once
// A detached node tree that can be copied into a world: the loaded form of a
// node-tree document, or a snapshot of a live subtree. The tree takes part in
// no frame; only its copies do.
//
// A copy is deep: nodes, placements and every copyable component. References
// held by the copied components (NodeRef, ComponentRef) that point inside the
// copied tree are pointed at the matching copies; references to anything
// outside stay as they are.

#include "Stage/core/Asset.h"

#include <memory>
#include <string>

namespace stage {

class SceneNode;
class World;

class NodeTemplate : public Asset {
public:
    NodeTemplate(std::shared_ptr<SceneNode> root, std::string name);

    // A snapshot of a node and its subtree.
    static std::shared_ptr<NodeTemplate> FromNode(const SceneNode& node, std::string name = {});
    // A node that belongs to no world, for building templates in code.
    static std::shared_ptr<SceneNode> CreateDetachedNode(std::string name);
    // The deep copy described above, made for `target` (null: detached); the
    // copy is not linked anywhere and its components got no hooks yet.
    static std::shared_ptr<SceneNode> DeepCopy(const SceneNode& source, World* target);

    SceneNode& Root() const { return *root_; }
    const std::shared_ptr<SceneNode>& RootPtr() const { return root_; }

private:
    std::shared_ptr<SceneNode> root_;
};

}  // namespace stage
