#pragma once
// The mesh combiner a model's cooking drives (node kind render.mesh_combiner),
// recording: its texture-bake result, the node that holds the combined
// result, the render type, the objects added (in order, each once), how
// often it was applied and its bounds updated, and the shadow flags of the
// combined meshes. No mesh is merged.

#include "Stage/render/TextureBakeResult.h"
#include "Stage/scene/NodeComponent.h"
#include "Stage/scene/NodeRef.h"

#include <memory>
#include <vector>

namespace stage {

enum class CombineRenderType { MeshRenderer = 0, SkinnedMeshRenderer = 1 };

class MeshCombiner : public CopyableComponent<MeshCombiner> {
public:
    void VisitReferences(ReferenceVisitor& v) override;

    const std::shared_ptr<TextureBakeResult>& BakeResult() const { return bakeResult_; }
    void SetBakeResult(std::shared_ptr<TextureBakeResult> r) { bakeResult_ = std::move(r); }
    SceneNode* ResultNode() const { return resultNode_.Get(); }
    void SetResultNode(SceneNode* n) { resultNode_ = NodeRef(n); }
    CombineRenderType RenderType() const { return renderType_; }
    void SetRenderType(CombineRenderType t) { renderType_ = t; }

    // Destroyed objects drop out of the list.
    std::vector<SceneNode*> Objects() const;
    void AddObjects(const std::vector<SceneNode*>& nodes);
    void RemoveObjects(const std::vector<SceneNode*>& nodes);
    void Apply() { ++applies_; }
    int ApplyCount() const { return applies_; }
    void UpdateBounds() { ++boundsUpdates_; }
    int BoundsUpdates() const { return boundsUpdates_; }
    void SetShadows(bool cast, bool receive) {
        castShadows_ = cast;
        receiveShadows_ = receive;
    }
    bool CastShadows() const { return castShadows_; }
    bool ReceiveShadows() const { return receiveShadows_; }

private:
    std::shared_ptr<TextureBakeResult> bakeResult_;
    NodeRef resultNode_;
    CombineRenderType renderType_ = CombineRenderType::MeshRenderer;
    std::vector<NodeRef> objects_;
    int applies_ = 0;
    int boundsUpdates_ = 0;
    bool castShadows_ = true;
    bool receiveShadows_ = true;
};

}  // namespace stage
