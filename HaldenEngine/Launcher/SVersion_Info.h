#pragma once
// One entry of the server version text: the step from one client version to
// the next.

#include <cstdint>
#include <string>

#include "Stage/runtime/NullableString.h"

struct SVersion_Info {
    std::int32_t nIndex = 0;
    std::int32_t nOldVer = 0;
    std::int32_t nNewVer = 0;
    std::int32_t nResVer = 0;
    bool bMainVer = false;
    // Null when the entry names none.
    stage::NullableString strShowVer;

    friend bool operator==(const SVersion_Info&, const SVersion_Info&) = default;
};
