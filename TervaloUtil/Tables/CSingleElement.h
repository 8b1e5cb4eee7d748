#pragma once
// One effect element of a skill: its effect kind and its buffer kind.

#include <string>

struct CSingleElement {
    std::string m_strEffectType;
    std::string m_strBufferType;
};
