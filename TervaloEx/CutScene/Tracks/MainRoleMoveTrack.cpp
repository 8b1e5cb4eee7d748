/*
 * Sends the main role walking to a node when a clip starts. The node's position is read once at
 * that moment, so a target that moves later is not followed.
 */
#include "TervaloEx/CutScene/Tracks/MainRoleMoveTrack.h"

#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/Creatures/CreatureEnums.h"

void MainRoleMoveBehaviour::Resolve(stage::SequencePlayer& player, const stage::SequenceClip& clip) {
    stage::SceneNode* node = ResolveReference(player, clip, "MoveTo");
    MoveTo = node ? node->Ref() : stage::NodeRef();
}

void MainRoleMoveBehaviour::OnBehaviourPlay(const stage::SequenceFrame&) {
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    stage::SceneNode* target = MoveTo.Get();
    // With no role or no target the clip does nothing and does not try again.
    if (!main || target == nullptr) return;
    const stage::Vector3 at = target->GetPlacement().WorldPosition();
    // Path-found, without a callback or a radius check.
    main->MoveToPos(at.x, at.z, eCM_auto, -1, nullptr, false);
}
