#include "TervaloEx/CutScene/Tracks/MainRoleMoveTrack.h"

#include "TervaloEx/CutScene/CutSceneHost.h"

void MainRoleMoveBehaviour::Resolve(stage::SequencePlayer& player, const stage::SequenceClip& clip) {
    stage::SceneNode* node = ResolveReference(player, clip, "MoveTo");
    MoveTo = node ? node->Ref() : stage::NodeRef();
}

void MainRoleMoveBehaviour::OnBehaviourPlay(const stage::SequenceFrame&) {
    CutSceneHost& host = CutSceneHost::Get();
    stage::SceneNode* target = MoveTo.Get();
    if (!host.HasMainRole() || target == nullptr) return;
    const stage::Vector3 at = target->GetPlacement().WorldPosition();
    host.MainRoleMoveToPos(at.x, at.z);
}
