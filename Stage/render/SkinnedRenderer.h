#pragma once
// A skinned mesh renderer (node kind render.skinned): shared geometry,
// bones by node path, a root bone and local bounds set by the model (its
// world bounds are those bounds through the root bone, else through its own
// node). Poses are not computed.
//
// Settings (beyond SurfaceRenderer's): bones (node paths), rootBone (a node
// path), localBounds {"center": [x, y, z], "size": [x, y, z]}.

#include "Stage/math/Bounds.h"
#include "Stage/render/SurfaceRenderer.h"
#include "Stage/scene/NodeRef.h"

#include <vector>

namespace stage {

class SkinnedRenderer : public CopyableComponent<SkinnedRenderer, SurfaceRenderer> {
public:
    void ReadSettings(const SettingsReader& s) override;
    void VisitReferences(ReferenceVisitor& v) override;

    const std::vector<NodeRef>& Bones() const { return bones_; }
    void SetBones(std::vector<NodeRef> bones) { bones_ = std::move(bones); }
    SceneNode* RootBone() const { return rootBone_.Get(); }
    void SetRootBone(SceneNode* bone);
    const Bounds& GetLocalBounds() const { return localBounds_; }
    void SetLocalBounds(const Bounds& b);

    Bounds LocalBounds() const override { return localBounds_; }
    // The root bone when there is one.
    const SceneNode* BoundsNode() const override;

private:
    std::vector<NodeRef> bones_;
    NodeRef rootBone_;
    Bounds localBounds_;
};

}  // namespace stage
