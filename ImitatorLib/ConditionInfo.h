#pragma once
// One condition of a described transition: its mode, the parameter it reads
// (by name and by the hash found in the description's parameter table; 0
// when none was found) and its threshold and exit time.

#include <cstdint>
#include <string>

enum class RedfineTransitionConditionMode : std::int32_t {
    If = 1,
    IfNot = 2,
    Greater = 3,
    Less = 4,
    ExitTime = 5,
    Equals = 6,
    NotEqual = 7,
};

struct ConditionInfo {
    RedfineTransitionConditionMode m_ConditionMode = RedfineTransitionConditionMode::If;
    std::string m_strConditionEvent;
    std::int32_t m_strConditionEventHashID = 0;
    float m_fCondtionParamData = 0.0f;
    float m_fExitTime = 0.0f;
};
