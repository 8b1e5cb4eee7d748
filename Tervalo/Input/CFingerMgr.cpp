/*
 * Turns screen taps into walking, target picking, turning and move markers for the main role.
 * Check filters taps by game state, UI focus and open overlays, then passes them to OnSingleTap,
 * which chooses the action. Walk targets go through SnapToBlock, which leaves the result in
 * m_vMoveTarget for the steps that follow. Markers depend on m_bShowMoveEffect, which is set just
 * before a marker is wanted and used up by ShowMoveEffect. The two _Lua methods enter with world
 * coordinates instead of a tap.
 */
#include "Tervalo/Input/CFingerMgr.h"

#include <cmath>

#include "HaldenEngine/Scene/SceneManager.h"
#include "Stage/core/FrameClock.h"
#include "Stage/input/InputState.h"
#include "Stage/render/CameraView.h"
#include "Tervalo/Creatures/CreatureWorld.h"
#include "Tervalo/Creatures/States/StateSupport.h"
#include "Tervalo/GameState/GameData.h"
#include "Tervalo/GameState/GameState.h"
#include "Tervalo/Input/GamePointMgr.h"
#include "Tervalo/Input/InputMgr.h"
#include "Tervalo/MainRole/CMainRole.h"
#include "Tervalo/World/BoomBirthTipsLogic.h"
#include "Tervalo/World/BigMinimapLogic.h"
#include "Tervalo/World/GameEffectMgr.h"
#include "Utilites/Config/GlobleConfig.h"

