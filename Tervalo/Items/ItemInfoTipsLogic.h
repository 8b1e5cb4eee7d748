#pragma once
// The item tips screen: one item with its icon cell, level, type, detail
// text, price, exchange need and, when the bag opens it, the operation
// buttons. Two layouts: beside the bag (bShowStoreItem false: operation
// buttons, no background or close button) and as a popup (true).
//
// The suit text of an item's tips reads no state of the screen (only its
// arguments, the tables and the given hero), so its builders and the item's
// property texts with the suit (ItemInfoTipsProTexts.cpp) are static: the
// other screens call them as well as this one. The equipment detail text is
// built here for the hero equipment screen too.
//
// The screen holds the item it shows alive: a bag item (the bag owns it) or
// a temporary item made for display, replaced by the next opening. Main
// thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Items/ItemShowType.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/ItemInfoTipsUI.h"

class CCharItem;
class CHero;
class CItemPair;
class HeroAnim;
class StoreItemCtrl;

namespace stage {
class TextLabel;
}

class ItemInfoTipsLogic : public Logic, public LogicInstance<ItemInfoTipsLogic, eUI_ItemInfoTips> {
public:
    // The dirty-screen redraw row of the shown screen; the pending row is
    // UIUpdate::kPendingTipsRow.
    static constexpr std::size_t kRedrawRow = 7;
    // The grid's cell width with fewer than three buttons shown, and with three.
    static constexpr float kWideCell = 210.0f;
    static constexpr float kNarrowCell = 170.0f;

    ItemInfoTipsLogic() : Logic(eUI_ItemInfoTips) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    // Builds the view, binds the buttons, hides the intensify panel and
    // keeps the tips panel's design position for the bag layout.
    void InitData();

    // The item shown; writing stores its unique id too (0 for none).
    const std::shared_ptr<CCharItem>& CurICharItem() const { return m_pCurCharItem; }
    void CurICharItem(std::shared_ptr<CCharItem> pItem);

    // Opens the screen on a held item (null clears the display).
    void RefeashItemInfo(std::shared_ptr<CCharItem> pItem, ItemShowType eShowType, std::shared_ptr<CHero> pHero,
                         bool bReset, bool bShowStoreItem);
    // Opens the screen on an item the player does not hold, by table id.
    void RefeashItemInfo(std::uint16_t ustItemID, std::int32_t nItemCnt, ItemShowType eShowType,
                         std::shared_ptr<CHero> pHero, bool bReset, bool bShowStoreItem, bool bRandQuality,
                         bool bShowBagCount, bool bItemWarm);
    void ClearShowItemInfo();
    // true: the popup layout; false: the bag layout.
    void SetItemVisable(bool bVisable);
    // Writes the equipment detail text into the label; nothing without the
    // item, the view, the label or an equipment or suit-equipment row.
    // bShowNext adds nothing: every caller passes false.
    void RefeashEquipDetailInfo(const CCharItem* pItem, stage::TextLabel* pTextLable, bool bShowNext, bool bSHowName,
                                std::shared_ptr<CHero> pHero, bool bReset, bool bOneLine, bool bIsSkillWeapon,
                                bool bShowColor, bool bShowDesc);
    void ShowItemEff(bool bShow);
    // The dirty-screen refresh.
    void Refeash();
    void UpdateItemShow();
    std::int32_t GetCurSelIndex(const CCharItem& item) const;
    void UpdateBagIndex(const CCharItem* pItem);

    // ---- the server's confirmations
    // A use of the shown item went through: the multiplier tips, the
    // learnt recipe, the exchange's tip; the screen closes when the bag
    // holds none of the item any more.
    // The server used the item the request named (`lUsedOnlyID`), not
    // necessarily the one the tips show now.
    void AckUseItem(std::int64_t lUsedOnlyID);
    // The intensify of a bag item (hero 0) or of a hero's equipment went
    // through: the new level, its sound, the forging screen's effect and
    // the hero's recompute. Nothing when the hero or the item is missing.
    void AckIntensifyItem(std::int64_t lHeroOnlyID, std::int64_t lEquipOnlyID, std::int32_t nLevel);

    // ---- selling and destroying the shown item
    // Makes the item the shown one and asks to sell nCount of it.
    void TrySellItem(std::shared_ptr<CCharItem> pItem, std::int32_t nCount);
    // A locked item is refused; one never intensified below the selling
    // quality sells at once, any other asks first.
    void CheckSellItem();
    void SellItemCallBack(bool bYes);
    // Destroying always asks, by the intensify level, then the quality.
    void CheckDestroyItem();
    void DestroyItemCallBack(bool bYes);

