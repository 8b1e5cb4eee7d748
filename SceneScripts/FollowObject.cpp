/*
 * Adds the offset to the target's world position each late frame; the offset keeps its default
 * when the setting is absent, and a missing target leaves the node where it is.
 */
#include "SceneScripts/FollowObject.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"

void FollowObject::ReadSettings(const stage::SettingsReader& s) {
    target = s.GetNodeRef("target");
    offset = s.GetVector3("offset", offset);
}

void FollowObject::VisitReferences(stage::ReferenceVisitor& v) { v.Visit(target); }

void FollowObject::OnLateFrame() {
    stage::SceneNode* followed = target.Get();
    if (followed == nullptr) return;
    Node()->GetPlacement().SetWorldPosition(followed->GetPlacement().WorldPosition() + offset);
}
