#pragma once
// The transitions into one described state, in file order.

#include <vector>

#include "ImitatorLib/TransitonInfo.h"

struct StateTransitions {
    std::vector<TransitonInfo> m_transitions;
};
