/*
 * Sends the track's agent to a point before or behind the main role. The mixer runs every frame,
 * and each clip's destinationSet keeps it to one order, so the agent does not follow a role that
 * walks on.
 */
#include "TervaloEx/CutScene/Tracks/MoveToRoleTrack.h"

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/Entity.h"
#include "Stage/nav/PathFollower.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"

void MoveToRoleBehaviour::ReadSettings(const stage::SettingsReader& s) {
    // Any value but 1 means front.
    MoveType = s.GetInt("MoveType", MoveType) == eBack ? eBack : eFront;
    Distance = s.GetFloat("Distance", Distance);
}

void MoveToRoleMixerBehaviour::ProcessFrame(const stage::SequenceFrame&, const stage::SequenceBinding& playerData) {
    auto* agent = playerData.As<stage::PathFollower>();
    if (agent == nullptr) return;
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    ForEachWeightyInput<MoveToRoleBehaviour>(*this, [&](MoveToRoleBehaviour& b) {
        // Off the mesh the mark stays unset, so the next frame tries again.
        if (b.destinationSet || !agent->IsOnNavMesh()) return;
        Entity* role = main ? main->GetEntity().get() : nullptr;
        if (role != nullptr && role->GetObject() != nullptr) {
            // With the role at (10, 0, 4) facing +z and Distance 5, front gives (10, 0, 9) and
            // back (10, 0, -1).
            const stage::Vector3 forward = role->GetObject()->GetPlacement().Forward() * b.Distance;
            const stage::Vector3 at = role->GetPos();
            agent->SetDestination(b.MoveType == MoveToRoleBehaviour::eFront ? at + forward : at - forward);
        }
        b.destinationSet = true;
    });
}
