#pragma once
// One request to play an action: the clip or action names by body part, how
// the clip wraps, its speed and cross-fade, and the event the player arms
// (fired once when the clip reaches eevttime_percent of its length, or by
// Destroy). The caller owns the action; an entity keeps a reference while
// the event is pending.

#include <cstdint>
#include <functional>

#include "HaldenEngine/Animation/eActionType.h"
#include "Stage/anim/ClipState.h"
#include "Stage/runtime/NullableString.h"

class AnimationAction;
using AnimationCallBack = std::function<void(AnimationAction& action)>;

class AnimationAction {
public:
    eActionType eType = EAT_none;
    int eMode = stage::ClipState::kLoop;
    AnimationCallBack m_EventCallBack;
    float eevttime_percent = 1.0f;
    float crosstime = 0.0f;
    float crosstime_callback = 0.0f;
    float playSpeed = 1.0f;
    stage::NullableString clipToBake;
    float m_evtPassedTime = 0.0f;
    float m_evtStartTime = 0.0f;

    const stage::NullableString& strUpper() const { return m_strUpper; }
    void strUpper(stage::NullableString v) { m_strUpper = std::move(v); }
    const stage::NullableString& strLower() const { return m_strLower; }
    void strLower(stage::NullableString v) { m_strLower = std::move(v); }
    const stage::NullableString& strFull() const { return m_strFull; }
    void strFull(stage::NullableString v) { m_strFull = std::move(v); }
    const stage::NullableString& strRide() const { return m_strRide; }
    void strRide(stage::NullableString v) { m_strRide = std::move(v); }
    const stage::NullableString& strWeapon() const { return m_strWeapon; }
    void strWeapon(stage::NullableString v) { m_strWeapon = std::move(v); }
    const stage::NullableString& strCombSuffix() const { return m_strComboSuffix; }
    void strCombSuffix(stage::NullableString v) { m_strComboSuffix = std::move(v); }
    std::int32_t CombTransValue() const { return m_combTransValue; }
    void CombTransValue(std::int32_t v) { m_combTransValue = v; }

    // Fires the event callback with this action, when one is set.
    void Destroy() {
        if (m_EventCallBack) m_EventCallBack(*this);
    }

private:
    stage::NullableString m_strUpper;
    stage::NullableString m_strLower;
    stage::NullableString m_strFull;
    stage::NullableString m_strRide;
    stage::NullableString m_strWeapon;
    stage::NullableString m_strComboSuffix;
    std::int32_t m_combTransValue = -1;
};
