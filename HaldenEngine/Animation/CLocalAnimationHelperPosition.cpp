/*
 * Keeps the local position found on enabling and puts it back on disabling.
 */
#include "HaldenEngine/Animation/CLocalAnimationHelperPosition.h"

#include "Stage/scene/SceneNode.h"

void CLocalAnimationHelperPosition::OnEnabled() {
    if (stage::SceneNode* n = Node()) vOriginal = n->GetPlacement().LocalPosition();
}

void CLocalAnimationHelperPosition::OnLateFrame() {
    // Starts from the saved position, not the current one, so offsets do not add up over frames.
    if (stage::SceneNode* n = Node()) n->GetPlacement().SetLocalPosition(vOriginal + vOffset);
}

void CLocalAnimationHelperPosition::OnDisabled() {
    if (stage::SceneNode* n = Node()) n->GetPlacement().SetLocalPosition(vOriginal);
}