    // ---- using the shown item
    // The use button: the dispatch when an item with a row is shown.
    void TryUse();
    // The use dispatch; the gathering screen calls it when its timed use of
    // an item ends. The quest step of a use follows every case but the
    // treasure box and an exchange ticket with a full bag.
    void TryUseItem();
    void TryCheckTreasureBox(std::int32_t nItemID);
    void UseExpItemCallBack(bool bYes);
    void UseLiLianItemCallBack(bool bYes);
    // Reading a book: the reading page below 1000 experience, else text 441.
    void Button_BookOnButtonClick(stage::SceneNode* obj);
    void TryUseDanYao(std::shared_ptr<CCharItem> pItem, const CItemPair& itemPair);
    // An attribute pill for a hero (the hero detail screen calls it too);
    // true exactly when the request went out.
    bool TryUseDanYaoPro(std::shared_ptr<CHero> pHero, std::shared_ptr<CCharItem> pItem, const CItemPair* itemPair);
    void TryUseOther(const CCharItem& item, const CItemPair& itemPair);
    void TryUseDaoJu(const CCharItem& item, const CItemPair& itemPair) { TryUseOther(item, itemPair); }
    void TryLiveSkill(const CCharItem& item, const CItemPair& itemPair);
    // Feeding a hero: true when a request went out or the row feeds nothing.
    bool TryUseFood(const CHero* pHero, const CCharItem* pItem, const CItemPair* itemPair);

    // ---- the intensify panel beside the tips panel
    // Hiding with bPlayerEquipAnim plays the closing animation, whose end
    // closes the whole screen; showing plays the opening one and fills it.
    void SetEquipIntensifyVisable(bool bVisable, bool bPlayerEquipAnim);
    // The panel's animation, the close relay on the screen root and its
    // finish call (set-up).
    void InitEquipIntensifyAnim();
    void PlayEquipIntensifyAnim(bool bForward);
    void ClearAllSelObj();
    void ClearSelItem() { m_lstSelItem.clear(); }
    void RefeashIntensify();
    void RefeashIntensifyOKBtn();
    void RefeashEquipIntensifyDetailInfo(const CCharItem& item);
    // Checks and sends the intensify of the shown item; the quest step of an
    // intensify runs first, whatever follows.
    void ReqIntensifyEquip();
    // The level-up page of suit equipment: other suit items picked as
    // experience.
    void SetEquipLevelUpVisable(bool bVisable);
    std::optional<std::vector<std::shared_ptr<CCharItem>>> UpdateItemListByEquipLevelUp() const;
    void RefeashEquipLevelUp(const std::optional<std::vector<std::shared_ptr<CCharItem>>>& lstItem, bool bReset);
    void EquipLevelUpOnBtnClick(stage::SceneNode* obj);
    void RefeashSilder_EquipLevelUp();
    std::int32_t BlanceCurNeedValue() const;
    std::int32_t BlanceSelCharItem() const;
    // The client-side breakdown of the shown equipment: money, materials and
    // the intensify return without the server. Bound to nothing; acts only
    // with the developer setting on.
    void ResolveEquipInfo();
    // The intensify level the shown item may reach: nMaxLevelEx at quality
    // 6, else nMaxLevel.
    static std::int32_t IntensifyCap(const CCharItem& item);
    // A recipe's life-skill type: its child type number; 0 for no recipe.
    static std::int32_t RecipeType(const CItemPair& row);

    // ---- the button handlers
    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_UseOnButtonClick(stage::SceneNode* obj);
    void Button_ItemSellOnButtonClick(stage::SceneNode* obj);
    void Button_QuickSellOnButtonClick(stage::SceneNode* obj);
    void Button_IntensifyCloseOnButtonClick(stage::SceneNode* obj);
    void Button_EquipIntensifyOKOnButtonClick(stage::SceneNode* obj);
    void EquipNeedItemOnButtonClick(stage::SceneNode* /*obj*/) {}
    void Button_TrapSetOnButtonClick(stage::SceneNode* obj);

    ItemInfoTipsUI* GetItemInfoTipsUI() const { return m_ItemInfoTipsUI.Get(); }
    ItemShowType CurShowType() const { return m_eCurShowType; }
    std::int64_t LastOnlyID() const { return m_nLastOnlyID; }
    const std::shared_ptr<CHero>& CurSelHero() const { return m_pCurSelHero; }
    bool EquipLevelUpPage() const { return m_bEquipLevelUpPage; }
    void EquipLevelUpPage(bool b) { m_bEquipLevelUpPage = b; }
    bool ShowStoreItemTips() const { return m_bShowStoreItemTips; }
    const stage::Vector3& PackShowPos() const { return vecPackShowPos; }
    const stage::Vector3& NormalShowPos() const { return vecNormalShowPos; }
    std::int32_t RefreshIndex() const { return m_nRefreshIndex; }
    void RefreshIndex(std::int32_t n) { m_nRefreshIndex = n; }
    std::int32_t SellCount() const { return m_nSellCount; }
    std::vector<std::shared_ptr<CCharItem>>& SelItems() { return m_lstSelItem; }
    std::map<std::int64_t, stage::NodeRef>& EquipLevelUpRows() { return m_dicEquipLevelUp; }

