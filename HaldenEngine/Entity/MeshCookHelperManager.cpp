/*
 * Collects baked texture results from a loaded pack and serves them by a name derived from the
 * resource name. OnMeshCookLoaded must run before GetMeshCookByName can answer. InstallEntityHooks
 * separately gives the entity base its cooking steps, which do not use this registry.
 */
#include "HaldenEngine/Entity/MeshCookHelperManager.h"

#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Resource/CookDataBaked.h"
#include "HaldenEngine/Resource/Resource.h"
#include "ImitatorLib/MeshCookingData.h"
#include "ImitatorLib/MeshCookingDataHolder.h"
#include "Stage/render/SkinnedRenderer.h"
#include "Stage/render/TextureBakeResult.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

void MeshCookHelperManager::OnMeshCookLoaded(const std::shared_ptr<Resource>& res) {
    stage::SceneNode* obj = res ? res->Instantiate() : nullptr;
    if (obj != nullptr) {
        if (const auto* holder = obj->GetComponent<MeshCookingDataHolder>()) {
            for (const auto& result : holder->m_meshCookCtrl) {
                if (result) m_DicMeshCookDatas.Add(result->Name(), result);
            }
        }
        // The instance was needed only to read its holder; the results are held by shared pointers
        // and outlive it.
        stage::World::GetInstance().Destroy(obj);
    }
    // Set even when the pack gave no object or holder, so later lookups report a missing name and
    // not a pack still to be loaded.
    m_bLoaded = true;
}

std::shared_ptr<stage::TextureBakeResult> MeshCookHelperManager::GetMeshCookByName(const std::string& strResName) const {
    if (!m_bLoaded) {
        DebugCustom::LogError(
            "the mesh cook pack cook_meshcook_package is not loaded yet: check the necessary resource table");
        return nullptr;
    }
    std::string key = strResName;
    // Each search resumes where the last match was cut out. For example, "skn_body_skn_01" becomes
    // "body_01" and is looked up as "body_01TexBaker".
    for (std::size_t at = key.find("skn_"); at != std::string::npos; at = key.find("skn_", at)) key.erase(at, 4);
    key += "TexBaker";
    std::shared_ptr<stage::TextureBakeResult> result;
    if (!m_DicMeshCookDatas.TryGetValue(key, result)) {
        DebugCustom::Log(strResName + "mesh cook data not found int manager");
        return nullptr;
    }
    return result;
}

void MeshCookHelperManager::InstallEntityHooks() {
    EntityHooks& hooks = Entity::Hooks();
    hooks.hasCookingData = [](const stage::SceneNode& obj) { return obj.GetComponent<MeshCookingData>() != nullptr; };
    hooks.buildCookData = [](std::shared_ptr<IResBakedData>& cookData, const std::string& strResName,
                             stage::SceneNode& obj, stage::SkinnedRenderer* smr, stage::SceneNode* parent) {
        // Existing cooked data of this type is reused, so models sharing a description share one
        // result; anything else gets a fresh holder.
        auto baked = std::dynamic_pointer_cast<CookDataBaked>(cookData);
        if (!baked) baked = std::make_shared<CookDataBaked>();
        const bool cooked =
            CookData::BuildCookData(baked->data, strResName, obj.GetComponent<MeshCookingData>(), smr, parent);
        // Stored only once it holds data, so a cook that yields nothing leaves the caller's
        // pointer unchanged.
        if (baked->data) cookData = baked;
        return cooked;
    };
}
