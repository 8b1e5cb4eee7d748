/*
 * Saves the local rotation on enabling and restores it on disabling.
 */
#include "HaldenEngine/Animation/CLocalAnimationHelperRotation.h"

#include "Stage/scene/SceneNode.h"

void CLocalAnimationHelperRotation::OnEnabled() {
    if (stage::SceneNode* n = Node()) qOriginal = n->GetPlacement().LocalRotation();
}

void CLocalAnimationHelperRotation::OnLateFrame() {
    // qRotation replaces the saved rotation and is not combined with it.
    if (stage::SceneNode* n = Node()) n->GetPlacement().SetLocalRotation(qRotation);
}

void CLocalAnimationHelperRotation::OnDisabled() {
    if (stage::SceneNode* n = Node()) n->GetPlacement().SetLocalRotation(qOriginal);
}
