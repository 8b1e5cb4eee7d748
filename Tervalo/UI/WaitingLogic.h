#pragma once
// The waiting overlay the login flow lays over the screens while a login
// request is on its way; its close button closes nothing.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/WaitingUI.h"

class WaitingLogic : public Logic, public LogicInstance<WaitingLogic, eUI_Waiting> {
public:
    WaitingLogic() : Logic(eUI_Waiting) {}

    void InitLogic(const std::string& strRootName) override;
    void InitData();
    void Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) {}
    WaitingUI* GetWaitingUI() const { return m_WaitingUI.Get(); }

private:
    stage::ComponentRef<WaitingUI> m_WaitingUI;
};
