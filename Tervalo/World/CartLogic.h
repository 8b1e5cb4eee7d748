#pragma once
// The escort map (screen 70): the carts the server lists on five lanes (the
// own one in front), the daily figures, the own cart's state with the
// speed-up, the time-of-day bonus window, and the detail panel of a cart
// opened on the map, from which the player robs it or looks at its
// defenders. Cells are made from the "CartInfo" template on first use and
// reused; nothing is destroyed when the screen hides. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CartUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CartInfoCtrl;
class SCartDataServer;

class CartLogic : public Logic, public LogicInstance<CartLogic, eUI_Cart> {
public:
    // The refresh button's lock after a click.
    static constexpr float kRefLockTime = 5.0f;
    // The shop shelf of cart goods.
    static constexpr std::int32_t eShelfType_Cart = 2;
    // The screen updater's rows: redraw, time texts, the one-second tick.
    static constexpr std::size_t kRedrawRow = 36;
    static constexpr std::size_t kTimeDescRow = 14;
    static constexpr std::size_t kClockRow = 24;

    CartLogic() : Logic(eUI_Cart) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;

    void Refresh();
    void RefreshCartList();
    void RefreshBaseDetail();
    void RefreshTimeDesc();
    void RefreshRefBtn();
    void UpdateTime() { RefreshRefBtn(); }
    void SetCartShowVisable(bool bShow);
    void StartPlayAddSpeedAnim();
    // Request 318 for the cart opened on the map; nothing without one.
    static void ReqStartCartFight();
    // The progress the active cell at the index shows; 0 otherwise.
    float GetCartSliverValue(std::int32_t nIndex) const;

    void StartShowCreateCart();
    void StartReqSpeed();
    void StartCartFight();
    void LookCartOnButtonClick(stage::SceneNode* obj);

    // The factor of the map background for the UI camera and the screen.
    static float BackgroundScale();

    const CartUI* View() const { return m_CartUI.Get(); }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstCartObj; }
    float RefBtnTime() const { return m_fRefBtnTime; }

private:
    // The refresh lock counting or the speed-up bar playing (UpdateUI).
    bool HasFrameWorkLeft() const;
    void RegisterAll();
    void ScaleBackground();
    CartInfoCtrl* CellCtrl(std::size_t i) const;
    void ShowQueuedTips();

    stage::ComponentRef<CartUI> m_CartUI;
    std::vector<stage::NodeRef> m_lstCartObj;
    // Starts unlocked: the label shows no countdown before the first lock.
    float m_fRefBtnTime = kRefLockTime;
    stage::ComponentRef<CartInfoCtrl> m_pMyCartCtrl;
};
