#pragma once
// What the resource and entity layers ask of the baked (cooked) mesh data
// that a descriptor may carry: to be freed with its resource, and the calls
// an entity makes on the combined mesh its model is part of. The entity
// layer's mesh-cook data implements it.

namespace stage {
class SceneNode;
}

class IResBakedData {
public:
    virtual ~IResBakedData() = default;
    virtual void UnloadResource() = 0;

    // True when the data holds its mesh combiner.
    virtual bool HasCombiner() const { return false; }
    // Takes the object's mesh out of the combined mesh.
    virtual void DestroyGameObject(stage::SceneNode* go) { (void)go; }
    // Cast and receive shadows of every combined mesh.
    virtual void SetShadow(bool bCaster) { (void)bCaster; }
    // Refreshes the combined mesh's bounds from its sources.
    virtual void UpdateBoundBox() {}
};
