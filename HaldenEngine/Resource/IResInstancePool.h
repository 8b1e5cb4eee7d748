#pragma once
// What the resource and entity layers ask of the instance pool that a
// descriptor may carry. The entity layer's pool class implements it; the
// resource layer spawns from it and destroys it with its resource, an entity
// gives its instance back to it.

namespace stage {
class SceneNode;
class NodeTemplate;
}  // namespace stage

class IResInstancePool {
public:
    virtual ~IResInstancePool() = default;

    // False for a persistent pool, which is then left as it is.
    virtual bool DestroyPool() = 0;

    // An instance of the template from the pool, at (x, y, z) with no
    // rotation when bPos; null when the pool gives none.
    virtual stage::SceneNode* Instantiate(const stage::NodeTemplate& gameObj, bool bPos, float x, float y,
                                          float z) = 0;

    // True while the pool of the pooling facility exists.
    virtual bool HasLivePool() const { return false; }
    // Gives an instance back to the pool (when it exists).
    virtual void DestroyInstance(stage::SceneNode* objTrans) { (void)objTrans; }
};
