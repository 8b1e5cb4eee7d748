/*
 * Picks the experience or the highest level that belongs to a book or living-skill type.
 * Experience comes from a row, the limits from the table as a whole. A type without a case gives
 * 0, which callers cannot tell from a stored 0.
 */
#include "TervaloUtil/Tables/CExp_CollectTable.h"

#include "TervaloUtil/Tables/eBook_BookType.h"
#include "TervaloUtil/Tables/eLiveSkillEx_Type.h"

std::int32_t CExp_CollectPair::GetBookExp(std::int32_t nType) const {
    switch (nType) {
        case eBookType_Qin: return m_nQinExp;
        case eBookType_Qi: return m_nQiExp;
        case eBookType_Shu: return m_nShuExp;
        case eBookType_Hua: return m_nHuaExp;
        case eBookType_ZhanBu: return m_nZhanBuExp;
        default: return 0;
    }
}

// Growing falls to the default and gives 0, so its experience has to be read from m_nGrowExp
// directly.
std::int32_t CExp_CollectPair::GetLiveSkillExExp(std::int32_t nType) const {
    // Growing levels up on its own column (m_nGrowExp), never through a making kind.
    switch (static_cast<eLiveSkillEx_Type>(nType)) {
        case eLiveSkillEx_Type::eType_DiaoZhuo: return m_nDiaoZhuoExp;
        case eLiveSkillEx_Type::eType_DanYao: return m_nLianDanExp;
        case eLiveSkillEx_Type::eType_PengRen: return m_nCookExp;
        case eLiveSkillEx_Type::eType_NiangJiu: return m_nNiangJiuExp;
        default: return 0;
    }
}

std::int32_t CExp_CollectTable::GetBookMaxLevel(std::int32_t nType) const {
    switch (nType) {
        case eBookType_Qin: return m_nQinMaxLevel;
        case eBookType_Qi: return m_nQiMaxLevel;
        case eBookType_Shu: return m_nShuMaxLevel;
        case eBookType_Hua: return m_nHuaMaxLevel;
        case eBookType_ZhanBu: return m_nZhanBuMaxLevel;
        default: return 0;
    }
}

// Growing does have a case here, unlike in GetLiveSkillExExp. A new living skill needs a case in
// both methods, or it reads 0 in one of them.
std::int32_t CExp_CollectTable::GetLiveSkillMaxLevel(std::int32_t nType) const {
    switch (static_cast<eLiveSkillEx_Type>(nType)) {
        case eLiveSkillEx_Type::eType_DiaoZhuo: return m_nDiaoZhuoMaxLevel;
        case eLiveSkillEx_Type::eType_DanYao: return m_nDanYaoMaxLevel;
        case eLiveSkillEx_Type::eType_PengRen: return m_nCookMaxLevel;
        case eLiveSkillEx_Type::eType_ZhongZhi: return m_nMaxGrowLevel;
        case eLiveSkillEx_Type::eType_NiangJiu: return m_nNiangJiuLevel;
        default: return 0;
    }
}
