/*
 * Plain data that BiologyObjectHelper copies into its hit record.
 */
#pragma once
// The hit reaction of one animation event.

#include <cstdint>
#include <string>

struct HitPointFeedbackParam {
    std::string m_strEventName;
    std::string m_strFeedbackActionName;
    int32_t m_iFeedbackHitEffectID = 0;
    float m_fForcePush = 0.0f;
    float m_fForceUp = 0.0f;
    float m_fCriticalForce = 0.0f;
    float m_fTranslate = 0.0f;
    int32_t m_iCastType = -1;
    // When false, m_fForcePush does not reach the record's m_fPushForce.
    bool m_bCaster = false;
};
