/*
 * Files each row in a list for its category and finds rows by category and item. The category is
 * also stored on the row itself.
 */
#include "TervaloUtil/Tables/CTuJianTable.h"

#include "TervaloUtil/TableCore/TableIndex.h"

// Each row under its category; an empty or unknown one files it under none.
void CTuJianTable::Initdata(const std::shared_ptr<CTuJianPair>& row) {
    row->m_eTuJianType = row->m_strType.empty() ? eTuJian_Type::eType_None : GetType(row->m_strType);
    TableIndex::AddToList(m_dicTuJian, static_cast<std::int32_t>(row->m_eTuJianType), row);
}

// The lists share ownership of their rows, so a row stays alive until it is dropped here as well.
void CTuJianTable::ClearTuJian() { m_dicTuJian.Clear(); }

const std::vector<std::shared_ptr<CTuJianPair>>* CTuJianTable::GetTuJianList(eTuJian_Type type) const {
    return m_dicTuJian.Find(static_cast<std::int32_t>(type));
}

// Null both for a category without rows and for an item its list lacks.
std::shared_ptr<const CTuJianPair> CTuJianTable::GetTuJianItemPair(eTuJian_Type type, std::int32_t nItemID) const {
    const auto* list = GetTuJianList(type);
    if (list == nullptr) return nullptr;
    for (const auto& row : *list) {
        if (row->m_nItemID == nItemID) return row;
    }
    return nullptr;
}
