#pragma once
// The registry of loose animation clips by name, read from an animation-clip
// pack; the first clip of a name wins. Nothing feeds it at start-up (the
// load chain keeps "anim_package" for itself), so callers treat an unknown
// name as no clip.

#include <memory>
#include <string>

#include "Stage/anim/ClipData.h"
#include "Utilites/Containers/DictionaryView.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class Resource;

class AnimationClipManager : public Singleton, public InstanceHolder<AnimationClipManager> {
public:
    AnimationClipManager() : Singleton(false) {}

    void OnAnimationClipLoaded(const std::shared_ptr<Resource>& res);
    // Null for a name not registered.
    std::shared_ptr<const stage::ClipInfo> GetAnimationClip(const std::string& strAnimName) const;

    DictionaryView<std::string, std::shared_ptr<const stage::ClipInfo>> m_DicAnimation;
    std::shared_ptr<Resource> resource;
};
