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

constexpr FrameRule kShopFrame{2, false, true};

struct ShopCell {
    std::int32_t nQuality;
    std::int32_t nCount;
    bool bShowGray;
    bool bIsShowCount;
    bool bShowMinusNumber;
    bool bShowPlusSymbol;
};

void FillShopCell(stage::SceneNode& obj, const std::string& strIconFile, const ShopCell& c) {
    SetQualityFrame(obj, c.nQuality, kShopFrame, false);
    SetIcon(obj, strIconFile, eShowType_Item, c.bShowGray, true);
    stage::SceneNode* node = Child(obj, UICommon::s_strCount);
    auto* label = WidgetOf<stage::TextLabel>(node);
    if (label == nullptr) {
        SetShown(node, false);
        return;
    }
    // A shop row names its items only in its obtain list, so no row of this
    // cell says whether it is exclusive equipment (the row the last item
    // lookup left may belong to another cell): it counts as not.
    constexpr bool bExclusiveEquip = false;
    if (c.nCount >= 1 && (c.bIsShowCount || !bExclusiveEquip)) ShowCount(*node, *label, c.nCount, c.bShowPlusSymbol);
    else ShowMinusOrHide(*node, *label, c.nCount, c.bShowMinusNumber);
}

template <class Row, class Lookup>
void ShopForm(stage::SceneNode* obj, std::int32_t nShopID, std::shared_ptr<const Row>& kept, Lookup lookup,
              const char* strWarning, const ShopCell& c) {
    if (!Live(obj)) return;
    kept = lookup(nShopID);
    if (!kept) {
        DebugCustom::LogWarning(strWarning + std::to_string(nShopID));
        return;
    }
    FillShopCell(*obj, kept->m_strIconFile, c);
}

}  // namespace

void UICommon::SetShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                   std::int32_t nCount, bool bShowGray, bool bIsShowCount, bool /*bShowItemName*/,
                                   bool bShowMinusNumber, bool bShowPlusSymbol) {
    const auto lookup = [](std::int32_t id) {
        const auto& t = CShopTable::Instance();
        return t ? t->GetShopPair(id) : nullptr;
    };
    ShopForm(obj, nShopID, s_records.s_pShopItemCom, lookup, "error Shopitemid : ",
             {nQuality, nCount, bShowGray, bIsShowCount, bShowMinusNumber, bShowPlusSymbol});
}

void UICommon::SetCartShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                       std::int32_t nCount, bool bShowGray, bool bIsShowCount, bool /*bShowItemName*/,
                                       bool bShowMinusNumber, bool bShowPlusSymbol) {
    const auto lookup = [](std::int32_t id) {
        const auto& t = CCartShopTable::Instance();
        return t ? t->GetCartShopPair(id) : nullptr;
    };
    ShopForm(obj, nShopID, s_records.s_pCartShopItemCom, lookup, "error CartShopitemid : ",
             {nQuality, nCount, bShowGray, bIsShowCount, bShowMinusNumber, bShowPlusSymbol});
}

void UICommon::SetSecretShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                         std::int32_t nCount, bool bShowGray, bool bIsShowCount,
                                         bool /*bShowItemName*/, bool bShowMinusNumber, bool bShowPlusSymbol) {
    const auto lookup = [](std::int32_t id) {
        const auto& t = CSecretShopTable::Instance();
        return t ? t->GetSecretShopPair(id) : nullptr;
    };
    ShopForm(obj, nShopID, s_records.s_pSecretShopItemCom, lookup, "error SecretShopitemid : ",
             {nQuality, nCount, bShowGray, bIsShowCount, bShowMinusNumber, bShowPlusSymbol});
}

void UICommon::SetTournShopItemBaseIcon(stage::SceneNode* obj, std::int32_t nShopID, std::int32_t nQuality,
                                        std::int32_t nCount, bool bShowGray, bool bIsShowCount,
                                        bool /*bShowItemName*/, bool bShowMinusNumber, bool bShowPlusSymbol) {
    const auto lookup = [](std::int32_t id) {
        const auto& t = CTournShopTable::Instance();
        return t ? t->GetTournShopPair(id) : nullptr;
    };
    ShopForm(obj, nShopID, s_records.s_pTournShopItemCom, lookup, "error TournShopitemid : ",
             {nQuality, nCount, bShowGray, bIsShowCount, bShowMinusNumber, bShowPlusSymbol});
}
