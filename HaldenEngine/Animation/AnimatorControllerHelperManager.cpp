/*
 * Parses the controller pack into descriptions and hands them out by name. The load handler makes
 * an instance of the pack's model, has ReadHolder parse its text assets, then destroys the
 * instance and the resource and opens the registry for lookups.
 */
#include "HaldenEngine/Animation/AnimatorControllerHelperManager.h"

#include "HaldenEngine/Animation/AnimatorControllerHolder.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/anim/StateAnimator.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"
#include "Utilites/Logging/DebugCustom.h"

void AnimatorControllerHelperManager::OnAnimatorCtrlCfgResLoaded(const std::shared_ptr<Resource>& res) {
    stage::SceneNode* obj = res ? res->Instantiate() : nullptr;
    if (obj != nullptr) {
        ReadHolder(*obj);
        stage::World::GetInstance().Destroy(obj);
    }
    if (res) res->DestroyResource();
    // Set even when the resource was null or gave no instance. Lookups then report an unknown name
    // rather than a pack not yet loaded.
    m_bLoaded = true;
}

void AnimatorControllerHelperManager::ReadHolder(const stage::SceneNode& obj) {
    const auto* holder = obj.GetComponent<AnimatorControllerHolder>();
    if (holder == nullptr) return;
    // A bad asset is skipped, so the others still get registered.
    for (const std::shared_ptr<const stage::TextAsset>& asset : holder->m_animatorCtrls) {
        if (!asset) {
            DebugCustom::LogError("animator control cfg==NULL");
            continue;
        }
        if (asset->Size() == 0) {
            DebugCustom::LogError(asset->Name() + "failed to parse animator control cfg");
            continue;
        }
        auto helper = std::make_shared<AnimatorControllerHelper>();
        const XML::Result doc = XML::Read(asset->Text());
        // Text that is not valid XML, or that the helper rejects, is dropped without a log here.
        // It shows up later as a name not found.
        if (doc && helper->ParseAnimControl(&*doc.root)) m_DicAnimCtroHelper.Add(asset->Name(), std::move(helper));
    }
}

std::shared_ptr<AnimatorControllerHelper> AnimatorControllerHelperManager::GetAnimatorCtrlCfgByName(
    const std::string& strCtrlName, const stage::StateAnimator* animator) {
    if (!m_bLoaded) {
        DebugCustom::LogError(
            "the animator control cfg pack ctr_animatorcfg_package is not loaded yet: check the necessary resource table");
        return nullptr;
    }
    std::shared_ptr<AnimatorControllerHelper> helper;
    if (!m_DicAnimCtroHelper.TryGetValue(strCtrlName, helper)) {
        DebugCustom::Log(strCtrlName + "animator control cfg not found int manager");
        return nullptr;
    }
    // A null animator skips the marking and just fetches the description. The mark is set and
    // never cleared here, so what one animator marks, others using the description see too.
    if (animator != nullptr) {
        for (const auto& [name, param] : helper->m_DicAnimParam)
            if (animator->IsParameterControlledByCurve(param->m_iParamHashID)) param->m_bControllerByCruve = true;
    }
    return helper;
}
