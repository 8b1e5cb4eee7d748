/*
 * Keeps the combiner's objects as node references, unique and in the order they were first added.
 * Reading the list skips references whose node is gone, while removal also erases them.
 */
#include "Stage/render/MeshCombiner.h"

#include <algorithm>

namespace stage {

void MeshCombiner::VisitReferences(ReferenceVisitor& v) {
    v.Visit(resultNode_);
    for (auto& o : objects_) v.Visit(o);
}

std::vector<SceneNode*> MeshCombiner::Objects() const {
    std::vector<SceneNode*> out;
    for (const auto& o : objects_) {
        if (SceneNode* n = o.Get()) out.push_back(n);
    }
    return out;
}

void MeshCombiner::AddObjects(const std::vector<SceneNode*>& nodes) {
    for (SceneNode* n : nodes) {
        if (!n) continue;
        // The search sees nodes added earlier in this same call, so A, A, B is stored as A, B.
        if (std::none_of(objects_.begin(), objects_.end(), [n](const NodeRef& r) { return r.Get() == n; })) {
            objects_.emplace_back(n);
        }
    }
}

void MeshCombiner::RemoveObjects(const std::vector<SceneNode*>& nodes) {
    std::erase_if(objects_, [&](const NodeRef& r) {
        SceneNode* n = r.Get();
        return !n || std::find(nodes.begin(), nodes.end(), n) != nodes.end();
    });
}

}  // namespace stage
