#pragma once
// One transition into a described state, from the state it names.

#include <cstdint>
#include <string>
#include <vector>

#include "ImitatorLib/ConditionInfo.h"
#include "Stage/runtime/NullableString.h"

struct TransitonInfo {
    float m_fTransitionDuration = 0.0f;
    float m_fTransitionOffset = 0.0f;
    std::string m_strFromState;
    std::int32_t m_iFromStateHashID = 0;
    // Null when the description gives no machine.
    stage::NullableString m_strStateMachine;
    std::vector<ConditionInfo> m_Conditions;
    bool m_bHasSetTransCondtion = false;
};
