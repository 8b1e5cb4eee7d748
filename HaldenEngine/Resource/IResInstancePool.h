#pragma once
// What the resource layer asks of the instance pool that a descriptor may
// carry. The entity layer's pool class implements it; the resource layer only
// spawns from it and destroys it with its resource.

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
};
