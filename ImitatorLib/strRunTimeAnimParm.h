#pragma once
// One parameter of a controller description: the animator's hash of its
// name, its kind, and whether some animator that uses the description drives
// it by a curve (a mark that only ever accumulates).

#include <cstdint>

enum class strAnimParmParamType : std::int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9, None = 10 };

struct strRunTimeAnimParm {
    std::int32_t m_iParamHashID = 0;
    strAnimParmParamType m_iParamType = strAnimParmParamType::None;
    bool m_bControllerByCruve = false;
};
