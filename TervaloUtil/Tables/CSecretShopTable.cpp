#include "TervaloUtil/Tables/CSecretShopTable.h"

#include "Utilites/Defines/CommonDefine.h"

// The buying rules read the price from the wide copy.
void CSecretShopTable::CopyPrice(const std::shared_ptr<CSecretShopPair>& row) { row->m_sPrice = row->m_nPrice; }

const std::string& CSecretShopPair::GetShopItemName() const {
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

std::int32_t CSecretShopPair::GetPrice(bool /*bShow*/) const { return m_nPrice; }
