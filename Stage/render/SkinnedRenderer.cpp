/*
 * Adds bones, a root bone and model-given bounds to SurfaceRenderer. The base class works out the
 * world bounds by calling LocalBounds and BoundsNode, so overriding those two is enough to place
 * them by the root bone. Changes to either input are reported through
 * GeometryBuffer::NoteBoundsChanged.
 */
#include "Stage/render/SkinnedRenderer.h"

#include "Stage/render/GeometryBuffer.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

namespace stage {

void SkinnedRenderer::ReadSettings(const SettingsReader& s) {
    SurfaceRenderer::ReadSettings(s);
    if (s.Has("bones")) bones_ = s.GetNodeRefs("bones");
    if (s.Has("rootBone")) rootBone_ = s.GetNodeRef("rootBone");
    if (const nlohmann::json* b = s.Raw("localBounds")) {
        if (b->is_object()) {
            const SettingsReader inner(*b, nullptr, s.Context() + " localBounds");
            localBounds_ = Bounds(inner.GetVector3("center"), inner.GetVector3("size"));
        } else {
            spdlog::error("{}: localBounds is not an object; ignored", s.Context());
        }
    }
    GeometryBuffer::NoteBoundsChanged();
}

// The root bone is visited apart from the list, since nothing requires it to be among the bones.
void SkinnedRenderer::VisitReferences(ReferenceVisitor& v) {
    for (auto& b : bones_) v.Visit(b);
    v.Visit(rootBone_);
}

void SkinnedRenderer::SetRootBone(SceneNode* bone) {
    rootBone_ = NodeRef(bone);
    GeometryBuffer::NoteBoundsChanged();
}

void SkinnedRenderer::SetLocalBounds(const Bounds& b) {
    localBounds_ = b;
    GeometryBuffer::NoteBoundsChanged();
}

// Asked anew on each call, so a root bone that no longer resolves falls back to the renderer's own
// node.
const SceneNode* SkinnedRenderer::BoundsNode() const {
    if (const SceneNode* root = rootBone_.Get()) return root;
    return Node();
}

}  // namespace stage
