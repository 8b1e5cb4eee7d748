// The shop forms of the item cell: alike but for the table and the warning.

#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/UICommon.h"
#include "Tervalo/UI/UICommonCell.h"
#include "TervaloUtil/Tables/CCartShopTable.h"
#include "TervaloUtil/Tables/CSecretShopTable.h"
#include "TervaloUtil/Tables/CShopTable.h"
#include "TervaloUtil/Tables/CTournShopTable.h"
#include "Utilites/Logging/DebugCustom.h"

using namespace uicommoncell;

namespace {

// Qualities below 2 show no frame. The frame takes no grey tint, which is why FillShopCell passes
// false for it, and a frame child without a sprite is hidden.
constexpr FrameRule kShopFrame{2, false, true};

// The four shop forms fill this by position. The four flags stand side by side with the same type,
// so a changed order here would swap their meanings without a compile error.
struct ShopCell {
    std::int32_t nQuality;
    std::int32_t nCount;
    bool bShowGray;
    bool bIsShowCount;
    bool bShowMinusNumber;
    bool bShowPlusSymbol;
};

void FillShopCell(stage::SceneNode& obj, const std::string& strIconFile, const ShopCell& c) {
    // Quality and count are the caller's; the shop row supplies only the icon name.
    SetQualityFrame(obj, c.nQuality, kShopFrame, false);
    SetIcon(obj, strIconFile, eShowType_Item, c.bShowGray, true);
    stage::SceneNode* node = Child(obj, UICommon::s_strCount);
    auto* label = WidgetOf<stage::TextLabel>(node);
    // A label proves that its node exists, so both can be dereferenced below. A count child
    // without a label is hidden.
    if (label == nullptr) {
        SetShown(node, false);
        return;
    }
    // A shop row names its items only in its obtain list, so no row of this
    // cell says whether it is exclusive equipment (the row the last item
    // lookup left may belong to another cell): it counts as not.
    constexpr bool bExclusiveEquip = false;
    // As bExclusiveEquip is false, a count of 1 or more is shown whatever bIsShowCount says: 5
    // gives "5", or "+5" with the plus symbol. A count of 0 or -3 goes to ShowMinusOrHide, which
    // shows it only with bShowMinusNumber.
    if (c.nCount >= 1 && (c.bIsShowCount || !bExclusiveEquip)) ShowCount(*node, *label, c.nCount, c.bShowPlusSymbol);
    else ShowMinusOrHide(*node, *label, c.nCount, c.bShowMinusNumber);
}

// The row of a shop table by a lookup of its class (GetShopPair and the like).
template <class Table, class Row>
void ShopForm(stage::SceneNode* obj, std::int32_t nShopID, std::shared_ptr<const Row>& kept,
              std::shared_ptr<const Row> (Table::*lookup)(std::int32_t) const, const char* strWarning,
              const ShopCell& c) {
    // Returns before the lookup, so a null or destroyed cell leaves the kept row as it was.
    if (!Live(obj)) return;
    const auto& table = Table::Instance();
    // kept refers to a field of s_records, so the row stays held there after the call. It is
    // assigned before the check: a failed lookup replaces the previous row with null.
    kept = table ? ((*table).*lookup)(nShopID) : nullptr;
    if (!kept) {
        DebugCustom::LogWarning(strWarning + std::to_string(nShopID));
        // Only the warning is given on a miss; the cell goes on showing its earlier content.
        return;
    }
    FillShopCell(*obj, kept->m_strIconFile, c);
}

}  // namespace

// The table and row types are deduced from the lookup's member pointer and the record field, so
// those two arguments must belong to the same table.
void UICommon::SetShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                   std::int32_t nCount, bool bShowGray, bool bIsShowCount, bool /*bShowItemName*/,
                                   bool bShowMinusNumber, bool bShowPlusSymbol) {
    ShopForm(obj, nShopID, s_records.s_pShopItemCom, &CShopTable::GetShopPair, "error Shopitemid : ",
             {nQuality, nCount, bShowGray, bIsShowCount, bShowMinusNumber, bShowPlusSymbol});
}

// Keeps its row in a field of its own, so a cart lookup does not replace the row of the plain shop
// form.
void UICommon::SetCartShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                       std::int32_t nCount, bool bShowGray, bool bIsShowCount, bool /*bShowItemName*/,
                                       bool bShowMinusNumber, bool bShowPlusSymbol) {
    ShopForm(obj, nShopID, s_records.s_pCartShopItemCom, &CCartShopTable::GetCartShopPair, "error CartShopitemid : ",
             {nQuality, nCount, bShowGray, bIsShowCount, bShowMinusNumber, bShowPlusSymbol});
}

void UICommon::SetSecretShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                         std::int32_t nCount, bool bShowGray, bool bIsShowCount,
                                         bool /*bShowItemName*/, bool bShowMinusNumber, bool bShowPlusSymbol) {
    ShopForm(obj, nShopID, s_records.s_pSecretShopItemCom, &CSecretShopTable::GetSecretShopPair,
             "error SecretShopitemid : ", {nQuality, nCount, bShowGray, bIsShowCount, bShowMinusNumber, bShowPlusSymbol});
}

void UICommon::SetTournShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                        std::int32_t nCount, bool bShowGray, bool bIsShowCount,
                                        bool /*bShowItemName*/, bool bShowMinusNumber, bool bShowPlusSymbol) {
    ShopForm(obj, nShopID, s_records.s_pTournShopItemCom, &CTournShopTable::GetTournShopPair,
             "error TournShopitemid : ", {nQuality, nCount, bShowGray, bIsShowCount, bShowMinusNumber, bShowPlusSymbol});
}
