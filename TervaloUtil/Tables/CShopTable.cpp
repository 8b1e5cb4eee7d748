#include "TervaloUtil/Tables/CShopTable.h"

#include "Utilites/Defines/CommonDefine.h"

// The buying rules read the price from the wide copy.
void CShopTable::CopyPrice(const std::shared_ptr<CShopPair>& row) { row->m_sPrice = row->m_nPrice; }

// The grouping holds rows, which die with m_lst.
void CShopTable::ClearTypeShopItem() { m_mapTypeShopItem.Clear(); }

std::shared_ptr<const CShopPair> CShopTable::GetShopPairByItemID(std::int32_t nItemID) const {
    for (const auto& row : m_lst) {
        if (row->m_nSubjectMatterID == nItemID) return row;
    }
    return nullptr;
}

const std::string& CShopPair::GetShopItemName() const {
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

std::int32_t CShopPair::GetPrice(bool /*bShow*/) const { return m_nPrice; }
