/*
 * Passes the shop row's obtainable items to the shared parser and picks the old or current item
 * name by a global setting, read at each call.
 */
#include "TervaloUtil/Tables/CCartShopTable.h"

#include "TervaloUtil/Tables/ShopObtainItems.h"
#include "Utilites/Defines/CommonDefine.h"

void CCartShopTable::AddObtainItem(const std::shared_ptr<CCartShopPair>& row) {
    ShopObtainItems::Parse(*row, kCsvName);
}

const std::string& CCartShopPair::GetShopItemName() const {
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

std::int32_t CCartShopPair::GetPrice(bool /*bShow*/) const { return m_nPrice; }
