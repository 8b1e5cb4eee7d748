/*
 * Routes the track's agent to each clip's destination node. The mixer runs every frame, but
 * destinationSet, kept per clip, lets the path search run once; the start and end points are those
 * of that frame.
 */
#include "TervaloEx/CutScene/Tracks/NavMeshAgentControlTrack.h"

#include "Stage/nav/NavigationService.h"
#include "Stage/nav/PathFollower.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"

void NavMeshAgentControlBehaviour::Resolve(stage::SequencePlayer& player, const stage::SequenceClip& clip) {
    stage::SceneNode* node = ResolveReference(player, clip, "destination");
    destination = node ? node->Ref() : stage::NodeRef();
}

void NavMeshAgentControlMixerBehaviour::ProcessFrame(const stage::SequenceFrame&,
                                                     const stage::SequenceBinding& playerData) {
    auto* agent = playerData.As<stage::PathFollower>();
    if (agent == nullptr) return;
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    ForEachWeightyInput<NavMeshAgentControlBehaviour>(*this, [&](NavMeshAgentControlBehaviour& b) {
        // The models around the role are refreshed as it moves.
        if (main) main->m_bIsRefViewModel = true;
        stage::SceneNode* target = b.destination.Get();
        // A missing target or an agent off the mesh leaves destinationSet false, and the next
        // frame tries again.
        if (b.destinationSet || target == nullptr || !agent->IsOnNavMesh()) return;
        stage::NavPath path = stage::NavigationService::GetInstance().FindPath(
            agent->Node()->GetPlacement().WorldPosition(), target->GetPlacement().WorldPosition());
        // Only an invalid or empty path is refused; then the agent keeps whatever route it had.
        if (path.status != stage::NavPathStatus::Invalid && !path.corners.empty()) {
            agent->ResetPath();
            agent->SetStopped(false);
            agent->SetPath(std::move(path));
        }
        b.destinationSet = true;
    });
}
