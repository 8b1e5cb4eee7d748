#pragma once
// The component on the animator-configuration pack's model: one text asset
// per controller description, named after its controller. A slot may be
// empty, and an asset may come without text; the registry reports both.
//
// Settings: m_animatorCtrls, a list whose items are null (an empty slot),
// the name of an entry of the bundle (the asset takes the entry's bytes
// and its name without the extension), or {"name": ..., "text": ...} or {"name": ..., "entry": ...};
// an object without text or entry, or naming an entry that is not there,
// is an asset without text.

#include <memory>
#include <vector>

#include "Stage/assets/TextAsset.h"
#include "Stage/scene/NodeComponent.h"

class AnimatorControllerHolder : public stage::CopyableComponent<AnimatorControllerHolder> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;

    std::vector<std::shared_ptr<const stage::TextAsset>> m_animatorCtrls;
};
