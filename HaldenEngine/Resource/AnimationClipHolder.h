#pragma once
// A data holder of bundle templates: the animation clips a bundle carries
// (scene animations, the animation-clip packs), in document order.
//
// Settings: arrAnimationClips (inline clip objects as stage.clips/1 writes
// them, or entry names of stage.clips/1 documents, each giving all its
// clips by name).

#include "Stage/anim/ClipData.h"
#include "Stage/scene/NodeComponent.h"

#include <vector>

class AnimationClipHolder : public stage::CopyableComponent<AnimationClipHolder> {
public:
    void ReadSettings(const stage::SettingsReader& settings) override;

    std::vector<stage::ClipInfo> arrAnimationClips;
};
