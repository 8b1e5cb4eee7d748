/*
 * Copies node trees in two passes. The first builds nodes and components depth first and records
 * which copy belongs to which original; the second has each copied component visit its references
 * and redirects those whose target was copied. Both passes share one map that lives for a single
 * DeepCopy call. A snapshot of a live node is such a copy, made for no world and held as a
 * template's root.
 */
#include "Stage/scene/NodeTemplate.h"

#include "Stage/scene/ComponentAttaches.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

#include <spdlog/spdlog.h>

#include <unordered_map>

namespace stage {

namespace {

// Keys are originals, values their copies, held as plain pointers that the tree being built owns.
// The copies list keeps clone order, which is the order of the second pass.
struct CopyMap {
    std::unordered_map<const SceneNode*, SceneNode*> nodes;
    std::unordered_map<const NodeComponent*, NodeComponent*> components;
    std::vector<NodeComponent*> copies;
};

// A target missing from the map lies outside the copied tree or was left out of the copy; the
// reference then still points at the original.
class Remapper : public ReferenceVisitor {
public:
    explicit Remapper(const CopyMap& map) : map_(map) {}
    void Visit(NodeRef& ref) override {
        SceneNode* target = ref.Get();
        if (!target) return;
        auto it = map_.nodes.find(target);
        if (it != map_.nodes.end()) ref = NodeRef(it->second);
    }
    void Visit(ComponentRefBase& ref) override {
        NodeComponent* target = ref.GetBase();
        if (!target) return;
        auto it = map_.components.find(target);
        if (it != map_.components.end()) ref.SetBase(it->second);
    }

private:
    const CopyMap& map_;
};

std::shared_ptr<SceneNode> CopyNode(const SceneNode& src, World* target, CopyMap& map) {
    auto node = SceneNode::Make(target, src.NameText());
    node->SetTag(src.TagText());
    node->SetLayer(src.Layer());
    // Only local values carry over: a source at local x 1 under an unrotated, unscaled parent at x
    // 10 stands at world x 11, its parentless copy at 1.
    node->GetPlacement().CopyLocalFrom(src.GetPlacement());
    map.nodes[&src] = node.get();
    return node;
}

}  // namespace

NodeTemplate::NodeTemplate(std::shared_ptr<SceneNode> root, std::string name)
    : Asset(std::move(name)), root_(std::move(root)) {
    // Root() dereferences root_, so a null root is replaced by an empty detached node.
    if (!root_) root_ = CreateDetachedNode(Name());
}

std::shared_ptr<SceneNode> NodeTemplate::CreateDetachedNode(std::string name) {
    return SceneNode::Make(nullptr, std::move(name));
}

std::shared_ptr<NodeTemplate> NodeTemplate::FromNode(const SceneNode& node, std::string name) {
    auto copy = DeepCopy(node, nullptr);
    return std::make_shared<NodeTemplate>(std::move(copy), name.empty() ? node.Name() : std::move(name));
}

std::shared_ptr<SceneNode> NodeTemplate::DeepCopy(const SceneNode& source, World* target) {
    CopyMap map;
    // Nodes and components first, references after: a reference may point
    // at a node that is copied later in the walk.
    struct Builder {
        World* target;
        CopyMap& map;
        std::shared_ptr<SceneNode> Build(const SceneNode& src) {
            auto node = CopyNode(src, target, map);
            node->activeSelf_ = src.activeSelf_;
            // Room for exactly what is copied: a screen's thousands of
            // copies keep no half-empty lists.
            node->components_.reserve(src.components_.size());
            node->children_.reserve(src.children_.size());
            for (const auto& c : src.components_) {
                if (c->destroyed_ || c->removalPending_) continue;
                auto clone = c->Clone();
                if (!clone) {
                    spdlog::error("Copy of {}: component {} cannot be copied and is left out", src.Path(),
                                  c->TypeName());
                    continue;
                }
                // Set here as well because a Clone need not go through NodeComponent's copy
                // constructor.
                clone->typeName_ = c->typeName_;
                clone->enabled_ = c->enabled_;
                clone->node_ = node.get();
                // The raw pointer is taken before the move below empties clone.
                map.components[c.get()] = clone.get();
                map.copies.push_back(clone.get());
                node->components_.push_back(std::move(clone));
                ComponentAttaches::Note();
            }
            for (const auto& ch : src.children_) {
                if (ch->destroyed_) continue;
                auto copy = Build(*ch);
                copy->parent_ = node.get();
                node->children_.push_back(std::move(copy));
            }
            return node;
        }
    } builder{target, map};
    auto root = builder.Build(source);
    Remapper remap(map);
    for (NodeComponent* c : map.copies) c->VisitReferences(remap);
    return root;
}

}  // namespace stage
