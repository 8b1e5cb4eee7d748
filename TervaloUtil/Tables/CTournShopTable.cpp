/*
 * Fills a shop row's price and obtained items through ShopObtainItems, and picks between its two
 * item names by the setting in CommonDefine.
 */
#include "TervaloUtil/Tables/CTournShopTable.h"

#include "TervaloUtil/Tables/ShopObtainItems.h"
#include "Utilites/Defines/CommonDefine.h"

void CTournShopTable::AddObtainItem(const std::shared_ptr<CTournShopPair>& row) {
    ShopObtainItems::Parse(*row, kCsvName);
}

const std::string& CTournShopPair::GetShopItemName() const {
    return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
}

std::int32_t CTournShopPair::GetPrice(bool /*bShow*/) const { return m_nPrice; }
