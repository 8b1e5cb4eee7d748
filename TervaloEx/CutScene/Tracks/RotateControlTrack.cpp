/*
 * Turns the main role or the track's node step by step towards a fixed direction. The direction is
 * chosen once and kept in rotateTo; ProcessFrame then feeds the current rotation and the running
 * angle speed to TurnStep::Next and writes the result back. For the main role the direction is
 * chosen when the clip starts, for a node on the first frame that has a role.
 */
#include "TervaloEx/CutScene/Tracks/RotateControlTrack.h"

#include "HaldenEngine/Entity/DynamicEntity.h"
#include "HaldenEngine/Entity/Entity.h"
#include "HaldenEngine/Scene/MathEx.h"
#include "Stage/scene/SettingsReader.h"
#include "Tervalo/Creatures/GamePlayerMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "TervaloEx/CutScene/Tracks/TurnStep.h"
#include "Utilites/Logging/DebugCustom.h"

namespace {

// The target's coordinates go first. Only x and z are passed, so a difference in height plays no
// part.
stage::Rotation Facing(const stage::Vector3& from, const stage::Vector3& to) {
    return MathEx::CalDirection(to.x, to.z, from.x, from.z);
}

}  // namespace

void RotateControlBehaviour::ReadSettings(const stage::SettingsReader& s) {
    IsMainRole = s.GetBool("IsMainRole", IsMainRole);
    FaceToMainRole = s.GetBool("FaceToMainRole", FaceToMainRole);
    RotateSpeed = s.GetFloat("RotateSpeed", RotateSpeed);
}

void RotateControlBehaviour::Resolve(stage::SequencePlayer& player, const stage::SequenceClip& clip) {
    stage::SceneNode* node = ResolveReference(player, clip, "FaceToTarget");
    FaceToTarget = node ? node->Ref() : stage::NodeRef();
}

void RotateControlBehaviour::OnBehaviourPlay(const stage::SequenceFrame&) {
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    Entity* role = main ? main->GetEntity().get() : nullptr;
    if (!IsMainRole || role == nullptr) return;
    // This only logs; the clip still runs with the speed it has. The negated test also catches
    // NaN.
    if (!(RotateSpeed > 0.0f)) DebugCustom::LogError("RotateSpeed 没设置");
    if (stage::SceneNode* target = FaceToTarget.Get())
        rotateTo = Facing(role->GetPos(), target->GetPlacement().WorldPosition());
    m_fRotAngleSpeed = 0.0f;
    bSetRotateTo = true;
}

void RotateControlBehaviour::ProcessFrame(const stage::SequenceFrame& frame, const stage::SequenceBinding& playerData) {
    const std::shared_ptr<CMainRole> main = GamePlayerMgr::GetInstance().GetMaster();
    Entity* role = main ? main->GetEntity().get() : nullptr;
    bool snapped = false;
    // IsMainRole wins when both flags are set, and the track's node is then left alone.
    if (IsMainRole) {
        if (role == nullptr) return;
        main->SetRot(
            TurnStep::Next(role->GetRotate(), rotateTo, m_fRotAngleSpeed, frame.deltaTime, RotateSpeed, snapped));
        return;
    }
    if (!FaceToMainRole) return;
    stage::SceneNode* node = playerData.Node();
    if (node == nullptr) return;
    // The node is known only here, through playerData, which is why its direction is not chosen in
    // OnBehaviourPlay. Once set it stays, even if the role walks on.
    if (!bSetRotateTo && role != nullptr) {
        rotateTo = Facing(node->GetPlacement().WorldPosition(), role->GetPos());
        m_fRotAngleSpeed = 0.0f;
        bSetRotateTo = true;
    }
    stage::Placement& placement = node->GetPlacement();
    placement.SetWorldRotation(
        TurnStep::Next(placement.WorldRotation(), rotateTo, m_fRotAngleSpeed, frame.deltaTime, RotateSpeed, snapped));
}
