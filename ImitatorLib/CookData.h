#pragma once
// The cooked skinned mesh of one resource: an object carrying the mesh
// combiner ("<res>Baker") and its child holding the combined result
// ("<res>Baker_CombineMesh"). Every cooked entity of the resource adds its
// skinned mesh to it.

#include "Stage/scene/NodeRef.h"

#include <memory>
#include <string>

class MeshCookingData;

namespace stage {
class MeshCombiner;
class SceneNode;
class SkinnedRenderer;
}  // namespace stage

class CookData {
public:
    // False without a skinned renderer on an object; true otherwise, cooked
    // or not (nothing is cooked without a texture-bake result holder).
    static bool BuildCookData(std::shared_ptr<CookData>& cookData, const std::string& strResName,
                              const MeshCookingData* meshCookData, stage::SkinnedRenderer* skinmeshGo,
                              stage::SceneNode* parentGo);

    void DestroyGameObject(stage::SceneNode* go);
    void SetShadow(bool bCaster);
    void UpdateBoundBox();
    void SetUpdateBoundBox(stage::SceneNode* go) { (void)go; }
    void UnloadResource();

    stage::SceneNode* GetMeshCookObject() const { return m_meshCookObject.Get(); }
    stage::SceneNode* GetMeshCookDataObject() const { return m_meshCookDataObject.Get(); }
    // The combiner on the cook object, when both exist.
    stage::MeshCombiner* Combiner() const;

private:
    stage::NodeRef m_meshCookObject;
    stage::NodeRef m_meshCookDataObject;
};
