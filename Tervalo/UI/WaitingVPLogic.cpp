/*
 * Shows and hides the payment waiting overlay and times it out. ShowWaitInfo stamps the boot time
 * at each showing, and UpdateUI measures from that stamp and hides through ShowWaitInfo again, so
 * the pay page closes on that path too.
 */
#include "Tervalo/UI/WaitingVPLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/UI/LogicView.h"
#include "Stage/ui/TextLabel.h"
#include "Tervalo/Logic/LogicCommon.h"
#include "Utilites/Time/CServerTime.h"

void WaitingVPLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void WaitingVPLogic::InitData() {
    m_WaitingVPUI = LogicView::Attach<WaitingVPUI>(*this);
    if (WaitingVPUI* ui = GetWaitingVPUI()) {
        LogicView::RegisterClose(*this, ui->GetButton_CloseObject(),
                                 [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); });
    }
}

void WaitingVPLogic::ShowWaitInfo(bool bShow, const std::string& strTips) {
    if (IsShow() != bShow) SetVisible(bShow);
    if (!bShow) {
        LogicCommon::Instance().CloseWebView();
        return;
    }
    m_lShowTime = CServerTime::GetBootTime();
    WaitingVPUI* ui = GetWaitingVPUI();
    // Without a view or label the tip is dropped, but the time-out set above still runs.
    if (stage::TextLabel* label = ui ? ui->GetLabel_TipsObject() : nullptr) label->SetText(strTips);
}

void WaitingVPLogic::UpdateUI(float /*fTime*/, float /*fDTime*/) {
    if (StaysInFrame() && CServerTime::GetBootTime() - m_lShowTime > kTimeOutMs) ShowWaitInfo(false, std::string());
}
