/*
 * Picks a material row's level for a skill type by casting the number to the enum, so a number
 * without a case of its own yields 1.
 */
#include "TervaloUtil/Tables/CLiveSkillMatTable.h"

#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"

std::int32_t CLiveSkillMatPair::GetMatLevel(std::int32_t nType) const {
    switch (static_cast<eLiveSkillEx_Type>(nType)) {
        case eLiveSkillEx_Type::eType_DiaoZhuo: return m_nDiaoZhuoLevel;
        case eLiveSkillEx_Type::eType_DanYao: return m_nLianDanLevel;
        case eLiveSkillEx_Type::eType_PengRen: return m_nPengRenLevel;
        case eLiveSkillEx_Type::eType_NiangJiu: return m_nJiulevel;
        default: return 1;  // growing has no material level
    }
}
