#pragma once
// The market screen (screen 53): the offer the server drew for the player
// (the market pack) as pooled cells by position, the cost of the next paid
// redraw, and the time left on the market's daily clock. A redraw asks first
// when the offer holds a good item; the cost is checked before the request.
// The screen does not stay open while the gambling-NPC switch is off.

#include <cstdint>
#include <map>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/MarketUI.h"

namespace stage {
class PushButton;
}

class MarketLogic : public Logic, public LogicInstance<MarketLogic, eUI_Market> {
public:
    static constexpr std::size_t kRedrawRow = 10;
    static constexpr std::size_t kClockRow = 3;
    static constexpr std::int32_t eBudT_ShiChang = 7;
    static constexpr std::int32_t eResetTaskID_MarketRef_Sliver = 9;
    static constexpr std::int32_t eRT_ResetTime_22 = 40;
    static constexpr std::int32_t kDaySeconds = 86400;

    MarketLogic() : Logic(eUI_Market) {}

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bVisable) override;
    void CheckPos() {}

    void Refresh(bool bReset);
    void RefreshMoney();
    void RefreshMarket();
    void UpDateTime();
    void ShowTime(const std::string& strText);
    void TryUpdate(bool bMoney, std::int32_t nTaskID);
    void ReturnRefeashCallBack(bool bPress);
    bool HaveGoodItem() const;
    // false: the button is remembered and disabled; true: the remembered
    // one is enabled again and forgotten (the argument is not used).
    void SetMarketBuyEnable(stage::PushButton* button, bool bEnable);

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_RefreshOnButtonClick(stage::SceneNode* obj);

    const MarketUI* View() const { return m_MarketUI.Get(); }
    const std::map<std::int32_t, stage::NodeRef>& Cells() const { return m_mapMarketItem; }

private:
    void InitData();

    stage::ComponentRef<MarketUI> m_MarketUI;
    std::map<std::int32_t, stage::NodeRef> m_mapMarketItem;
    bool m_bMoney = false;
    std::int32_t m_nTaskID = 0;
    stage::ComponentRef<stage::PushButton> m_pClickButton;
};
