#pragma once
// The bonus lines of the meridian and acupoint pages: each bonus a green run
// of the UI's inline colour markup, "[00FF41]" caption "+" value "[-]".

#include "Stage/runtime/OrderedMap.h"

#include <cstdint>
#include <string>
#include <string_view>

class BonusText {
public:
    // The caption of attribute k is the text firstCaption + k.
    static constexpr int kBaseAttributeCaptions = 166;   // k = 1: eEnumType_BasePro_WuXing, 167
    static constexpr int kFightAttributeCaptions = 14;   // k = 1: eEnumType_HPMax, 15

    // The head text, then a run per bonus of an attribute 0 or above worth 1
    // or more, in the map's order, each followed by `after` and a line break
    // (bLine) or three spaces.
    static std::string Build(std::string_view head, const stage::OrderedMap<std::int32_t, std::int32_t>& bonuses,
                             int firstCaption, std::string_view after, bool bLine);
};
