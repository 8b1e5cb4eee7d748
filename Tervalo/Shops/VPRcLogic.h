#pragma once
// The recharge screen (screen 59) and the one entry of every real-money
// purchase. BuyVIPItemByID checks a product (its row, the roster or the bag,
// its total limit and the level gift's rewards), records the step and hands
// the order to the payment bridge; the server credits what the store or the
// payment service confirms, and BuyResult announces what reply 1091 says was
// credited through the result-box queue. The client never credits anything.
//
// The screen lists the products of four pages (daily, silver, VIP, level
// gift) as cells pooled by product number, with the level gift's countdown
// and the level-gift toggle's red dot.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/Shops/VPRcItemCtrl.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/VPRcUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CDiamondPair;
class Msg_S_C_Rc;


class VPRcLogic : public Logic, public LogicInstance<VPRcLogic, eUI_VPRc> {
public:
    static constexpr std::int32_t kBuySound = 9;
    // The UI tick's rows that wait for this screen.
    static constexpr std::size_t kClockRow = 7;
    static constexpr std::size_t kAlertRow = 3;

    VPRcLogic() : Logic(eUI_VPRc) {}

    // ---- the purchase
    void BuyVIPItemByID(std::int32_t nID);
    static bool CheckCanBuy(std::int32_t nIndex);
    void BuyVIPItem(const std::string& strSendString);
    // Refuses (logged, the waiting panel hidden) a product whose product
    // string, name or the bundle id holds "&" or "=": the bridge joins the
    // order's "key=value" pairs with "&" and escapes nothing.
    static void ReqAB(const std::string& strSendString);
    void SetCurOPDiamondPair(std::shared_ptr<const CDiamondPair> pair) { m_pCurOPDiamondPair = std::move(pair); }
    void BuyVIPItemByEscB();
    const std::shared_ptr<const CDiamondPair>& CurOPDiamondPair() const { return m_pCurOPDiamondPair; }
    // The analytics of a confirmed payment; a restore reports nothing.
    static void BSucceed(std::int32_t nID, bool bRecover, std::int64_t n64OrderID);
    bool BuyResult(const Msg_S_C_Rc& pMsg);
    static void BuyTips(const std::string& strText);
    static std::string Rcbate_Server(std::int32_t nExtraItemID, std::int32_t nExtraItemCnt);
    static std::string CheckPrivilegeHero(std::int32_t /*nID*/) { return {}; }
    static std::int32_t BuyVIPCount();
    static std::int32_t GetBuyFightSpeed();
    // The money of every order (the setting Payment.OrderMoney).
    static float OrderMoney();

    // ---- the screen
    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void Refresh(bool bReset, bool bFirstOpen);
    void SetCurShowType(std::int32_t type, bool bFirstOpen);
    void RefreshBtnShow();
    void RefreshRcInfo(bool bReset, bool bFirstOpen);
    void RefreshTime();
    void ChangeAlert();
    void CheckAlert() { ChangeAlert(); }
    void InitShow();
    void SetRcItemDetail(std::shared_ptr<const CDiamondPair> pair);
    void ShowRcItemDetail(bool bShow);
    void BuySelRc();
    void CheckPos() {}
    void UpDateEarnings() {}
    void RefRecoverBtnShow() {}

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Toggle_DayOnCheckBoxChecked(stage::SceneNode* obj);
    void Toggle_SliverOnCheckBoxChecked(stage::SceneNode* obj);
    void Toggle_VIPOnCheckBoxChecked(stage::SceneNode* obj);
    void Toggle_LevelGiftOnCheckBoxChecked(stage::SceneNode* obj);
    void Button_CancleOnButtonClick(stage::SceneNode* obj);
    void Button_BuyRcOnButtonClick(stage::SceneNode* obj);
    void Button_ExchangeOnButtonClick(stage::SceneNode* /*obj*/) {}
    void RegisterBuyBtnClick(VPRcItemCtrl& ctrl, stage::SceneNode* obj);
    void RegisterItemIconBtnClick(VPRcItemCtrl& ctrl, stage::SceneNode* obj);
    void RegisterBuyGiftBtnClick(VPRcItemCtrl& ctrl, stage::SceneNode* obj);

    const VPRcUI* View() const { return m_VPRcUI.Get(); }
    const std::map<std::int32_t, stage::NodeRef>& Cells() const { return m_mapShow; }
    stage::SceneNode* LevelGiftCell() const { return m_pLevelGiftObj.Get(); }
    VPRcItemCtrl* SelectedCell() const { return m_pSelRcCtrl.Get(); }
private:
    void InitData();
    // Lists the products of a page; false when the opening switched pages.
    bool ListProducts(std::int32_t page, bool bFirstOpen, std::int32_t level, std::map<std::int32_t, bool>& stale);
    void ShowLevelGiftCell();

    std::shared_ptr<const CDiamondPair> m_pCurOPDiamondPair;
    stage::ComponentRef<VPRcUI> m_VPRcUI;
    std::map<std::int32_t, stage::NodeRef> m_mapShow;
    stage::NodeRef m_pLevelGiftObj;
    stage::ComponentRef<VPRcItemCtrl> m_pRcTimeCtrl;
    stage::ComponentRef<VPRcItemCtrl> m_pSelRcCtrl;
};
