#include "TervaloUtil/Tables/CStringTable.h"

std::string CStringTable::GetString(int nID) const {
    const auto* row = m_dic.Find(nID);
    return row != nullptr ? (*row)->m_strInfo : std::string();
}

std::string CStringTable::GetString(eString_EnumType eType) const { return GetString(static_cast<int>(eType)); }
