/*
 * Finds a row by its text key, or gives null without one.
 */
#include "TervaloUtil/Tables/CString_UITable.h"

std::shared_ptr<const CString_UIPair> CString_UITable::GetString_UIPair(const std::string& strID) const {
    const auto* row = m_dicEx.Find(strID);
    return row != nullptr ? *row : nullptr;
}
