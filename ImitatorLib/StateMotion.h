#pragma once
// The motion of a described state: a plain clip list or a blend tree over
// one or two parameters.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/runtime/NullableString.h"

enum class RedfineBlendTreeType : std::int32_t {
    Simple = 0,
    SimpleDirectional2D = 1,
    FreeformDirectional2D = 2,
    FreeformCartesian2D = 3,
};

struct StateMotion {
    bool m_bBlendTree = false;
    RedfineBlendTreeType m_eBlendTreeType = RedfineBlendTreeType::Simple;
    stage::NullableString m_strControlParam0;
    stage::NullableString m_strControlParam1;
    std::vector<std::string> m_strAnimClips;
};
