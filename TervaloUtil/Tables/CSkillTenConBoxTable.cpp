#include "TervaloUtil/Tables/CSkillTenConBoxTable.h"

void CSkillTenConBoxTable::CountBox(const std::shared_ptr<CSkillTenConBoxPair>& /*row*/) { ++m_nMaxBoxCount; }

std::shared_ptr<const CSkillTenConBoxPair> CSkillTenConBoxTable::GetBoxPairByCount(std::int32_t nBoxCount) const {
    if (nBoxCount >= 1 && m_nMaxBoxCount >= 1 && nBoxCount >= m_nMaxBoxCount) {
        nBoxCount %= m_nMaxBoxCount;
    }
    // A negative count is not reduced; it names a row only if the data has one.
    return GetSkillTenConBoxPair(nBoxCount + 1);
}
