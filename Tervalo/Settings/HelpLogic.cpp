/*
 * Drives the help window: InitLogic attaches the view and wires its close button, and ShowHelp
 * fills that view's two labels.
 */
#include "Tervalo/Settings/HelpLogic.h"

#include "Stage/ui/TextLabel.h"
#include "Tervalo/UI/LogicView.h"

void HelpLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    m_HelpUI = LogicView::Attach<HelpUI>(*this);
    if (HelpUI* ui = GetHelpUI()) {
        LogicView::RegisterClose(*this, ui->GetButton_CloseObject(),
                                 [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); });
    }
}

void HelpLogic::ShowHelp(const std::string& strTitle, const std::string& strInfo) {
    if (strTitle.empty() || strInfo.empty()) {
        if (IsShow()) SetVisible(false);
        return;
    }
    if (!IsShow()) SetVisible(true);
    HelpUI* ui = GetHelpUI();
    if (ui == nullptr) return;
    // Each label is checked by itself, so a layout lacking one still gets the other text; without
    // a view the window has been shown but no text is set.
    if (stage::TextLabel* title = ui->GetLabel_HelpTitleObject()) title->SetText(strTitle);
    if (stage::TextLabel* info = ui->GetLabel_HelpInfoObject()) info->SetText(strInfo);
}
