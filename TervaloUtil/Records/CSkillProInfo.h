#pragma once
// One attribute a custom skill adds: its index and value.

#include <cstdint>

class MsgValueVisitor;

struct CSkillProInfo {
    int32_t m_nProIndex = 0;
    int32_t m_nProValue = 0;

    // The catalogue walk over the values; defined with the messages.
    void VisitValues(MsgValueVisitor& v);
};
