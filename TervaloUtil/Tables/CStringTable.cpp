/*
 * Looks up a text by its number and gives an empty one when no row has it.
 */
#include "TervaloUtil/Tables/CStringTable.h"

std::string CStringTable::GetString(int nID) const { return std::string(FindString(nID)); }

// The view points into the row, so it must not outlive it; GetString returns a copy instead.
std::string_view CStringTable::FindString(int nID) const {
    const auto* row = m_dic.Find(nID);
    return row != nullptr ? std::string_view((*row)->m_strInfo) : std::string_view();
}

std::string CStringTable::GetString(eString_EnumType eType) const { return GetString(static_cast<int>(eType)); }
