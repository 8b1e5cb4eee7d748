#pragma once
// The help window: a title, a text and a close button, which the feature
// screens open from their help buttons with texts of the string table.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/HelpUI.h"

class HelpLogic : public Logic, public LogicInstance<HelpLogic, eUI_Help> {
public:
    HelpLogic() : Logic(eUI_Help) {}

    void InitLogic(const std::string& strRootName) override;
    void Button_CloseOnButtonClick(stage::SceneNode* /*obj*/) { SetVisible(false); }
    // An empty title or text hides the window; otherwise it shows with them.
    void ShowHelp(const std::string& strTitle, const std::string& strInfo);
    HelpUI* GetHelpUI() const { return m_HelpUI.Get(); }

private:
    stage::ComponentRef<HelpUI> m_HelpUI;
};
