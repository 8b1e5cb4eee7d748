#pragma once
// The four shelves of the shop screen and the one view of a goods row that
// the purchase rules and the cells read, whichever shelf's table holds it.
// The normal, cart, secret and tournament tables share their columns; each
// shelf differs only in the facts of its row of kShelves (currency, the
// short-of-currency text, the icons and the title).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CMainRole;
class CShopPair;
class CCartShopPair;
class CSecretShopPair;
class CTournShopPair;

enum eShop_ShelfType : std::int32_t {
    eShelfType_None = 0,
    eShelfType_Shop = 1,
    eShelfType_Cart = 2,
    eShelfType_Secret = 3,
    eShelfType_Tourn = 4,
    eShelfType_Max = 5,
};

// What a goods row sells: a hero (normal shelf only), items ("WuPin"), or a
// kind the table's dictionary does not know.
enum class eShopGoodsKind : std::int32_t { None, Hero, Item };

struct ShopGoods {
    eShop_ShelfType shelf = eShelfType_Shop;
    std::int32_t nID = 0;
    std::string strName;  // the display name (GetShopItemName)
    std::string strDesc;
    eShopGoodsKind kind = eShopGoodsKind::None;
    std::int32_t nSubjectMatterID = 0;
    std::int32_t nQuality = 0;
    std::int32_t nPrice = 0;
    std::int64_t sPrice = 0;
    std::string strIconFile;
    std::int32_t nHide = 0;
    std::int32_t nQuestID = 0;
    std::int32_t nCanBuyCount = 0;
    std::int32_t nVersionByServerContorl = 0;

    // A row with both a limit counter and a limit value.
    bool IsLimited() const { return nQuestID >= 1 && nCanBuyCount >= 1; }
    // Price x count in 64 bits: the 32-bit product wrapped for large prices
    // and let a negative cost pass the currency check.
    std::int64_t Cost(std::int32_t nCount) const { return sPrice * static_cast<std::int64_t>(nCount); }

    static ShopGoods From(const CShopPair& row);
    static ShopGoods From(const CCartShopPair& row);
    static ShopGoods From(const CSecretShopPair& row);
    static ShopGoods From(const CTournShopPair& row);
};

struct ShopShelfInfo {
    eShop_ShelfType shelf;
    std::optional<ShopGoods> (*find)(std::int32_t nID);
    std::vector<ShopGoods> (*rows)();
    std::int32_t (CMainRole::*currency)() const;
    std::int32_t nShortRow;      // the tip's text, followed by the shortfall
    const char* strCurrencySprite;  // a goods cell's price icon
    int nGridIconHeight;
    int nPanelIconHeight;
    std::int32_t nTitleRow;        // 0: the normal shop keeps its own title
    const char* strTitleSprite;    // the currency icon beside the title
};

namespace ShopShelf {

// Shelves 2, 3 and 4 by their own row; every other value as the normal shop.
const ShopShelfInfo& Info(std::int32_t eShelf);
// Only 1 to 4 name a shelf (the request's check); null otherwise.
const ShopShelfInfo* Exact(std::int32_t eShelf);
// The cart, secret and tournament shelves show their own currency and title.
bool IsSpecial(std::int32_t eShelf);

}  // namespace ShopShelf
