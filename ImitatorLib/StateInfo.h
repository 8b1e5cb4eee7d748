#pragma once
// One described state, under its key ("name" on the base layer,
// "name|machine" in a sub-machine). m_bCanBePlayedForClient is set by any
// condition that does not wait for the exit time; the tag is never read from
// the file and stays null.

#include <cstdint>
#include <string>

#include "ImitatorLib/StateMotion.h"
#include "ImitatorLib/StateTransitions.h"
#include "Stage/runtime/NullableString.h"

struct StateInfo {
    std::string m_stateName;
    std::int32_t m_iNameHasID = 0;
    std::string m_strStateMachine;
    StateTransitions m_stateTranstions;
    StateMotion m_stateMotion;
    bool m_bCanBePlayedForClient = false;
    float m_fStateDurationTime = 0.0f;
    stage::NullableString m_strStateTag;
};
