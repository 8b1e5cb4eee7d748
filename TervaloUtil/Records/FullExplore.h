#pragma once
// An item and its count: a full-exploration reward of a map, a recharge item.

#include <cstdint>

class MsgValueVisitor;

struct FullExplore {
    int32_t nItemID = 0;
    int32_t nCnt = 0;

    // The catalogue walk over the values; defined with the messages.
    void VisitValues(MsgValueVisitor& v);
};
