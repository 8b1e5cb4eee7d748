/*
 * Picks one of a pet row's six give-back maps by quality; outside 1 to 6 the result is null, so
 * callers must check it.
 */
#include "TervaloUtil/Tables/CExp_PetTable.h"

const stage::OrderedMap<std::int32_t, std::int32_t>* CExp_PetPair::GetDelBackByQuality(std::int32_t nQuality) const {
    switch (nQuality) {
        case 1: return &m_dicDelBackQ1;
        case 2: return &m_dicDelBackQ2;
        case 3: return &m_dicDelBackQ3;
        case 4: return &m_dicDelBackQ4;
        case 5: return &m_dicDelBackQ5;
        case 6: return &m_dicDelBackQ6;
        default: return nullptr;
    }
}
