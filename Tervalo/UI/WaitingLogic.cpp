/*
 * Attaches the waiting overlay's view after the base set-up and, if the view was found, gives its
 * close button a handler that does nothing.
 */
#include "Tervalo/UI/WaitingLogic.h"

#include "Stage/scene/SceneNode.h"
#include "Stage/ui/PushButton.h"
#include "Tervalo/UI/LogicView.h"

void WaitingLogic::InitLogic(const std::string& strRootName) {
    Logic::InitLogic(strRootName);
    InitData();
}

void WaitingLogic::InitData() {
    m_WaitingUI = LogicView::Attach<WaitingUI>(*this);
    if (WaitingUI* ui = GetWaitingUI()) {
        LogicView::RegisterClose(*this, ui->GetButton_CloseObject(),
                                 [this](stage::SceneNode* o) { Button_CloseOnButtonClick(o); });
    }
}