namespace {

// Null when there is no main role or when it is not a CMainRole, so each caller tests the result.
std::shared_ptr<CMainRole> GameMainPlayer() {
    return std::dynamic_pointer_cast<CMainRole>(creature_states::MainRole());
}

bool IsTouchMode() { return GlobleConfig::VexaOperationMode() == eVexaOperation_Touch; }

bool IsZero(const stage::Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

bool IsExplorationState(std::int32_t state) {
    return state == GameState::eProbe || state == GameState::eTreasureHouse || state == GameState::ePetProbe;
}

}  // namespace

// True while the birth tips or the big map are showing. The callers read true as "the overlay
// takes this tap" and leave the world alone.
bool CFingerMgr::CanTouchUI(bool) const {
    BoomBirthTipsLogic* boomTips = BoomBirthTipsLogic::GetInstance();
    if (boomTips != nullptr && boomTips->IsShow()) return true;
    BigMinimapLogic* minimap = BigMinimapLogic::GetInstance();
    return minimap != nullptr && minimap->IsShow() && minimap->IsShowBigMap();
}

bool CFingerMgr::Check(const stage::Vector2& screenPos, bool bHold) {
    const std::int32_t state = GameState::GetInstance().GetGameState();
    // Holding works in the exploration states; a plain click is accepted in eGame as well.
    const bool bStateOk = IsExplorationState(state) || (!bHold && state == GameState::eGame);
    if (InputMgr::IsFocusInUI() || !bStateOk) return false;
    m_MainMaster = GameMainPlayer();
    if (!m_MainMaster || CanTouchUI()) return false;
    if (!bHold) m_bIsDouble = false;
    OnSingleTap(screenPos, bHold);
    // True means the tap was passed on, not that the role moved: OnSingleTap may still turn it
    // down.
    return true;
}

bool CFingerMgr::CheckClick(const stage::Vector2& screenPos) {
    const bool bTaken = Check(screenPos, false);
    // Reset after the attempt, whether or not the click was taken.
    m_fCheckTime_interior = 0.0f;
    return bTaken;
}

bool CFingerMgr::CheckClickHold(const stage::Vector2& screenPos) { return Check(screenPos, true); }

// Blocks are half a world unit wide, hence the doubling: x = 3.7 gives 7.4 and so block 7. The
// member's y holds the world z, which is why callers build the 3D target from x and y with a
// height of 0.
void CFingerMgr::SnapToBlock(float x, float z, std::int32_t& blockX, std::int32_t& blockY) {
    blockX = static_cast<std::int32_t>(x * 2.0f);
    blockY = static_cast<std::int32_t>(z * 2.0f);
    m_vMoveTarget = SceneManager::BlockToWorldSpace(blockX, blockY);
}

void CFingerMgr::OnSingleTap(const stage::Vector2&, bool bHold) {
    if (CanTouchUI()) return;
    m_MainMaster = GameMainPlayer();
    const std::shared_ptr<CMainRole> role = m_MainMaster;
    // A role that is out of control, barred from moving or stopped by flying ignores the tap
    // before any state is changed.
    if (!role || role->InUnContorl() || !role->CanMove || role->FlyStopMove()) return;
    m_fCheckTime = stage::FrameClock::GetInstance().RealtimeSinceStartup();
    GamePointMgr& pointer = GamePointMgr::GetInstance();
    // The walking branch is the one taken when this returns true; otherwise the tap goes on to
    // target picking or the touch marker.
    if (role->IsClickMoveInvalid()) {
        role->m_bColliderStopMove = false;
        const GamePointMgr::PickResult* pick = pointer.GetRayCheckResult();
        if (pick == nullptr) return;
        std::int32_t bx = 0;
        std::int32_t by = 0;
        SnapToBlock(pick->CurPickPos.x, pick->CurPickPos.z, bx, by);
        // The grid's own test (creature_states::IsBlockedCell asks the same
        // block-space question of the scene).
        if (creature_states::IsBlockedCell(bx, by) &&
            role->IsInValidRadius(m_vMoveTarget.x, m_vMoveTarget.y, role->fInteractiveRadius)) {
            // A blocked block within the interactive radius ends the tap without a move; one
            // farther away still gets the walk order below.
            return;
        }
        // Both the role's and the pointer's targets are dropped before walking, so the new
        // destination is not mixed with an old target.
        role->SetTarget(nullptr);
        pointer.s_TargetBiology(nullptr);
        role->UpdateMoveToPos(stage::Vector3{m_vMoveTarget.x, 0.0f, m_vMoveTarget.y}, 1.0f);
        m_bShowMoveEffect = true;
        ShowMoveEffect(false);
        pointer.OnProcess_PickPos(m_vMoveTarget.x, m_vMoveTarget.y);
        return;
    }
    // Holding does not pick a target, so a finger kept down does not repeat the action on the
    // selected creature.
    if (pointer.m_SelectedBiology() && !bHold) {
        pointer.OnProcess_PickTarget(role);
        return;
    }
    if (IsTouchMode()) {
        m_bShowMoveEffect = true;
        ShowMoveEffect(true);
    }
}

bool CFingerMgr::OnDoubleTap(const stage::Vector2& screenPos) {
    if (!CanTouchUI()) static_cast<void>(GetClickWorldPos(screenPos));
    return false;
}

// Shows one marker per raised flag; the flag is cleared at once, so a second call without raising
// it does nothing. With bInvalid the place comes from the pointer and the role turns towards it,
// otherwise from the last ray pick.
void CFingerMgr::ShowMoveEffect(bool bInvalid) {
    if (!m_bShowMoveEffect) return;
    m_bShowMoveEffect = false;
    stage::Vector3 pos{0.0f, 0.0f, 0.0f};
    if (bInvalid) {
        const stage::InputState& input = stage::InputState::GetInstance();
        const stage::Vector3 m = input.MousePosition();
        pos = GetClickWorldPos(stage::Vector2{m.x, m.y});
        // No point under the pointer (no camera, or a ray along the
        // ground): no marker and no turn.
        if (IsZero(pos)) return;
        ChangeRot(pos);
    } else if (const GamePointMgr::PickResult* pick = GamePointMgr::GetInstance().GetRayCheckResult()) {
        pos = pick->CurPickPos;
    }
    m_moveTargetShowID = GameEffectMgr::GetInstance().CreateEffect(
        kMoveMarkerEffectID, pos, stage::Rotation::Euler(kMoveMarkerTiltDeg, 0.0f, 0.0f), 0.0f);
}

// Meets the pointer's ray with the horizontal plane at the role's height. From a height of 10 with
// the role at 0 and a direction y of -0.5, t is 20 and the hit lands at height 0. The zero vector
// means "no point", so callers test for it.
stage::Vector3 CFingerMgr::GetClickWorldPos(const stage::Vector2& screenPos) const {
    const stage::Vector3 zero{0.0f, 0.0f, 0.0f};
    if (screenPos.x == 0.0f && screenPos.y == 0.0f) return zero;
    const std::shared_ptr<CMainRole> role = GameMainPlayer();
    const stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    if (!role || !camera) return zero;
    const stage::Vector3 screen{screenPos.x, screenPos.y, 0.0f};
    const stage::Ray ray = camera->ScreenPointToRay(screen);
    const stage::Vector3 p = camera->ScreenToWorldPoint(screen);
    const stage::Vector3 d = ray.Direction();
    // A ray along the plane never meets it: the division would give an
    // infinite or NaN point.
    if (d.y == 0.0f) return zero;
    const float t = (role->GetPos().y - p.y) / d.y;
    const stage::Vector3 hit{p.x + d.x * t, p.y + d.y * t, p.z + d.z * t};
    // A nearly level ray passes the test above but can still overflow the division, so the result
    // is tested too.
    if (!std::isfinite(hit.x) || !std::isfinite(hit.y) || !std::isfinite(hit.z)) return zero;
    return hit;
}

void CFingerMgr::ChangeRot(const stage::Vector3& worldPos) {
    if (IsZero(worldPos)) return;
    const std::shared_ptr<CMainRole> role = GameMainPlayer();
    if (!role) return;
    const stage::Vector3 from = role->GetPos();
    // The height difference is dropped so that the role turns about the vertical axis without
    // tilting.
    const stage::Vector3 dir{worldPos.x - from.x, 0.0f, worldPos.z - from.z};
    // A point straight above or below the role gives no direction to look in.
    if (dir.x == 0.0f && dir.z == 0.0f) return;
    role->SetNewRot(stage::Rotation::LookRotation(dir));
}

// Walks to a given world point without the overlay, movement and blocked-block tests of
// OnSingleTap; a caller that needs them has to make them first.
void CFingerMgr::OnSingleTap_Lua(float x, float z) {
    const std::shared_ptr<CMainRole> role = GameMainPlayer();
    if (!role) return;
    std::int32_t bx = 0;
    std::int32_t by = 0;
    SnapToBlock(x, z, bx, by);
    m_bShowMoveEffect = true;
    role->UpdateMoveToPos(stage::Vector3{m_vMoveTarget.x, 0.0f, m_vMoveTarget.y}, 1.0f);
    GamePointMgr::GetInstance().OnProcess_PickPos(m_vMoveTarget.x, m_vMoveTarget.y);
    ShowMoveEffect(false);
}

void CFingerMgr::OnDoubleTap_Lua(float x, float z) {
    const std::shared_ptr<CMainRole> role = GameMainPlayer();
    const stage::CameraView* camera = GameData::GetInstance().GetGameMainCamera();
    if (!role || !camera) return;
    // Projects the point at the role's height, because OnDoubleTap expects a screen position.
    const stage::Vector3 screen = camera->WorldToScreenPoint(stage::Vector3{x, role->GetPos().y, z});
    OnDoubleTap(stage::Vector2{screen.x, screen.y});
}
