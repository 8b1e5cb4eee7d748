#pragma once
// The exchange screen (screen 10): in code mode the player types a redeem
// code and sends it; in account mode an id and a key that move this device
// to another account's saved game, handed to the login service. The close
// button returns to code mode with empty inputs and a masked key.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/ExchangeUI.h"

class ExchangeLogic : public Logic, public LogicInstance<ExchangeLogic, eUI_Exchange> {
public:
    ExchangeLogic() : Logic(eUI_Exchange) {}

    void InitLogic(const std::string& strRootName) override;

    // Code mode shows "obj_cdkey", account mode "obj_download".
    void ShowCtrl(bool bDownload);
    // Shown in code mode with an empty code input.
    void ShowCDKey();
    // Shown in account mode.
    void ShowDownLoadMessage();
    // The show-key box unticked and the key masked.
    void ClearLookPass();

    void CheckBox_LookPassOnCheckBoxChecked(stage::SceneNode* obj);
    void Button_OKOnButtonClick(stage::SceneNode* obj);
    void Button_DownLoadOnButtonClick(stage::SceneNode* obj);
    void Button_CloseOnButtonClick(stage::SceneNode* obj);

    const ExchangeUI* View() const { return m_ExchangeUI.Get(); }

private:
    void InitData();

    stage::ComponentRef<ExchangeUI> m_ExchangeUI;
};
