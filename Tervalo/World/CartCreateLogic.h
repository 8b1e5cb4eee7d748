#pragma once
// The cart creation screen (screen 71) with its two panels, never shown
// together: the creation panel (every quality, the next cart's quality, its
// time, reward and raise price; the raise and the start) and the detail
// panel of the own cart on its way (time left, reward now, history, and the
// reward button once it has arrived). After a start request the start
// button stays locked for 5 seconds of shown time. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Stage/scene/ComponentRef.h"
#include "Stage/scene/NodeRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/CartCreateUI.h"
#include "TervaloUtil/Tables/eString_EnumType.h"

class CartCreateLogic : public Logic, public LogicInstance<CartCreateLogic, eUI_CartCreate> {
public:
    // Colour id of quality 0's text (CC_CHATCHN_HYPER_QUALITY_0); quality n is n more.
    static constexpr std::int32_t kQualityColour0 = 18;

    CartCreateLogic() : Logic(eUI_CartCreate) {}

    void InitLogic(const std::string& strRootName) override;
    void UpdateUI(float fTime, float fDTime) override;

    void ShowCreate(bool bShow);
    void ShowLook(bool bShow);
    void RefreshCreateInfo(bool bReset);
    void RefreshCreateList(bool bReset);
    void RefreshCreateDetail();
    void RefreshLookInfo(bool bReset);
    bool IsCreateBtnEnable() const;
    void SetCreateBtnEnable(bool bEnable);

    void StartReqCreate();
    void StartReqAddQuality();
    void StartReqGetReward();

    // The texts alone.
    static std::string NeedTimeText(std::int32_t nNeedTime);
    // The price of the next raise: 0 while free raises are left.
    static std::int32_t RaisePrice();
    static bool RaiseIsFree();

    const CartCreateUI* View() const { return m_CartCreateUI.Get(); }
    const std::vector<stage::NodeRef>& Cells() const { return m_lstCartObj; }
    const std::vector<stage::NodeRef>& HistoryLines() const { return m_lstHistoryObj; }

private:
    void Hide();

    stage::ComponentRef<CartCreateUI> m_CartCreateUI;
    std::vector<stage::NodeRef> m_lstCartObj;
    float m_fTotalTime = 5.0f;
    float m_fCurTime = 0.0f;
    std::vector<stage::NodeRef> m_lstHistoryObj;
};
