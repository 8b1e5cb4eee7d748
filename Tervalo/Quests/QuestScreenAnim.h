#pragma once
// The close animation of the quest screens: a HeroAnim on the screen root,
// the panel's animation enabled, and the panel's play-animation finish
// calling the HeroAnim operation of that name.

#include "Stage/scene/NodeRef.h"
#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PlayAnimationTrigger.h"
#include "Stage/ui/WidgetAnimation.h"
#include "Tervalo/Heroes/HeroAnim.h"

namespace questscreens {

inline HeroAnim* AttachCloseAnim(stage::SceneNode& root, stage::SceneNode* panel, const char* method) {
    HeroAnim* anim = root.AddComponent<HeroAnim>();
    if (panel == nullptr) return anim;
    if (auto* clip = panel->GetComponent<stage::WidgetAnimation>()) clip->SetEnabled(true);
    if (auto* play = panel->GetComponent<stage::PlayAnimationTrigger>())
        play->finishCalls.emplace_back(stage::NodeRef(&root), method);
    return anim;
}

}  // namespace questscreens
