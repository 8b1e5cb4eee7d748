/*
 * Feeds the skinned meshes of one resource into a single mesh combiner. BuildCookData creates the
 * combiner node and its result child when needed, then adds the given renderer's node.
 * DestroyGameObject takes a node out again, and UnloadResource removes both cook nodes. Changes to
 * the set of objects are followed by Apply.
 */
#include "ImitatorLib/CookData.h"

#include "ImitatorLib/MeshCookingData.h"
#include "Stage/render/MeshCombiner.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

stage::MeshCombiner* CookData::Combiner() const {
    stage::SceneNode* obj = m_meshCookObject.Get();
    return obj != nullptr ? obj->GetComponent<stage::MeshCombiner>() : nullptr;
}

bool CookData::BuildCookData(std::shared_ptr<CookData>& cookData, const std::string& strResName,
                             const MeshCookingData* meshCookData, stage::SkinnedRenderer* skinmeshGo,
                             stage::SceneNode* parentGo) {
    if (skinmeshGo == nullptr || skinmeshGo->Node() == nullptr) return false;
    auto& world = stage::World::GetInstance();
    // All three parts are needed to cook, so losing any one of them leads to a full rebuild.
    if (!cookData || cookData->GetMeshCookDataObject() == nullptr || cookData->Combiner() == nullptr) {
        // Objects of an incomplete earlier cook would be orphaned.
        if (cookData) cookData->UnloadResource();
        // Built aside and handed over last, so the caller's pointer never refers to a half-made
        // cook.
        auto fresh = std::make_shared<CookData>();
        stage::SceneNode* baker = world.CreateNode(strResName + "Baker", parentGo);
        baker->AddComponent<stage::MeshCombiner>();
        fresh->m_meshCookObject = stage::NodeRef(baker);
        fresh->m_meshCookDataObject = stage::NodeRef(world.CreateNode(strResName + "Baker" + "_CombineMesh", baker));
        cookData = std::move(fresh);
    }
    stage::MeshCombiner* combiner = cookData->Combiner();
    // The cook nodes exist by now even without cooking data, and a later call that brings the data
    // reuses them.
    if (meshCookData == nullptr || combiner == nullptr) return true;
    // Set once: later meshes of the resource join the first bake result and result node, even if
    // their own cooking data differs.
    if (!combiner->BakeResult()) combiner->SetBakeResult(meshCookData->m_MeshCookData);
    if (combiner->ResultNode() == nullptr) combiner->SetResultNode(cookData->GetMeshCookDataObject());
    combiner->SetRenderType(stage::CombineRenderType::SkinnedMeshRenderer);
    if (const auto& bake = combiner->BakeResult()) skinmeshGo->SetSharedMaterials(bake->materials);
    combiner->AddObjects({skinmeshGo->Node()});
    combiner->Apply();
    return true;
}

// Expects the node that carried the renderer given to BuildCookData, as that is what was added.
// The node itself is not destroyed here.
void CookData::DestroyGameObject(stage::SceneNode* go) {
    stage::MeshCombiner* combiner = Combiner();
    if (combiner == nullptr || go == nullptr) return;
    combiner->RemoveObjects({go});
    combiner->Apply();
}

void CookData::SetShadow(bool bCaster) {
    if (stage::MeshCombiner* combiner = Combiner()) combiner->SetShadows(bCaster, bCaster);
}

void CookData::UpdateBoundBox() {
    if (stage::MeshCombiner* combiner = Combiner()) combiner->UpdateBounds();
}

void CookData::UnloadResource() {
    auto& world = stage::World::GetInstance();
    // The child goes before its parent. With both references reset, the next BuildCookData sees an
    // incomplete cook and starts afresh.
    if (stage::SceneNode* n = m_meshCookDataObject.Get()) world.DestroyImmediate(n);
    if (stage::SceneNode* n = m_meshCookObject.Get()) world.DestroyImmediate(n);
    m_meshCookDataObject.Reset();
    m_meshCookObject.Reset();
}
