#pragma once
// How the hit point of a skill animation reacts.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ImitatorLib/HitPointFeedbackParam.h"

struct HitPointFeedback {
    std::string m_strClipName;
    int32_t m_iCastEffectID = -1;
    float m_fTimeEffectCastToMove = 1.0f;
    std::string m_strPlayEffectEventName;
    float m_fMoveSpeed = 0.2f;
    // Absent until the skill table's parser sets it.
    std::optional<std::vector<HitPointFeedbackParam>> m_ListFeedbackParam;
};
