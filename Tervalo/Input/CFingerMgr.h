#pragma once
// Reads a tap or a held press on the world: walks the main role to the
// centre of the tapped 0.5-unit block, or hands the tapped creature to
// GamePointMgr, which acts on it. Shows the move marker at the tap. It has
// no frame work and is not registered; it keeps no state between taps that
// changes what the next tap does.

#include <cstdint>
#include <memory>

#include "Stage/math/Vectors.h"
#include "Utilites/Core/InstanceHolder.h"
#include "Utilites/Core/Singleton.h"

class CMainRole;

class CFingerMgr : public Singleton, public InstanceHolder<CFingerMgr> {
public:
    // The move marker's effect template.
    static constexpr std::uint32_t kMoveMarkerEffectID = 1000;
    static constexpr float kMoveMarkerTiltDeg = 45.0f;
    static constexpr std::uint32_t kNoMarker = 0xFFFFFFFFu;

    CFingerMgr() : Singleton(true) {}
    static CFingerMgr& Instance() { return GetInstance(); }

    // A tap in a walking game state, outside the UI and the covering
    // screens, goes to the tap action (true).
    bool CheckClick(const stage::Vector2& screenPos);
    // The same on the exploration maps only, as a hold.
    bool CheckClickHold(const stage::Vector2& screenPos);
    // Acts on the current pick; the screen position is not used.
    void OnSingleTap(const stage::Vector2& screenPos, bool bHold);
    // Has no effect on the world; false.
    bool OnDoubleTap(const stage::Vector2& screenPos);
    // The monster-outbreak tip or the large map covers the world.
    bool CanTouchUI(bool bIgnored = false) const;

    void ShowMoveEffect(bool bInvalid);
    // Where the pointer's ray meets the plane at the main role's height; the
    // zero vector without a camera or role, or for a ray along the plane.
    stage::Vector3 GetClickWorldPos(const stage::Vector2& screenPos) const;
    // Turns the main role toward the point in the ground plane.
    void ChangeRot(const stage::Vector3& worldPos);

    // World coordinates instead of a pick, without the tap's checks.
    void OnSingleTap_Lua(float x, float z);
    void OnDoubleTap_Lua(float x, float z);

    bool Call_TapClick() { return false; }
    bool Call_Down() { return false; }
    bool Call_Up() { return false; }
    bool Call_Move() { return false; }
    bool Call_Custom() { return false; }
    bool CheckFingerCustom() { return false; }
    bool FingerGestureRoll() { return false; }
    bool TryUseFingerSkill() { return false; }
    void ClearMoveEffect() {}
    bool UseSpecialSkill(std::int32_t /*nSkillId*/, bool /*bFlag*/) { return true; }

    float CheckTime() const { return m_fCheckTime; }
    void CheckTime(float v) { m_fCheckTime = v; }
    bool IsDouble() const { return m_bIsDouble; }
    void IsDouble(bool v) { m_bIsDouble = v; }
    const stage::Vector2& MoveTarget() const { return m_vMoveTarget; }
    std::uint32_t MoveTargetShowID() const { return m_moveTargetShowID; }

private:
    bool Check(const stage::Vector2& screenPos, bool bHold);
    // The block centre of the point into m_vMoveTarget, with its block.
    void SnapToBlock(float x, float z, std::int32_t& blockX, std::int32_t& blockY);

    bool m_bIsDouble = false;
    stage::Vector2 m_vMoveTarget{0.0f, 0.0f};
    float m_fCheckTime = 0.0f;
    float m_fCheckTime_interior = 0.0f;
    std::shared_ptr<CMainRole> m_MainMaster;
    bool m_bShowMoveEffect = false;
    std::uint32_t m_moveTargetShowID = kNoMarker;
};
