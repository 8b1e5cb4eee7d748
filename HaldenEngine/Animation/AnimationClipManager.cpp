/*
 * Fills the clip table from a short-lived instance of the pack's model and answers lookups by name
 * from it.
 */
#include "HaldenEngine/Animation/AnimationClipManager.h"

#include "HaldenEngine/Resource/AnimationClipHolder.h"
#include "HaldenEngine/Resource/Resource.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/scene/World.h"

void AnimationClipManager::OnAnimationClipLoaded(const std::shared_ptr<Resource>& res) {
    resource = res;
    stage::SceneNode* obj = res ? res->Instantiate() : nullptr;
    // Without an instance the table stays as it was, though the resource is already replaced.
    if (obj == nullptr) return;
    if (const auto* holder = obj->GetComponent<AnimationClipHolder>()) {
        // Clips are copied because the holder goes away with the instance destroyed below.
        for (const stage::ClipInfo& clip : holder->arrAnimationClips)
            m_DicAnimation.Add(clip.name, std::make_shared<const stage::ClipInfo>(clip));
    }
    stage::World::GetInstance().Destroy(obj);
}

std::shared_ptr<const stage::ClipInfo> AnimationClipManager::GetAnimationClip(const std::string& strAnimName) const {
    std::shared_ptr<const stage::ClipInfo> clip;
    m_DicAnimation.TryGetValue(strAnimName, clip);
    return clip;
}
