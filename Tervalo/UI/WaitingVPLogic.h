#pragma once
// The payment waiting overlay: shown with a tip while a purchase runs in
// the pay page or the publisher's payment, hidden by the purchase flow or
// at the first update more than 29,999 ms after it was last shown. Hiding
// it always closes the pay page; its close button closes nothing.

#include <cstdint>
#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/WaitingVPUI.h"

class WaitingVPLogic : public Logic, public LogicInstance<WaitingVPLogic, eUI_WaitingVP> {
public:
    static constexpr std::int64_t kTimeOutMs = 29999;

    WaitingVPLogic() : Logic(eUI_WaitingVP) {}

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {}
    // Shown again it takes the new tip and restarts the time-out.
    void ShowWaitInfo(bool bShow, const std::string& strTips);
    void UpdateUI(float fTime, float fDTime) override;
    WaitingVPUI* GetWaitingVPUI() const { return m_WaitingVPUI.Get(); }

private:
    stage::ComponentRef<WaitingVPUI> m_WaitingVPUI;
    std::int64_t m_lShowTime = 0;
};
