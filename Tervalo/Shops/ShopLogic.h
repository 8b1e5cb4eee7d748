#pragma once
// The shop screen (screen 3) and its purchase rules. One shelf at a time
// (normal, cart, secret or tournament) lists its goods in a grid of pooled
// cells; a row opens the buy panel with a count of 1 to 99; the buy button
// checks what the client can (currency, limit, bag or roster room), asks
// for a confirmation for hero goods, and sends the purchase. The server
// charges and credits: the client changes no balance, bag or counter, and
// after a successful reply only drops a row that reached its limit.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Stage/math/Vectors.h"
#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Shops/ShopShelf.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/ShopUI.h"

class CCharItem;
class HeroAnim;

class ShopLogic : public Logic, public LogicInstance<ShopLogic, eUI_Shop> {
public:
    // The shared redraw's row of this screen.
    static constexpr std::size_t kRedrawRow = 27;
    static constexpr std::int32_t kMaxCount = 99;

    ShopLogic() : Logic(eUI_Shop) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void CheckPos() {}

    // ---- purchase
    std::int32_t CurShopType() const { return m_eCurShopType; }
    void CurShopType(std::int32_t eShelf) { m_eCurShopType = eShelf; }
    std::int32_t Count() const { return m_Count; }
    void Count(std::int32_t nCount) { m_Count = nCount; }
    std::int32_t SelID() const { return m_nSelID; }
    // The checks before a purchase of row nID of the current shelf: a tip,
    // a yes/no box (hero goods) or the request.
    void TryByItem(std::int32_t nID, std::shared_ptr<CCharItem> pCharItem);
    // The box's answer: on yes the request for the remembered row.
    void ShopByCallBack(bool bYesBtn);
    // A purchase and its reply close the common hero panel's hero goods.
    static void HideHeroInfo();
    // After a successful reply: a row that reached its limit leaves.
    void AckTryByShopItem(std::int32_t nShopID, std::int32_t nShopCnt);
    void AckTryByShopItemEx(std::int32_t nShopID, std::int32_t nShopCnt, std::int32_t nShopType);

    // ---- screen
    // Only while shown: the currency and title, then the current shelf.
    void Refresh(bool bReset);
    // The row into its shelf's slot, the buy panel opened, the shelf panel
    // set to bShowBase.
    void ShowByItem(const ShopGoods& row, std::shared_ptr<CCharItem> pItem, bool bShowBase);
    void ShowByItem(const CShopPair& row, std::shared_ptr<CCharItem> pItem, bool bShowBase);
    void SetShopBase(bool bShow);
    void SetShopByVisable(bool bShow);
    void RefreshShopBy();
    void ShowCount();
    void ClearShopInfo();
    void DeleteShopItem(std::int32_t nID);
    void DeleteOutValidTimeShopItem();
    void UpdateShopItem();
    // Forward opens, backward closes; the finished animation calls the
    // root's HeroAnim.CloseShop.
    void PlayEquipIntensifyAnim(bool bForward);

    void Button_AddOnButtonClick(stage::SceneNode* obj);
    void Button_SubOnButtonClick(stage::SceneNode* obj);
    void Button_AddTenOnButtonClick(stage::SceneNode* obj);
    void Button_CloseByOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    const ShopUI* View() const { return m_ShopUI.Get(); }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstSpeShop; }
    // The buy panel's row of the current shelf, or null.
    const ShopGoods* CurrentSlot() const;
    const std::shared_ptr<CCharItem>& ShopCharItem() const { return m_pShopCharItem; }

private:
    void InitData();
    void InitHeroAnim();
    void RefreshBtnShow();
    void RefreshShelf(bool bReset);
    void AckLimitCheck(const ShopShelfInfo& shelf, std::int32_t nShopID);
    void RelayGrid();

    stage::ComponentRef<ShopUI> m_ShopUI;
    stage::ComponentRef<HeroAnim> m_pHeroAnim;
    bool m_bInited = false;
    std::int32_t m_eCurShopType = eShelfType_Shop;
    std::int32_t m_Count = 1;
    std::int32_t m_nSelID = 0;
    std::shared_ptr<CCharItem> m_pSelCharItem;
    std::vector<stage::NodeRef> m_lstSpeShop;
    std::array<std::optional<ShopGoods>, eShelfType_Max> m_slots{};
    std::shared_ptr<CCharItem> m_pShopCharItem;
    // Cells by row id and cells listed as expired: no path of the screen
    // enters cells into them; their maintenance operations are kept.
    std::map<std::int32_t, stage::NodeRef> m_mapBigMapShopItemInfo;
    std::vector<stage::NodeRef> m_lstMaxOutValidTime;
    stage::Vector3 m_vecOldPos{};
};
