#pragma once
// The string-table rows the shops and the market show, and the two helpers
// their checks share: the main role and the one-line tip.

#include <cstdint>
#include <memory>
#include <string>

class CMainRole;

namespace shoptexts {

inline constexpr std::int32_t eEnumType_notmoney = 10;
inline constexpr std::int32_t eEnumType_notsliver = 11;
inline constexpr std::int32_t eEnumType_HeroMax = 56;
inline constexpr std::int32_t eEnumType_WarmAlarm = 57;
inline constexpr std::int32_t eEnumType_PackIsFull = 123;
inline constexpr std::int32_t eEnumType_EmptyMarketWarmInfo = 183;
inline constexpr std::int32_t eEnumType_RefShiChangeAlert = 209;
inline constexpr std::int32_t eEnumType_DataError_ReLogin = 282;
inline constexpr std::int32_t eEnumType_NoItem = 292;
inline constexpr std::int32_t eEnumType_NoMoneyOrSilver = 300;
inline constexpr std::int32_t eEnumType_IsBuyShopItem = 693;
inline constexpr std::int32_t eEnumType_notCartMoney = 1042;
inline constexpr std::int32_t eEnumType_ErrShelfType = 1048;
inline constexpr std::int32_t eEnumType_ErrBuyCountOrHide = 1049;
inline constexpr std::int32_t eEnumType_CartShopTitle = 1103;
inline constexpr std::int32_t eEnumType_SecretShopTitle = 1104;
inline constexpr std::int32_t eEnumType_notSecretMoney = 1105;
inline constexpr std::int32_t eEnumType_notPrestige = 1192;
inline constexpr std::int32_t eEnumType_PrestigeShopTitle = 1195;

// The player manager's master, or null.
std::shared_ptr<CMainRole> Role();
// A floating tip; nothing for an empty text.
void Tip(const std::string& strText);
// The tip of a row's text.
void TipRow(std::int32_t nRow);

}  // namespace shoptexts