    // The suit's bonus block (with bShowSuitAttr; each bonus in the met
    // colour when the hero has it active), its name line and its six piece
    // lines. Bonuses are separated by two blanks with bOneLine, else by a
    // line break with bTuJian, else by a line break and nine blanks. Empty
    // for a suit below 1 or without a row.
    static std::string GetSuitString(std::int32_t nSuitID, bool bShowSuitAttr, const CHero* pHero, bool bOneLine,
                                     bool bShowTitle, bool bShowColor, bool bTuJian);
    // One piece's line, in the worn colour when the hero wears it (with
    // bIsGods, at quality 6 or more); empty for an item without a row.
    static std::string GetSuitPartString(std::int32_t nPartID, const CHero* pHero, bool bIsGods, bool bOneLine,
                                         bool bShowColor);
    // The item's base properties (with bShowNextIntensify, bShowNextSuit or
    // bShowNextUpgrade their values at the next level, suit level or
    // quality), its shown random properties, the gems' title and, with
    // bShowSuit, its suit's text.
    static std::string GetItemProInfo(const CCharItem& item, bool bShowBase, bool bShowRand, bool bShowTitle,
                                      bool bOneLine, bool bShowNextIntensify, bool bAddColor, bool bShowGem,
                                      bool bShowSuit, bool bShowSuitAttr, const CHero* pHero, bool bShowNextSuit,
                                      bool bShowNextUpgrade);
    // Empty for an item of no suit.
    static std::string GetSuitProInfo(const CCharItem& item, bool bShowTitle, bool bOneLine, bool bShowSuitAttr,
                                      const CHero* pHero, bool bShowColor, bool bTuJian);

    // The colours of the texts.
    static constexpr const char* kPlainColor = "[323325]";
    static constexpr const char* kTitleColor = "[6B4C30]";
    static constexpr const char* kDescColor = "[000000]";
    static constexpr const char* kWhiteColor = "[FFFFFF]";

private:
    // The icon cell's controller, added when missing; null without the cell.
    StoreItemCtrl* IconCell() const;
    // The description text of a held item (not equipment shown in the
    // equipment contexts). False when the refresh stops after the detail text.
    bool SetDescText(const CItemPair& row, bool& bBoxPosKnown);
    std::string SkillItemText(const CItemPair& row) const;
    std::string CustomSkillItemText() const;
    void SetOperationButtons(const CItemPair& row, bool bBoxPosKnown);
    void SetLevelLabel(const CCharItem& item, const CItemPair& row);
    // The equipment level the tips show: a suit item's or an open special
    // weapon's own level, else the equipment row's (1 without one).
    static std::int32_t ShownEquipLevel(const CCharItem& item, const CItemPair& row);
    void SetTypeLabel(const CCharItem& item, const CItemPair& row);
    void SetSkillActLabel(const CItemPair& row);
    void SetOperationGrid(bool bShow);
    // The tips panel's common opening: the item, the type, the hero, the layout.
    void OpenOn(std::shared_ptr<CCharItem> pItem, ItemShowType eShowType, std::shared_ptr<CHero> pHero,
                bool bShowStoreItem);
    // Hides the screen, keeping the bag cell to select next, once the bag
    // holds none of the item.
    void HideWhenGone(std::int32_t nItemID);
    // A warning box with yes and no; nothing without the box or a text.
    void Ask(const std::string& strText, std::function<void(bool)> callback);
    // The multiplier items' use: at once without a running multiplier, else
    // after the box of the text.
    void TryUseMultiplier(std::int32_t nItemID, std::int32_t nQuest, std::int32_t nText, void (ItemInfoTipsLogic::*callback)(bool));
    void UseMultiplier(bool bYes, bool bLiLian);
    // A confirmed sale or destruction of an item that has left the bag.
    void ItemGoneClose();

    stage::ComponentRef<ItemInfoTipsUI> m_ItemInfoTipsUI;
    stage::ComponentRef<HeroAnim> m_pHeroAnim;
    std::shared_ptr<CCharItem> m_pCurCharItem;
    std::int64_t m_nLastOnlyID = 0;
    ItemShowType m_eCurShowType = ItemShowType::eType_ShowMax;
    std::shared_ptr<CHero> m_pCurSelHero;
    bool m_bEquipLevelUpPage = false;
    std::map<std::int64_t, stage::NodeRef> m_dicEquipLevelUp;
    std::vector<std::shared_ptr<CCharItem>> m_lstSelItem;
    stage::Vector3 vecPackShowPos{0.0f};
    stage::Vector3 vecNormalShowPos{0.0f};
    bool m_bShowStoreItemTips = true;
    std::int32_t m_nRefreshIndex = -1;
    std::int32_t m_nSellCount = 1;
};
