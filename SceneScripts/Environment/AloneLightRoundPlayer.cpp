/*
 * Places its node straight above a target in the late frame step, taking the target's world
 * position and adding Height to y.
 */
#include "SceneScripts/Environment/AloneLightRoundPlayer.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/scene/SettingsReader.h"
#include "Utilites/Logging/DebugCustom.h"

void AloneLightRoundPlayer::ReadSettings(const stage::SettingsReader& s) {
    followTarget = s.GetNodeRef("followTarget");
    Height = s.GetFloat("Height", Height);
}

void AloneLightRoundPlayer::VisitReferences(stage::ReferenceVisitor& v) { v.Visit(followTarget); }

void AloneLightRoundPlayer::OnCreated() {
    if (followTarget.Get() == nullptr) DebugCustom::LogError("没有跟随目标");
}

void AloneLightRoundPlayer::OnLateFrame() {
    const stage::SceneNode* target = followTarget.Get();
    // Without a target the node keeps its last position; OnCreated has already logged a target
    // missing at creation.
    if (target == nullptr) return;
    stage::Vector3 pos = target->GetPlacement().WorldPosition();
    pos.y += Height;
    Node()->GetPlacement().SetWorldPosition(pos);
}
