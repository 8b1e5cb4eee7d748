#pragma once
// The account screen of the settings: binds the device's game data to an
// account, or changes the bound account's password. The typed passwords are
// read from the inputs when a button is pressed and go only to the request;
// the inputs are masked but while the player holds a "look" toggle on.

#include <string>

#include "Stage/scene/ComponentRef.h"
#include "Tervalo/UI/Logic.h"
#include "Tervalo/UI/LogicInstance.h"
#include "TervaloUtil/Screens/BindAccountUI.h"

namespace stage {
class CheckToggle;
class TextField;
}  // namespace stage

enum eOpeBindType { eOpeBT_Normal = 0, eOpeBT_BindAcc = 1, eOpeBT_ChangePassword = 2, eOpeBT_max = 3 };

class BindAccountLogic : public Logic, public LogicInstance<BindAccountLogic, eUI_BindAccount> {
public:
    BindAccountLogic() : Logic(eUI_BindAccount) {}
    ~BindAccountLogic() override;

    void InitLogic(const std::string& strRootName) override;
    void SetVisible(bool bShow) override;

    void Show(eOpeBindType eOpeType);
    void ShowError(const std::string& strText);
    eOpeBindType GetOpeBindType() const { return m_eOpeBindType; }

    void Button_CloseOnButtonClick(stage::SceneNode* obj);
    void Button_BindOnButtonClick(stage::SceneNode* obj);
    void Button_ChangeOnButtonClick(stage::SceneNode* obj);
    void CheckBox_LookPassOnCheckBoxChecked(stage::SceneNode* obj);
    void CheckBox_LookPassAgainOnCheckBoxChecked(stage::SceneNode* obj);
    void CheckBox_LookOldPassOnCheckBoxChecked(stage::SceneNode* obj);
    void CheckBox_LookNewPassOnCheckBoxChecked(stage::SceneNode* obj);
    void CheckBox_LookNewPassAgainOnCheckBoxChecked(stage::SceneNode* obj);

    // The first rule the typed texts break, as a text id; 0 when none.
    static int BindError(const std::string& strAcc, const std::string& strPass, const std::string& strPassAgain);
    static int ChangeError(const std::string& strOld, const std::string& strNew, const std::string& strNewAgain);

private:
    // A toggle and the password input it shows.
    struct LookPair {
        stage::CheckToggle* (BindAccountUI::*toggle)() const;
        stage::TextField* (BindAccountUI::*input)() const;
    };
    static const LookPair kLookPairs[5];

    void InitData();
    void Refeash();
    void TryBindAccount();
    void TryChangePassword();
    void ClearLookPass();
    void Click_CheckBoxLookPass(const LookPair& pair);
    std::string InputText(stage::TextField* (BindAccountUI::*input)() const) const;
    void ClearInputs(std::initializer_list<stage::TextField* (BindAccountUI::*)() const> inputs);
    bool IsOpenBindAcc() const;

    stage::ComponentRef<BindAccountUI> m_BindAccountUI;
    eOpeBindType m_eOpeBindType = eOpeBT_Normal;
};
